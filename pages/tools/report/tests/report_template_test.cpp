// The report template: pages by name, values and data-set fields escaped as plain text, the
// data set's band repeated per record, the page count left for the layout.
#include "pages/tools/report/report_template.h"

#include "common/settings/qv_exception.h"
#include "pages/tools/report/report_output.h"

#include <QFile>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTextDocument>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
// Each call rewrites the same file in the folder, so a later call in a test replaces the template
// written before.
QString WriteTemplate(const QTemporaryDir& folder, const QByteArray& text)
{
    const QString path = folder.filePath(u"QV736.fr3"_s);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(text);
    return path;
}

// Sheet names a value, a missing value, the page count and an Items band, inside CDATA so its tags
// stay text. Other is plain.
const QByteArray kTemplate = R"(<?xml version="1.0"?>
<report>
  <page name="Sheet"><![CDATA[<p>{{Title}}|{{Missing}}|{{PageCount}}</p><table>{{#Items}}<tr><td>{{Code}}</td></tr>{{/Items}}</table>]]></page>
  <page name="Other">plain</page>
</report>)";
} // namespace

TEST(ReportTemplate, FillsEscapedValuesAndRepeatsTheBandPerRecord)
{
    QTemporaryDir folder;
    const TReportTemplate report(WriteTemplate(folder, kTemplate));
    // Page names come in key order, not file order.
    EXPECT_EQ(report.PageNames(), (QStringList{u"Other"_s, u"Sheet"_s}));
    const QString html = report.Html(
        u"Sheet"_s, [](const QString& name) { return name == u"Title" ? u"<b>A & \"B\"</b>\nnext"_s : QString(); },
        u"Items"_s, {{{u"Code"_s, u"1<2"_s}}, {{u"Code"_s, u"X"_s}}});
    // Title is escaped with its newline as <br>, Missing gives nothing, PageCount stays, and the
    // band repeats once per record, escaping "1<2".
    EXPECT_EQ(html, u"<p>&lt;b&gt;A &amp; &quot;B&quot;&lt;/b&gt;<br>next||{{PageCount}}</p>"
                    u"<table><tr><td>1&lt;2</td></tr><tr><td>X</td></tr></table>"_s);
    // With no records the band vanishes together with its marks.
    EXPECT_EQ(report.Html(u"Sheet"_s, [](const QString&) { return QString(); }, u"Items"_s, {}),
              u"<p>||{{PageCount}}</p><table></table>"_s);
}

TEST(ReportTemplate, AMissingFileOrPageOrAForeignFileRaises)
{
    QTemporaryDir folder;
    EXPECT_THROW(TReportTemplate(folder.filePath(u"none.fr3"_s)), QvException);
    EXPECT_THROW(TReportTemplate(WriteTemplate(folder, "<other/>")), QvException);
    // An unclosed element ends the document early; the reader reports an error and the constructor
    // raises.
    EXPECT_THROW(TReportTemplate(WriteTemplate(folder, "<report><page name=\"a\">")), QvException);
    const TReportTemplate report(WriteTemplate(folder, kTemplate));
    EXPECT_THROW(report.Html(u"Absent"_s, [](const QString&) { return QString(); }), QvException);
}

TEST(ReportOutput, ThePageCountIsThatOfTheLaidOutDocument)
{
    QTemporaryDir folder;
    QPdfWriter writer(folder.filePath(u"count.pdf"_s));
    QString html = u"<p>pages {{PageCount}}</p>"_s;
    // Enough paragraphs to run past one page, which the test requires.
    for (int line = 0; line < 200; ++line)
        html += u"<p>line</p>"_s;
    const auto document = ReportDocument(html, writer);
    EXPECT_GT(document->pageCount(), 1);
    // The placeholder's replacement must equal the laid-out document's own page count.
    EXPECT_TRUE(document->toPlainText().startsWith(u"pages "_s + QString::number(document->pageCount())));
}
