#include "app/widgets/drawable_text.h"

#include <QFont>
#include <QFontMetrics>
#include <QLineEdit>

QString DrawableText(const QString& text, const QFont& font)
{
    const QFontMetrics metrics(font);
    QString drawable;
    drawable.reserve(text.size());
    for (const char32_t c : text.toUcs4()) {
        if (c < 0x20 || !metrics.inFontUcs4(c))
            drawable += u' ';
        else
            drawable += QString::fromUcs4(&c, 1);
    }
    return drawable;
}

namespace {
// Properties of a box filled by ShowDrawableText: the text as given and the text shown for it.
constexpr char kKeptText[] = "drawableKeptText";
constexpr char kShownText[] = "drawableShownText";
} // namespace

void TDrawableTextDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    option->text = DrawableText(option->text, option->font);
}

void ShowDrawableText(QLineEdit* box, const QString& text)
{
    if (!box->property(kShownText).isValid()) {
        // Only the user's edits (not texts set by code) end keeping the text as given.
        QObject::connect(box, &QLineEdit::textEdited, box, [box] { box->setProperty(kKeptText, QVariant()); });
    }
    box->setText(DrawableText(text, box->font()));
    box->setProperty(kKeptText, text);
    // As the box holds it: a text longer than the box's maximum length is cut.
    box->setProperty(kShownText, box->text());
}

QString TextAsKept(const QLineEdit* box)
{
    const QVariant kept = box->property(kKeptText);
    if (kept.isValid() && box->text() == box->property(kShownText).toString())
        return kept.toString();
    return box->text();
}
