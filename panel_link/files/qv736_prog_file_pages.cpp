#include "panel_link/files/qv736_prog_file_pages.h"

#include "common/settings/qv_exception.h"
#include "panel_link/boards/periodic_test_page.h"
#include "panel_link/boards/placeholder_page.h"
#include "panel_link/boards/pstn_bridged_data_page.h"
#include "panel_link/boards/pstn_event_pages.h"
#include "panel_link/boards/pstn_label_pages.h"
#include "panel_link/config_pages/dst_table_page.h"
#include "panel_link/config_pages/panel_name_page.h"
#include "panel_link/config_pages/panel_options_page.h"
#include "panel_link/config_pages/panel_output_page.h"
#include "panel_link/config_pages/screen_saver_page.h"
#include "panel_link/config_pages/threshold_sets_page.h"
#include "panel_link/config_pages/zone_page.h"
#include "panel_link/device_pages/device_labels_page.h"
#include "panel_link/device_pages/loop_device_page.h"
#include "panel_link/page_codec/page_checksum.h"
#include "panel_model/catalogue/cfg_db.h"
#include "panel_model/catalogue/panel_cfg.h"
#include "panel_model/devices/create_loop_device_model.h"
#include "panel_model/devices/qv_logic_loop.h"
#include "panel_model/panel/qv736p.h"
#include "panel_model/panel/qv_mcu_firmware.h"
#include "panel_model/panel/qv_panel_out.h"

#include <array>

