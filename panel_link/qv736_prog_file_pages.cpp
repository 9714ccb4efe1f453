#include "panel_link/qv736_prog_file_pages.h"

#include "panel_link/panel_name_page.h"
#include "panel_link/panel_options_page.h"
#include "panel_link/panel_output_page.h"
#include "panel_link/placeholder_page.h"
#include "panel_model/qv736p.h"
#include "panel_model/qv_panel_out.h"

#include <array>

namespace {
QByteArray ExportOptions(const TQV736P& panel, int)
{
    return ExportOptionsPageQv736(panel);
}

bool ImportOptions(TQV736P& panel, int, QByteArrayView linkPage)
{
    return ImportOptionsPageQv736(panel, linkPage);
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

QByteArray ExportName(const TQV736P& panel, int)
{
    return ExportPanelNamePage(panel);
}

bool ImportName(TQV736P& panel, int, QByteArrayView linkPage)
{
    return ImportPanelNamePage(panel, linkPage);
}

constexpr std::array kCodecs{
    SProgFilePageCodec{4, ExportOptions, ImportOptions},
    SProgFilePageCodec{3, ExportOutput, ImportOutput},
    SProgFilePageCodec{16, ExportNetworkEvents, ImportNetworkEvents},
    SProgFilePageCodec{253, ExportName, ImportName},
};
} // namespace

const SProgFilePageCodec* FindProgFilePageCodec(std::uint32_t sectionId)
{
    for (const SProgFilePageCodec& codec : kCodecs) {
        if (codec.sectionId == sectionId)
            return &codec;
    }
    return nullptr;
}
