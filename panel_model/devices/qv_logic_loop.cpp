/*
 * Sums a fire-panel logic loop's loading units and currents, optionally with device bases, and
 * reads and writes its allowed models and devices. ForEachDevice picks the devices for an index
 * and SumWithBases adds one figure over them; the alarm current walks the devices itself to count
 * LEDs. Reading fills the allowed models before creating devices, since AddDevice checks them.
 */
#include "panel_model/devices/qv_logic_loop.h"

#include "common/generic_model/tavrin_panel.h"
#include "common/settings/qv_exception.h"
#include "common/xml/xml_attr.h"
#include "panel_model/devices/create_loop_device_model.h"
#include "panel_model/enumerations/enum_set_xml.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace {

// The highest model number a file may allow on a loop.
constexpr std::uint8_t kMaxAllowedDeviceType = 55;

bool IsSounderBaseDetectorModel(ELoopDevice_Type type)
{
    return type == ELoopDevice_Type::dt372KM || type == ELoopDevice_Type::dt372K || type == ELoopDevice_Type::dt372M ||
           type == ELoopDevice_Type::dt372KW;
}

} // namespace

TQVLogicLoop::TQVLogicLoop(const QString& name, TNamed* owner, int index, quint8 phisicalLoopsNum, quint16 maxNumDevices,
                           const SLoopDeviceSet_Type& availDevs)
    : TLogicLoop(name, owner, index, phisicalLoopsNum, maxNumDevices), FAvailableDeviceTypes(availDevs)
{
    FRtLoopSts.SetHistoryLogActive(true);
}

TQVLogicLoop::~TQVLogicLoop() = default;

TTavrinPanel* TQVLogicLoop::GetPanel() const
{
    return ParentAs<TTavrinPanel>();
}

TQVLoopDevice* TQVLogicLoop::GetDevice(quint16 slot) const
{
    // Also nullptr when the slot holds a device that is not a fire-panel device.
    return dynamic_cast<TQVLoopDevice*>(GetRawDevice(slot));
}

TQVLoopDevice* TQVLogicLoop::AddDevice(std::unique_ptr<TQVLoopDevice>& device, quint8 phisicalLoopIdx)
{
    // A null device, or one whose model as the panel's catalogue names it is not allowed, is
    // refused before anything is moved.
    if (!device || !FAvailableDeviceTypes.contains(device->DeviceTypeOnPanel(GetPanel())))
        return nullptr;
    return static_cast<TQVLoopDevice*>(&AddRawDevice(std::move(device), phisicalLoopIdx));
}

template <class Visit>
void TQVLogicLoop::ForEachDevice(int phisicalLoopIdx, Visit visit) const
{
    if (phisicalLoopIdx < 0) {
        // Slots run from 0 to MAX_DEVICES_NUM() - 1, and empty ones are skipped.
        for (quint16 slot = 0; slot < MAX_DEVICES_NUM(); ++slot) {
            if (const TLoopDevice* device = GetRawDevice(slot))
                visit(*device);
        }
    } else if (phisicalLoopIdx < PHISICAL_LOOPS_NUM()) {
        for (const TLoopDevice* device : *GetRawPhisicalLoopDevices(static_cast<quint8>(phisicalLoopIdx)))
            visit(*device);
    }
}

// The figure of every device, plus that of its base when bases count and the device needs one.
template <class Figure>
double TQVLogicLoop::SumWithBases(int phisicalLoopIdx, bool includeBases, Figure figure) const
{
    double sum = 0;
    ForEachDevice(phisicalLoopIdx, [&](const TLoopDevice& device) {
        sum += figure(device);
        // A fitted base adds nothing when its device does not need a base.
        if (includeBases && device.needsAbase() && device.RawBase())
            sum += figure(*device.RawBase());
    });
    return sum;
}

double TQVLogicLoop::CalculateAcLoopLoadingUnits(int phisicalLoopIdx, bool includeBases) const
{
    return SumWithBases(phisicalLoopIdx, includeBases, [](const auto& part) { return part.LoadingUnitsAc(); });
}

double TQVLogicLoop::CalculateDcLoopLoadingUnits(int phisicalLoopIdx, bool includeBases) const
{
    return SumWithBases(phisicalLoopIdx, includeBases, [](const auto& part) { return part.LoadingUnitsDc(); });
}

double TQVLogicLoop::CalculateStbyCurrent_mA(int phisicalLoopIdx, bool includeBases) const
{
    return SumWithBases(phisicalLoopIdx, includeBases, [](const auto& part) { return part.StbyCurrent_mA(); });
}