namespace {
// A section of one page that stands for the whole panel.
template <auto Write>
QByteArray ExportWhole(const TQV736P& panel, int)
{
    return Write(panel);
}

template <auto Read>
bool ImportWhole(TQV736P& panel, int, QByteArrayView linkPage)
{
    return Read(panel, linkPage);
}

// Pages that the panel numbers themselves: daylight-saving table page, zone (from 1).
template <auto Write, int kFirst>
QByteArray ExportNumbered(const TQV736P& panel, int page)
{
    return Write(panel, page + kFirst);
}

template <auto Read, int kFirst>
bool ImportNumbered(TQV736P& panel, int page, QByteArrayView linkPage)
{
    return Read(panel, page + kFirst, linkPage);
}

QByteArray ExportOutput(const TQV736P& panel, int page)
{
    return ExportOutputPageQv736(*panel.GetOutputBySlot(static_cast<quint8>(page)));
}

bool ImportOutput(TQV736P& panel, int page, QByteArrayView linkPage)
{
    return ImportOutputPageQv736(*panel.GetOutputBySlot(static_cast<quint8>(page)), linkPage);
}

// The network events of the panel's RS-485 devices are not programmed by the console: the
// section carries the placeholder page.
QByteArray ExportNetworkEvents(const TQV736P&, int)
{
    return ExportPlaceholderPage();
}

bool ImportNetworkEvents(TQV736P&, int, QByteArrayView linkPage)
{
    return ImportPlaceholderPage(linkPage);
}

// A panel without a PSTN communicator has nothing to take the board image into: the image is
// passed over without a report.
bool ImportPstnBoard(TQV736P& panel, int, QByteArrayView image)
{
    return ImportPstnBridgedDataPage(panel, image) || panel.CommunicatorPSTN() == nullptr;
}

TQVLogicLoop& LoopZero(const TQV736P& panel)
{
    return *panel.GetQvLogicLoop(0);
}

QByteArray ExportLoopDevice(const TQV736P& panel, int slot)
{
    return ExportLoopDevicePageQv736(LoopZero(panel).GetDevice(static_cast<quint16>(slot)));
}

// Slot i of logic loop 0 (address i + 1). The page's model (type id in byte 191, sub id in
// byte 194) makes a new device that the page is read into and that the loop takes in place
// of the slot's device, on the physical loop of byte 188 (the loop takes only the models it
// allows). A page that leaves the slot empty, or a model without a device class, removes the
// slot's device. A damaged page, a model the catalogue does not know, a physical loop the
// panel lacks, or a page the device refuses leaves the slot as it was and is reported.
bool ImportLoopDevice(TQV736P& panel, int slot, QByteArrayView page)
{
    constexpr int kPhisicalLoopByte = 188;
    constexpr int kTypeIdByte = 191;
    constexpr int kSubIdByte = 194;
    TQVLogicLoop& loop = LoopZero(panel);
    const auto byte = [&page](int offset) { return static_cast<std::uint8_t>(page[offset]); };
    if (!PageSumIsZero(page) || byte(kPhisicalLoopByte) >= loop.PHISICAL_LOOPS_NUM())
        return false;
    const ELoopDevice_Type type = CfgDb().PanelCfg(panel.PanelType()).GetLoopDeviceType(byte(kTypeIdByte), byte(kSubIdByte));
    if (type == ELoopDevice_Type::dtUNKNOWN)
        return false;
    std::unique_ptr<TQVLoopDevice> device;
    try {
        device = CreateLoopDeviceModel(QStringLiteral("newDeviceLabel"), &loop, slot, slot + 1, type, panel.PanelType(),
                                       MainControllerVersion(panel));
        if (device == nullptr) {
            loop.RemoveDevice(static_cast<quint16>(slot));
            return true;
        }
        if (!ImportLoopDevicePageQv736(*device, page))
            return false;
    } catch (const QvException&) {
        return false;
    }
    loop.AddDevice(device, byte(kPhisicalLoopByte));
    return true;
}

QByteArray ExportLabels(const TQV736P& panel, int slot)
{
    return ExportLabelsPageQv736(LoopZero(panel).GetDevice(static_cast<quint16>(slot)));
}

// The labels of a slot without a device have nothing to go to. The label section comes after
// the device section, so the labels find the devices just imported.
bool ImportLabels(TQV736P& panel, int slot, QByteArrayView page)
{
    TQVLoopDevice* device = LoopZero(panel).GetDevice(static_cast<quint16>(slot));
    return device == nullptr || ImportLabelsPageQv736(*device, page);
}

constexpr std::array kCodecs{
    SProgFilePageCodec{1, ExportLoopDevice, ImportLoopDevice},
    SProgFilePageCodec{4, ExportWhole<ExportOptionsPageQv736>, ImportWhole<ImportOptionsPageQv736>},
    SProgFilePageCodec{3, ExportOutput, ImportOutput},
    SProgFilePageCodec{17, ExportNumbered<ExportDstTablePage, 0>, ImportNumbered<ImportDstTablePage, 0>},
    SProgFilePageCodec{18, ExportWhole<ExportPeriodicTestPage>, ImportWhole<ImportPeriodicTestPage>},
    SProgFilePageCodec{20, ExportWhole<ExportThresholdSetsPage>, ImportWhole<ImportThresholdSetsPage>},
    SProgFilePageCodec{21, ExportWhole<ExportScreenSaverPage>, ImportWhole<ImportScreenSaverPage>},
    SProgFilePageCodec{2, ExportNumbered<ExportZonePage, 1>, ImportNumbered<ImportZonePage, 1>},
    SProgFilePageCodec{2054, ExportWhole<ExportPstnBridgedDataPage>, ImportPstnBoard},
    SProgFilePageCodec{12, ExportWhole<ExportPstnSiaCodesPage>, ImportWhole<ImportPstnSiaCodesPage>},
    SProgFilePageCodec{13, ExportWhole<ExportPstnCidCodesPage>, ImportWhole<ImportPstnCidCodesPage>},
    SProgFilePageCodec{14, ExportWhole<ExportPstnEventTargetsPage>, ImportWhole<ImportPstnEventTargetsPage>},
    SProgFilePageCodec{15, ExportWhole<ExportPstnEventMessagesPage>, ImportWhole<ImportPstnEventMessagesPage>},
    SProgFilePageCodec{16, ExportNetworkEvents, ImportNetworkEvents},
    SProgFilePageCodec{10, ExportWhole<ExportPstnAddressBookLabelsPage>, ImportWhole<ImportPstnAddressBookLabelsPage>},
    SProgFilePageCodec{11, ExportWhole<ExportPstnMessageLabelsPage>, ImportWhole<ImportPstnMessageLabelsPage>},
    SProgFilePageCodec{19, ExportWhole<ExportIpEventsPage>, ImportWhole<ImportIpEventsPage>},
    SProgFilePageCodec{7, ExportLabels, ImportLabels},
    SProgFilePageCodec{253, ExportWhole<ExportPanelNamePage>, ImportWhole<ImportPanelNamePage>},
};
} // namespace

TVersionNumber MainControllerVersion(const TQV736P& panel)
{
    const TQVMcuFirmware* firmware = panel.GetQVFirmware(EMcuId_Type::mfMAIN_CTRL);
    return firmware != nullptr ? firmware->Version() : TVersionNumber();
}

const SProgFilePageCodec* FindProgFilePageCodec(std::uint32_t sectionId)
{
    for (const SProgFilePageCodec& codec : kCodecs) {
        if (codec.sectionId == sectionId)
            return &codec;
    }
    return nullptr;
}
