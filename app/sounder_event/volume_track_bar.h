#pragma once
// The volume track bar of a sounder event row. While the edited sounders differ it shows no
// slider (the volume is undecided). Only the user makes it decided again: pressing the mouse
// on it or a key that moves a slider shows the slider at the lowest step. Moving the focus
// through it with Tab, or turning the mouse wheel over it, changes nothing while the slider
// is hidden, so passing through a row never sets a volume.
#include <QSlider>

class TVolumeTrackBar : public QSlider
{
    Q_OBJECT

public:
    explicit TVolumeTrackBar(QWidget* parent = nullptr);

    bool SliderShown() const { return sliderShown_; }
    // The form shows or hides the slider; no signal.
    void SetSliderShown(bool shown);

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

    bool sliderShown_ = true;
};
