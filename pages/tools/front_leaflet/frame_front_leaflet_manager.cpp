/*
 * Shows the front sheet tab's preview once and writes the sheet to a PDF on demand. Both fill a
 * report template through ReportValue, which maps "Zone1" to "Zone8" onto the linked panel's zone
 * names. The preview's template is loaded once and kept in previewTemplate_, while each export
 * loads the template again. A later export therefore takes the zone names of that moment, while
 * the preview keeps the names it was built with. FLeafletPreviewGenerated is set only after a
 * preview is shown, so a build that stopped early is tried again at the next DataToForm.
 */
#include "pages/tools/front_leaflet/frame_front_leaflet_manager.h"

#include "app/dialogs/dialog_service.h"
#include "app/page_framework/control_hint.h"
#include "app/page_framework/page_host.h"
#include "app/page_framework/panel_operation.h"
#include "common/settings/qv_exception.h"
#include "common/text/translated.h"
#include "pages/tools/report/report_file.h"
#include "pages/tools/report/report_output.h"
#include "pages/tools/report/report_preview.h"
#include "pages/tools/tool_export.h"
#include "panel_model/panel/qv_panel.h"
#include "panel_model/panel/qv_zone.h"

#include <QAction>
#include <QGroupBox>

namespace {
// Only the first eight zones reach the sheet; ReportValue returns empty for any name past "Zone8".
constexpr int kSheetZones = 8;
// The preview and the export use two different pages of the same template.
const QString kPreviewPage = QStringLiteral("QV736_Leaflet_Preview");
const QString kExportPage = QStringLiteral("QV736_Leaflet");
} // namespace

TFrameFrontLeafletManager::TFrameFrontLeafletManager(TFrameFrontLeaflet* gui)
    : TGuiManager(gui, typeid(TFrameFrontLeafletManager))
{
}

QString TFrameFrontLeafletManager::Tr(const char* english) const
{
    return ::Tr(TheGui()->LinkedLang(), english);
}

void TFrameFrontLeafletManager::AttachHandlers()
{
    Bind(TheGui()->TbtnExportLeaflet, &QAction::triggered, [this] { TbtnExportLeafletClick(); });
}

void TFrameFrontLeafletManager::CaricaLingua()
{
    TFrameFrontLeaflet* gui = TheGui();
    gui->gbLeafletPreview->setTitle(Tr("Preview"));
    // The hint is one string of '|'-separated parts: the caption, the description, then a trailing
    // field passed as it stands.
    SetControlHint(gui->TbtnExportLeaflet,
                   Tr("Print Front Sheet") + u'|' + Tr("Print to PDF file the zones sheet") + QStringLiteral("|4"));
}

void TFrameFrontLeafletManager::ComputeVisibility()
{
    // Refreshing the captions is all this does, so a language change shows when the tab's
    // visibility is next computed.
    CaricaLingua();
}

void TFrameFrontLeafletManager::DataToForm()
{
    // Once a preview is shown, later calls leave it untouched even if the zone names have changed.
    if (!FLeafletPreviewGenerated)
        BuildPreview();
}

QString TFrameFrontLeafletManager::ReportValue(const QString& name) const
{
    const TQVPanel* panel = TheGui()->LinkedPanel();
    // Name and zone are matched by text: "Zone3" matches at zone 2, so the panel's zone 2 is read.
    for (int zone = 0; zone < kSheetZones; ++zone) {
        if (name != QStringLiteral("Zone%1").arg(zone + 1))
            continue;
        // A panel with fewer zones gives an empty name: with ZONES_NUM() 4, "Zone6" gives "".
        const TQVZone* found = zone < panel->ZONES_NUM() ? panel->GetQVZone(static_cast<quint16>(zone)) : nullptr;
        return found != nullptr ? found->name() : QString();
    }
    return {};
}

void TFrameFrontLeafletManager::BuildPreview()
{
    TFrameFrontLeaflet* gui = TheGui();
    // Without a host no busy lock can be taken, so nothing is built and the flag stays false.
    if (gui->Host() == nullptr)
        return;
    TPanelOperation busy(*gui->Host(), -1);
    // While another command holds the host, the build is skipped and the flag stays false, so the
    // next DataToForm tries again.
    if (!busy.Acquired())
        return;
    if (!previewTemplate_) {
        previewTemplate_ = LoadReportTemplate(gui->LinkedLang());
        // A failed load leaves previewTemplate_ empty, so the next build loads it again.
        if (!previewTemplate_)
            return;
    }
    gui->frxprvwLeaflet->Show(previewTemplate_->Html(kPreviewPage, [this](const QString& name) { return ReportValue(name); }));
    FLeafletPreviewGenerated = true;
}

void TFrameFrontLeafletManager::TbtnExportLeafletClick()
{
    TFrameFrontLeaflet* gui = TheGui();
    FileDialogRequest request;
    request.caption = Tr("Save Front Sheet");
    request.filters = {QStringLiteral("PDF File (*.pdf)")};
    request.defaultSuffix = QStringLiteral("pdf");
    const QString fileName = DialogService().GetSaveFileName(request);
    if (fileName.isEmpty())
        return;
    // The export reads the template afresh; without it nothing is written.
    const std::optional<TReportTemplate> sheet = LoadReportTemplate(gui->LinkedLang());
    if (!sheet)
        return;
    try {
        // A QvException from writing becomes the save-failed warning, and the exported notice is
        // shown only when nothing was thrown.
        WriteReportPdf(sheet->Html(kExportPage, [this](const QString& name) { return ReportValue(name); }), fileName,
                       Tr("Front Sheet"));
    } catch (const QvException&) {
        ShowSaveFailedWarning(gui->LinkedLang(), fileName);
        return;
    }
    ShowExportedNotice(gui->LinkedLang(), fileName);
}
