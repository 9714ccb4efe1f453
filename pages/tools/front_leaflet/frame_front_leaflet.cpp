/*
 * Builds the front-leaflet tab from an export toolbar above a group box that holds a report
 * preview. Linking a panel replaces the manager, which is created only for the ptQV736 panel type
 * and gets its handlers attached once. Visibility and form filling are forwarded to that manager,
 * and do nothing when there is none.
 */
#include "pages/tools/front_leaflet/frame_front_leaflet.h"

#include "pages/tools/front_leaflet/frame_front_leaflet_manager.h"
#include "pages/tools/report/report_preview.h"
#include "panel_model/panel/qv_panel.h"

#include <QGroupBox>
#include <QToolBar>
#include <QVBoxLayout>

TFrameFrontLeaflet::TFrameFrontLeaflet(QWidget* parent)
    : TToolTabPage(parent),
      tbFrontLeafletActions(new QToolBar(this)),
      TbtnExportLeaflet(AddToolAction(tbFrontLeafletActions, "TbtnExportLeaflet", kExportImage)),
      gbLeafletPreview(new QGroupBox(this)),
      frxprvwLeaflet(new TReportPreview(gbLeafletPreview))
{
    tbFrontLeafletActions->setObjectName(QStringLiteral("tbFrontLeafletActions"));
    tbFrontLeafletActions->setIconSize(QSize(28, 28));
    gbLeafletPreview->setObjectName(QStringLiteral("gbLeafletPreview"));
    frxprvwLeaflet->setObjectName(QStringLiteral("frxprvwLeaflet"));
    auto* preview = new QVBoxLayout(gbLeafletPreview);
    preview->addWidget(frxprvwLeaflet);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tbFrontLeafletActions);
    // The stretch factor of 1 gives the preview all the spare height, while the toolbar keeps its
    // natural size.
    layout->addWidget(gbLeafletPreview, 1);
}

TFrameFrontLeaflet::~TFrameFrontLeaflet() = default;

void TFrameFrontLeaflet::LinkPanel(TQVPanel* PnlTolink, IViewedInstallation* owner)
{
    TToolTabPage::LinkPanel(PnlTolink, owner);
    // The old manager is dropped before the new panel is checked, so linking null or another panel
    // type leaves none.
    manager_.reset();
    if (PnlTolink != nullptr && PnlTolink->PanelType() == Epanel_Type::ptQV736) {
        manager_ = std::make_unique<TFrameFrontLeafletManager>(this);
        manager_->AttachHandlers();
    }
}

void TFrameFrontLeaflet::ComputeVisibility()
{
    if (manager_)
        manager_->ComputeVisibility();
}

void TFrameFrontLeaflet::DataToForm()
{
    if (manager_)
        manager_->DataToForm();
}
