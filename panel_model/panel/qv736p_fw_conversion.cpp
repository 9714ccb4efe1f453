// Firmware-version conversion of the second family. Each main-controller version from 1.0 to
// 1.14 knows its own loop-device models, device classes and options; the model is converted one
// neighbour at a time along 1.0, 1.10, 1.12, 1.13, 1.14, passing through 1.10.0.0, 1.12.0.0 and
// 1.13.0.0 when it crosses several.
#include "panel_model/panel/qv736p.h"

#include "common/xml/xml_clipboard.h"
#include "panel_model/catalogue/cfg_db.h"
#include "panel_model/catalogue/firmware_cfg.h"
#include "panel_model/catalogue/panel_cfg.h"
#include "panel_model/catalogue/qv_stuff_factory.h"
#include "panel_model/channels/qv_device_base_out.h"
#include "panel_model/devices/qv_logic_loop.h"
#include "panel_model/panel/qv_panel_out.h"
#include "panel_model/panel/qv_zone.h"

#include <algorithm>
#include <array>
#include <initializer_list>

namespace {
using Dt = ELoopDevice_Type;

// The versions the conversion knows, in order (compared by major.minor), and the version a
// conversion across several of them passes through at each inner one.
constexpr std::array kVersions = {"1.0.x", "1.10.x", "1.12.x", "1.13.x", "1.14.x"};
constexpr std::array kPassedThrough = {"", "1.10.0.0", "1.12.0.0", "1.13.0.0", ""};
enum EStep : int { v1_0, v1_10, v1_12, v1_13, v1_14 };

// The position of the version among kVersions; -1 for any other.
int StepOf(const TVersionNumber& version)
{
    for (std::size_t i = 0; i < kVersions.size(); ++i) {
        if (version.compareTo(QString::fromLatin1(kVersions[i])) == 0)
            return static_cast<int>(i);
    }
    return -1;
}

bool IsOneOf(Dt type, std::initializer_list<Dt> types)
{
    return std::find(types.begin(), types.end(), type) != types.end();
}

// The second output of the 1.10 sounders takes the settings of the first, which was their only
// one before.
void CopyFirstOutputToSecond(TQVLoopDevice& device)
{
    const TQVOutChannel* first = device.GetOutputChannel(0);
    TQVOutChannel* second = device.GetOutputChannel(1);
    if (first == nullptr || second == nullptr)
        return;
    for (int slot = 0; slot < std::min(first->NumZones(), second->NumZones()); ++slot)
        second->zones().SetZone(slot, first->zones().Zone(slot));
    for (int point = 0; point < std::min(first->NumTriggerPoints(), second->NumTriggerPoints()); ++point)
        second->SetTriggerDevice(point, first->TriggerDevice(point));
    second->Silenceable = first->Silenceable;
    second->OptionsZone() = first->OptionsZone();
    second->OptionsPoint() = first->OptionsPoint();
    second->OptionsPanel() = first->OptionsPanel();
    if (second->OptionsNetwork() && first->OptionsNetwork())
        *second->OptionsNetwork() = *first->OptionsNetwork();
    second->LinkedDelay = first->LinkedDelay;
}

void ClearOutputTimingFlags(TQVOutChannel& output)
{
    output.Monostable = false;
    output.UsePanelSettings = false;
    output.PulseOnPrealarm = false;
    output.PulseOnWarning = false;
    output.PulseOnDetectorAlarm = false;
}

// One step of the conversion between neighbouring versions, on the panel's only logic loop.
class TFwConversionStep
{
public:
    TFwConversionStep(TQV736P& panel, const TVersionNumber& target)
        : panel_(panel), loop_(*panel.GetQvLogicLoop(0)), target_(target)
    {
    }

    void Run(int from, int to)
    {
        switch (from * 10 + to) {
        case v1_0 * 10 + v1_10: From1_0To1_10(); break;
        case v1_10 * 10 + v1_0: From1_10To1_0(); break;
        case v1_10 * 10 + v1_12: From1_10To1_12(); break;
        case v1_12 * 10 + v1_10: From1_12To1_10(); break;
        case v1_12 * 10 + v1_13: AllowTheModelsOf("1.13.x"); break;
        case v1_13 * 10 + v1_12:
            AllowTheModelsOf("1.12.x");
            RemoveDevicesNotAllowed();
            break;
        case v1_13 * 10 + v1_14: AllowTheModelsOf("1.14.x"); break;
        case v1_14 * 10 + v1_13: From1_14To1_13(); break;
        default: break;
        }
    }

private:
    // Calls visit(slot, device) for every occupied slot of the loop, in address order.
    template <class Visit>
    void ForEachDevice(Visit visit)
    {
        for (quint16 slot = 0; slot < loop_.MAX_DEVICES_NUM(); ++slot) {
            if (TQVLoopDevice* device = loop_.GetDevice(slot))
                visit(slot, *device);
        }
    }

