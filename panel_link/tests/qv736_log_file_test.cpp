#include "panel_link/qv736_log_file.h"

#include "common/crc32.h"
#include "panel_link/tests/drive_files_fixture.h"

#include <QtEndian>
#include <gtest/gtest.h>

namespace {
// Record i of a test area: its number in the first two bytes, the rest a pattern.
QByteArray Record(int i)
{
    QByteArray record(32, static_cast<char>(i * 7));
    qToBigEndian(static_cast<quint16>(i), record.data());
    return record;
}

QByteArray Area(int records)
{
    QByteArray area;
    for (int i = 0; i < records; ++i)
        area += Record(i);
    return area;
}

// A log file as the panel writes it: entry 0 with Id and Offset big-endian, the area size and
// the head little-endian, the data area holding the log area at offset 0.
QString WriteLogFile(const ScratchFolder& folder, const QByteArray& data, quint32 areaSize, quint32 head,
                     quint32 id = TQV736LogFile::kLogSectionId)
{
    QByteArray header(4096, '\xFF');
    header.replace(0, 8, QByteArray::fromHex("b078ff0130303030"));
    qToBigEndian(id, header.data() + 32);
    qToBigEndian(quint32{0}, header.data() + 36);
    qToLittleEndian(areaSize, header.data() + 40);
    qToLittleEndian(head, header.data() + 44);
    qToBigEndian(CalcCrc32(header.sliced(32) + data), header.data() + 16);
    const QString path = folder.Path(QStringLiteral("log.bin"));
    WriteFileBytes(path, header + data);
    return path;
}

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
    area.replace(2 * 32, 32, QByteArray(32, '\xFF'));
    EXPECT_EQ(Walk(WriteLogFile(folder, area, 16 * 32, 5 * 32)), Expected({5, 4, 3}));
}

TEST(LogFile, HeadAtTheStartWrapsToTheLastRecord)
{
    const ScratchFolder folder;
    QByteArray area = Area(16);
    area.replace(13 * 32, 32, QByteArray(32, '\xFF'));
    EXPECT_EQ(Walk(WriteLogFile(folder, area, 16 * 32, 0)), Expected({0, 15, 14}));
}

TEST(LogFile, EmptyHeadRecordGivesNoRecords)
{
    const ScratchFolder folder;
    QByteArray area = Area(16);
    area.replace(7 * 32, 32, QByteArray(32, '\xFF'));
    EXPECT_TRUE(Walk(WriteLogFile(folder, area, 16 * 32, 7 * 32)).isEmpty());
}

// A full area of 4096 records gives the newest 4000; a full area of fewer than 4000 records
// gives each of them once.
TEST(LogFile, FullAreaIsReadOnceAndAtMost4000Records)
{
    const ScratchFolder folder;
    const QList<QByteArray> big = Walk(WriteLogFile(folder, Area(4096), 4096 * 32, 100 * 32));
    ASSERT_EQ(big.size(), 4000);
    EXPECT_EQ(big.first(), Record(100));
    EXPECT_EQ(big[101], Record(4095));
    EXPECT_EQ(big.last(), Record((100 - 3999 + 4096 * 2) % 4096));

    const QList<QByteArray> small = Walk(WriteLogFile(folder, Area(100), 100 * 32, 10 * 32));
    ASSERT_EQ(small.size(), 100);
    EXPECT_EQ(small.first(), Record(10));
    EXPECT_EQ(small.last(), Record(11));
}

TEST(LogFile, AreaLargerThanTheFileEndsTheWalkAtTheMissingRecord)
{
    const ScratchFolder folder;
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
    const Case cases[] = {
        {16 * 32, 16 * 32, TQV736LogFile::kLogSectionId},  // head not inside the area
        {16 * 32, 0, 1},                                   // another section first
        {0, 0, TQV736LogFile::kLogSectionId},
        {16 * 32, 0, 0xFFFFFFFF},                          // no section at all
    };
    for (const Case& c : cases) {
        TQV736LogFile file;
        ASSERT_TRUE(file.LoadFile(WriteLogFile(folder, Area(16), c.areaSize, c.head, c.id), {}));
        QList<QByteArray> records{Record(1)};
        EXPECT_FALSE(file.ReadLogRecords(records)) << c.id;
        EXPECT_TRUE(records.isEmpty());
        EXPECT_EQ(file.ErrorInfo(), QStringLiteral("Unable to import log. File does not contain log data"));
    }
}
