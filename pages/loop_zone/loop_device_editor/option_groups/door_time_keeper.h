#pragma once
// Keeps the door supervision time inside 15-250 s as the user types: a value above the
// maximum becomes the maximum at once; leaving the field turns a value above the maximum into
// the maximum and one below the minimum into the minimum, each with a beep; Enter leaves the
// field for the door group.
#include <QObject>

class QWidget;
class TTspinEdit;

inline constexpr int kDoorTimeMin_s = 15;
inline constexpr int kDoorTimeMax_s = 250;

class TDoorTimeKeeper : public QObject
{
public:
    TDoorTimeKeeper(TTspinEdit& spin, QWidget& group);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Typed();
    void Leaving();
    void Show(int seconds);

    TTspinEdit& spin_;
    QWidget& group_;
};
