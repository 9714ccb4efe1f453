#include "app/page_framework/control_hint.h"

#include "app/pictures/gui_shared.h"

#include <QAction>
#include <QBuffer>
#include <QWidget>

namespace {
// The hint's picture of the shared 16 x 16 list as an image the tip's rich text can show;
// empty when the hint names none or there is no list.
QString PictureOf(const ControlHint& hint)
{
    if (hint.imageIndex < 0 || guiShared() == nullptr)
        return {};
    QBuffer png;
    png.open(QIODevice::WriteOnly);
    guiShared()->img16x16.Pixmap(hint.imageIndex).save(&png, "PNG");
    return QStringLiteral("<img src=\"data:image/png;base64,%1\">").arg(QString::fromLatin1(png.data().toBase64()));
}

// The text as rich text: escaped, its line breaks kept (a list of device features is one line
// per feature).
QString RichText(const QString& text)
{
    return text.toHtmlEscaped().replace(u'\n', QStringLiteral("<br>"));
}

QString ToolTipOf(const ControlHint& hint)
{
    const QString words = hint.text.isEmpty() ? RichText(hint.title)
                                              : QStringLiteral("<b>%1</b><br>%2").arg(RichText(hint.title), RichText(hint.text));
    const QString picture = PictureOf(hint);
    if (picture.isEmpty())
        return words;
    return QStringLiteral("<table><tr><td valign=\"top\">%1</td><td>%2</td></tr></table>").arg(picture, words);
}
} // namespace

ControlHint ParseControlHint(const QString& hint)
{
    const QStringList parts = hint.split(u'|');
    ControlHint result;
    result.title = parts.value(0);
    result.text = parts.value(1);
    bool isNumber = false;
    const int image = parts.value(2).trimmed().toInt(&isNumber);
    result.imageIndex = isNumber ? image : -1;
    return result;
}

void SetControlHint(QWidget* control, const QString& hint)
{
    const ControlHint parsed = ParseControlHint(hint);
    control->setToolTip(ToolTipOf(parsed));
    control->setStatusTip(parsed.text);
}

void SetControlHint(QAction* action, const QString& hint)
{
    const ControlHint parsed = ParseControlHint(hint);
    action->setToolTip(ToolTipOf(parsed));
    action->setStatusTip(parsed.text);
}
