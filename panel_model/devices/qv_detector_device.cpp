/*
 * Builds an analog detector. The constructor fills every input slot with a smoke, heat or CO
 * channel, chooses the base set, and attaches a remote-LED output. Typed accessors find channels
 * by scanning the slots. Those accessors feed the dirty level and the cross-channel rules that
 * restrict which algorithms may be offered. SetAtDefault resets the device, its channels and its
 * outputs, then applies the model's own choices. XML adds an optional "processing" child after the
 * base loop-device data.
 */
#include "panel_model/devices/qv_detector_device.h"

#include "panel_model/catalogue/panel_cfg.h"
#include "panel_model/devices/qv_loop_device_outputs.h"

namespace {

using Alg = EInputAlgorithm_Type;

std::unique_ptr<TQVInputChannel> CreateAnalogChannel(const SModelInput& input, TNamed* owner, int index)
{
    const QString name = QString::fromLatin1(input.name);
    std::unique_ptr<TQVInputChannel> channel;
    // Any kind other than smoke or heat, not only carbon monoxide, gets a CO channel.
    switch (input.kind) {
    case EInputChannel_Type::ictSMOKE:
        channel = std::make_unique<TQVSmokeInputChannel>(name, owner, index);
        break;
    case EInputChannel_Type::ictHEAT:
        channel = std::make_unique<TQVHeatInputChannel>(name, owner, index);
        break;
    default:
        channel = std::make_unique<TQVCoInputChannel>(name, owner, index);
        break;
    }
    channel->SetAvailableAlgorithms(SetOfMask<Alg>(input.algorithms));
    channel->SetAvailableSensitivities(SetOfMask<EInputSensitivity_Type>(input.sensitivities));
    return channel;
}

bool IsDisabledOrEnhanced(Alg algorithm)
{
    return algorithm == Alg::atDISABLED || algorithm == Alg::atENHANCED;
}

} // namespace

TQVDetectorDevice::TQVDetectorDevice(const SLoopDeviceModel& model, const QString& name, TNamed* owner, int index,
                                     const SLoopDeviceBuild& build)
    : TQVLoopDevice(model, name, owner, index, build)
{
    // Reads model.layout.inputs by slot index, so the layout must hold at least MAX_INP_CHANNELS()
    // entries.
    for (int i = 0; i < MAX_INP_CHANNELS(); ++i)
        SetInputChannel(i, CreateAnalogChannel(model.layout.inputs[static_cast<std::size_t>(i)], this, i));
    // On a panel other than ptQV736, a model marked for second-family base output is limited to
    // three fixed bases and gets no base output.
    const bool firstFamilyBases =
        model.layout.base == EModelBase::CatalogueWithOutputOnSecondFamily && build.panelType != Epanel_Type::ptQV736;
    if (firstFamilyBases) {
        SetAvailableBases({ELoopDeviceBase_Type::btNORMAL, ELoopDeviceBase_Type::btISOLATOR, ELoopDeviceBase_Type::btADDRESSABLE});
        FitBase();
    } else {
        SetAvailableBases(build.catalogue.GetSetOfAvailableDeviceBases());
        TQVLoopDeviceBase& base = FitBase();
        // Only the catalogue-base branch gives the fitted base an output, so BaseOutput() may be
        // null in the other branch.
        base.SetOutput(CreateBaseOutput(base, true));
    }
    SetRemoteLedOutput(CreateRemoteLedOutput(*this));
}

TQVDetectorDevice::~TQVDetectorDevice() = default;

template <class Channel>
Channel* TQVDetectorDevice::FirstChannel() const
{
    // Slots are scanned in order and the first channel of the requested type wins; dynamic_cast
    // yields null for other types and for empty slots.
    for (int i = 0; i < MAX_INP_CHANNELS(); ++i) {
        if (auto* channel = dynamic_cast<Channel*>(GetInputChannel(i)))
            return channel;
    }
    return nullptr;
}

TQVSmokeInputChannel* TQVDetectorDevice::SmokeChannel() const
{
    return FirstChannel<TQVSmokeInputChannel>();
}

TQVHeatInputChannel* TQVDetectorDevice::HeatChannel() const
{
    return FirstChannel<TQVHeatInputChannel>();
}

TQVCoInputChannel* TQVDetectorDevice::CoChannel() const
{
    return FirstChannel<TQVCoInputChannel>();
}

