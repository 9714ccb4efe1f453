/*
 * Tests how TQV736LogFile reads a panel log file. The file is a 4096-byte header holding the
 * identity and a section table, followed by a data area that holds a ring of 32-byte records.
 * WriteLogFile builds such files with a correct CRC, and Walk loads one and returns what
 * ReadLogRecords gives. The walk tests fix how reading runs backwards from the head, wraps at the
 * start of the area, stops at an all-0xFF slot or a missing record, and caps at 4000 records.
 * ImportToPanel must replace the panel's log newest first, with entries the panel can decode. It
 * must refuse files whose type, brand or ID do not match and leave the old log in place.
 */
#include "panel_link/files/qv736_log_file.h"

#include "common/codecs/byte_sums.h"
#include "common/codecs/crc32.h"
#include "common/generic_model/log_entry.h"
#include "panel_model/log/qv733_log_entry.h"
#include "panel_model/panel/qv736p.h"
#include "panel_model/panel/qv_zone.h"
#include "test_support/panel_link/drive_files_fixture.h"

#include <QtEndian>
#include <gtest/gtest.h>

namespace {
// Record i of a test area: its number in the first two bytes, the rest a pattern.
QByteArray Record(int i)
{
    // The record number sits big-endian in bytes 0 and 1, so the walk order can be read straight
    // off the records. The fill byte i * 7 makes neighbouring records differ beyond their numbers.
    QByteArray record(32, static_cast<char>(i * 7));
    qToBigEndian(static_cast<quint16>(i), record.data());
    return record;
}

QByteArray Area(int records)
{
    // Consecutive records numbered 0 to records - 1, 32 bytes each, so the area holds records * 32
    // bytes.
    QByteArray area;
    for (int i = 0; i < records; ++i)
        area += Record(i);
    return area;
}

// A log file as the panel writes it: entry 0 with Id and Offset big-endian, the area size and
// the head little-endian, the data area holding the log area at offset 0.
QString WriteLogFile(const ScratchFolder& folder, const QByteArray& data, quint32 areaSize, quint32 head,
                     quint16 productCode = 0x78B0, quint32 id = TQV736LogFile::kLogSectionId,
                     const QByteArray& rawPanelId = "0000")
{
    // Every header byte not set below stays 0xFF.
    QByteArray header(4096, '\xFF');
    qToLittleEndian(productCode, header.data());
    header[3] = 1;
    header.replace(4, 4, rawPanelId);
    qToBigEndian(id, header.data() + 32);
    // The section entry at byte 32 holds the id and then the area's offset in the data area, both
    // big-endian; here the log area always starts at offset 0.
    qToBigEndian(quint32{0}, header.data() + 36);
    // The area size and the head are byte counts, little-endian; for example, a head of 5 * 32
    // points at record 5.
    qToLittleEndian(areaSize, header.data() + 40);
    qToLittleEndian(head, header.data() + 44);
    // The CRC covers everything from byte 32 on, the header tail and the data alike, and is stored
    // big-endian at byte 16. Every case below therefore passes LoadFile.
    qToBigEndian(CalcCrc32(header.sliced(32) + data), header.data() + 16);
    const QString path = folder.Path(QStringLiteral("log.bin"));
    WriteFileBytes(path, header + data);
    return path;
}

// LoadFile must succeed. expectedResult is what ReadLogRecords must return, and the records come
// back in walk order.
QList<QByteArray> Walk(const QString& path, bool expectedResult = true)
{
    TQV736LogFile file;
    EXPECT_TRUE(file.LoadFile(path, {})) << file.ErrorInfo().toStdString();
    QList<QByteArray> records;
    EXPECT_EQ(file.ReadLogRecords(records), expectedResult) << file.ErrorInfo().toStdString();
    return records;
}

QList<QByteArray> Expected(std::initializer_list<int> numbers)
{
    QList<QByteArray> records;
    for (const int i : numbers)
        records.append(Record(i));
    return records;
}
} // namespace

TEST(LogFile, WalkGoesBackFromTheHeadAndStopsAtAnEmptySlot)
{
    const ScratchFolder folder;
    QByteArray area = Area(16);
    // With slot 2 emptied and the head at 5, the walk gives 5, 4, 3 and stops before 2.
    area.replace(2 * 32, 32, QByteArray(32, '\xFF'));
    EXPECT_EQ(Walk(WriteLogFile(folder, area, 16 * 32, 5 * 32)), Expected({5, 4, 3}));
}

