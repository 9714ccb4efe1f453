#pragma once
// The printed reports' template (the request for quotation and the zone front sheet): the
// console's own file "QV736.fr3" in the shared data folder, an XML document whose root
// "report" holds one "page" element per report page, each with a "name" and its HTML as text.
// The HTML names the report's values as {{Name}} and repeats the part between {{#Set}} and
// {{/Set}} once per record of the data set "Set", whose fields it names as {{Field}}.
// {{PageCount}} is left for the output, which knows the number of pages once laid out.
#include <QHash>
#include <QList>
#include <QString>
#include <functional>
#include <map>

// The value of a named report value.
using ReportValues = std::function<QString(const QString& name)>;
// One record of a data set: field name to text.
using ReportRecord = QHash<QString, QString>;

inline const QString kReportTemplateFileName = QStringLiteral("QV736.fr3");
inline const QString kPageCountName = QStringLiteral("PageCount");

class TReportTemplate
{
public:
    // Reads the template. A file that cannot be read or is no report template raises a
    // QvException with the reason.
    explicit TReportTemplate(const QString& filePath);

    bool HasPage(const QString& page) const { return pages_.contains(page); }
    QStringList PageNames() const;

    // The page's HTML with every value and field escaped as plain text (line breaks kept);
    // a name without value gives nothing. Raises a QvException for a page the template lacks.
    QString Html(const QString& page, const ReportValues& values, const QString& dataSet = {},
                 const QList<ReportRecord>& records = {}) const;

private:
    std::map<QString, QString> pages_;
};

// Plain text as HTML: the special characters escaped and line breaks as <br>.
QString ReportText(const QString& text);
