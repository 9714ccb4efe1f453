/*
 * A numeric box with up and down arrow buttons. The text field shows the stored value in a display
 * format; the arrows, the Up and Down keys and, with the focus, the wheel step it by the increment
 * within the minimum and maximum, and typed text is checked once editing finishes. SetValue is the
 * path that stores a value and emits OnChange, and only when the value differs. An undecided state
 * shows an empty box while keeping a value, from which steps start after being clamped into the
 * limits.
 */
#include "app/widgets/tspin_edit.h"

#include <QApplication>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

namespace {
// The parts of a display format such as "##0.0": digits the integer part has at least, and
// the decimals always shown ('0') and shown when not zero ('#').
struct NumberFormat {
    // At least one integer digit, so 0.5 shows as "0.5" even with a format like "#.0".
    int integerDigits = 1;
    int fixedDecimals = 0;
    int optionalDecimals = 0;
};

NumberFormat ParseFormat(const QString& format)
{
    NumberFormat parsed;
    const qsizetype point = format.indexOf(u'.');
    const QStringView integerPart = QStringView(format).left(point < 0 ? format.size() : point);
    // Only '0's in the integer part count; a '#' there adds nothing.
    parsed.integerDigits = std::max<int>(1, static_cast<int>(integerPart.count(u'0')));
    if (point >= 0) {
        const QStringView decimals = QStringView(format).mid(point + 1);
        // Decimals are counted, not ordered: "0.#0" gives one fixed and one optional decimal.
        parsed.fixedDecimals = static_cast<int>(decimals.count(u'0'));
        parsed.optionalDecimals = static_cast<int>(decimals.count(u'#'));
    }
    return parsed;
}
} // namespace

TTspinEdit::TTspinEdit(QWidget* parent)
    : QWidget(parent),
      eValue(new QLineEdit(this)),
      sbUpDwn(new QWidget(this)),
      btnUp(new QToolButton(sbUpDwn)),
      btnDown(new QToolButton(sbUpDwn))
{
    eValue->setObjectName(QStringLiteral("eValue"));
    sbUpDwn->setObjectName(QStringLiteral("sbUpDwn"));
    btnUp->setArrowType(Qt::UpArrow);
    btnDown->setArrowType(Qt::DownArrow);
    for (QToolButton* button : {btnUp, btnDown}) {
        // The buttons never take the focus, and their click handlers put it on the text field.
        button->setFocusPolicy(Qt::NoFocus);
        // Holding a button down repeats its click, and so its step.
        button->setAutoRepeat(true);
        button->setFixedSize(16, 11);
    }
    auto* arrows = new QVBoxLayout(sbUpDwn);
    arrows->setContentsMargins(0, 0, 0, 0);
    arrows->setSpacing(0);
    arrows->addWidget(btnUp);
    arrows->addWidget(btnDown);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(1);
    layout->addWidget(eValue, 1);
    layout->addWidget(sbUpDwn);
    // Focus given to the widget goes to the text field.
    setFocusProxy(eValue);

    connect(btnUp, &QToolButton::clicked, this, [this] {
        eValue->setFocus();
        StepUp();
    });
    connect(btnDown, &QToolButton::clicked, this, [this] {
        eValue->setFocus();
        StepDown();
    });
    // editingFinished comes on Return or when the field loses the focus, and EditExit then checks
    // the typed text.
    connect(eValue, &QLineEdit::editingFinished, this, &TTspinEdit::EditExit);
    eValue->installEventFilter(this);
}

void TTspinEdit::SetFormat(const QString& format)
{
    FFormat = format;
    // An undecided box stays empty when the format changes.
    if (!IsEmpty())
        ShowValue();
}

QString TTspinEdit::FormatValue(double value) const
{
    const QLocale locale;
    // Without a format, up to 15 significant digits in the default locale.
    if (FFormat.isEmpty())
        return locale.toString(value, 'g', 15);
    const NumberFormat format = ParseFormat(FFormat);
    // printf rounds exact halves to even, as the stored values expect (0.25 shows 0.2).
    std::array<char, 400> digits{};
    // Prints with all fixed and optional decimals: "#0.0#" and 1.5 give "1.50".
    std::snprintf(digits.data(), digits.size(), "%.*f", format.fixedDecimals + format.optionalDecimals, value);
    QString text = QString::fromLatin1(digits.data());
    const QString point = locale.decimalPoint();
    // The '.' and '-' printf writes are swapped for the default QLocale's decimal point and sign.
    text.replace(u'.', point);
    text.replace(u'-', locale.negativeSign());
    if (format.optionalDecimals > 0) {
        int removable = format.optionalDecimals;
        // At most optionalDecimals trailing zeros are removed: "1.50" becomes "1.5", while "1.25"
        // keeps its 5.
        while (removable-- > 0 && text.endsWith(u'0'))
            text.chop(1);
        // A point left bare goes too, so 2 with "0.##" prints "2.00" and shows "2".
        if (text.endsWith(point))
            text.chop(point.size());
    }
    // The sign is taken off while padding so the zeros go after it: -7 with "000" gives "-007".
    const bool negative = text.startsWith(locale.negativeSign());
    if (negative)
        text.remove(0, locale.negativeSign().size());
    qsizetype integerLength = text.indexOf(point);
    if (integerLength < 0)
        integerLength = text.size();
    if (integerLength < format.integerDigits)
        text.prepend(QString(format.integerDigits - integerLength, u'0'));
    return negative ? locale.negativeSign() + text : text;
}

