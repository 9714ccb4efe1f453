/*
 * Checks both decoders against hand-built records. Each case gives a record length, the record's
 * leading bytes and the ten expected columns, decoded with the text fixture and a fake panel.
 * Further tests compare the two families' originator texts in English, check numbers that follow
 * the locale and the error line for damaged records, and test the TQv733LogEntry getters one by
 * one.
 */
#include "common/generic_model/log_entry.h"
#include "common/settings/qv_exception.h"
#include "panel_model/log/qv733_log_decoder.h"
#include "panel_model/log/qv733_log_entry.h"
#include "panel_model/log/qv736_log_decoder.h"
#include "test_support/panel_model/log_texts_fixture.h"

#include <gtest/gtest.h>

namespace {
// Record lengths of the first and second family.
constexpr int kFirst = 16;
constexpr int kSecond = 32;

// The kind is what selects the mode and threshold texts. The single named input plays no part in
// those texts.
SLogDevice Detector(const QString& name)
{
    return {ELogDeviceKind::Detector, name, {QStringLiteral("Smoke")}, {}};
}

// A first-family panel with two loops of 250 slotCounts and 64 zones.
FakeLogPanel FirstFamilyPanel()
{
    FakeLogPanel panel;
    for (int zone = 1; zone <= 64; ++zone)
        panel.zones.push_back(QStringLiteral("Zone %1").arg(zone));
    // Two loops: loop byte 1 (loop number 1) reads index 0, and loop byte 0 (loop number 2) reads
    // index 1.
    panel.slotCounts = {250, 250};
    panel.totalPhisicalLoops = 2;
    // Keys are the loop index and the 0-based slot, so slot 4 shows as "[5] Det 5".
    panel.devices[{0, 4}] = Detector(QStringLiteral("Det 5"));
    // The second input is an empty entry, which the first family shows as a channel without a
    // name.
    panel.devices[{1, 0}] = {ELogDeviceKind::InOutModule, QStringLiteral("Module 1"),
                             {QStringLiteral("In A"), std::nullopt}, {QStringLiteral("Out A")}};
    return panel;
}

// A second-family panel: one loop of 128 slotCounts on 3 physical loops, 32 zones.
FakeLogPanel SecondFamilyPanel()
{
    FakeLogPanel panel;
    for (int zone = 1; zone <= 32; ++zone)
        panel.zones.push_back(QStringLiteral("Zone %1").arg(zone));
    // One logic loop and physical loops 0 to 2, so byte 15 = 3 is unknown.
    panel.slotCounts = {128};
    panel.totalPhisicalLoops = 3;
    panel.devices[{0, 9}] = Detector(QStringLiteral("Det 10"));
    // Its two outputs are reached through channels 5 and 6.
    panel.devices[{0, 20}] = {ELogDeviceKind::OutputDevice, QStringLiteral("Sounder"), {},
                              {QStringLiteral("Out A"), QStringLiteral("Out B")}};
    panel.devices[{0, 30}] = {ELogDeviceKind::InOutModule, QStringLiteral("Module"),
                              {QStringLiteral("In A")}, {}};
    return panel;
}

// bytes holds the record's leading bytes, and length is the full record length passed to
// LogRecord.
struct DecodingCase {
    const char* what;
    int length;
    std::initializer_list<int> bytes;
    TLogColumns expected;
};

// Bytes: originator, loop, address, class and code high bits, code, kind or mode, threshold,
// seconds, minutes, hours, day, month, year - 2000, zone high, zone low, physical loop.
const DecodingCase kFirstFamilyCases[] = {
    {"detector alarm on the first loop", kFirst, {62, 1, 4, 0x08, 1, 6, 200, 9, 8, 7, 6, 5, 23, 0, 5},
     {"c340", "c1001", "p11000", "1", "[5] Det 5", "FUMO DEFAULT", "2.3%/m", "[005] Zone 5", "06/05/2023", "07:08:09"}},
    {"unknown class byte", kFirst, {5, 255, 0, 0x52, 7, 0, 0, 0, 0, 0, 1, 1, 20, 0, 0},
     {"UNKNOWN Class[10]", "UNKNOWN [519]", "UNK [5]", "", "", "", "", "", "01/01/2020", "00:00:00"}},
    {"module on the second loop", kFirst, {18, 0, 0, 0x28, 3, 2, 1, 0, 0, 0, 1, 1, 20, 0, 0},
     {"c344", "c1003", "c5202", "2", "[1] Module 1", "Style C, NO", "Canale 1 -[In A]", "", "01/01/2020", "00:00:00"}},
    {"module channel without a channel", kFirst, {18, 0, 0, 0x28, 3, 0, 2, 0, 0, 0, 1, 1, 20, 0, 0},
     {"c344", "c1003", "c5202", "2", "[1] Module 1", "", "Canale 2", "", "01/01/2020", "00:00:00"}},
    {"output disabled", kFirst, {97, 255, 1, 0x38, 0, 1, 0, 0, 0, 0, 1, 1, 20, 0, 3},
     {"c346", "c129 c181 [3]", "c30292", "", "", "", "", "[003] Zone 3", "01/01/2020", "00:00:00"}},
    {"fault with a panel string", kFirst, {50, 255, 0, 0x20, 130, 0, 0, 0, 0, 0, 1, 1, 20, 0, 0},
     {"c343", "p20130", "p11004", "", "", "", "", "", "01/01/2020", "00:00:00"}},
    {"alarm outside the loops", kFirst, {62, 255, 0, 0x08, 12, 0, 0, 0, 0, 0, 1, 1, 20, 0, 0},
     {"c340", "p1013", "p11000", "", "", "", "", "", "01/01/2020", "00:00:00"}},
    {"clear record", kFirst, {62, 254, 0, 0x29, 0x2C, 0, 0, 0, 0, 0, 1, 1, 20, 0, 0},
     {"c344", "p1301", "p11000", "0", "", "", "", "", "01/01/2020", "00:00:00"}},
    {"communicator enabled", kFirst, {62, 255, 3, 0x40, 0, 8, 0, 0, 0, 0, 1, 1, 20, 0, 0},
     {"c347", "c127 c679", "p11000", "", "", "", "", "", "01/01/2020", "00:00:00"}},
    {"unknown originator kind", kFirst, {62, 255, 2, 0x40, 0, 99, 0, 0, 0, 0, 1, 1, 20, 0, 0},
     {"c347", "UNKNOWN Grp:[99] Type:[2]", "p11000", "", "", "", "", "", "01/01/2020", "00:00:00"}},
    {"zone beyond the panel", kFirst, {62, 255, 0, 0x40, 0, 0, 0, 0, 0, 0, 1, 1, 20, 0, 65},
     {"c347", "c413 [65]", "p11000", "", "", "", "", "", "01/01/2020", "00:00:00"}},
};

// In the heat alarm, byte 3 = 0x08 gives class 2 and code 2 on loop 0, hence console 91002. Byte
// 15 = 1 shows loop "2", and address 9 shows "[10] Det 10". The unknown-class case also has month
// 13, so its date falls back to 1900.
const DecodingCase kSecondFamilyCases[] = {
    {"heat alarm of a detector", kSecond, {62, 0, 9, 0x08, 2, 8, 100, 9, 8, 7, 6, 5, 23, 0, 5, 1},
     {"~ALARM", "C91002", "c90062", "2", "[10] Det 10", "~Smoke ~Enhanced", "36.2°C", "[005] Zone 5", "06/05/2023",
      "07:08:09"}},
    {"physical loop beyond the panel", kSecond, {62, 0, 9, 0x08, 2, 8, 100, 0, 0, 0, 1, 1, 20, 0, 0, 3},
     {"~ALARM", "C91002", "c90062", "?[3]", "[10]", "", "", "", "01/01/2020", "00:00:00"}},
    {"the loop itself", kSecond, {62, 0, 254, 0x20, 5, 0, 0, 0, 0, 0, 1, 1, 20, 0, 0, 0},
     {"~FAULT", "P1006", "c90062", "1", "", "", "", "", "01/01/2020", "00:00:00"}},
    {"zone put into the generic text", kSecond, {62, 255, 0, 0x29, 0x54, 0, 0, 0, 0, 0, 1, 1, 20, 0, 7, 0},
     {"~GENERIC", "ZONE 007", "c90062", "", "", "", "", "[007] Zone 7", "01/01/2020", "00:00:00"}},
    {"mode put into the generic text", kSecond, {62, 255, 0, 0x29, 0x39, 12, 0, 0, 0, 0, 1, 1, 20, 0, 0, 0},
     {"~GENERIC", "S012 REST", "c90062", "", "", "", "", "", "01/01/2020", "00:00:00"}},
    {"repeater disabled", kSecond, {17, 255, 0, 0x38, 0, 4, 0, 0, 0, 0, 1, 1, 20, 0, 2, 0},
     {"~DISABLING", "~NETWORK ~REPEATER [2]", "c90017", "", "", "", "", "", "01/01/2020", "00:00:00"}},
    {"user of unknown kind", kSecond, {100, 255, 5, 0x40, 0, 15, 0, 0, 0, 0, 1, 1, 20, 0, 0, 0},
     {"~ENABLING", "~UNK. ADDR.[5]", "c90100", "", "", "", "", "", "01/01/2020", "00:00:00"}},
    {"output channel of an output device", kSecond, {62, 0, 20, 0x20, 9, 0, 6, 0, 0, 0, 1, 1, 20, 0, 0, 0},
     {"~FAULT", "P1010", "c90062", "1", "[21] Sounder", "", "~Out 2 -[Out B]", "", "01/01/2020", "00:00:00"}},
    {"channel the device cannot have", kSecond, {62, 0, 20, 0x20, 9, 0, 9, 0, 0, 0, 1, 1, 20, 0, 0, 0},
     {"~FAULT", "P1010", "c90062", "1", "[21] Sounder", "",
      "~Channel 9 -!!! UNEXISTING CHANNEL ON DEVICE !!!", "", "01/01/2020", "00:00:00"}},
    {"module input and wiring", kSecond, {62, 0, 30, 0x10, 4, 3, 1, 0, 0, 0, 1, 1, 20, 0, 0, 0},
     {"~DELAY TO ALARM", "C91004", "c90062", "1", "[31] Module", "~C, NC", "~In 1 -[In A]", "", "01/01/2020",
      "00:00:00"}},
    {"fault with a panel string", kSecond, {96, 255, 0, 0x01, 0x2C, 0, 0, 0, 0, 0, 1, 1, 20, 0, 0, 0},
     {"~RESTORE", "P20301", "~Unk. [96]", "", "", "", "", "", "01/01/2020", "00:00:00"}},
    {"unknown class byte and month 13", kSecond, {62, 255, 0, 0x52, 7, 0, 0, 0, 0, 0, 1, 13, 20, 0, 0, 0},
     {"UNKNOWN Class[10]", "~UNK. [519]", "c90062", "", "", "", "", "", "01/01/1900", "00:00:00"}},
};

// Only the record bytes vary between cases.
TLogEntry Entry(const DecodingCase& c)
{
    return TLogEntry(QString(), nullptr, 0, LogRecord(c.length, c.bytes));
}

// Compares column by column, so a failure names both the case and the column.
void ExpectColumns(const TLogColumns& actual, const DecodingCase& c)
{
    for (std::size_t i = 0; i < actual.size(); ++i)
        EXPECT_EQ(actual[i].toStdString(), c.expected[i].toStdString()) << c.what << ", column " << i;
}
} // namespace

