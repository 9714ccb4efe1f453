/*
 * Per-key filtering of line edits, and hex digit cleanup. FilterFieldKeys installs a
 * FieldKeyFilter whose parent is the field, so the filter lives and dies with it. HexDigits and
 * LeadingHexDigits reuse HexDigitKey on each character. KeepHexDigitsOfEdits cleans up whole
 * edits, pasted text included.
 */
#include "app/widgets/key_filtered_field.h"

#include "app/pictures/gui_shared.h"
#include "common/text/key_filters.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace {
class FieldKeyFilter : public QObject
{
public:
    FieldKeyFilter(QLineEdit* field, KeyFilter filter) : QObject(field), filter_(std::move(filter)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        const auto* press = static_cast<QKeyEvent*>(event);
        const QString text = press->text();
        // Multi-character text, non-printable keys and Ctrl shortcuts go on to the field
        // untouched.
        if (text.size() != 1 || !text.at(0).isPrint() || (press->modifiers() & Qt::ControlModifier))
            return false;
        QChar key = text.at(0);
        if (!filter_(key))
            return true;
        // An unchanged key goes on to the field as typed.
        if (key == text.at(0))
            return false;
        // A replaced key is inserted in place of the typed one, replacing any selection as typing
        // would.
        static_cast<QLineEdit*>(watched)->insert(QString(key));
        return true;
    }

private:
    KeyFilter filter_;
};
}  // namespace

void FilterFieldKeys(QLineEdit* field, KeyFilter filter)
{
    field->installEventFilter(new FieldKeyFilter(field, std::move(filter)));
}

bool DigitKey(QChar& key)
{
    return key >= u'0' && key <= u'9';
}

bool HexDigitKey(QChar& key)
{
    // The key as FilterHexKey left it must also be a letter or digit.
    return FilterHexKey(key) && key.isLetterOrNumber();
}

bool DisplayKey(QChar& key)
{
    // ValidateLCDCharacter changes the key in place; a null result means the display lacks it.
    TguiShared::ValidateLCDCharacter(key);
    return !key.isNull();
}

void FilterDisplayKeys(QLineEdit* field)
{
    FilterFieldKeys(field, DisplayKey);
}

void KeepHexDigitsOfEdits(QLineEdit* field, std::function<void()> refused)
{
    QObject::connect(field, &QLineEdit::textEdited, field, [field, refused = std::move(refused)](const QString& text) {
        const QString digits = HexDigits(text);
        if (digits == text)
            return;
        // The cursor goes after as many kept digits as stood before it: with "a-b" before the
        // cursor, it lands at 2.
        const int cursor = int(HexDigits(text.left(field->cursorPosition())).size());
        field->setText(digits);
        // setText clears the modified flag, so it is set back as for a user edit.
        field->setModified(true);
        field->setCursorPosition(cursor);
        // When characters only changed form, the sizes match and refused does not run.
        if (digits.size() < text.size())
            refused();
    });
}

QString LeadingHexDigits(const QString& text)
{
    QString digits;
    for (QChar c : text) {
        if (!HexDigitKey(c))
            break;
        digits += c;
    }
    return digits;
}

QString HexDigits(const QString& text)
{
    QString digits;
    // HexDigitKey may change its own copy c, and that changed form is appended.
    for (QChar c : text) {
        if (HexDigitKey(c))
            digits += c;
    }
    return digits;
}
