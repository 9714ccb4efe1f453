/*
 * Hands each repaint to the owner's OnPaint with a painter on the box, and turns a left-button
 * release that ends inside the box into the clicked signal.
 */
#include "app/widgets/paint_box.h"

#include <QMouseEvent>
#include <QPainter>

TPaintBox::TPaintBox(QWidget* parent)
    : QWidget(parent)
{
}

void TPaintBox::paintEvent(QPaintEvent* /*event*/)
{
    if (!OnPaint)
        return;
    QPainter painter(this);
    OnPaint(painter);
}

void TPaintBox::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        emit clicked();
        return;  // handled: the box's parent does not see this click
    }
    QWidget::mouseReleaseEvent(event);
}
