/*
 * Applies the IP page's field rules. Plain text functions give the corrected text while typing,
 * the text once the field is left and the stored value. Two set-up functions attach these to a
 * QLineEdit through a key filter, a textEdited handler and a focus-out event filter owned by the
 * field. The edit handler calls setText only when the correction differs from the typed text.
 */
#include "pages/options_comm_log/ip/ip_field_rules.h"

#include "app/widgets/key_filtered_field.h"

#include <QEvent>
#include <QLineEdit>
#include <algorithm>

namespace {
// Runs `leave` on the field's text whenever the field loses the focus.
class LeaveFilter : public QObject
{
public:
    // Parented to the field, so the filter is deleted together with the field.
    LeaveFilter(QLineEdit* field, std::function<QString(const QString&)> leave)
        : QObject(field), leave_(std::move(leave))
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusOut) {
            auto* field = static_cast<QLineEdit*>(watched);
            field->setText(leave_(field->text()));
        }
        // The base result is returned, so the focus-out still reaches the field after its text has
        // been replaced.
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<QString(const QString&)> leave_;
};
}  // namespace

QString IpNumberText(const QString& text, const SIpNumberField& field)
{
    qsizetype digits = 0;
    // Only the leading digits count, so "12a" is read as "12".
    while (digits < text.size() && text.at(digits).isDigit())
        ++digits;
    if (digits == 0)
        return QStringLiteral("0");
    // More digits than any limit has are above it (and would overflow the conversion).
    if (digits > 9 || text.left(digits).toInt() > field.maxValue)
        return QString::number(field.maxValue);
    return text.left(digits);
}

QString IpNumberLeftText(const QString& text, const SIpNumberField& field)
{
    const QString number = IpNumberText(text, field);
    // Padding happens only on leaving: a board code "7" stays "7" while typed and becomes "0007"
    // once left.
    return field.padTo > 0 ? number.rightJustified(field.padTo, u'0') : number;
}

int IpNumberValue(const QString& text, const SIpNumberField& field)
{
    return IpNumberText(text, field).toInt();
}

QString IpHexText(const QString& text, int length)
{
    // Cut first, then padded: "abc" with length 10 becomes "0000000ABC", and "12g4" becomes
    // "0000000012".
    return LeadingHexDigits(text).left(length).rightJustified(length, u'0');
}

void MakeIpNumberField(QLineEdit* field, const SIpNumberField& rule)
{
    field->setMaxLength(rule.maxDigits);
    FilterFieldKeys(field, DigitKey);
    QObject::connect(field, &QLineEdit::textEdited, field, [field, rule](const QString& text) {
        const QString corrected = IpNumberText(text, rule);
        if (corrected != text)
            field->setText(corrected);
    });
    field->installEventFilter(new LeaveFilter(field, [rule](const QString& text) { return IpNumberLeftText(text, rule); }));
}

void MakeIpHexField(QLineEdit* field, int length)
{
    field->setMaxLength(length);
    FilterFieldKeys(field, HexDigitKey);
    QObject::connect(field, &QLineEdit::textEdited, field, [field](const QString& text) {
        // Upper case, and pasted text ends at its first character that is not hex.
        const QString corrected = LeadingHexDigits(text);
        if (corrected != text)
            field->setText(corrected);
    });
    field->installEventFilter(new LeaveFilter(field, [length](const QString& text) { return IpHexText(text, length); }));
}