TEST(LogFile, HeadAtTheStartWrapsToTheLastRecord)
{
    const ScratchFolder folder;
    QByteArray area = Area(16);
    // With the head at record 0, the walk wraps to 15, then 14, and stops at the emptied slot 13.
    area.replace(13 * 32, 32, QByteArray(32, '\xFF'));
    EXPECT_EQ(Walk(WriteLogFile(folder, area, 16 * 32, 0)), Expected({0, 15, 14}));
}

TEST(LogFile, EmptyHeadRecordGivesNoRecords)
{
    const ScratchFolder folder;
    QByteArray area = Area(16);
    // The head itself points at an empty slot, so no record is read, and ReadLogRecords still
    // returns true.
    area.replace(7 * 32, 32, QByteArray(32, '\xFF'));
    EXPECT_TRUE(Walk(WriteLogFile(folder, area, 16 * 32, 7 * 32)).isEmpty());
}

// A full area of 4096 records gives the newest 4000; a full area of fewer than 4000 records
// gives each of them once.
TEST(LogFile, FullAreaIsReadOnceAndAtMost4000Records)
{
    const ScratchFolder folder;
    // Full area of 4096 records, head 100. The walk gives 100 down to 0 (indices 0 to 100), then
    // 4095 downwards from index 101. The last of 4000, index 3999, is record (100 - 3999 + 8192) %
    // 4096 = 197.
    const QList<QByteArray> big = Walk(WriteLogFile(folder, Area(4096), 4096 * 32, 100 * 32));
    ASSERT_EQ(big.size(), 4000);
    EXPECT_EQ(big.first(), Record(100));
    EXPECT_EQ(big[101], Record(4095));
    EXPECT_EQ(big.last(), Record((100 - 3999 + 4096 * 2) % 4096));

    // 100 records, head 10: the walk gives 10 down to 0, then 99 down to 11. It stops before
    // returning to 10, so each record appears once.
    const QList<QByteArray> small = Walk(WriteLogFile(folder, Area(100), 100 * 32, 10 * 32));
    ASSERT_EQ(small.size(), 100);
    EXPECT_EQ(small.first(), Record(10));
    EXPECT_EQ(small.last(), Record(11));
}

TEST(LogFile, AreaLargerThanTheFileEndsTheWalkAtTheMissingRecord)
{
    const ScratchFolder folder;
    // The header claims 64 records but the file holds only 8. From head 2 the walk gives 2, 1, 0;
    // the wrap to record 63 finds no bytes and ends the walk, which still counts as success.
    EXPECT_EQ(Walk(WriteLogFile(folder, Area(8), 64 * 32, 2 * 32)), Expected({2, 1, 0}));
}

TEST(LogFile, FileWithoutLogAreaIsRefused)
{
    const ScratchFolder folder;
    struct Case {
        quint32 areaSize;
        quint32 head;
        quint32 id;
    };
    // Every case has a valid CRC, so LoadFile accepts it and the refusal comes from
    // ReadLogRecords.
    const Case cases[] = {
        {16 * 32, 16 * 32, TQV736LogFile::kLogSectionId},  // head not inside the area
        {16 * 32, 0, 1},                                   // another section first
        {0, 0, TQV736LogFile::kLogSectionId},
        {16 * 32, 0, 0xFFFFFFFF},                          // no section at all
    };
    for (const Case& c : cases) {
        TQV736LogFile file;
        ASSERT_TRUE(file.LoadFile(WriteLogFile(folder, Area(16), c.areaSize, c.head, 0x78B0, c.id), {}));
        // Pre-filled, so the check below shows that a refusal also clears the output list.
        QList<QByteArray> records{Record(1)};
        EXPECT_FALSE(file.ReadLogRecords(records)) << c.id;
        EXPECT_TRUE(records.isEmpty());
        EXPECT_EQ(file.ErrorInfo(), QStringLiteral("Unable to import log. File does not contain log data"));
    }
}

