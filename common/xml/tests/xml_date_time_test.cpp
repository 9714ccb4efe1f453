/*
 * Checks the date-time element. It holds seven integer attributes, d, m, y, hh, mm, ss and ms in
 * that order, and reads back as a UTC QDateTime with the same wall-clock fields. A null value is
 * written as the zero date, 30 December 1899. Impossible dates or times raise QvException on
 * reading, and years past 9999 are refused on writing.
 */
#include "common/settings/qv_exception.h"
#include "common/xml/xml_date_time.h"
#include "common/xml/xml_document_bytes.h"

#include <gtest/gtest.h>

namespace {
// Goes the whole way: write, serialize to bytes, parse, read.
QDateTime WriteAndReadBack(const QDateTime& value)
{
    pugi::xml_document document;
    WriteXmlDateTime("when", document.append_child("log"), value);
    pugi::xml_document back;
    XmlDocumentFromBytes(back, XmlDocumentToBytes(document));
    return ReadXmlDateTime(back.child("log").child("when"));
}

// Only the given attributes are set; the empty case shows that missing ones read as 0.
pugi::xml_node DateElement(pugi::xml_document& document, std::initializer_list<std::pair<const char*, const char*>> parts)
{
    pugi::xml_node element = document.append_child("when");
    for (const auto& [key, text] : parts)
        element.append_attribute(key).set_value(text);
    return element;
}
} // namespace

TEST(XmlDateTime, WritesTheSevenPartsInOrder)
{
    pugi::xml_document document;
    WriteXmlDateTime("dt", document.append_child("clock"), WallClockDateTime(QDate(2024, 2, 29), QTime(7, 5, 9, 45)));
    EXPECT_EQ(XmlDocumentToBytes(document).toStdString(),
              "<?xml version=\"1.0\"?>\n<clock>\n  <dt d=\"29\" m=\"2\" y=\"2024\" hh=\"7\" mm=\"5\" ss=\"9\" ms=\"45\" />\n</clock>\n");
}

TEST(XmlDateTime, RoundTripKeepsTheWallClockToTheMillisecond)
{
    // Year 1 and year 9999 are the ends of the accepted range.
    const QDateTime values[] = {
        WallClockDateTime(QDate(2024, 2, 29), QTime(23, 59, 59, 999)),
        WallClockDateTime(QDate(2021, 3, 28), QTime(2, 30, 0, 1)), // no such local time in much of Europe
        WallClockDateTime(QDate(1, 1, 1), QTime(0, 0)),
        WallClockDateTime(QDate(9999, 12, 31), QTime(23, 59, 59, 999)),
        ZeroDateTime(),
    };
    for (const QDateTime& value : values) {
        const QDateTime back = WriteAndReadBack(value);
        EXPECT_EQ(back.date(), value.date()) << qPrintable(value.toString(Qt::ISODateWithMs));
        EXPECT_EQ(back.time(), value.time()) << qPrintable(value.toString(Qt::ISODateWithMs));
        // The result is UTC whatever the input's time spec, so no local-time shift can move it.
        EXPECT_EQ(back.timeSpec(), Qt::UTC);
    }
}

TEST(XmlDateTime, LocalTimeInputIsWrittenAsItsWallClock)
{
    // A local-time value is written with its own local fields, not converted to UTC first.
    const QDateTime local(QDate(2023, 7, 14), QTime(12, 34, 56, 789), Qt::LocalTime);
    const QDateTime back = WriteAndReadBack(local);
    EXPECT_EQ(back.date(), local.date());
    EXPECT_EQ(back.time(), local.time());
}

TEST(XmlDateTime, ZeroDateIsTheStoredFilesEmptyDate)
{
    EXPECT_EQ(ZeroDateTime().date(), QDate(1899, 12, 30));
    EXPECT_EQ(ZeroDateTime().time(), QTime(0, 0));
    EXPECT_EQ(WriteAndReadBack(QDateTime()), ZeroDateTime()); // a null value is written as the zero date
}

TEST(XmlDateTime, ImpossibleDatesRaiseAClearError)
{
    struct Case {
        std::initializer_list<std::pair<const char*, const char*>> parts;
        const char* error;
    };
    // Only the first case's full text is checked, showing every part at 0; the others compare by
    // prefix. The failures include 31 February, 29 February in a non-leap year, month 13, years
    // 10000 and −5, hour 24, 1000 ms and −1 s. A bad integer passes the attribute reader's own
    // message through.
    const Case cases[] = {
        {{}, "Invalid argument to date encode (element \"when\": d=0 m=0 y=0 hh=0 mm=0 ss=0 ms=0)"},
        {{{"d", "31"}, {"m", "2"}, {"y", "2024"}}, "Invalid argument to date encode"},
        {{{"d", "29"}, {"m", "2"}, {"y", "2023"}}, "Invalid argument to date encode"},
        {{{"d", "1"}, {"m", "13"}, {"y", "2023"}}, "Invalid argument to date encode"},
        {{{"d", "1"}, {"m", "1"}, {"y", "10000"}}, "Invalid argument to date encode"},
        {{{"d", "1"}, {"m", "1"}, {"y", "-5"}}, "Invalid argument to date encode"},
        {{{"d", "1"}, {"m", "1"}, {"y", "2023"}, {"hh", "24"}}, "Invalid argument to time encode"},
        {{{"d", "1"}, {"m", "1"}, {"y", "2023"}, {"ms", "1000"}}, "Invalid argument to time encode"},
        {{{"d", "1"}, {"m", "1"}, {"y", "2023"}, {"ss", "-1"}}, "Invalid argument to time encode"},
        {{{"d", "x"}, {"m", "1"}, {"y", "2023"}}, "'x' is not a valid integer value"},
    };
    for (const auto& c : cases) {
        pugi::xml_document document;
        const pugi::xml_node element = DateElement(document, c.parts);
        try {
            ReadXmlDateTime(element);
            ADD_FAILURE() << "no error for " << c.error;
        } catch (const QvException& error) {
            EXPECT_TRUE(error.text().startsWith(QString::fromUtf8(c.error))) << qPrintable(error.text());
        }
    }
}

TEST(XmlDateTime, YearsThatCannotBeReadBackAreNotWritten)
{
    pugi::xml_document document;
    pugi::xml_node parent = document.append_child("log");
    // Year 10000 could not be read back, so writing throws.
    EXPECT_THROW(WriteXmlDateTime("when", parent, WallClockDateTime(QDate(10000, 1, 1), QTime(0, 0))), QvException);
    // The refused write leaves no child element behind.
    EXPECT_FALSE(parent.first_child());
}
