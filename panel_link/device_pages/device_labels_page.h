#pragma once
// The label page of a loop device (ppLABELS, 256 bytes, both families): a page of 0xFF with
// 20-byte labels in the display code page, the device's name at 0, input channel i's at
// 20 + 20 i and output channel i's at 100 + 20 i (a detector's base output takes output 0's
// place, a sounder base's base output output 1's), and the checksum in the last byte. The first
// family, whose devices have at most three inputs, puts output channel i's label at 80 + 20 i.
#include "panel_link/page_codec/page_field.h"

inline constexpr int kDeviceLabelWidth = 20;
inline constexpr int kLabelledInputs = 4;
inline constexpr int kLabelledOutputs = 4;
inline constexpr char kLabelsPageFill = '\xFF';

struct SDeviceLabelsPage {
    std::optional<QString> device;
    std::array<std::optional<QString>, kLabelledInputs> inputs;
    std::array<std::optional<QString>, kLabelledOutputs> outputs;

    friend bool operator==(const SDeviceLabelsPage&, const SDeviceLabelsPage&) = default;
};

inline constexpr std::array kDeviceLabelsPageLayout{
    TextField<&SDeviceLabelsPage::device>(0, kDeviceLabelWidth, PageTextCode::Lcd),
    TextField<&SDeviceLabelsPage::inputs>(20, kDeviceLabelWidth, PageTextCode::Lcd, kDeviceLabelWidth),
    TextField<&SDeviceLabelsPage::outputs>(100, kDeviceLabelWidth, PageTextCode::Lcd, kDeviceLabelWidth),
};
static_assert(FieldsFit(kDeviceLabelsPageLayout, 255));

inline constexpr int kLabelledInputs733 = 3;

struct SDeviceLabelsPage733 {
    std::optional<QString> device;
    std::array<std::optional<QString>, kLabelledInputs733> inputs;
    std::array<std::optional<QString>, kLabelledOutputs> outputs;

    friend bool operator==(const SDeviceLabelsPage733&, const SDeviceLabelsPage733&) = default;
};

inline constexpr std::array kDeviceLabelsPageLayout733{
    TextField<&SDeviceLabelsPage733::device>(0, kDeviceLabelWidth, PageTextCode::Lcd),
    TextField<&SDeviceLabelsPage733::inputs>(20, kDeviceLabelWidth, PageTextCode::Lcd, kDeviceLabelWidth),
    TextField<&SDeviceLabelsPage733::outputs>(80, kDeviceLabelWidth, PageTextCode::Lcd, kDeviceLabelWidth),
};
static_assert(FieldsFit(kDeviceLabelsPageLayout733, 255));

class TQVLoopDevice;

// An empty slot (no device) gives a page of 0xFF with its checksum. Readers check the page's
// size and sum first and change nothing for a bad page. The first family's reader takes the
// channel names only for I/O modules, the second family's for every device.
QByteArray ExportLabelsPageQv733(const TQVLoopDevice* device);
bool ImportLabelsPageQv733(TQVLoopDevice& device, QByteArrayView page);
QByteArray ExportLabelsPageQv736(const TQVLoopDevice* device);
bool ImportLabelsPageQv736(TQVLoopDevice& device, QByteArrayView page);
