// The wire database file, the legacy wire import and the best-wire lookup.
#include "app/shell/wire_db_file.h"
#include "common/settings/qv_exception.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <bit>
#include <gtest/gtest.h>

namespace {
// Builds wires with a name and a resistance. The section keeps TWire's own default.
TWireList Wires(std::initializer_list<std::pair<const char*, double>> wires)
{
    TWireList list;
    for (const auto& [name, resistance] : wires) {
        auto wire = std::make_unique<TWire>(QString::fromLatin1(name));
        wire->SetResistance_Ohm_per_Km(resistance);
        list.push_back(std::move(wire));
    }
    return list;
}

void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// An empty array when the file cannot be opened.
QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// One legacy record: length byte, 55 description bytes, resistance and section.
QByteArray LegacyRecord(int length, const QByteArray& description, double resistance, double section)
{
    // Zero-filled: byte 0 holds the length and bytes 1 to 55 the description. Two little-endian
    // doubles follow at offsets 56 and 64, ending at 72 bytes.
    QByteArray record(TWire::kLegacyRecordSize, '\0');
    record[0] = static_cast<char>(length);
    record.replace(1, description.size(), description);
    // bit_cast gives the double's bits as an integer, so qToLittleEndian can store them in the
    // file's byte order.
    qToLittleEndian(std::bit_cast<quint64>(resistance), record.data() + 56);
    qToLittleEndian(std::bit_cast<quint64>(section), record.data() + 64);
    return record;
}
} // namespace

TEST(WireDb, FileRoundTripKeepsOrderNamesAndValues)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(kWireDbFileName);
    // The second wire has an empty name, which is read back as "dummy".
    TWireList wires = Wires({{"2x1.5 shielded", 24.5}, {"", 12.1}});
    wires[0]->SetSection_mm(1.5);
    WriteWireDbFile(path, wires, QStringLiteral("1.0.0.1"), 380);

    const QByteArray text = ReadFile(path);
    EXPECT_TRUE(text.contains("<QONW SwVersion=\"1.0.0.1\" SwLocalization=\"380\">"));
    EXPECT_TRUE(text.contains("<wire name=\"2x1.5 shielded\" dt=\"TWire\" res=\"24.5\" sec=\"1.5\" />"));
    const TWireList read = ReadWireDbFile(path);
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[0]->name(), QStringLiteral("2x1.5 shielded"));
    EXPECT_DOUBLE_EQ(read[0]->Section_mm(), 1.5);
    EXPECT_EQ(read[1]->name(), QStringLiteral("dummy"));  // written without a name
    EXPECT_DOUBLE_EQ(read[1]->Resistance_Ohm_per_Km(), 12.1);
}

TEST(WireDb, EmptyListLeavesThePreviousFileAndMissingFileReadsEmpty)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(kWireDbFileName);
    EXPECT_TRUE(ReadWireDbFile(path).empty());
    // An empty list writes nothing: no file is created, and at 520 an existing file is left as it
    // was.
    WriteWireDbFile(path, {}, QStringLiteral("1.0"), 380);
    EXPECT_FALSE(QFile::exists(path));
    WriteFile(path, "<QONW><wire name=\"kept\"/></QONW>");
    WriteWireDbFile(path, {}, QStringLiteral("1.0"), 380);
    EXPECT_EQ(ReadFile(path), QByteArray("<QONW><wire name=\"kept\"/></QONW>"));
}

TEST(WireDb, DamagedFileRaises)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(kWireDbFileName);
    // One file is truncated XML and the other has a resistance that is not a number; both raise.
    for (const QByteArray& damaged : {QByteArray("<QONW><wire name="), QByteArray("<QONW><wire res=\"abc\"/></QONW>")}) {
        WriteFile(path, damaged);
        EXPECT_THROW(ReadWireDbFile(path), QvException) << damaged.constData();
    }
}

TEST(WireDb, UnwritableFolderRaisesAndLeavesNoFile)
{
    QTemporaryDir folder;
    // A plain file where a folder is expected, so no file can be created below it.
    const QString blocker = folder.filePath(QStringLiteral("file"));
    WriteFile(blocker, "x");
    EXPECT_THROW(WriteWireDbFile(blocker + QStringLiteral("/dbw.qonw"), Wires({{"a", 1}}), QStringLiteral("1"), 380),
                 QvException);
}

TEST(WireDb, LegacyImportAppendsRecordsAfterTheExistingWires)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("wires.dat"));
    // Length 5 takes "J-Y(S" from the description. Length 0 gives an empty name. Length 200 is
    // clipped to the 55 bytes of the record. The three bytes of the last record read as Latin-1
    // "été".
    WriteFile(path, LegacyRecord(5, "J-Y(St)Y extra", 73.2, 0.8) + LegacyRecord(0, "ignored", 1, 2)
                        + LegacyRecord(200, QByteArray(55, 'x'), 3, 4) + LegacyRecord(3, "\xe9t\xe9", 5, 6));
    TWireList wires = Wires({{"existing", 10}});
    ImportLegacyWireFile(path, wires);
    ASSERT_EQ(wires.size(), 5u);
    EXPECT_EQ(wires[0]->name(), QStringLiteral("existing"));
    EXPECT_EQ(wires[1]->name(), QStringLiteral("J-Y(S"));
    EXPECT_DOUBLE_EQ(wires[1]->Resistance_Ohm_per_Km(), 73.2);
    EXPECT_DOUBLE_EQ(wires[1]->Section_mm(), 0.8);
    EXPECT_EQ(wires[2]->name(), QString());
    EXPECT_EQ(wires[3]->name(), QString(55, u'x'));  // a length above 55 stops at the record's end
    EXPECT_EQ(wires[4]->name(), QStringLiteral("\u00e9t\u00e9"));

    // A missing file appends nothing and raises nothing.
    ImportLegacyWireFile(folder.filePath(QStringLiteral("missing.dat")), wires);
    EXPECT_EQ(wires.size(), 5u);
}

TEST(WireDb, BestWireIsTheLargestResistanceNotAboveTheValue)
{
    // b and d tie at 19.5 and are checked for which comes first. For 20, b wins (0.5 below,
    // against 1.9 for a). 19.5 gives b, the first of the exact matches. 10 has nothing at or below
    // it. 1000 gives c. For 1e12, every difference exceeds the 1e9 starting bound, so none is
    // found.
    const TWireList wires = Wires({{"a", 18.1}, {"b", 19.5}, {"c", 25.0}, {"d", 19.5}});
    struct Case {
        double resistance;
        const char* expected;
    };
    for (const Case c : {Case{20, "b"}, Case{19.5, "b"}, Case{10, nullptr}, Case{1000, "c"}, Case{1e12, nullptr}}) {
        const TWire* best = BestWireForResistance(wires, c.resistance);
        if (c.expected == nullptr)
            EXPECT_EQ(best, nullptr) << c.resistance;
        else
            EXPECT_EQ(best != nullptr ? best->name() : QString(), QLatin1String(c.expected)) << c.resistance;
    }
}
