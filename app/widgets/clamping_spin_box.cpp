/*
 * A spin box that lets out-of-range digit strings stand while typing and clamps them in fixup. It
 * beeps through the replaceable Beep, which calls QApplication::beep by default.
 */
#include "app/widgets/clamping_spin_box.h"

#include <QApplication>
#include <QKeyEvent>
#include <algorithm>

namespace {
bool AllDigits(const QString& text)
{
    // Empty text is not all digits, so it follows QSpinBox's rules.
    return !text.isEmpty() && std::ranges::all_of(text, [](QChar c) { return c.isDigit(); });
}
} // namespace

TClampingSpinBox::TClampingSpinBox(QWidget* parent) : QSpinBox(parent), Beep([] { QApplication::beep(); }) {}

QValidator::State TClampingSpinBox::validate(QString& input, int& pos) const
{
    // Digits out of range wait for the box to be left, where fixup sets the bound.
    const QString typed = input.trimmed();
    if (AllDigits(typed)) {
        bool isNumber = false;
        const qlonglong number = typed.toLongLong(&isNumber);
        // Too many digits to convert also counts as Intermediate.
        if (!isNumber || number < minimum() || number > maximum())
            return QValidator::Intermediate;
    }
    return QSpinBox::validate(input, pos);
}

void TClampingSpinBox::fixup(QString& input) const
{
    const QString typed = input.trimmed();
    if (!AllDigits(typed)) {
        QSpinBox::fixup(input);
        return;
    }
    bool isNumber = false;
    const qlonglong number = typed.toLongLong(&isNumber);  // too many digits: above any maximum
    // Range 1 to 99: "150" becomes 99 and "0" becomes 1, each with a beep. A string too long to
    // convert becomes 99.
    const qlonglong bound = isNumber ? std::clamp<qlonglong>(number, minimum(), maximum()) : maximum();
    if (!isNumber || bound != number)
        Beep();
    input = QString::number(bound);
}

void TClampingSpinBox::keyPressEvent(QKeyEvent* event)
{
    const QString text = event->text();
    // Control characters and DEL pass, so Backspace still works; a minus sign is refused.
    if (!text.isEmpty() && !text.front().isDigit() && text.front().unicode() >= u' ' && text.front().unicode() != 0x7F) {
        Beep();
        return;
    }
    QSpinBox::keyPressEvent(event);
}