// In the first case, byte 3 = 0x08 is class 2 (Console(340)) with code 1 on loop byte 1, which is
// loop number (2 × 1 + 2) mod 3 = 1. The clear record's loop byte 254 gives loop "0", and its code
// 0x12C = 300 under class 6 reads Panel(1301).
TEST(LogDecoding, FirstFamilyRecordsToColumns)
{
    const LogTextsFixture fixture;
    const FakeLogPanel panel = FirstFamilyPanel();
    for (const DecodingCase& c : kFirstFamilyCases) {
        const TLogEntry entry = Entry(c);
        TLogColumns columns;
        // A fresh TLogColumns each time, so no case sees another case's texts.
        EXPECT_TRUE(DecodeQv733LogEvent(&entry, panel, fixture.Texts(), columns)) << c.what;
        ExpectColumns(columns, c);
    }
}

TEST(LogDecoding, SecondFamilyRecordsToColumns)
{
    const LogTextsFixture fixture;
    const FakeLogPanel panel = SecondFamilyPanel();
    for (const DecodingCase& c : kSecondFamilyCases) {
        const TLogEntry entry = Entry(c);
        TLogColumns columns;
        EXPECT_TRUE(DecodeQv736LogEvent(&entry, panel, fixture.Texts(), columns)) << c.what;
        ExpectColumns(columns, c);
    }
}

