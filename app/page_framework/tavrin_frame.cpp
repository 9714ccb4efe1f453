/*
 * Turns Qt show and hide events into OnShow and OnHide signals through the overridable DoShow and
 * DoHide, skipping spontaneous ones from the window system.
 */
#include "app/page_framework/tavrin_frame.h"

#include <QHideEvent>
#include <QShowEvent>

TTavrinFrame::TTavrinFrame(QWidget* parent)
    : QWidget(parent)
{
}

void TTavrinFrame::DoShow()
{
    emit OnShow(this);
}

void TTavrinFrame::DoHide()
{
    emit OnHide(this);
}

void TTavrinFrame::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!event->spontaneous())
        DoShow();
}

void TTavrinFrame::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    if (!event->spontaneous())
        DoHide();
}
