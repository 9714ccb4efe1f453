/*
 * Copies a loop device's name and channel labels between the model and the 256-byte label page,
 * with one record and layout per family. NamesOf and ApplyChannelNames serve both records. They
 * walk the channels up to the smaller of the device's count and the record's slots. The second
 * family also maps a base output's name into an output slot chosen by BaseOutputLabel.
 */
#include "panel_link/device_pages/device_labels_page.h"

#include "panel_link/page_codec/sealed_page.h"
#include "panel_model/devices/qv_loop_device.h"

#include <algorithm>

namespace {
constexpr int kLabelsPageSize = 256;
constexpr std::size_t kDetectorBaseOutputLabel = 0;
constexpr std::size_t kSounderBaseOutputLabel = 1;

// Where the second family puts a base output's name: a detector's in output 0's place, a
// sounder base's in output 1's; other devices have none there.
std::optional<std::size_t> BaseOutputLabel(const TQVLoopDevice& device)
{
    // A device without a base output has no slot, whatever its family.
    if (!device.BaseOutput())
        return std::nullopt;
    if (device.DeviceFamily() == ELoopDeviceFamily_Type::dfDETECTOR)
        return kDetectorBaseOutputLabel;
    const ELoopDevice_Type type = device.Model().type;
    if (type == ELoopDevice_Type::dtKEZ322 || type == ELoopDevice_Type::dtKEZ326)
        return kSounderBaseOutputLabel;
    return std::nullopt;
}

template <class Page>
void NamesOf(const TQVLoopDevice& device, Page& page)
{
    page.device = device.name();
    // A device with six inputs fills only three labels on the first family's page, and an input
    // slot with no channel leaves its label empty.
    for (int i = 0; i < std::min<int>(device.MAX_INP_CHANNELS(), static_cast<int>(page.inputs.size())); ++i) {
        if (const TQVInputChannel* input = device.GetInputChannel(i))
            page.inputs[static_cast<std::size_t>(i)] = input->name();
    }
    for (int i = 0; i < std::min<int>(device.MAX_OUT_CHANNELS(), static_cast<int>(page.outputs.size())); ++i) {
        if (const TQVOutChannel* output = device.GetOutputChannel(i))
            page.outputs[static_cast<std::size_t>(i)] = output->name();
    }
}

template <class Page>
void ApplyChannelNames(TQVLoopDevice& device, const Page& page)
{
    for (int i = 0; i < std::min<int>(device.MAX_INP_CHANNELS(), static_cast<int>(page.inputs.size())); ++i) {
        if (TQVInputChannel* input = device.GetInputChannel(i))
            input->SetName(page.inputs[static_cast<std::size_t>(i)].value_or(QString()));
    }
    for (int i = 0; i < std::min<int>(device.MAX_OUT_CHANNELS(), static_cast<int>(page.outputs.size())); ++i) {
        if (TQVOutChannel* output = device.GetOutputChannel(i))
            output->SetName(page.outputs[static_cast<std::size_t>(i)].value_or(QString()));
    }
}
} // namespace

QByteArray ExportLabelsPageQv733(const TQVLoopDevice* device)
{
    SDeviceLabelsPage733 page;
    if (device)
        NamesOf(*device, page);
    return SealedPage(kDeviceLabelsPageLayout733, page, kLabelsPageSize, kLabelsPageFill);
}

bool ImportLabelsPageQv733(TQVLoopDevice& device, QByteArrayView bytes)
{
    const auto page = ReadSealedPage(kDeviceLabelsPageLayout733, bytes, kLabelsPageSize);
    if (!page)
        return false;
    // An absent device name likewise clears the device's name.
    device.SetName(page->device.value_or(QString()));
    if (device.DeviceFamily() == ELoopDeviceFamily_Type::dfIO_MOD)
        ApplyChannelNames(device, *page);
    return true;
}

QByteArray ExportLabelsPageQv736(const TQVLoopDevice* device)
{
    SDeviceLabelsPage page;
    if (device) {
        NamesOf(*device, page);
        // Because this runs after NamesOf, the base output's name replaces whatever output channel
        // label that slot held.
        if (const auto slot = BaseOutputLabel(*device))
            page.outputs[*slot] = device->BaseOutput()->name();
    }
    return SealedPage(kDeviceLabelsPageLayout, page, kLabelsPageSize, kLabelsPageFill);
}

bool ImportLabelsPageQv736(TQVLoopDevice& device, QByteArrayView bytes)
{
    const auto page = ReadSealedPage(kDeviceLabelsPageLayout, bytes, kLabelsPageSize);
    if (!page)
        return false;
    device.SetName(page->device.value_or(QString()));
    ApplyChannelNames(device, *page);
    // Because this runs after ApplyChannelNames, the slot's text goes both to that output channel,
    // if the device has one, and to the base output.
    if (const auto slot = BaseOutputLabel(device))
        device.BaseOutput()->SetName(page->outputs[*slot].value_or(QString()));
    return true;
}
