#pragma once
// The one place that turns a type value into a model object: a loop device of a model, a
// panel of a family, a power supply of a type, an installation of a family, and an
// installation or a loop device from its XML element. Every result is a new object that the
// caller owns; every failure raises a QvException with a fixed text.
#include "common/generic_model/generic_panel_types.h"
#include "common/settings/version_number.h"
#include "panel_model/enumerations/panel_types.h"

#include <QString>
#include <memory>
#include <pugixml.hpp>

class TFirmwareCfg;
class TNamed;
class TQVInstallation;
class TQVLoopDevice;
class TQVPanel;
class TQVPsu;

class TQVStuffFactory
{
public:
    TQVStuffFactory() = delete;

    // The device of the model for a panel of that type and main-controller firmware (below
    // "1.14.0" the four newest sounder models are made as the older ones the panel knows).
    // nullptr for dtNONE, dtQV122K and dtQV122KW; "Unknown device type" from dtUNKNOWN up.
    static std::unique_ptr<TQVLoopDevice> CreateLoopDevice(const QString& deviceName, TNamed* owner, int idx,
                                                           int addressOnLoop, ELoopDevice_Type deviceType, Epanel_Type pt,
                                                           const TVersionNumber& pv);
    // The device an element describes ("deviceType", else "typeCode" and "typeVariant" through
    // the catalogue), with the whole element read into it.
    static std::unique_ptr<TQVLoopDevice> CreateLoopDeviceFromXml(const pugi::xml_node& source, Epanel_Type pt,
                                                                  const TVersionNumber& pv);
    // A panel of the configuration's panel type, named after the type's display name and
    // " Panel". The second family has no network role of its own: it is always the master.
    // Raises "Cannot Create Panel of passed Type" for another type.
    static std::unique_ptr<TQVPanel> CreatePanel(TNamed* owner, int idx, Epanel_Variant panelVariant,
                                                 const TFirmwareCfg& configuration, EpanelNet_Type networkRole);
    // Raises "Cannot Create Power Supply of passed Type" for a type without a model.
    static std::unique_ptr<TQVPsu> CreatePsu(EpanelPsu_Type psuType, const QString& psuName);
    // A new installation of the configuration's family with its master panel, named after the
    // variant's panel type and " Installation". Raises "Cannot Create installation of passed
    // Type" for another family.
    static std::unique_ptr<TQVInstallation> CreateInstallation(TNamed* owner, int idx, Epanel_Variant panelVariant,
                                                               const TFirmwareCfg& configuration);
    // The installation an installation element describes: the master and every further panel
    // made for their variants and main-controller firmware, then the whole element read in.
    static std::unique_ptr<TQVInstallation> CreateInstallationFromXml(const pugi::xml_node& source);
};
