#include "pages/options_comm_log/display_text_field.h"

#include "app/pictures/gui_shared.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace {
class DisplayKeyFilter : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        const auto* press = static_cast<QKeyEvent*>(event);
        const QString text = press->text();
        if (text.size() != 1 || !text.at(0).isPrint())
            return false;
        QChar key = text.at(0);
        TguiShared::ValidateLCDCharacter(key);
        if (key.isNull())
            return true;  // swallowed, the filter beeped
        if (key == text.at(0))
            return false;
        static_cast<QLineEdit*>(watched)->insert(QString(key));
        return true;
    }
};
}  // namespace

void MakeDisplayTextField(QLineEdit* field, int maxLength)
{
    field->setMaxLength(maxLength);
    field->installEventFilter(new DisplayKeyFilter(field));
    QObject::connect(field, &QLineEdit::textEdited, field, [field](const QString& text) {
        const QString shown = TguiShared::ValidateLCDString(text);
        if (shown != text) {
            const int cursor = field->cursorPosition();
            field->setText(shown);
            field->setCursorPosition(cursor);
        }
    });
}
