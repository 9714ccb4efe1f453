#pragma once
// Shows every control's tool tip with the hint times of the settings: the tip appears once the
// pointer has rested for the show delay (or the style's own wake-up time, when that is longer)
// and stays up for the hide time. Installed on the application for the program's life; the
// times are read at each tip, so a change in the options dialog counts at once.
#include <QObject>
#include <QPointer>
#include <QTimer>

struct TBalloonHint;
class QWidget;

class THintToolTips : public QObject
{
public:
    explicit THintToolTips(const TBalloonHint& times, QObject* parent = nullptr);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowPending();

    const TBalloonHint& times_;
    QTimer delay_;
    QPointer<QWidget> pending_;
};