// The first family names an originator by console code, the second by its English word: with
// the English file both must read the same, and none of the codes may fall on another area's text.
TEST(LogDecoding, FirstFamilyOriginatorsReadInEnglishAsTheSecondFamilysWords)
{
    // Reads the English language file under QV_RUNTIME_DIR, so this test needs that variable set.
    const TlanguageMngr english(qEnvironmentVariable("QV_RUNTIME_DIR") + QStringLiteral("/language"),
                                QStringLiteral("ENGLISH"), QStringLiteral("ENGLISH"), QStringLiteral("ln1"));
    // Off-loop class 8 events reach only console texts, so the panel strings play no part here.
    const Tlanguage noPanelStrings(QStringLiteral("ENGLISH"));
    const TLogTexts texts(english, noPanelStrings, QLocale(QLocale::English, QLocale::UnitedKingdom));
    const FakeLogPanel first = FirstFamilyPanel();
    const FakeLogPanel second = SecondFamilyPanel();
    // Originator kind byte and the addresses both families name alike.
    const std::pair<int, QList<int>> kOriginators[] = {
        {0, {0}}, {1, {0, 1, 2}}, {4, {0, 1}}, {6, {0}}, {7, {0}}, {8, {0, 1, 2, 3, 4, 5, 6, 7, 8}},
        {11, {0}}, {12, {0}}, {13, {0}}, {14, {0}}};
    // Network addresses stop at 1 because at 2 the second family drops the zone. Kinds 15 and 17
    // are left out because the first family shows them as an unknown group.
    for (const auto& [kind, addresses] : kOriginators) {
        for (const int address : addresses) {
            const TLogEntry firstEntry(QString(), nullptr, 0,
                                       LogRecord(kFirst, {62, 255, address, 0x38, 0, kind, 0, 0, 0, 0, 1, 1, 20, 0, 2}));
            const TLogEntry secondEntry(QString(), nullptr, 0,
                                        LogRecord(kSecond, {62, 255, address, 0x38, 0, kind, 0, 0, 0, 0, 1, 1, 20, 0, 2, 0}));
            TLogColumns firstColumns;
            TLogColumns secondColumns;
            ASSERT_TRUE(DecodeQv733LogEvent(&firstEntry, first, texts, firstColumns));
            ASSERT_TRUE(DecodeQv736LogEvent(&secondEntry, second, texts, secondColumns));
            // The first family's text is compared upper-cased because the second family
            // upper-cases its event column.
            EXPECT_EQ(firstColumns[1].toUpper().toStdString(), secondColumns[1].toStdString())
                << "originator kind " << kind << ", address " << address;
            // Console(346) for the first family must read as the second family's upper-cased
            // "Disabling".
            EXPECT_EQ(firstColumns[0].toUpper().toStdString(), secondColumns[0].toStdString());
        }
    }
}

