/*
 * Declares the two families' output page records and the layouts the sealed-page codec walks to
 * write and read them. Each record mirrors its layout entry by entry, and the defaulted equality
 * lets whole records be compared. The first family's trigger devices take less room, so its masks
 * and delay start earlier (34 and 37 rather than 40 and 43), and it has no behaviour byte.
 */
#pragma once
// The page of one panel output (ppPANEL_OUTPUT, 64 bytes), one layout per family: zone numbers
// and name alike, then trigger devices, the mask bytes and the linked delay, on the second
// family also the behaviour byte.
#include "panel_link/device_pages/output_channel_layout.h"

inline constexpr int kPanelOutputZones = 4;
inline constexpr int kPanelOutputNameWidth = 20;

struct SPanelOutputPage {
    std::array<quint32, kPanelOutputZones> zones{};
    QString name;
    std::array<STriggerDevicePage, kTriggerDevicesPerOutput> triggers{};
    SOutputMasksPage masks;
    quint32 linkedDelay = 0;
    SOutputFlagsPage flags;

    friend bool operator==(const SPanelOutputPage&, const SPanelOutputPage&) = default;
};

inline constexpr std::array kPanelOutputPageLayout{
    NumberField<&SPanelOutputPage::zones>(0, FieldKind::BE16, 2),
    TextField<&SPanelOutputPage::name>(8, kPanelOutputNameWidth, PageTextCode::Lcd),
    GroupField<&SPanelOutputPage::triggers, kTriggerDeviceLayout>(28, kTriggerDeviceSize, kTriggerDeviceSize),
    GroupField<&SPanelOutputPage::masks, kOutputMasksLayout>(40, kOutputMasksSize),
    NumberField<&SPanelOutputPage::linkedDelay>(43, FieldKind::Byte),
    GroupField<&SPanelOutputPage::flags, kOutputFlagsLayout>(44, 1),
};
// No field may reach byte 63, the page's last byte, which holds the seal.
static_assert(FieldsFit(kPanelOutputPageLayout, 63));

struct SPanelOutputPage733 {
    std::array<quint32, kPanelOutputZones> zones{};
    QString name;
    std::array<STriggerDevicePage733, kTriggerDevicesPerOutput> triggers{};
    SOutputMasksPage masks;
    quint32 linkedDelay = 0;

    friend bool operator==(const SPanelOutputPage733&, const SPanelOutputPage733&) = default;
};

inline constexpr std::array kPanelOutputPageLayout733{
    NumberField<&SPanelOutputPage733::zones>(0, FieldKind::BE16, 2),
    TextField<&SPanelOutputPage733::name>(8, kPanelOutputNameWidth, PageTextCode::Lcd),
    GroupField<&SPanelOutputPage733::triggers, kTriggerDeviceLayout733>(28, kTriggerDeviceSize733, kTriggerDeviceSize733),
    GroupField<&SPanelOutputPage733::masks, kOutputMasksLayout>(34, kOutputMasksSize),
    NumberField<&SPanelOutputPage733::linkedDelay>(37, FieldKind::Byte),
};
// The same bound applies to the first family, whose fields end sooner.
static_assert(FieldsFit(kPanelOutputPageLayout733, 63));

class TQVPanelOut;

QByteArray ExportOutputPageQv736(const TQVPanelOut& output);
bool ImportOutputPageQv736(TQVPanelOut& output, QByteArrayView page);
QByteArray ExportOutputPageQv733(const TQVPanelOut& output);
bool ImportOutputPageQv733(TQVPanelOut& output, QByteArrayView page);
