/*
 * Maps each section id of a QV736 programming file to a pair of functions, one exporting that
 * section's page from a panel and one importing a page into it. Template adapters give every table
 * entry the same (panel, page index[, bytes]) shape. Whole-panel pages ignore the index, numbered
 * pages shift it by their first number, and outputs use it as a slot. FindProgFilePageCodec
 * searches the table by id. MainControllerVersion reads the main controller's firmware version.
 */
#include "panel_link/qv736_prog_file_pages.h"

#include "panel_link/dst_table_page.h"
#include "panel_link/panel_name_page.h"
#include "panel_link/panel_options_page.h"
#include "panel_link/panel_output_page.h"
#include "panel_link/periodic_test_page.h"
#include "panel_link/placeholder_page.h"
#include "panel_link/pstn_bridged_data_page.h"
#include "panel_link/pstn_event_pages.h"
#include "panel_link/pstn_label_pages.h"
#include "panel_link/screen_saver_page.h"
#include "panel_link/threshold_sets_page.h"
#include "panel_link/zone_page.h"
#include "panel_model/qv736p.h"
#include "panel_model/qv_mcu_firmware.h"
#include "panel_model/qv_panel_out.h"

#include <array>

namespace {
// A section of one page that stands for the whole panel.
template <auto Write>
QByteArray ExportWhole(const TQV736P& panel, int)
{
    // The page index is ignored because the section has a single page.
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
    // For zones kFirst is 1, so page index 0 exports zone 1.
    return Write(panel, page + kFirst);
}

template <auto Read, int kFirst>
bool ImportNumbered(TQV736P& panel, int page, QByteArrayView linkPage)
{
    return Read(panel, page + kFirst, linkPage);
}

QByteArray ExportOutput(const TQV736P& panel, int page)
{
    // The page index is used as the output slot number, narrowed to 8 bits.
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
    // Every page of the section is the same placeholder, whatever the panel holds.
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
    // The import is always attempted first. Its failure is accepted only when the panel has no
    // PSTN communicator.
    return ImportPstnBridgedDataPage(panel, image) || panel.CommunicatorPSTN() == nullptr;
}

// Each section id appears once here. The search returns the first match, so a repeated id would
// never reach its later entry.
constexpr std::array kCodecs{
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
    SProgFilePageCodec{253, ExportWhole<ExportPanelNamePage>, ImportWhole<ImportPanelNamePage>},
};
} // namespace

TVersionNumber MainControllerVersion(const TQV736P& panel)
{
    const TQVMcuFirmware* firmware = panel.GetQVFirmware(EMcuId_Type::mfMAIN_CTRL);
    // A panel without main controller firmware gives a default-constructed version.
    return firmware != nullptr ? firmware->Version() : TVersionNumber();
}

const SProgFilePageCodec* FindProgFilePageCodec(std::uint32_t sectionId)
{
    for (const SProgFilePageCodec& codec : kCodecs) {
        if (codec.sectionId == sectionId)
            return &codec;
    }
    // An id not in the table gives nullptr.
    return nullptr;
}
