#pragma once
// The volume track bar of a sounder event row. While the edited sounders differ it shows no
// slider (the volume is undecided): a faded handle stands in the middle of the groove instead,
// on no step, so the control still reads as a volume slider. Only the user makes it decided
// again: pressing the mouse on it or a key that moves a slider shows the slider at the lowest
// step. Moving the focus through it with Tab, or turning the mouse wheel over it, changes
// nothing while the slider is hidden, so passing through a row never sets a volume.
#include <QSlider>
#include <QStyleOptionSlider>

class TVolumeTrackBar : public QSlider
{
    Q_OBJECT

public:
    explicit TVolumeTrackBar(QWidget* parent = nullptr);

    bool SliderShown() const { return sliderShown_; }
    // The form shows or hides the slider; no signal.
    void SetSliderShown(bool shown);
    // Where the handle is drawn: the slider's, or the faded one while the slider is hidden.
    QRect HandleRect() const;

signals:
    // The user made the hidden slider show, at the lowest step.
    void sliderShownByUser();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void ShowSliderForUser();
    // The style option of the faded handle: the groove's middle, away from every step.
    QStyleOptionSlider UndecidedHandleOption() const;

    bool sliderShown_ = true;
};
