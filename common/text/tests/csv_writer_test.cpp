/*
 * Checks CsvText and WriteCsvFile. CsvText joins each row's fields with the separator and ends
 * every record with CR LF. A field is quoted only when it holds the separator, a quote or a line
 * break, and its inner quotes are doubled. WriteCsvFile raises a QvException whose text names the
 * path it could not write.
 */
#include "common/text/csv_writer.h"

#include "common/settings/qv_exception.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(CsvWriter, QuotesOnlyFieldsThatNeedItAndDoublesTheirQuotes)
{
    // One field, the separator in use, and the record expected for it, without its CR LF.
    struct Case {
        const char* field;
        const char* separator;
        const char* written;
    };
    const Case cases[] = {
        {"plain", ",", "plain"},
        {"Other Loads (SC/NAC, AUX)", ",", "\"Other Loads (SC/NAC, AUX)\""},
        {"Other Loads (SC/NAC, AUX)", ";", "Other Loads (SC/NAC, AUX)"},
        {"1,50", ";", "1,50"},
        {"a;b", ";", "\"a;b\""},
        {"say \"hi\"", ",", "\"say \"\"hi\"\"\""},
        {"two\nlines", ",", "\"two\nlines\""},
        {" padded ", ",", " padded "},
        {"", ",", ""},
    };
    for (const Case& c : cases) {
        // Each case is one row of one field, so the whole output is that field's record followed
        // by "\r\n".
        const QByteArray text = CsvText({{QString::fromUtf8(c.field)}}, QString::fromLatin1(c.separator));
        EXPECT_EQ(text, QByteArray(c.written) + "\r\n") << c.field;
    }
}

TEST(CsvWriter, JoinsFieldsWithTheSeparatorAndEndsEveryRecord)
{
    // The empty last field still leaves its separator ("a;b;"), and ü comes out as its two UTF-8
    // bytes.
    EXPECT_EQ(CsvText({{u"a"_s, u"b"_s, u""_s}, {u"ü"_s}}, u";"_s), QByteArray("a;b;\r\n\xc3\xbc\r\n"));
}

TEST(CsvWriter, AFileThatCannotBeWrittenRaisesAndNamesIt)
{
    QTemporaryDir folder;
    // The "missing" subfolder is never created, so opening the file for writing must fail.
    const QString path = folder.filePath(u"missing/out.csv"_s);
    try {
        WriteCsvFile(path, {{u"a"_s}}, u","_s);
        FAIL() << "no exception";
    } catch (const QvException& error) {
        EXPECT_TRUE(error.text().contains(path)) << error.text().toStdString();
    }
}
