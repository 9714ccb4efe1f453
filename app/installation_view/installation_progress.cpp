/*
 * Drives a bold label, a plain label and a bar from the steps a long operation reports, either
 * directly through ResetPb, IncrementPb, ShowPb and HidePb or through the handler ProgressEvent
 * returns, which routes each call to OnProgress. position_ and maximum_ mirror the bar, so
 * IncrementPb clamps to the count ResetPb set rather than to the bar's range. Each public change
 * ends by handling pending events, so the labels and the bar repaint during a run on the GUI
 * thread.
 */
#include "app/installation_view/installation_progress.h"

#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>
#include <algorithm>

TInstallationProgress::TInstallationProgress(QWidget* parent)
    : QWidget(parent), lblProgressInfo1(new QLabel(this)), lblProgressInfo2(new QLabel(this)),
      pbInstallation(new QProgressBar(this))
{
    QFont bold = lblProgressInfo1->font();
    bold.setBold(true);
    lblProgressInfo1->setFont(bold);
    pbInstallation->setTextVisible(false);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblProgressInfo1);
    layout->addWidget(lblProgressInfo2);
    layout->addWidget(pbInstallation);
    ResetPb(0);
    hide();
}

void TInstallationProgress::ResetPb(int max)
{
    // A negative max is held as 0, so every later step clamps to 0 and the bar stays empty.
    maximum_ = std::max(max, 0);
    position_ = 0;
    // A bar of no steps would show Qt's busy animation: give it one step it never reaches.
    pbInstallation->setRange(0, std::max(maximum_, 1));
    pbInstallation->setValue(0);
    lblProgressInfo1->clear();
    lblProgressInfo2->clear();
}

void TInstallationProgress::IncrementPb(int val, const QString& BoldInfo, const QString& NormalInfo)
{
    if (!BoldInfo.isEmpty())
        lblProgressInfo1->setText(BoldInfo);
    if (!NormalInfo.isEmpty())
        lblProgressInfo2->setText(NormalInfo);
    if (val > 0) {
        // The clamp uses maximum_, not the bar's range: with max 0 the range is 0 to 1 but
        // position_ stays 0. E.g. with max 3, steps of 2 and then 2 leave the bar at 2 and then 3.
        position_ = std::min(position_ + val, maximum_);
        pbInstallation->setValue(position_);
        // repaint paints the bar now instead of queuing an update.
        pbInstallation->repaint();
    }
    ProcessPendingEvents();
}

void TInstallationProgress::ShowPb()
{
    show();
    ProcessPendingEvents();
}

void TInstallationProgress::HidePb()
{
    hide();
    ProcessPendingEvents();
}

TProgressEvent TInstallationProgress::ProgressEvent()
{
    return [this](std::int32_t currentStep, std::int32_t StepsNumber, const QString& FirstMsg, const QString& secondMsg) {
        OnProgress(currentStep, StepsNumber, FirstMsg, secondMsg);
    };
}

void TInstallationProgress::OnProgress(std::int32_t currentStep, std::int32_t StepsNumber, const QString& FirstMsg,
                                       const QString& secondMsg)
{
    if (StepsNumber < 0)
        return;
    // ResetPb clears both lines, so the texts are set after it, through a zero step that leaves
    // the bar at 0.
    if (currentStep == 0) {
        ResetPb(StepsNumber);
        ShowPb();
        IncrementPb(0, FirstMsg, secondMsg);
    } else {
        IncrementPb(1, FirstMsg, secondMsg);
    }
}

void TInstallationProgress::ProcessPendingEvents()
{
    QCoreApplication::processEvents();
}
