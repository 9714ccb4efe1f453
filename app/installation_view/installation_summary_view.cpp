/*
 * Builds a read-only label that lists the installation's name and its customer, a blank line, and
 * then one line per panel with its network type, its name and, when the panel has main controller
 * firmware, that firmware's version. The widget is owned through unique_ptr and the label is its
 * child, so both are released with the view. CaricaLingua rebuilds the whole text each time it
 * runs.
 */
#include "app/installation_view/installation_summary_view.h"

#include "common/generic_model/generic_panel_types.h"
#include "panel_model/installation/qv_installation.h"
#include "panel_model/panel/qv_mcu_firmware.h"
#include "panel_model/panel/qv_panel.h"

#include <QLabel>
#include <QVBoxLayout>

TInstallationSummaryView::TInstallationSummaryView(TQVInstallation& installation)
    : installation_(installation), widget_(std::make_unique<QWidget>()), summary_(new QLabel(widget_.get()))
{
    summary_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    summary_->setTextFormat(Qt::PlainText);
    auto* layout = new QVBoxLayout(widget_.get());
    layout->addWidget(summary_);
    CaricaLingua();
}

TInstallationSummaryView::~TInstallationSummaryView() = default;

void TInstallationSummaryView::CaricaLingua()
{
    QStringList lines{installation_.name(), installation_.CustomerData().name(), QString()};
    for (int i = 0; i < installation_.PanelsCount(); ++i) {
        const TQVPanel* panel = installation_.PanelsByIdx(i);
        // An index with no panel is skipped and leaves no line.
        if (panel == nullptr)
            continue;
        QString line = PanelNetTypeToText(panel->PanelNetType()) + QStringLiteral(": ") + panel->name();
        if (const TQVMcuFirmware* firmware = panel->GetQVFirmware(EMcuId_Type::mfMAIN_CTRL))
            line += QStringLiteral(" ") + firmware->Version().AsString();
        lines.append(line);
    }
    summary_->setText(lines.join(u'\n'));
}
