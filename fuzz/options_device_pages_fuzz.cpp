// Feeds bytes to the readers of the options, loop-device and label pages of both families: the
// first byte picks the family, the reader and the device model, the rest is the page, cut or
// filled with 0 to the page's size and given the checksum byte that makes its sum 0 (so the
// bytes reach the fields). Nothing may crash or read outside the page; the only exception a
// reader may raise is the door module's "Unhandled VKH Mode".
#include "fuzz/fuzz_panels.h"
#include "panel_link/config_pages/panel_options_page.h"
#include "panel_link/device_pages/device_labels_page.h"
#include "panel_link/device_pages/loop_device_page.h"
#include "panel_link/page_codec/page_checksum.h"
#include "panel_model/devices/create_loop_device_model.h"
#include "panel_model/devices/loop_device_model.h"
#include "panel_model/devices/qv_logic_loop.h"
#include "panel_model/panel/qv_mcu_firmware.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {
// A panel of each family with one device of every model its loop takes.
class FuzzDevicePanels : public FuzzServices
{
public:
    FuzzDevicePanels()
    {
        AddPanel(Epanel_Type::ptQV733, Epanel_Variant::pvQV783);
        AddPanel(Epanel_Type::ptQV736, Epanel_Variant::pvQV736E);
    }

    TQVPanel& Panel(int family) const { return *panels_[static_cast<std::size_t>(family)]; }
    const std::vector<TQVLoopDevice*>& Devices(int family) const { return devices_[static_cast<std::size_t>(family)]; }

private:
    void AddPanel(Epanel_Type type, Epanel_Variant variant)
    {
        std::unique_ptr<TQVPanel> panel = MakePanel(type, variant);
        TQVLogicLoop* loop = panel->GetQvLogicLoop(0);
        std::vector<TQVLoopDevice*> devices;
        int address = 0;
        for (const SLoopDeviceModel& model : LoopDeviceModels()) {
            if (!loop->AvailableDeviceTypes().contains(model.type))
                continue;
            ++address;
            auto device = CreateLoopDeviceModel(QStringLiteral("Device"), loop, address - 1, address, model.type, type,
                                                panel->GetQVFirmware(EMcuId_Type::mfMAIN_CTRL)->Version());
            if (TQVLoopDevice* added = device ? loop->AddDevice(device, 0) : nullptr)
                devices.push_back(added);
        }
        panels_.push_back(std::move(panel));
        devices_.push_back(std::move(devices));
    }

    std::vector<std::unique_ptr<TQVPanel>> panels_;
    std::vector<std::vector<TQVLoopDevice*>> devices_;
};

const FuzzDevicePanels& Panels()
{
    static const FuzzDevicePanels panels;
    return panels;
}

QByteArray SealedOfSize(const std::uint8_t* bytes, std::size_t size, int pageSize)
{
    QByteArray page(reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(std::min<std::size_t>(size, pageSize)));
    page.append(pageSize - page.size(), '\0');
    SealPage(page);
    return page;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    if (size < 2)
        return 0;
    const FuzzDevicePanels& panels = Panels();
    const int family = bytes[0] & 1;      // 0 first, 1 second
    const int reader = (bytes[0] >> 1) % 3; // options, device, labels
    const std::vector<TQVLoopDevice*>& devices = panels.Devices(family);
    TQVLoopDevice& device = *devices[bytes[1] % devices.size()];
    const std::uint8_t* page = bytes + 2;
    const std::size_t pageBytes = size - 2;
    try {
        switch (reader) {
        case 0:
            if (family == 0)
                ImportOptionsPageQv733(panels.Panel(0), SealedOfSize(page, pageBytes, 64));
            else
                ImportOptionsPageQv736(panels.Panel(1), SealedOfSize(page, pageBytes, 256));
            break;
        case 1:
            if (family == 0)
                ImportLoopDevicePageQv733(device, SealedOfSize(page, pageBytes, 64));
            else
                ImportLoopDevicePageQv736(device, SealedOfSize(page, pageBytes, 256));
            break;
        default:
            if (family == 0)
                ImportLabelsPageQv733(device, SealedOfSize(page, pageBytes, 256));
            else
                ImportLabelsPageQv736(device, SealedOfSize(page, pageBytes, 256));
            break;
        }
    } catch (const QvException& error) {
        if (error.text() != QStringLiteral("Unhandled VKH Mode"))
            std::abort();
    }
    // Whatever was read, the panel and its devices must still write their pages.
    const QByteArray options = family == 0 ? ExportOptionsPageQv733(panels.Panel(0)) : ExportOptionsPageQv736(panels.Panel(1));
    const QByteArray written = family == 0 ? ExportLoopDevicePageQv733(&device) : ExportLoopDevicePageQv736(&device);
    if (!PageSumIsZero(options) || !PageSumIsZero(written))
        std::abort();
    return 0;
}
