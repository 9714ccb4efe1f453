/*
 * Guards the door supervision time typed into a spin edit's box. An event filter on the box
 * catches focus-out and Enter, and a textEdited connection checks each keystroke. Text that is not
 * a number is left to the spin edit.
 */
#include "pages/loop_zone/loop_device_editor/option_groups/door_time_keeper.h"

#include "app/widgets/tspin_edit.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>

// The keeper watches the box but does not own it; spin_ and group_ must outlive it.
TDoorTimeKeeper::TDoorTimeKeeper(TTspinEdit& spin, QWidget& group) : spin_(spin), group_(group)
{
    spin_.EditBox()->installEventFilter(this);
    connect(spin_.EditBox(), &QLineEdit::textEdited, this, [this] { Typed(); });
}

void TDoorTimeKeeper::Show(int seconds)
{
    spin_.EditBox()->setText(spin_.FormatValue(seconds));
}

void TDoorTimeKeeper::Typed()
{
    bool isNumber = false;
    // The text is parsed with the default locale. Typing 300 is replaced by 250 at once, while 10
    // waits for Leaving because more digits may follow.
    const int typed = QLocale().toInt(spin_.EditBox()->text().trimmed(), &isNumber);
    if (isNumber && typed > kDoorTimeMax_s)
        Show(kDoorTimeMax_s);
}

void TDoorTimeKeeper::Leaving()
{
    bool isNumber = false;
    const int typed = QLocale().toInt(spin_.EditBox()->text().trimmed(), &isNumber);
    if (!isNumber || (typed >= kDoorTimeMin_s && typed <= kDoorTimeMax_s))
        return;  // a valid time, or text the spin edit itself refuses
    Show(typed > kDoorTimeMax_s ? kDoorTimeMax_s : kDoorTimeMin_s);
    QApplication::beep();
}

bool TDoorTimeKeeper::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut) {
        Leaving();
    } else if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Enter is consumed and moves focus to the door group. The box then loses focus, so
        // Leaving corrects the value.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            group_.setFocus();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
