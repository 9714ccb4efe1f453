#pragma once
// Installations for tests: new ones made by the factory, and the same with every part that
// the installation file carries changed from its default (customer, user-mode data, working
// mode, market, quotation texts, and on each panel devices, remote LEDs, zone and language
// names, network devices, communicators, the log, the daylight-saving table, the screen saver).
#include "panel_model/installation/qv_installation.h"

#include <QString>
#include <functional>
#include <memory>
#include <pugixml.hpp>

class TQVPanel;

// The catalogue's latest firmware of the variant.
const TFirmwareCfg& LatestFirmware(Epanel_Variant variant);
std::unique_ptr<TQVInstallation> NewInstallation(Epanel_Variant masterVariant);
// A first-family master of variant pvQV783 with slaves 1 (pvQV763) and 3 (pvQV783), every part
// populated.
std::unique_ptr<TQVInstallation> FullFirstFamilyInstallation();
// A second-family panel of variant pvQV736G, every part populated.
std::unique_ptr<TQVInstallation> FullSecondFamilyInstallation();
// The largest installation: a first-family network of 8 panels of variant pvQV783 with every
// address of every logic loop in use (4000 devices of eight models in turn), the catalogue's
// latest firmware.
std::unique_ptr<TQVInstallation> LargestNetworkInstallation();
// Places devices of the logic loop's first allowed models at addresses 1, 2, ... (up to
// `count`), spread over its physical loops in turn.
void AddDevices(TQVPanel& panel, int count, quint8 loopIdx = 0);
// Places a device at every address of the logic loop, the loop's allowed models in turn (a
// model the loop refuses at an address gives way to the next), address a on the physical loop
// phisicalLoopOf(a).
void FillLoop(TQVPanel& panel, quint8 loopIdx, const std::function<quint8(quint16 address)>& phisicalLoopOf);

// The installation written on an "installation" element, as indented text.
QString InstallationXml(const TQVInstallation& installation);
