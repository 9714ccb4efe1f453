/*
 * Builds the whole index page as one HTML string in memory, then saves it with QSaveFile. Pictures
 * are taken in walk order, and a new family section opens whenever the family differs from the
 * previous picture's; the list of messages follows.
 */
#include "tools/page_pictures/picture_index.h"

#include "common/settings/qv_exception.h"

#include <QDir>
#include <QSaveFile>
#include <optional>

namespace {
QString Cell(const QString& text)
{
    return QStringLiteral("<td>") + text.toHtmlEscaped() + QStringLiteral("</td>");
}

QString Row(const PagePicture& picture)
{
    // The first column shows `whole` when it is set, otherwise the node path; every text cell is
    // HTML-escaped.
    QString row = QStringLiteral("<tr>") + Cell(picture.whole.isEmpty() ? picture.node : picture.whole) + Cell(picture.page) +
                  Cell(picture.tabs);
    if (picture.file.isEmpty())
        return row + Cell(QStringLiteral("(the node would not open)")) + QStringLiteral("</tr>\n");
    const QString file = picture.file.toHtmlEscaped();
    // QString::arg replaces every %1, so the one escaped path serves as the link target, the link
    // text, the image source and the alt text.
    return row + QStringLiteral("<td><a href=\"%1\">%1<br><img src=\"%1\" alt=\"%1\"></a></td></tr>\n").arg(file);
}
} // namespace

void WritePictureIndex(const QString& folder, const std::vector<PagePicture>& pictures, const QStringList& messages)
{
    QString html = QStringLiteral("<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Pages of the console</title>\n"
                                  "<style>img{max-width:640px;border:1px solid #888} td{vertical-align:top;padding:4px}</style>"
                                  "</head><body>\n<h1>Pages of the console</h1>\n");
    // An optional rather than a QString, so the first picture opens a section even when its family
    // is empty, as the main window's is.
    std::optional<QString> family;  // of the section open
    for (const PagePicture& picture : pictures) {
        if (family != picture.family) {
            if (family)
                html += QStringLiteral("</table>\n");
            family = picture.family;
            // An empty family is headed "Console".
            html += QStringLiteral("<h2>") + (family->isEmpty() ? QStringLiteral("Console") : family->toHtmlEscaped()) +
                    QStringLiteral("</h2>\n<table>\n<tr><th>Node</th><th>Page</th><th>Tabs</th><th>Picture</th></tr>\n");
        }
        html += Row(picture);
    }
    // The last table is closed only if one was opened.
    if (!pictures.empty())
        html += QStringLiteral("</table>\n");
    html += QStringLiteral("<h2>Messages shown</h2>\n<ul>\n");
    for (const QString& message : messages)
        html += QStringLiteral("<li>") + message.toHtmlEscaped() + QStringLiteral("</li>\n");
    html += QStringLiteral("</ul>\n</body></html>\n");

    QSaveFile file(QDir(folder).filePath(QLatin1StringView(kPictureIndexName)));
    if (!file.open(QIODevice::WriteOnly) || file.write(html.toUtf8()) < 0 || !file.commit())
        throw QvException(QStringLiteral("Cannot write the index ") + file.fileName() + QStringLiteral(": ") + file.errorString());
}