float TQVDetectorDevice::GetDirtyLevelPercentage() const
{
    // Without a smoke channel the live dirty level is not read at all.
    if (!SmokeChannel())
        return 0;
    const int level = RtStatus().DirtyLevelValue();
    // Worked example: level 55 gives (55 - 20) / 35 = 1.0, level 34 gives 0.4, and anything up to
    // 19 gives 0.
    return level < 20 ? 0.0F : static_cast<float>(level - 20) / 35.0F;
}

EInputAlgorithmSet_Type TQVDetectorDevice::GetChannelAvailableAlgorithms(EInputChannel_Type chanType, bool day) const
{
    const TQVInputChannel* channel = nullptr;
    switch (chanType) {
    case EInputChannel_Type::ictSMOKE:
        channel = SmokeChannel();
        break;
    case EInputChannel_Type::ictHEAT:
        channel = HeatChannel();
        break;
    case EInputChannel_Type::ictCARBON_MONOXIDE:
        channel = CoChannel();
        break;
    default:
        break;
    }
    if (!channel)
        return {};
    EInputAlgorithmSet_Type algorithms = channel->AvailableAlgorithms();
    const TQVInputChannel* heat = HeatChannel();
    // The cast gives both branches a common pointer type. Smoke is the partner when present;
    // otherwise CO is, and it may be null.
    const TQVInputChannel* partner = SmokeChannel() ? static_cast<const TQVInputChannel*>(SmokeChannel()) : CoChannel();
    // The algorithms are narrowed only when the model asks for it and both the heat channel and a
    // partner exist. Otherwise the channel's full set is returned.
    if (!Model().layout.narrowsAlgorithms || !heat || !partner)
        return algorithms;
    // The period picks which of the other channel's two algorithms is checked.
    const auto periodAlgorithm = [day](const TQVInputChannel& c) { return day ? c.IcAlgorithmDay() : c.IcAlgorithmNight(); };
    if (channel == heat) {
        if (IsDisabledOrEnhanced(periodAlgorithm(*partner)))
            algorithms.erase(Alg::atDISABLED);
    } else if (channel == partner) {
        const Alg heatAlgorithm = periodAlgorithm(*heat);
        // ENHANCED on heat narrows the partner only by night. For example, heat at ENHANCED by day
        // leaves the partner its full set.
        if (heatAlgorithm == Alg::atDISABLED || (!day && heatAlgorithm == Alg::atENHANCED)) {
            algorithms.erase(Alg::atDISABLED);
            algorithms.erase(Alg::atENHANCED);
        }
    }
    return algorithms;
}

void TQVDetectorDevice::SetAtDefault()
{
    SetBaseType(ELoopDeviceBase_Type::btNORMAL);
    SetEnabled(true);
    SetLedBlinking(hasALed());
    SetDevZone(0);
    FProcessing.UseZoneSettings = true;
    // Drift compensation is set before the channel resets below.
    if (TQVSmokeInputChannel* smoke = SmokeChannel())
        smoke->SetDriftCompensation(false);
    for (int i = 0; i < MAX_INP_CHANNELS(); ++i)
        GetInputChannel(i)->SetAtDefault();
    if (TQVDeviceBaseOut* baseOutput = BaseOutput())
        baseOutput->SetAtDefault();
    if (TQVRemoteLedOut* remoteLed = RemoteLedOutput())
        remoteLed->SetAtDefault();
    for (int i = 0; i < MAX_INP_CHANNELS(); ++i) {
        const SModelInput& choice = Model().layout.inputs[static_cast<std::size_t>(i)];
        TQVInputChannel* channel = GetInputChannel(i);
        // atNONE and isNONE leave whatever the channel's own SetAtDefault chose. Other values
        // override the channel's defaults for both day and night, because this loop runs after
        // those resets.
        if (choice.defaultAlgorithm != Alg::atNONE) {
            channel->SetIcAlgorithmDay(choice.defaultAlgorithm);
            channel->SetIcAlgorithmNight(choice.defaultAlgorithm);
        }
        if (choice.defaultSensitivity != EInputSensitivity_Type::isNONE) {
            channel->SetSensitivityDay(choice.defaultSensitivity);
            channel->SetSensitivityNight(choice.defaultSensitivity);
        }
    }
}

void TQVDetectorDevice::FromXmlNode(const pugi::xml_node& node)
{
    TQVLoopDevice::FromXmlNode(node);
    // A missing "processing" child leaves FProcessing as it was.
    if (const pugi::xml_node processing = node.child("processing"))
        FProcessing.FromXmlNode(processing);
}

void TQVDetectorDevice::ToXmlNode(pugi::xml_node node) const
{
    TQVLoopDevice::ToXmlNode(node);
    // The child is always written, even when the processing still follows its zone.
    FProcessing.ToXmlNode(node.append_child("processing"));
}
