#include "app/widgets/hint_tool_tips.h"

#include "app/widgets/balloon_hint.h"

#include <QCursor>
#include <QEvent>
#include <QStyle>
#include <QToolTip>
#include <QWidget>
#include <algorithm>

THintToolTips::THintToolTips(const TBalloonHint& times, QObject* parent) : QObject(parent), times_(times)
{
    delay_.setSingleShot(true);
    connect(&delay_, &QTimer::timeout, this, &THintToolTips::ShowPending);
}

bool THintToolTips::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::ToolTip || !watched->isWidgetType())
        return QObject::eventFilter(watched, event);
    auto* widget = static_cast<QWidget*>(watched);
    if (widget->toolTip().isEmpty())
        return QObject::eventFilter(watched, event);
    // Qt asks for the tip after the style's wake-up time; what is left of the show delay runs on.
    pending_ = widget;
    delay_.start(std::max(0, times_.Delay - widget->style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay, nullptr, widget)));
    return true;
}

void THintToolTips::ShowPending()
{
    if (pending_ == nullptr || !pending_->underMouse())
        return;
    // A hide time of 0 or less leaves the tip up for Qt's own time, which follows its length.
    QToolTip::showText(QCursor::pos(), pending_->toolTip(), pending_, {}, times_.HideAfter > 0 ? times_.HideAfter : -1);
}