double TQVLogicLoop::CalculateAlarmCurrent_mA(int phisicalLoopIdx, bool includeBases) const
{
    // Past the physical loops nothing is counted, not even remote LEDs.
    if (phisicalLoopIdx >= PHISICAL_LOOPS_NUM())
        return 0;
    const TTavrinPanel* panel = GetPanel();
    double current = 0;
    int ledDevices = 0;
    int sounderBaseDetectors = 0;
    ForEachDevice(phisicalLoopIdx, [&](const TLoopDevice& device) {
        current += device.AlarmCurrent_mA();
        if (device.hasALed()) {
            // The device's own figure is lowered by one LED, and only the LEDs lit in alarm are
            // added back below.
            current -= kLedCurrent_mA;
            ++ledDevices;
        }
        if (!includeBases || !device.needsAbase() || !device.RawBase())
            return;
        current += device.RawBase()->AlarmCurrent_mA();
        const auto* qvDevice = dynamic_cast<const TQVLoopDevice*>(&device);
        // The model is the one the panel's catalogue names, so a device counts only when it sits
        // on a sounder base and the catalogue lists it as one of the four models.
        if (qvDevice && qvDevice->BaseType() == ELoopDeviceBase_Type::btSOUNDER &&
            IsSounderBaseDetectorModel(qvDevice->DeviceTypeOnPanel(panel)))
            ++sounderBaseDetectors;
    });
    // Example: 25 LED devices with 1 detector on a sounder base give (25 + 9) / 10 = 3, plus 1,
    // and min(25, 4) = 4 lit LEDs, or 13.88 mA. With 2 LED devices and 3 such detectors, min(2, 4)
    // = 2.
    const int litLeds = std::min(ledDevices, sounderBaseDetectors + (ledDevices + 9) / 10);
    current += kLedCurrent_mA * litLeds;
    for (quint8 p = 0; p < PHISICAL_LOOPS_NUM(); ++p) {
        if (phisicalLoopIdx < 0 || phisicalLoopIdx == p) {
            const TPhisicalLoop& loop = *GetRawPhisicalLoop(p);
            // A negative index adds the remote LEDs of every physical loop; otherwise only the
            // chosen loop's are added.
            current += static_cast<double>(loop.RemoteLedsNumber) * loop.RemoteLedCurrent_mA;
        }
    }
    return current;
}

void TQVLogicLoop::FromXmlNode(const pugi::xml_node& node)
{
    TLogicLoop::FromXmlNode(node);
    // Cleared first, so a file without "allowedDeviceTypes" leaves no model allowed.
    FAvailableDeviceTypes = {};
    AddXmlEnumValues(node.child("allowedDeviceTypes"), nullptr, "type", FAvailableDeviceTypes, kMaxAllowedDeviceType);
    ReadDevices(node.child("devices"));
}

void TQVLogicLoop::ReadDevices(const pugi::xml_node& devices)
{
    if (!devices)
        return;
    const TTavrinPanel* panel = GetPanel();
    if (!panel)
        throw QvException(QStringLiteral("Logic loop %1 belongs to no panel: its devices cannot be read").arg(Idx() + 1));
    const auto panelType = static_cast<Epanel_Type>(panel->PanelTypeRaw());
    const TMcuFirmware* mainController = panel->GetRawFirmware(EnumOrdinal(EMcuId_Type::mfMAIN_CTRL));
    const TVersionNumber panelVersion = mainController ? mainController->Version() : TVersionNumber();
    // One flag per address from 1 to MAX_DEVICES_NUM(); entry 0 stays unused.
    std::vector<bool> addressRead(MAX_DEVICES_NUM() + 1U, false);
    for (const pugi::xml_node element : devices.children("device")) {
        std::unique_ptr<TQVLoopDevice> device = CreateLoopDeviceModelFromXml(element, panelType, panelVersion);
        qint64 phisicalLoop = 0;
        // A device the factory does not create, or one without "onPhisicalLoop", is skipped
        // without an error and dropped.
        if (!device || !ReadXmlAttrInt64(element, "onPhisicalLoop", phisicalLoop))
            continue;
        device->SetParent(this);
        qint64 address = 0;
        if (!ReadXmlAttrInt64(element, "addrOnLoop", address))
            throw QvException(QStringLiteral("Loop device without an address on logic loop %1").arg(Idx() + 1));
        if (address < 1 || address > MAX_DEVICES_NUM()) {
            throw QvException(QStringLiteral("Loop device address %1 is outside logic loop %2 (1 to %3)")
                                  .arg(address)
                                  .arg(Idx() + 1)
                                  .arg(MAX_DEVICES_NUM()));
        }
        if (addressRead[static_cast<std::size_t>(address)])
            throw QvException(QStringLiteral("Two loop devices at address %1 on logic loop %2").arg(address).arg(Idx() + 1));
        addressRead[static_cast<std::size_t>(address)] = true;
        // A physical loop outside 0 to PHISICAL_LOOPS_NUM() - 1 is passed as 255, which lies past
        // every physical loop index.
        const quint8 loopIdx = phisicalLoop >= 0 && phisicalLoop < PHISICAL_LOOPS_NUM() ? static_cast<quint8>(phisicalLoop) : 255;
        if (!AddDevice(device, loopIdx))
            throw QvException(QStringLiteral("device found cannot be added to the panel"));
    }
}

void TQVLogicLoop::ToXmlNode(pugi::xml_node node) const
{
    TLogicLoop::ToXmlNode(node);
    // Written only when the list is not empty, which reading turns back into an empty set.
    if (!FAvailableDeviceTypes.empty())
        WriteXmlEnumList(node, {.container = "allowedDeviceTypes", .item = "dev", .valueAttr = "type"}, FAvailableDeviceTypes);
}