void TTspinEdit::ShowValue()
{
    // Showing a value ends the undecided state.
    FUndecided = false;
    eValue->setText(FormatValue(FcurrentValue));
}

void TTspinEdit::SetValue(double value)
{
    // The same value raises nothing, yet an empty box is filled again, so SetValue(20) after
    // SetEmpty shows 20.
    if (value == FcurrentValue) {
        if (IsEmpty())
            ShowValue();
        return;
    }
    FcurrentValue = value;
    ShowValue();
    emit OnChange(this);
}

void TTspinEdit::SetEmpty()
{
    // The value is kept; only the box is cleared.
    FUndecided = true;
    eValue->clear();
}

void TTspinEdit::SetEmpty(double startFrom)
{
    // Stores the value the arrows start from, without OnChange.
    FcurrentValue = startFrom;
    SetEmpty();
}

bool TTspinEdit::CanEdit() const
{
    return !eValue->isReadOnly();
}

void TTspinEdit::SetCanEdit(bool canEdit)
{
    eValue->setReadOnly(!canEdit);
}

void TTspinEdit::StepUp()
{
    Step(FIncrement);
}

void TTspinEdit::StepDown()
{
    Step(-FIncrement);
}

void TTspinEdit::Step(double step)
{
    const bool up = step > 0;
    // An empty box may keep a value outside the limits (a stored value, or 0 of a new box).
    const double from = IsEmpty() ? std::clamp(FcurrentValue, FminValue, FmaxValue) : FcurrentValue;
    // At a limit the step in that direction is skipped; otherwise the sum is clamped, so 9.95 +
    // 0.1 with a maximum of 10 gives 10.
    const bool atLimit = up ? from >= FmaxValue : from <= FminValue;
    const double next = atLimit ? from : std::clamp(from + step, FminValue, FmaxValue);
    // Up and down signals only when the value moves; SetValue still runs, so an undecided box at a
    // limit is filled.
    if (next != from)
        emit up ? OnUpClick(this) : OnDownClick(this);
    SetValue(next);
}

void TTspinEdit::EditExit()
{
    // A read-only box stores nothing typed.
    if (!CanEdit())
        return;
    const QString typed = eValue->text().trimmed();
    // Leaving an undecided box without typing keeps it empty.
    if (typed.isEmpty() && FUndecided)
        return;  // still undecided: nothing to store
    bool isNumber = false;
    // Reads with the default QLocale, the same one FormatValue writes with.
    const double number = QLocale().toDouble(typed, &isNumber);
    // "nan" and "inf" read as numbers, yet are none; text that is no number counts as below
    // the minimum.
    if (!isNumber || !std::isfinite(number) || number > FmaxValue || number < FminValue) {
        // puts back what was shown: the value, or nothing while undecided
        QApplication::beep();
        FUndecided ? eValue->clear() : ShowValue();
        return;
    }
    SetValue(number);
    // ShowValue runs even when SetValue stored nothing new, so the typed text is always rewritten
    // in the display format.
    ShowValue();  // the typed text in the display format
}

bool TTspinEdit::eventFilter(QObject* watched, QEvent* event)
{
    // A disabled widget steps neither by key nor by wheel.
    if (watched == eValue && isEnabled()) {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Up || key == Qt::Key_Down) {
                key == Qt::Key_Up ? StepUp() : StepDown();
                // Consumed so the text field does not handle the arrow key as well.
                return true;
            }
        } else if (event->type() == QEvent::Wheel && eValue->hasFocus()) {
            // A positive vertical delta steps up and any other delta steps down; without the focus
            // the event passes on unstepped.
            static_cast<QWheelEvent*>(event)->angleDelta().y() > 0 ? StepUp() : StepDown();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