TEST(LogDecoding, NumbersFollowTheLocale)
{
    // German formats use a decimal comma and a dotted short date.
    const LogTextsFixture fixture(QLocale(QLocale::German, QLocale::Germany));
    const FakeLogPanel panel = SecondFamilyPanel();
    // Code 4 of class 2 with threshold 128 reads "50%", and the date uses the German short form.
    const TLogEntry entry(QString(), nullptr, 0, LogRecord(kSecond, {62, 0, 9, 0x08, 4, 6, 128, 0, 0, 0, 6, 5, 23}));
    TLogColumns columns;
    ASSERT_TRUE(DecodeQv736LogEvent(&entry, panel, fixture.Texts(), columns));
    EXPECT_EQ(columns[6].toStdString(), "50%");
    EXPECT_EQ(columns[8].toStdString(), "06.05.23");

    // Code 1 with threshold 33 shows the decimal comma. The columns are reused, and the decoder
    // clears them first.
    const TLogEntry co(QString(), nullptr, 0, LogRecord(kSecond, {62, 0, 9, 0x08, 1, 6, 33, 0, 0, 0, 6, 5, 23}));
    ASSERT_TRUE(DecodeQv736LogEvent(&co, panel, fixture.Texts(), columns));
    EXPECT_EQ(columns[6].toStdString(), "0,4%/m");
}