    // The device made anew from its own XML for the target version, so the factory picks the
    // class and channels that version has, in the device's place. A device outside the loop
    // stays as it is (nullptr). The copy goes through a buffer of its own: the user's copy
    // buffer keeps what the user copied.
    TQVLoopDevice* Recreate(const TQVLoopDevice& device)
    {
        quint8 phisicalLoop = 0;
        if (panel_.GetRawLogicLoop(device.GetPhisicalLoopAbsIdx(), phisicalLoop) != &loop_)
            return nullptr;
        TXmlClipboard buffer;
        buffer.CopyToClipboard(device, QStringLiteral("CpLoopDevice"));
        const std::unique_ptr<pugi::xml_document> copy = buffer.GetClipboardAsXmlNode();
        std::unique_ptr<TQVLoopDevice> fresh =
            TQVStuffFactory::CreateLoopDeviceFromXml(copy->document_element(), panel_.PanelType(), target_);
        return static_cast<TQVLoopDevice*>(&loop_.AddRawDevice(std::move(fresh), phisicalLoop));
    }

    void AllowTheModelsOf(const char* version)
    {
        const TPanelCfg* catalogue = CfgDb().FindPanelCfg(panel_.PanelType());
        const TFirmwareCfg* firmware =
            catalogue ? catalogue->SearchFirmware(panel_.PanelVariant(), QString::fromLatin1(version)) : nullptr;
        if (firmware)
            loop_.SetAvailableDeviceTypes(firmware->SetOfAvailableLoopDevices());
    }

    void RemoveDevicesNotAllowed()
    {
        ForEachDevice([this](quint16 slot, const TQVLoopDevice& device) {
            if (!loop_.AvailableDeviceTypes().contains(device.DeviceType()))
                loop_.RemoveDevice(slot);
        });
    }

    // The panel outputs after the first (which is fixed by the panel).
    template <class Visit>
    void ForEachFreePanelOutput(Visit visit)
    {
        for (quint8 slot = 1; slot < panel_.OUTPUTS_NUM(); ++slot) {
            if (TQVPanelOut* output = panel_.GetOutputBySlot(slot))
                visit(*output);
        }
    }

    void From1_0To1_10()
    {
        ForEachDevice([this](quint16, const TQVLoopDevice& device) {
            if (!IsOneOf(device.DeviceType(), {Dt::dtKEZ322, Dt::dtKEZ326, Dt::dtVRNO3nn, Dt::dtVRNO5k}))
                return;
            TQVLoopDevice* fresh = Recreate(device);
            if (fresh && IsOneOf(fresh->DeviceType(), {Dt::dtVRNO3nn, Dt::dtVRNO5k}))
                CopyFirstOutputToSecond(*fresh);
        });
        SLoopDeviceSet_Type allowed = loop_.AvailableDeviceTypes();
        for (const Dt type : {Dt::dtVRTG322, Dt::dtVRTG397, Dt::dtVRTG5k})
            allowed.insert(type);
        loop_.SetAvailableDeviceTypes(allowed);
    }

    void From1_10To1_0()
    {
        ForEachDevice([this](quint16 slot, TQVLoopDevice& device) {
            for (quint8 i = 0; i < device.MAX_INP_CHANNELS(); ++i) {
                const TQVInputChannel* input = device.GetInputChannel(i);
                if (input && input->isProgrammable() && input->InputType() == EInputChannel_Type::ictDIGITAL &&
                    input->Processing())
                    input->Processing()->RestorableWarning = false;
            }
            for (quint8 i = 0; i < device.MAX_OUT_CHANNELS(); ++i) {
                TQVOutChannel* output = device.GetOutputChannel(i);
                if (output && output->IsProgrammable() &&
                    (output->OutputType() == EOutput_Type::otMULTI_IO_MODULE || device.DeviceType() == Dt::dtYOF322))
                    output->ActiveOnDisablement = false;
            }
            if (IsOneOf(device.DeviceType(), {Dt::dtVRTG322, Dt::dtVRTG397, Dt::dtVRTG5k}))
                loop_.RemoveDevice(slot);
            else if (IsOneOf(device.DeviceType(), {Dt::dtKEZ322, Dt::dtKEZ326, Dt::dtVRNO3nn, Dt::dtVRNO5k}))
                Recreate(device);
        });
        // The panel's own outputs once, whether or not the loop holds devices.
        ForEachFreePanelOutput([](TQVPanelOut& output) {
            if (output.PanelOutputType != EpanelOutput_Type::potNAC)
                output.ActiveOnDisablement = false;
        });
        SLoopDeviceSet_Type allowed = loop_.AvailableDeviceTypes();
        for (const Dt type : {Dt::dtVRTG322, Dt::dtVRTG397, Dt::dtVRTG5k})
            allowed.erase(type);
        loop_.SetAvailableDeviceTypes(allowed);
    }

