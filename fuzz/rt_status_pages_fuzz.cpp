// Any bytes as the panel's real-time replies. Byte 0 picks the family and the reader; for the
// zone reader byte 1 is the page number, for the logic-loop reader byte 1 picks the kind of device value; the rest is the reply. The panel's
// first loop holds a device of each family, so every branch of the device readers runs.
#include "fuzz/fuzz_panels.h"
#include "panel_link/live/rt_status_pages.h"
#include "panel_model/devices/create_loop_device_model.h"
#include "panel_model/devices/qv_logic_loop.h"

#include <cstddef>
#include <cstdint>

namespace {
void Populate(TQVPanel& panel)
{
    using enum ELoopDevice_Type;
    TQVLogicLoop& loop = *panel.GetQvLogicLoop(0);
    const TVersionNumber version(panel.PanelType() == Epanel_Type::ptQV733 ? QStringLiteral("2.5.1.0") : QStringLiteral("1.14.2.0"));
    int address = 1;
    for (const auto type : {dt326KW, dt326KM, dt326WM, dtLH346, dtKEW322, dtPAX322, dtTOF322, dtNXB322}) {
        auto device = CreateLoopDeviceModel(QStringLiteral("Device"), &loop, address - 1, address, type, panel.PanelType(), version);
        if (device && loop.AddDevice(device, 0))
            ++address;
    }
}

struct RtPanels {
    RtPanels()
    {
        Populate(panels.Panel(0));
        Populate(panels.Panel(1));
    }
    FuzzPanels panels;
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static RtPanels rt;
    if (size < 2)
        return 0;
    TQVPanel& panel = rt.panels.Panel(data[0]);
    const QByteArrayView reply(reinterpret_cast<const char*>(data + 2), static_cast<qsizetype>(size - 2));
    switch ((data[0] >> 1) % 3) {
    case 0:
        ImportRtPanelStatusPage(panel, static_cast<quint16>(data[1] | (size > 2 ? data[2] << 8 : 0)));
        break;
    case 1: {
        // Mostly a page of the right size, whose bytes are all states.
        QByteArray page = reply.toByteArray();
        if ((data[0] & 8) == 0)
            page.resize(64, '\0');
        ImportRtZoneStatusPage(panel, data[1], page);
        break;
    }
    default:
        ImportRtLogicLoopStatusPage(static_cast<EqvRtLoopStsParam_Type>(data[1] % 8), *panel.GetQvLogicLoop(0), reply);
        break;
    }
    return 0;
}
