/*
 * Builds four line edits for the octets, first to fourth, separated by dot labels, and watches
 * each through one event filter on the widget. Key presses are screened there: printable keys
 * other than digits and the dot are dropped, and a dot moves the focus to the next box. Each text
 * change goes through OctetChanged, which caps values above 255 before emitting OnChange, and
 * leaving an emptied box writes 0. setIpAddress and ipAddress convert between the boxes and dotted
 * text.
 */
#include "app/widgets/tip_edit.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

namespace {
constexpr int kOctets = 4;
constexpr int kMaxOctet = 255;

bool IsAllowedOctetKey(QChar key)
{
    // The dot counts as allowed here so that it reaches the dot handling in eventFilter instead of
    // being swallowed.
    return (key >= u'0' && key <= u'9') || key == u'\b' || key == u'\t' || key == u'\n' || key == u'\r' || key == u'.';
}

constexpr int kOctetLength = 3;

// An octet text as the box should hold it: empty becomes "0", above 255 "255". A text longer
// than the box takes keeps its value: its leading zeros go ("0001" is 1), never its digits.
QString BoundedOctet(const QString& digits)
{
    QString octet = digits;
    // Leading zeros go only while the text is longer than three, so "007" stays and "00010"
    // becomes "010".
    while (octet.size() > kOctetLength && octet.startsWith(u'0'))
        octet.remove(0, 1);
    if (octet.isEmpty())
        return QStringLiteral("0");
    // Length is checked first: a run such as "12345678901" holds no value toInt can give, yet
    // still becomes "255".
    return octet.size() > kOctetLength || octet.toInt() > kMaxOctet ? QString::number(kMaxOctet) : octet;
}
} // namespace

TTIpEdit::TTIpEdit(QWidget* parent)
    : QWidget(parent), Edit4(new QLineEdit(this)), Edit3(new QLineEdit(this)), Edit2(new QLineEdit(this)), Edit1(new QLineEdit(this))
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Position 0 is the first octet, held by Edit4.
    const char* names[] = {"Edit4", "Edit3", "Edit2", "Edit1"};
    for (int position = 0; position < kOctets; ++position) {
        QLineEdit* box = OctetBox(position);
        box->setObjectName(QLatin1String(names[position]));
        box->setAlignment(Qt::AlignCenter);
        box->setMaxLength(kOctetLength);
        box->setText(QStringLiteral("0"));
        // Wide enough for four zeros, one more than the three digits a box takes.
        box->setMinimumWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("0000")));
        box->installEventFilter(this);
        // Each lambda captures its own box so OctetChanged knows which one changed.
        connect(box, &QLineEdit::textChanged, this, [this, box] { OctetChanged(box); });
        if (position > 0)
            layout->addWidget(new QLabel(QStringLiteral(" . "), this));
        layout->addWidget(box, 1);
    }
}

QLineEdit* TTIpEdit::OctetBox(int position) const
{
    QLineEdit* const boxes[kOctets] = {Edit4, Edit3, Edit2, Edit1};
    // Positions outside 0..3 give null, which eventFilter relies on when a dot is typed in the
    // fourth box.
    return position >= 0 && position < kOctets ? boxes[position] : nullptr;
}

int TTIpEdit::PositionOf(const QObject* box) const
{
    for (int position = 0; position < kOctets; ++position) {
        if (OctetBox(position) == box)
            return position;
    }
    // Any object that is not an octet box gives -1, so the filter passes it on untouched.
    return -1;
}

QString TTIpEdit::ipAddress() const
{
    QStringList octets;
    for (int position = 0; position < kOctets; ++position)
        octets.append(QString::number(OctetBox(position)->text().toInt()));
    return octets.join(u'.');
}

void TTIpEdit::setIpAddress(const QString& address)
{
    int octet = 0;
    QString digits;
    for (qsizetype i = 0; i < address.size(); ++i) {
        const QChar character = address[i];
        const bool isDot = character == u'.';
        const bool isDigit = character >= u'0' && character <= u'9';
        if (!isDot && !isDigit)
            continue;
        if (isDigit)
            digits.append(character);
        // Each dot closes an octet, and so does the last character when it is a digit; the digits
        // gathered since the previous closing form the octet's text.
        if (isDot || i == address.size() - 1) {
            // A fifth closing stops the loop, so "10.0.0.1.5" leaves the 5 unused.
            if (octet >= kOctets)
                break;
            OctetBox(octet)->setText(BoundedOctet(digits));
            ++octet;
            digits.clear();
        }
    }
}

void TTIpEdit::OctetChanged(QLineEdit* box)
{
    if (!box->text().isEmpty() && box->text().toInt() > kMaxOctet) {
        // The correction is made with the box's signals blocked so it does not re-enter this slot;
        // OnChange below still fires once.
        const QSignalBlocker blocker(box);
        box->setText(QString::number(kMaxOctet));
        QApplication::beep();
    }
    emit OnChange(this);
}

bool TTIpEdit::eventFilter(QObject* watched, QEvent* event)
{
    const int position = PositionOf(watched);
    if (position < 0)
        return QWidget::eventFilter(watched, event);
    if (event->type() == QEvent::KeyPress) {
        const QString text = static_cast<QKeyEvent*>(event)->text();
        // Printable characters outside the octet keys are swallowed; keys with empty or longer
        // text, such as arrows, pass.
        if (text.size() == 1 && text[0].isPrint() && !IsAllowedOctetKey(text[0]))
            return true;
        // A dot never enters a box: it moves the focus to the next box when there is one and is
        // consumed either way.
        if (text == QLatin1String(".")) {
            if (QLineEdit* next = OctetBox(position + 1))
                next->setFocus();
            return true;
        }
    } else if (event->type() == QEvent::FocusOut) {
        auto* box = static_cast<QLineEdit*>(watched);
        // Only an emptied box is written on leaving; values above 255 were already capped while
        // typing.
        if (box->text().isEmpty()) {
            box->setText(QStringLiteral("0"));
            QApplication::beep();
        }
    }
    return QWidget::eventFilter(watched, event);
}
