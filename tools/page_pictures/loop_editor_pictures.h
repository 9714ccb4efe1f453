#pragma once
// Pictures of the loop page of the first logic loop with devices of each kind selected, so
// the device editor shows the option groups of every family: detectors (smoke and heat,
// carbon monoxide, Korvexalon), a call point, sounders and beacons (alone and two volume
// tables mixed), the beacon-mode base, the dual-detector and door modules, the key safe and
// a plain input/output module. Only a second-family panel has the editor.
class PageWalk;
class QString;
class QWidget;
class TQVInstallation;

void PictureLoopDeviceEditors(PageWalk& walk, const QString& family, QWidget& view, const TQVInstallation& installation);