    void From1_10To1_12()
    {
        panel_.Options().MonostableOutputsDuration = 3;
        panel_.Options().TimedWarningDuration = 5;
    }

    void From1_12To1_10()
    {
        TQVPanelOptions& options = panel_.Options();
        options.ScreenSaverDisabled = false;
        options.SilencingDelayDisabled = false;
        options.MonostableOutputsDuration = 0;
        options.TimedWarningDuration = 0;
        for (quint16 i = 0; i < panel_.ZONES_NUM(); ++i) {
            if (TQVZone* zone = panel_.GetQVZone(i))
                zone->SoundersOn = false;
        }
        ForEachFreePanelOutput(ClearOutputTimingFlags);
        ForEachDevice([](quint16, TQVLoopDevice& device) {
            if (device.DeviceType() == Dt::dtTOF322) {
                if (const TQVInputChannel* input = device.GetInputChannel(0); input && input->Processing())
                    input->Processing()->Fast = false;
            }
            if (TQVDeviceBaseOut* base = device.BaseOutput()) {
                ClearOutputTimingFlags(*base);
                base->SetAsNacFire = false;
                base->SetEnabled(true);
            }
            for (quint8 i = 0; i < device.MAX_OUT_CHANNELS(); ++i) {
                if (TQVOutChannel* output = device.GetOutputChannel(i))
                    ClearOutputTimingFlags(*output);
            }
        });
    }

    void From1_14To1_13()
    {
        AllowTheModelsOf("1.13.x");
        ForEachDevice([this](quint16, const TQVLoopDevice& device) {
            if (!IsOneOf(device.DeviceType(), {Dt::dtQV112FG, Dt::dtQV112Fn, Dt::dtQV112UEG, Dt::dtQV112UEn}))
                return;
            TQVLoopDevice* fresh = Recreate(device);
            if (fresh == nullptr)
                return;
            // The older class answers to its own type code, as a panel of the older version
            // knows it; the copy brought the newer model's code along.
            fresh->SetRawTypeCode(CfgDb().PanelCfg(panel_.PanelType()).GetDeviceTypeId(fresh->Model().type));
            fresh->SetRawTypeVariant(0);
            const SLoopDeviceSubSet_Type& offered = fresh->AvailableSubtypes();
            if (!offered.empty() && !offered.contains(fresh->Subtype()))
                fresh->SetSubtype(offered.values().front());
        });
        RemoveDevicesNotAllowed();
    }

    TQV736P& panel_;
    TQVLogicLoop& loop_;
    const TVersionNumber& target_;
};
} // namespace

bool TQV736P::CanConvertToFwVersion(const QString& newVersion) const
{
    const Epanel_Variant variant = PanelVariant();
    if (variant != Epanel_Variant::pvQV736E && variant != Epanel_Variant::pvQV736G)
        return false;
    const TQVMcuFirmware* main = GetQVFirmware(EMcuId_Type::mfMAIN_CTRL);
    TVersionNumber target;
    if (main == nullptr || !target.FromString(newVersion))
        return false;
    const int from = StepOf(main->Version());
    const int to = StepOf(target);
    return from >= 0 && to >= 0 && from != to;
}

void TQV736P::ConvertToFwVersion(const QString& newVersion)
{
    PanelVariant();  // raises for a panel whose variant cannot be told
    TQVMcuFirmware* main = GetQVFirmware(EMcuId_Type::mfMAIN_CTRL);
    TVersionNumber target;
    if (main == nullptr || !target.FromString(newVersion))
        return;
    int from = StepOf(main->Version());
    const int to = StepOf(target);
    if (from < 0 || to < 0)
        return;
    while (from != to) {
        const int next = from < to ? from + 1 : from - 1;
        const TVersionNumber stepVersion = next == to ? target : TVersionNumber(QString::fromLatin1(kPassedThrough[next]));
        TFwConversionStep(*this, stepVersion).Run(from, next);
        main->SetVersion(stepVersion);
        from = next;
    }
}
