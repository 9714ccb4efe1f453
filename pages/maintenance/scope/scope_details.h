#pragma once
// The texts of a loop device's details window: the title lines, the window caption, the
// details text (identity, description, status, zone, processing) and the features with their
// icons. Texts pass through the language manager.
#include <QString>
#include <QStringList>
#include <vector>

class TlanguageMngr;
class TQVInstallation;
class TQVLoopDevice;

struct SScopeTitles {
    QString installationAndPanel;
    QString loopAndAddress;
    QString caption;
};
SScopeTitles ScopeTitles(const TQVLoopDevice& device, const TQVInstallation* installation, const TlanguageMngr* language);

// The lines of the details text, a tab written as a tab character.
QStringList DeviceDetailsLines(const TQVLoopDevice& device, const TQVInstallation* installation,
                               const TlanguageMngr* language);

// One feature of the device: its icon in the 48 x 48 list and its English text.
struct SDeviceFeature {
    int icon;
    const char* text;

    friend bool operator==(const SDeviceFeature&, const SDeviceFeature&) = default;
};
std::vector<SDeviceFeature> DeviceFeatures(const TQVLoopDevice& device);
// "Device features|" + one line per feature + "|4".
QString DeviceFeaturesHint(const std::vector<SDeviceFeature>& features, const TlanguageMngr* language);