namespace {
std::unique_ptr<TQV736P> Panel(const DrivePanels& panels, EBrand_Type brand, const QByteArray& code)
{
    // A fresh panel with the given brand and raw ID, whose log holds a single entry with raw data
    // "old". A refused import must leave exactly that entry.
    auto panel = panels.NewPanel();
    panel->SetPanelBrand(brand);
    panel->SetRawPanelId(brand, code);
    panel->ClearPanelLog();
    panel->InsertLogEntry(0, std::make_unique<TLogEntry>(QString(), panel.get(), 1, QByteArray("old")));
    return panel;
}

QList<QByteArray> LogOf(const TTavrinPanel& panel)
{
    QList<QByteArray> records;
    // Raw bytes of each log entry, in the panel's log order.
    for (const auto& entry : panel.PanelLog())
        records.append(entry->RawData());
    return records;
}

// A second-family log record: the given leading bytes, zeros, and the last byte the sum of the others.
QByteArray LogRecord(std::initializer_list<int> bytes)
{
    QByteArray record(32, '\0');
    int i = 0;
    for (const int byte : bytes)
        record[i++] = static_cast<char>(byte);
    // Byte 31 is Checksum8 of bytes 0 to 30; every byte past the given ones stays zero.
    record[31] = static_cast<char>(Checksum8(record.first(31)));
    return record;
}
} // namespace

// Newest first with the newest holding the highest index, as a panel read and the log files keep it.
TEST(LogFile, ImportReplacesThePanelLogNewestFirst)
{
    const ScratchFolder folder;
    const DrivePanels panels;
    const auto panel = Panel(panels, EBrand_Type::pbQUORVANTA, "0000");
    QByteArray area = Area(16);
    // As in the first walk test, slot 2 is emptied, so the records 5, 4 and 3 come in.
    area.replace(2 * 32, 32, QByteArray(32, '\xFF'));
    TQV736LogFile file;
    // The file carries the panel's own product code, so the type check passes, and false keeps the
    // ID check on.
    ASSERT_TRUE(file.LoadFile(WriteLogFile(folder, area, 16 * 32, 5 * 32, panel->ProductCode()), {}));
    ASSERT_TRUE(file.ImportToPanel(panel.get(), false)) << file.ErrorInfo().toStdString();
    EXPECT_EQ(LogOf(*panel), Expected({5, 4, 3}));
    // Of the three entries, the newest (record 5) is first and carries index 3; the oldest (record
    // 3) is last and carries index 1.
    EXPECT_EQ(panel->PanelLog().front()->Idx(), 3);
    EXPECT_EQ(panel->PanelLog().back()->Idx(), 1);
    // Each imported entry points back to the importing panel as its parent.
    EXPECT_EQ(panel->PanelLog().front()->Parent(), panel.get());
}

// The imported records are the panel's own: it decodes them against its zones.
TEST(LogFile, ImportedRecordsDecodeAsThePanelsLog)
{
    const ScratchFolder folder;
    const DrivePanels panels;
    const auto panel = Panel(panels, EBrand_Type::pbQUORVANTA, "0000");
    // The UK locale fixes the date column as day/month/year; the last line of the test sets the C
    // locale back.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    // An alarm of zone 5 on 2023-05-06 at 07:08:09, then an empty slot.
    const QByteArray area = LogRecord({62, 0, 9, 0x08, 2, 8, 100, 9, 8, 7, 6, 5, 23, 0, 5, 0}) + QByteArray(32, '\xFF');
    TQV736LogFile file;
    // The area has two records and the head is at 0. After the record, the walk wraps to the empty
    // slot and stops, so exactly one entry comes in.
    ASSERT_TRUE(file.LoadFile(WriteLogFile(folder, area, 2 * 32, 0, panel->ProductCode()), {}));
    ASSERT_TRUE(file.ImportToPanel(panel.get(), false)) << file.ErrorInfo().toStdString();

    ASSERT_EQ(panel->PanelLog().size(), 1u);
    const TLogEntry& entry = *panel->PanelLog().front();
    const TQv733LogEntry fields(entry);
    ASSERT_TRUE(fields.isReadable());
    EXPECT_EQ(fields.Zona(), 5);
    EXPECT_EQ(fields.TimeTag(), QDateTime(QDate(2023, 5, 6), QTime(7, 8, 9)));
    TLogColumns columns;
    ASSERT_TRUE(panel->DecodeLogEvent(&entry, columns));
    EXPECT_EQ(columns[0], u"ALARM");
    // Column 7 names the zone by its three-digit number, 005, followed by the name of zone index
    // 4, since GetQVZone counts from 0.
    EXPECT_EQ(columns[7], QStringLiteral("[005] ") + panel->GetQVZone(4)->name());
    EXPECT_EQ(columns[8], u"06/05/2023");
    EXPECT_EQ(columns[9], u"07:08:09");
    QLocale::setDefault(QLocale::c());
}