TEST(LogDecoding, DamagedRecordsGiveAnErrorLineAndNoException)
{
    const LogTextsFixture fixture;
    const FakeLogPanel panel = SecondFamilyPanel();
    // Raises the last byte, the one that closes the sum, so the sum no longer closes.
    QByteArray badSum = LogRecord(kSecond, {62, 0, 9, 0x08, 2});
    badSum[31] = static_cast<char>(badSum[31] + 1);
    // Four bytes, well short of the 16 that every getter needs.
    const QByteArray tooShort = LogRecord(4, {1, 2, 3});
    // Each damaged form goes through both decoders and must give false and the error line, with no
    // exception.
    for (const QByteArray& bytes : {badSum, tooShort, QByteArray()}) {
        const TLogEntry entry(QString(), nullptr, 0, bytes);
        for (const auto decode : {&DecodeQv733LogEvent, &DecodeQv736LogEvent}) {
            TLogColumns columns;
            columns.fill(QStringLiteral("old"));
            EXPECT_FALSE(decode(&entry, panel, fixture.Texts(), columns));
            EXPECT_EQ(columns[0].toStdString(), "Entry not valid");
            // Column 1 holds the record's bytes as upper-case hex, separated by spaces.
            EXPECT_EQ(columns[1].toStdString(), bytes.toHex(' ').toUpper().toStdString());
            EXPECT_TRUE(columns[2].isEmpty());
        }
    }
    TLogColumns untouched;
    untouched.fill(QStringLiteral("old"));
    // A null entry leaves the columns untouched.
    EXPECT_FALSE(DecodeQv736LogEvent(nullptr, panel, fixture.Texts(), untouched));
    EXPECT_EQ(untouched[0].toStdString(), "old");
}

