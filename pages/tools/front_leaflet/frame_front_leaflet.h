#pragma once
// The "Front Sheet" tab of the utilities page: the names of the first eight zones of a
// second-family panel on the sheet of the report template, previewed once (when the tab is
// first brought forward) and exported as PDF with the zone names of the moment.
#include "pages/tools/tool_tab_page.h"

#include <memory>

class QGroupBox;
class TFrameFrontLeafletManager;
class TReportPreview;

class TFrameFrontLeaflet : public TToolTabPage
{
    Q_OBJECT

public:
    // Picture of the export button in the shared 32 x 32 list.
    static constexpr int kExportImage = 18;

    explicit TFrameFrontLeaflet(QWidget* parent = nullptr);
    ~TFrameFrontLeaflet() override;

    void LinkPanel(TQVPanel* PnlTolink, IViewedInstallation* owner) override;
    void ComputeVisibility() override;
    void DataToForm() override;
    void FormToData() override {}

    TFrameFrontLeafletManager* TheManager() const { return manager_.get(); }

    QToolBar* tbFrontLeafletActions;
    QAction* TbtnExportLeaflet;
    QGroupBox* gbLeafletPreview;
    TReportPreview* frxprvwLeaflet;

private:
    std::unique_ptr<TFrameFrontLeafletManager> manager_;
};
