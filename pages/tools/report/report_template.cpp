/*
 * Reads a report template's pages from XML and fills a page's placeholders. Html takes the named
 * page's text and first expands its data-set band once per record. It then fills the remaining
 * {{Name}} fields from the report values. Fill escapes every value through ReportText and leaves
 * {{PageCount}} untouched for the layout.
 */
#include "pages/tools/report/report_template.h"

#include "common/settings/qv_exception.h"

#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>

namespace {
// {{Name}} with a name of letters and digits.
const QRegularExpression kField(QStringLiteral("\\{\\{([A-Za-z0-9_]+)\\}\\}"));

// Copies the text between matches and puts each field's escaped value in place of the field. For
// example, "a{{X}}b" with X giving "<" becomes "a&lt;b".
QString Fill(const QString& html, const std::function<QString(const QString&)>& value)
{
    QString filled;
    qsizetype from = 0;
    for (auto match = kField.globalMatch(html); match.hasNext();) {
        const QRegularExpressionMatch field = match.next();
        filled += html.mid(from, field.capturedStart() - from);
        const QString name = field.captured(1);
        // The page count keeps its matched text, so the output can still find it.
        filled += name == kPageCountName ? field.captured(0) : ReportText(value(name));
        from = field.capturedEnd();
    }
    return filled + html.mid(from);
}
} // namespace

QString ReportText(const QString& text)
{
    QString html = text.toHtmlEscaped();
    // The pair has to go first; otherwise "\r\n" would turn into two <br>.
    html.replace(QStringLiteral("\r\n"), QStringLiteral("<br>"));
    html.replace(u'\n', QStringLiteral("<br>"));
    html.replace(u'\r', QStringLiteral("<br>"));
    return html;
}

TReportTemplate::TReportTemplate(const QString& filePath)
{
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly))
        throw QvException(file.errorString());
    QXmlStreamReader xml(&file);
    if (!xml.readNextStartElement() || xml.name() != u"report")
        throw QvException(QStringLiteral("Not a report template: ") + filePath);
    // Reads each child of report. Any other element is skipped whole, and a duplicate page name
    // keeps the last text read.
    while (xml.readNextStartElement()) {
        if (xml.name() != u"page") {
            xml.skipCurrentElement();
            continue;
        }
        const QString name = xml.attributes().value(QStringLiteral("name")).toString();
        pages_[name] = xml.readElementText();
    }
    // readNextStartElement returns false both at the end and on an error, so the error is checked
    // once after the loop.
    if (xml.hasError())
        throw QvException(QStringLiteral("Damaged report template ") + filePath + QStringLiteral(": ") + xml.errorString());
}

QStringList TReportTemplate::PageNames() const
{
    QStringList names;
    // The std::map iterates in key order, so the names come out sorted: "Other" before "Sheet".
    for (const auto& [name, html] : pages_)
        names << name;
    return names;
}

QString TReportTemplate::Html(const QString& page, const ReportValues& values, const QString& dataSet,
                              const QList<ReportRecord>& records) const
{
    const auto found = pages_.find(page);
    if (found == pages_.end())
        throw QvException(QStringLiteral("The report template has no page ") + page);
    QString html = found->second;
    if (!dataSet.isEmpty()) {
        const QString open = QStringLiteral("{{#") + dataSet + QStringLiteral("}}");
        const QString close = QStringLiteral("{{/") + dataSet + QStringLiteral("}}");
        const qsizetype start = html.indexOf(open);
        const qsizetype end = html.indexOf(close, start);
        // Only the first band is expanded. The marks do not match the field pattern, so a band
        // without a closing mark after it stays in the output as written.
        if (start >= 0 && end > start) {
            // For example, with "{{#Items}}" (9 characters) at 10, the band starts at 19 and ends
            // just before the closing mark.
            const QString band = html.mid(start + open.size(), end - start - open.size());
            QString repeated;
            for (const ReportRecord& record : records)
                repeated += Fill(band, [&record](const QString& name) { return record.value(name); });
            html = html.left(start) + repeated + html.mid(end + close.size());
        }
    }
    return Fill(html, values);
}
