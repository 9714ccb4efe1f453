/*
 * Builds the texts of a loop device's details window from the device, its panel and the
 * installation. ScopeTitles and DeviceDetailsLines put labels together from English keys passed to
 * Tr, and section titles are upper-cased through Upper. DeviceDetailsLines adds the device type's
 * description from kDescriptionCodes when a language manager is given. DeviceFeatures picks icons
 * and texts from the device's input kinds, base and output roles, and DeviceFeaturesHint joins
 * them into one title|lines|4 string. A null installation or panel leaves its fields empty.
 */
#include "pages/maintenance/scope/scope_details.h"

#include "common/generic_model/zone.h"
#include "common/text/language_mngr.h"
#include "common/text/translated.h"
#include "panel_model/devices/qv_detector_device.h"
#include "panel_model/devices/qv_out_mod_device.h"
#include "panel_model/installation/qv_installation.h"
#include "panel_model/panel/qv_panel.h"

#include <map>

namespace {
// Indent of sub-entries, written as a real tab character.
const QString kTab = QStringLiteral("\t");

// The language file's codes of each device type's description: title and body.
struct SDescriptionCodes {
    int title;
    int body;
};
// Keyed by the integer value of the device type. Types absent from the map, such as 31 to 35, get
// no description, and types 7 and 8 share one pair.
const std::map<int, SDescriptionCodes> kDescriptionCodes = {
    {1, {89019, 89020}},  {2, {89016, 89017}},  {3, {89013, 89014}},  {4, {89010, 89011}},  {5, {89022, 89023}},
    {6, {89025, 89026}},  {7, {89028, 89029}},  {8, {89028, 89029}},  {9, {89046, 89047}},  {10, {89004, 89005}},
    {11, {89007, 89008}}, {12, {89049, 89050}}, {13, {89052, 89053}}, {14, {89055, 89056}}, {15, {89058, 89059}},
    {16, {89061, 89062}}, {17, {89064, 89065}}, {18, {89067, 89068}}, {19, {89070, 89071}}, {20, {89031, 89032}},
    {21, {89076, 89077}}, {22, {89034, 89035}}, {23, {89037, 89038}}, {24, {89040, 89041}}, {25, {89043, 89044}},
    {26, {89073, 89074}}, {27, {89079, 89080}}, {28, {89085, 89086}}, {29, {89088, 89089}}, {30, {89082, 89083}},
    {36, {89094, 89095}}, {37, {89097, 89098}}, {38, {89100, 89101}}, {39, {89103, 89104}}, {40, {89106, 89107}},
    {41, {89109, 89110}}, {42, {89112, 89113}}, {43, {89115, 89116}}, {44, {89118, 89119}}, {45, {89124, 89125}},
    {46, {89121, 89122}}, {47, {89127, 89128}},
};

// Applies the default locale's upper-casing to what Tr returns.
QString Upper(const TlanguageMngr* language, const char* english)
{
    return QLocale().toUpper(Tr(language, english));
}

// Empty for a device without a panel.
QString NetRole(const TTavrinPanel* panel)
{
    return panel != nullptr ? PanelNetTypeToText(panel->PanelNetType()) : QString();
}

QString TypeName(const TQVLoopDevice& device)
{
    return TQVLoopDevice::GetDeviceTypeString(device.DeviceType());
}

QString LoopNumber(const TQVLoopDevice& device)
{
    return QString::number(device.GetPhisicalLoopAbsIdx());
}

// Scans every input slot the device has and skips empty ones; returns true on the first match.
bool HasInputKind(const TQVLoopDevice& device, EInputChannel_Type kind)
{
    for (int i = 0; i < device.MAX_INP_CHANNELS(); ++i) {
        const TQVInputChannel* channel = device.GetInputChannel(i);
        if (channel != nullptr && channel->InputType() == kind)
            return true;
    }
    return false;
}
} // namespace

SScopeTitles ScopeTitles(const TQVLoopDevice& device, const TQVInstallation* installation, const TlanguageMngr* language)
{
    const TTavrinPanel* panel = device.GetPanel();
    // The customer name, or empty when there is no installation.
    const QString customer = installation != nullptr ? installation->CustomerData().name() : QString();
    // Shared by the second title and the caption: [type]-[name].
    const QString deviceText = u'[' + TypeName(device) + QStringLiteral("]-[") + device.name() + u']';
    SScopeTitles titles;
    // Eleven spaces separate the installation half of the first title from the panel half.
    titles.installationAndPanel = Upper(language, "Installation") + QStringLiteral(": ") + customer + QString(11, u' ') +
                                  Upper(language, "Panel") + QStringLiteral(": ") + NetRole(panel);
    titles.loopAndAddress = Tr(language, "Loop") + QStringLiteral(": ") + LoopNumber(device) + QStringLiteral("   ") +
                            Tr(language, "Address") + QStringLiteral(": ") + QString::number(device.addressOnLoop()) +
                            QStringLiteral("   ") + Tr(language, "Device") + QStringLiteral(": ") + deviceText;
    // The caption reads "I: panel name P: role L: loop A: address [type]-[name]"; with address 3
    // and name Office smoke it ends in "A: 3 [type]-[Office smoke]".
    titles.caption = QStringLiteral("I: ") + (panel != nullptr ? panel->name() : QString()) + QStringLiteral(" P: ") +
                     NetRole(panel) + QStringLiteral(" L: ") + LoopNumber(device) + QStringLiteral(" A: ") +
                     QString::number(device.addressOnLoop()) + u' ' + deviceText;
    return titles;
}

