/*
 * Implements the undecided mode of the volume bar on top of QSlider, switched by sliderShown_.
 * While the slider is shown, every event goes to QSlider unchanged. While it is hidden, paintEvent
 * draws the groove and ticks, then a faded handle built from UndecidedHandleOption, and HandleRect
 * reports that same handle's place. A left press or a slider key runs ShowSliderForUser, which
 * sets the value, shows the slider and signals, in that order; the wheel is passed on to the
 * parent.
 */
#include "app/sounder_event/volume_track_bar.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionSlider>
#include <QWheelEvent>

namespace {
// The opacity the painter uses for the faded handle only, set after the groove is drawn.
constexpr qreal kUndecidedHandleOpacity = 0.4;

// The keys with which a slider moves.
bool MovesSlider(int key)
{
    switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
        return true;
    default:
        return false;
    }
}
} // namespace

TVolumeTrackBar::TVolumeTrackBar(QWidget* parent) : QSlider(Qt::Horizontal, parent)
{
    setTickPosition(QSlider::TicksBelow);
    setTickInterval(1);
    // With a tick interval of 1, each tick is one step, and PageUp or PageDown moves one step like
    // the arrows.
    setPageStep(1);
}

void TVolumeTrackBar::SetSliderShown(bool shown)
{
    sliderShown_ = shown;
    update();
}

void TVolumeTrackBar::ShowSliderForUser()
{
    // The value is set before the slider is shown and before the signal, so the repaint and any
    // handler of sliderShownByUser both see the lowest step.
    setValue(minimum());
    SetSliderShown(true);
    emit sliderShownByUser();
}

QStyleOptionSlider TVolumeTrackBar::UndecidedHandleOption() const
{
    QStyleOptionSlider option;
    initStyleOption(&option);
    option.subControls = QStyle::SC_SliderHandle;
    option.activeSubControls = QStyle::SC_None;
    // A range of 0 to 2 at position 1 puts the handle halfway along the groove whatever the real
    // range and value are.
    option.minimum = 0;
    option.maximum = 2;
    option.sliderPosition = 1;
    option.sliderValue = 1;
    return option;
}

QRect TVolumeTrackBar::HandleRect() const
{
    QStyleOptionSlider option;
    if (sliderShown_)
        initStyleOption(&option);
    else
        option = UndecidedHandleOption();
    // Built from the same option that paintEvent draws, so the rectangle matches the handle on
    // screen in both states.
    return style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
}

void TVolumeTrackBar::paintEvent(QPaintEvent* event)
{
    if (sliderShown_) {
        QSlider::paintEvent(event);
        return;
    }
    QPainter painter(this);
    QStyleOptionSlider option;
    initStyleOption(&option);
    // Without a step (no level in common) there is nothing to mark.
    option.subControls = maximum() > minimum() ? QStyle::SC_SliderGroove | QStyle::SC_SliderTickmarks : QStyle::SC_SliderGroove;
    style()->drawComplexControl(QStyle::CC_Slider, &option, &painter, this);
    // Lowered only after the groove is drawn, so only the handle fades.
    painter.setOpacity(kUndecidedHandleOpacity);
    const QStyleOptionSlider handle = UndecidedHandleOption();
    style()->drawComplexControl(QStyle::CC_Slider, &handle, &painter, this);
}

void TVolumeTrackBar::mousePressEvent(QMouseEvent* event)
{
    // Other buttons, and any press while shown, keep QSlider's own handling.
    if (sliderShown_ || event->button() != Qt::LeftButton) {
        QSlider::mousePressEvent(event);
        return;
    }
    ShowSliderForUser();
    // Accepted, and QSlider never sees this press, so it does not also move the value.
    event->accept();
}

void TVolumeTrackBar::keyPressEvent(QKeyEvent* event)
{
    // Tab and other keys are not slider keys, so they reach QSlider and focus moves on with the
    // slider still hidden.
    if (sliderShown_ || !MovesSlider(event->key())) {
        QSlider::keyPressEvent(event);
        return;
    }
    ShowSliderForUser();
    event->accept();
}

void TVolumeTrackBar::wheelEvent(QWheelEvent* event)
{
    if (sliderShown_)
        QSlider::wheelEvent(event);
    else
        event->ignore();  // the view around scrolls instead
}
