#pragma once
// The progress area at the bottom of the installation view, which every long panel operation
// of the view and its pages drives: a bold line, a normal line and a bar. Each change lets
// the window paint at once, so the user sees every step of a run on the GUI thread.
#include "app/page_framework/progress_area.h"
#include "panel_link/message_manager/progress_event.h"

#include <QWidget>

class QLabel;
class QProgressBar;

class TInstallationProgress : public QWidget, public IProgressArea
{
    Q_OBJECT

public:
    // Hidden until ShowPb.
    explicit TInstallationProgress(QWidget* parent = nullptr);

    // Bar to 0 of max steps (a maximum of 0 or less gives an empty bar); both lines cleared.
    void ResetPb(int max) override;
    // A non-empty text replaces its line (an empty one leaves it); a step above 0 moves the
    // bar on by that many steps, never past its end. Then pending window events are handled.
    void IncrementPb(int val, const QString& BoldInfo = {}, const QString& NormalInfo = {}) override;
    // Show or hide the area, then handle pending window events. Hiding keeps the lines.
    void ShowPb() override;
    void HidePb() override;

    // The handler that pages give long operations: a negative StepsNumber does nothing; step 0
    // resets the bar to StepsNumber steps, shows the area and sets the lines; any other step
    // moves the bar on by one with FirstMsg bold and secondMsg normal. Valid while this lives.
    TProgressEvent ProgressEvent();
    void OnProgress(std::int32_t currentStep, std::int32_t StepsNumber, const QString& FirstMsg, const QString& secondMsg);

    int Position() const { return position_; }
    int Maximum() const { return maximum_; }

    QLabel* lblProgressInfo1;
    QLabel* lblProgressInfo2;
    QProgressBar* pbInstallation;

private:
    static void ProcessPendingEvents();

    int position_ = 0;
    int maximum_ = 0;
};
