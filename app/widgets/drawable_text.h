#pragma once
// Text from a panel or a file as the screen draws it. A panel's memory may hold control bytes
// (a new panel's zone labels are all NUL bytes) or characters the font has no picture for;
// drawn as they are they show as rows of boxes. They are drawn as blanks instead, while the
// text itself, and so what is saved or sent back, stays as read.
#include <QString>
#include <QStyledItemDelegate>

class QFont;
class QLineEdit;

// The text with every control character (U+0000 to U+001F) and every character the font
// cannot draw replaced by a blank.
QString DrawableText(const QString& text, const QFont& font);

// The item delegate of lists and grids that show such texts: the cell draws DrawableText of
// its display text; editing starts from the text as it is.
class TDrawableTextDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};

// A text box showing such a text: the box shows DrawableText of `text`, and `text` stays the
// box's value (TextAsKept) until the user edits the box, so that viewing and saving writes the
// text back as read.
void ShowDrawableText(QLineEdit* box, const QString& text);

// The text given to ShowDrawableText while the user has not edited the box and the box still
// shows what it showed then; otherwise the box's text, as typed.
QString TextAsKept(const QLineEdit* box);