QStringList DeviceDetailsLines(const TQVLoopDevice& device, const TQVInstallation* installation,
                               const TlanguageMngr* language)
{
    // tr binds the language so the lines below stay short.
    const auto tr = [language](const char* english) { return Tr(language, english); };
    const TTavrinPanel* panel = device.GetPanel();
    QStringList lines;
    // Each section title is followed by one blank line. Each section ends with two blank lines,
    // except the description, which ends with one.
    lines << Upper(language, "Identification") << QString();
    lines << tr("Installation") + QStringLiteral(": ") + kTab + (installation != nullptr ? installation->name() : QString());
    lines << tr("Panel") + QStringLiteral(": ");
    lines << kTab + tr("Label") + QStringLiteral(": ") + (panel != nullptr ? panel->name() : QString());
    lines << kTab + tr("Type") + QStringLiteral(": ") + NetRole(panel);
    lines << tr("Device");
    lines << kTab + tr("Label") + QStringLiteral(": ") + device.name();
    lines << kTab + tr("Type") + QStringLiteral(": ") + TypeName(device);
    lines << kTab + tr("Loop") + QStringLiteral(": ") + LoopNumber(device);
    lines << kTab + tr("Address") + QStringLiteral(": ") + QString::number(device.addressOnLoop());
    lines << QString() << QString();

    lines << Upper(language, "Description") << QString();
    const auto codes = kDescriptionCodes.find(static_cast<int>(device.DeviceType()));
    // Title and body are joined by a blank line and split at each newline, so a multi-line body
    // becomes several entries.
    if (codes != kDescriptionCodes.end() && language != nullptr)
        lines << (language->CaricaStringa(codes->second.title) + QStringLiteral("\n\n") + language->CaricaStringa(codes->second.body))
                     .split(u'\n');
    lines << QString();

    lines << Upper(language, "Status") + u':';
    lines << kTab + tr(device.enabled() ? "Enabled" : "Disabled");
    // Optional status lines appear only when the device has the part and it is in that state.
    if (device.hasALed() && device.LedBlinking())
        lines << kTab + tr("Led") + QStringLiteral(": ") + tr("Blinking");
    if (device.needsAbase())
        lines << kTab + tr("Base") + QStringLiteral(": ") + LoopDeviceBaseTypeAsString(device.BaseType());
    if (device.DoriIf() && device.isDoriIf())
        lines << kTab + tr("Set as DORI Interface");
    lines << QString() << QString();

    // The zone section appears only for devices that take zones. DevZone counts from 1, so zone 5
    // reads raw zone 4, while zone 0 or a missing panel shows None.
    if (device.numZones() > 0) {
        lines << tr("Assigned Zone") + u':';
        const TZone* zone = panel != nullptr && device.DevZone() > 0 ? panel->GetRawZone(device.DevZone() - 1) : nullptr;
        lines << kTab + (zone != nullptr ? QString::number(device.DevZone()) + QStringLiteral(": ") + zone->name() : tr("None"));
        lines << QString() << QString();
    }

    // Only detectors get the processing section; when zone settings are used, they replace the
    // warning and delay entries.
    if (const auto* detector = dynamic_cast<const TQVDetectorDevice*>(&device)) {
        const TProcessing& processing = detector->Processing();
        lines << tr("Processing for Warning/Delay to Alarm") + u':';
        if (processing.UseZoneSettings) {
            lines << kTab + tr("Use Zone Settings");
        } else {
            if (processing.EventDriven().Warning)
                lines << kTab + tr("Warning");
            if (processing.EventDriven().Prealarm)
                lines << kTab + tr("Delay to Alarm");
        }
        lines << QString() << QString();
    }
    return lines;
}

// Features are pushed in a fixed order: detector inputs, sounder base, output roles, then the
// isolator. A sounder base and a sounder output share icon 40.
std::vector<SDeviceFeature> DeviceFeatures(const TQVLoopDevice& device)
{
    std::vector<SDeviceFeature> features;
    if (dynamic_cast<const TQVDetectorDevice*>(&device) != nullptr) {
        if (HasInputKind(device, EInputChannel_Type::ictSMOKE))
            features.push_back({38, "Smoke Detection"});
        if (HasInputKind(device, EInputChannel_Type::ictHEAT))
            features.push_back({23, "Heat Detection"});
        if (HasInputKind(device, EInputChannel_Type::ictCARBON_MONOXIDE))
            features.push_back({27, "Carbon Monoxide Detection"});
        if (device.BaseType() == ELoopDeviceBase_Type::btSOUNDER)
            features.push_back({40, "Sounder Base"});
    }
    if (const auto* output = dynamic_cast<const TQVOutModDevice*>(&device)) {
        if (output->isSounder())
            features.push_back({40, "Sounder"});
        if (output->isBeacon())
            features.push_back({41, "Beacon"});
    }
    if (device.integratedIsolator())
        features.push_back({39, "Integrated Isolator"});
    return features;
}

// Each feature text ends with a newline, so one comes before |4; with no features the hint is the
// title, |, and then |4.
QString DeviceFeaturesHint(const std::vector<SDeviceFeature>& features, const TlanguageMngr* language)
{
    QString hint = Tr(language, "Device features") + u'|';
    for (const SDeviceFeature& feature : features)
        hint += Tr(language, feature.text) + u'\n';
    return hint + QStringLiteral("|4");
}
