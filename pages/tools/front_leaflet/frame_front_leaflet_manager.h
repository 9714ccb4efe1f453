#pragma once
// The front sheet's behaviour on a second-family panel: the preview built once, the PDF export.
#include "app/page_framework/gui_manager.h"
#include "pages/tools/front_leaflet/frame_front_leaflet.h"
#include "pages/tools/report/report_template.h"

#include <optional>

class TFrameFrontLeafletManager : public TGuiManager<TFrameFrontLeaflet>
{
public:
    explicit TFrameFrontLeafletManager(TFrameFrontLeaflet* gui);

    void AttachHandlers() override;
    void CaricaLingua() override;
    void ComputeEnablings() override {}
    void ComputeVisibility() override;
    // Builds the preview unless it was built already.
    void DataToForm() override;
    void FormToData() override {}

    // "Zone1" to "Zone8": the names of zones 1 to 8; empty for a zone the panel lacks.
    QString ReportValue(const QString& name) const;

    bool FLeafletPreviewGenerated = false;

private:
    QString Tr(const char* english) const;
    void BuildPreview();
    void TbtnExportLeafletClick();

    std::optional<TReportTemplate> previewTemplate_;
};