TEST(LogEntryFields, GettersOfAHandMadeRecord)
{
    // 0x2D = 45 gives class 45 / 8 + 1 = 6 with raw class 5, and code 5 × 256 + 0x2C = 0x52C. Kind
    // 17 is a fire relay, and the date is 29 February 2024, a leap day.
    const TLogEntry entry(QString(), nullptr, 0, LogRecord(kFirst, {0x3E, 254, 7, 0x2D, 0x2C, 17, 9, 59, 30, 23, 29, 2, 24, 0x01, 0x05}));
    const TQv733LogEntry record(entry);
    EXPECT_EQ(record.Centrale(), 0x3E);
    EXPECT_EQ(record.Loop(), 254);
    EXPECT_EQ(record.Address(), 7);
    EXPECT_EQ(record.Classe(), E_LogEvtClass_Type::evcGENERICO);
    EXPECT_EQ(record.ClasseRaw(), 5);
    EXPECT_EQ(record.CodiceEvento(), 0x52C);
    EXPECT_EQ(record.OriginatorType(), E_LogEvtSource_Type::evsRELAY_FIRE);
    EXPECT_EQ(record.Soglia(), 9);
    EXPECT_EQ(record.TimeTag(), QDateTime(QDate(2024, 2, 29), QTime(23, 30, 59), Qt::UTC));
    EXPECT_EQ(record.Zona(), 0x0105);
}

TEST(LogEntryFields, ImpossibleTimeIsTheYear1900)
{
    // Day 31 of month 13 makes the date invalid.
    const TLogEntry entry(QString(), nullptr, 0, LogRecord(kFirst, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 31, 13, 20}));
    EXPECT_EQ(TQv733LogEntry(entry).TimeTag(), QDateTime(QDate(1900, 1, 1), QTime(0, 0), Qt::UTC));
}

TEST(LogEntryFields, ClassOfByte82IsNoneWithRawClass10)
{
    // 0x52 = 82 is above 79, so the class is evcNONE, the raw class is 82 >> 3 = 10 and the code's
    // high bits are 82 & 7 = 2.
    const TLogEntry entry(QString(), nullptr, 0, LogRecord(kFirst, {0, 0, 0, 0x52}));
    const TQv733LogEntry record(entry);
    EXPECT_EQ(record.Classe(), E_LogEvtClass_Type::evcNONE);
    EXPECT_EQ(record.ClasseRaw(), 10);
    EXPECT_EQ(record.CodiceEvento() >> 8, 2);
}

TEST(LogEntryFields, GettersRefuseDamagedAndShortRecords)
{
    // Zeroing the last byte breaks the sum for these bytes. The second record is one byte short of
    // 16.
    QByteArray badSum = LogRecord(kFirst, {1, 2, 3});
    badSum[15] = 0;
    for (const QByteArray& bytes : {badSum, LogRecord(15, {1, 2, 3}), QByteArray()}) {
        const TLogEntry entry(QString(), nullptr, 0, bytes);
        const TQv733LogEntry record(entry);
        EXPECT_FALSE(record.isReadable());
        // Both getters throw, because each checks the whole record before reading.
        EXPECT_THROW(record.GetPhisicalLoop(), QvException);
        EXPECT_THROW(record.TimeTag(), QvException);
    }
}

TEST(LogEntryFields, ClearRecordIsGenericCode300OutsideTheLoops)
{
    // Byte 3 = 0x29 with byte 4 = 0x2C is class 6, code 300.
    const auto isClear = [](std::initializer_list<int> bytes) {
        return IsClearRecord(TLogEntry(QString(), nullptr, 0, LogRecord(kFirst, bytes)));
    };
    EXPECT_TRUE(isClear({0, 254, 0, 0x29, 0x2C}));
    EXPECT_TRUE(isClear({0, 255, 0, 0x29, 0x2C}));
    // Loop byte 253 is a device loop.
    EXPECT_FALSE(isClear({0, 253, 0, 0x29, 0x2C}));
    // 0x2D raises the code's high bits to 5, giving 0x52C.
    EXPECT_FALSE(isClear({0, 255, 0, 0x2D, 0x2C}));
    // 0x21 keeps code 300 but makes the class 5.
    EXPECT_FALSE(isClear({0, 255, 0, 0x21, 0x2C}));
    // A two-byte record gives false instead of throwing.
    EXPECT_FALSE(IsClearRecord(TLogEntry(QString(), nullptr, 0, QByteArray("\x29\x2C", 2))));
}