// The file's panel ID is compared without its brand bits: a panel of another brand takes its
// own log. Type and brand are checked even when the ID check is skipped.
TEST(LogFile, IdentityChecksOfTheImport)
{
    const ScratchFolder folder;
    const DrivePanels panels;
    // The test panel's product code; every case but the wrong-type case uses it as the file's
    // type.
    const std::uint16_t ownType = panels.NewPanel()->ProductCode();
    struct Case {
        QByteArray fileRawId;
        EBrand_Type brand;
        QByteArray panelId;
        std::uint16_t fileProductCode;
        bool force;
        const char* refusal;  // null: imported
    };
    // Each case gives the file's raw ID, the panel's brand and ID, the file's product code,
    // whether the ID check is forced off, and the expected refusal. The brand-marked IDs of the
    // second and third cases import into panels of their brand. The same ID as in the second case
    // is refused into another brand even when forced. "XXXX" on either side matches any ID.
    const Case cases[] = {
        {"0000", EBrand_Type::pbQUORVANTA, "0000", ownType, false, nullptr},
        {"000\xB0", EBrand_Type::pbPELLWIN, "0000", ownType, false, nullptr},
        {"00\xB0" "0", EBrand_Type::pbCORVANE, "0000", ownType, false, nullptr},
        {"0000", EBrand_Type::pbQUORVANTA, "0000", 0x1234, true, "Log File is not relevant to the current panel type"},
        {"000\xB0", EBrand_Type::pbQUORVANTA, "0000", ownType, true, "Panel Id Brand Doesn't match"},
        {"1234", EBrand_Type::pbQUORVANTA, "0000", ownType, false, "Panel Id Doesn't match"},
        {"123\xB4", EBrand_Type::pbPELLWIN, "1235", ownType, false, "Panel Id Doesn't match"},
        {"1234", EBrand_Type::pbQUORVANTA, "0000", ownType, true, nullptr},
        {"XXXX", EBrand_Type::pbQUORVANTA, "0000", ownType, false, nullptr},
        {"1234", EBrand_Type::pbQUORVANTA, "XXXX", ownType, false, nullptr},
    };
    for (const Case& c : cases) {
        TQV736LogFile file;
        ASSERT_TRUE(file.LoadFile(
            WriteLogFile(folder, Area(4), 4 * 32, 0, c.fileProductCode, TQV736LogFile::kLogSectionId, c.fileRawId), {}));
        const auto panel = Panel(panels, c.brand, c.panelId);
        EXPECT_EQ(file.ImportToPanel(panel.get(), c.force), c.refusal == nullptr) << c.fileRawId.toHex().constData();
        if (c.refusal != nullptr) {
            EXPECT_EQ(file.ErrorInfo(), QStringLiteral("Unable to import log. ") + QLatin1String(c.refusal));
            // Type, brand and ID are all checked before the log is touched, so a refusal leaves
            // only the single "old" entry.
            EXPECT_EQ(LogOf(*panel), QList<QByteArray>{QByteArray("old")});
        } else {
            // Area(4) with the head at 0 gives record 0, then wraps to 3, 2, 1, and the walk stops
            // before returning to 0.
            EXPECT_EQ(LogOf(*panel), Expected({0, 3, 2, 1}));
        }
    }
    TQV736LogFile file;
    // A null panel is refused even when forced, with its own text.
    EXPECT_FALSE(file.ImportToPanel(nullptr, true));
    EXPECT_EQ(file.ErrorInfo(), QStringLiteral("Unable to import log. Passed panel is nil"));
}
