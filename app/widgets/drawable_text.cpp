#include "app/widgets/drawable_text.h"

#include <QFont>
#include <QFontMetrics>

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

void TDrawableTextDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    option->text = DrawableText(option->text, option->font);
}
