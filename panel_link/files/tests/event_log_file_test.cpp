// The event-log files read back by Python (the XML's attributes and base64 entries, the zlib
// stream, the raw records), files made by Python imported, the check of a file against the
// panel, and imports that fail leaving the panel's log as it was.
#include "panel_link/files/event_log_file.h"

#include "common/codecs/byte_sums.h"
#include "common/settings/application_configuration.h"
#include "common/settings/qv_exception.h"
#include "common/settings/version_number.h"
#include "panel_model/catalogue/cfg_db.h"
#include "panel_model/panel/qv_mcu_firmware.h"
#include "panel_model/panel/qv_panel.h"
#include "test_support/panel_link/drive_files_fixture.h"
#include "test_support/panel_link/model_pages_fixture.h"

#include <QProcess>
#include <gtest/gtest.h>
#include <zlib.h>

using namespace Qt::StringLiterals;

namespace {
using model_pages::FirstFamily;
using model_pages::SecondFamily;

// A record of `size` bytes (sum byte included) whose bytes follow from the seed.
QByteArray Record(int size, int seed)
{
    // Every byte but the last is seed*31 + i*7 cut to eight bits, so seed 1 gives 31, 38, 45 and
    // so on. The last byte is the Checksum8 of the rest, so each record passes its sum check.
    QByteArray record(size - 1, Qt::Uninitialized);
    for (int i = 0; i < record.size(); ++i)
        record[i] = static_cast<char>(seed * 31 + i * 7);
    return record + static_cast<char>(Checksum8(record));
}

// The log of `count` entries as the panel read gives it: newest first, indices count down to 1.
void FillLog(TQVPanel& panel, int count)
{
    panel.ClearPanelLog();
    // The legacy record leaves out the sum byte, so one is added back: 31 + 1 = 32 bytes on a
    // second-family panel, 15 + 1 = 16 on a first-family one. With count 3, positions 0, 1 and 2
    // get indices 3, 2 and 1.
    const int size = LegacyRecordSize(panel) + 1;
    for (int k = 0; k < count; ++k)
        panel.InsertLogEntry(k, std::make_unique<TLogEntry>(QString(), &panel, count - k, Record(size, k)));
}

QList<QByteArray> LogBytes(const TQVPanel& panel)
{
    QList<QByteArray> bytes;
    for (const auto& entry : panel.PanelLog())
        bytes << entry->RawData();
    return bytes;
}

QList<int> LogIndices(const TQVPanel& panel)
{
    QList<int> indices;
    for (const auto& entry : panel.PanelLog())
        indices << entry->Idx();
    return indices;
}

// Runs a Python script with the arguments; its standard output, trimmed.
QString Python(const QString& script, const QStringList& arguments)
{
    QProcess python;
    // With -c the script runs from the given text, and the arguments that follow become
    // sys.argv[1] onwards.
    python.start(u"python3"_s, QStringList{u"-c"_s, script} + arguments);
    // Waits at most 60 seconds; a failing exit code reports the script's error output with the
    // failure.
    EXPECT_TRUE(python.waitForFinished(60000));
    EXPECT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    return QString::fromUtf8(python.readAllStandardOutput()).trimmed();
}

class EventLogFile : public ::testing::Test
{
protected:
    // These two settings reappear in the XML as SwVersion and SwLocalization.
    void SetUp() override { panels.Config().Ver = u"1.2.3.4"_s; panels.Config().Iso3166CountryCode = 380; }

    void SetMainVersion(TQVPanel& target, const char* version)
    {
        target.GetQVFirmware(EMcuId_Type::mfMAIN_CTRL)->SetVersion(TVersionNumber(QString::fromLatin1(version)));
    }

    model_pages::ModelPanels panels;
    ScratchFolder folder;
    std::unique_ptr<TQVPanel> panel = model_pages::NewPanel(SecondFamily());
};

TEST_F(EventLogFile, XmlHoldsTheIdentityAndEveryEntryAsPythonReadsIt)
{
    FillLog(*panel, 3);
    SetMainVersion(*panel, "1.12.0.0");
    const QString path = folder.Path(u"log.xml"_s);
    ExportLogFile(path, *panel);
    // For each entry the script prints tag, dt, idx, the decoded bytes as hex, whether the last
    // byte is the sum of the others, and whether the text held '=' padding. It adds the padding
    // back before decoding.
    const QString script = uR"(import sys, base64, xml.etree.ElementTree as ET
root = ET.parse(sys.argv[1]).getroot()
print(root.tag, ' '.join('%s=%s' % item for item in root.attrib.items()))
for entry in root:
    text = entry.text.strip()
    data = base64.b64decode(text + '=' * (-len(text) % 4))
    print(entry.tag, entry.get('dt'), entry.get('idx'), data.hex(), sum(data[:-1]) & 0xFF == data[-1], '=' in text)
)"_s;
    // The attributes must come in exactly this order, with the panel's ID and variant taken from
    // the panel itself.
    QStringList expected = {u"QONL SwVersion=1.2.3.4 SwLocalization=380 InstallationId=INSTALL PanelId=%1 PanelNetType=0 "
                            "PanelBrand=0 PanelType=3 PanelVariant=%2 PanelFwVer=1.12.0.0"_s.arg(QString::fromLatin1(panel->PanelId()))
                                .arg(static_cast<int>(panel->PanelVariant()))};
    for (int k = 0; k < 3; ++k)
        expected << u"Entry TLogEntry %1 %2 True False"_s.arg(3 - k).arg(QString::fromLatin1(Record(32, k).toHex()));
    EXPECT_EQ(Python(script, {path}).split(u'\n'), expected);
}

TEST_F(EventLogFile, CompressedFileInflatesWithZlibToThePlainFile)
{
    FillLog(*panel, 40);
    const QString plain = folder.Path(u"log.xml"_s);
    const QString compressed = folder.Path(u"log.XMC"_s);
    ExportLogFile(plain, *panel);
    ExportLogFile(compressed, *panel);
    // The .XMC file must be a zlib stream whose inflated bytes equal the .xml file byte for byte;
    // the upper-case extension is accepted.
    EXPECT_EQ(Python(u"import sys, zlib; print(zlib.decompress(open(sys.argv[1], 'rb').read()) == open(sys.argv[2], 'rb').read())"_s,
                     {compressed, plain}),
              u"True"_s);
}

TEST_F(EventLogFile, LegacyFileHoldsOneRecordPerEntryWithoutItsSum)
{
    const struct {
        const model_pages::SPanelKind& kind;
        int recordSize;
    } cases[] = {{SecondFamily(), 31}, {FirstFamily(), 15}};
    for (const auto& test : cases) {
        auto own = model_pages::NewPanel(test.kind);
        FillLog(*own, 5);
        const QString path = folder.Path(u"log.qvl"_s);
        ExportLogFile(path, *own);
        // Five records of 31 bytes make 155 bytes, and each stored record is the entry's bytes
        // less the last one.
        QStringList expected = {QString::number(5 * test.recordSize)};
        for (int k = 0; k < 5; ++k)
            expected << QString::fromLatin1(Record(test.recordSize + 1, k).left(test.recordSize).toHex());
        const QString script = u"import sys\ndata = open(sys.argv[1], 'rb').read(); size = int(sys.argv[2])\n"
                               "print(len(data))\nfor at in range(0, len(data), size): print(data[at:at + size].hex())"_s;
        EXPECT_EQ(Python(script, {path, QString::number(test.recordSize)}).split(u'\n'), expected) << test.kind.name;
    }
}

TEST_F(EventLogFile, LegacyExportRefusesAnEntryOfAnotherLength)
{
    FillLog(*panel, 3);
    // An empty entry among 32-byte ones must make the export throw and leave no file behind.
    panel->InsertLogEntry(1, std::make_unique<TLogEntry>(QString(), panel.get(), 9, QByteArray()));
    const QString path = folder.Path(u"log.qvl"_s);
    EXPECT_THROW(ExportLogFile(path, *panel), QvException);
    EXPECT_FALSE(QFile::exists(path));
}

TEST_F(EventLogFile, AnyOtherExtensionIsRefused)
{
    FillLog(*panel, 1);
    try {
        ExportLogFile(folder.Path(u"log.txt"_s), *panel);
        FAIL();
    } catch (const QvException& error) {
        EXPECT_EQ(error.text(), u"Unknown file extension."_s);
    }
}

TEST_F(EventLogFile, EveryFormatComesBackWithTheSameEntriesInTheSameOrder)
{
    FillLog(*panel, 20);
    const QList<QByteArray> bytes = LogBytes(*panel);
    const QList<int> indices = LogIndices(*panel);
    // The extensions come in lower, mixed and upper case. The legacy file holds no index, so its
    // indices match only because FillLog numbers entries from count down to 1, as the import does.
    for (const QString& name : {u"log.xml"_s, u"log.xmc"_s, u"log.QVL"_s}) {
        const QString path = folder.Path(name);
        ExportLogFile(path, *panel);
        panel->ClearPanelLog();
        ImportLogFile(path, *panel);
        EXPECT_EQ(LogBytes(*panel), bytes) << name.toStdString();
        EXPECT_EQ(LogIndices(*panel), indices) << name.toStdString();
    }
}

TEST_F(EventLogFile, FilesMadeByPythonImport)
{
    const QString xml = folder.Path(u"python.xml"_s);
    const QString qvl = folder.Path(u"python.qvl"_s);
    // Padded and unpadded base64, an element of another name, a root without attributes.
    Python(uR"(import sys, base64
a = bytes(range(1, 32)); a += bytes([sum(a) & 0xFF])
b = bytes(range(40, 71)); b += bytes([sum(b) & 0xFF])
open(sys.argv[1], 'w').write('<QONL><Entry idx="7"><![CDATA[%s]]></Entry><Other><![CDATA[%s]]></Other></QONL>'
    % (base64.b64encode(a).decode(), base64.b64encode(b).decode().rstrip('=')))
open(sys.argv[2], 'wb').write(bytes(range(100))))"_s,
           {xml, qvl});
    // The element named Other is taken as an entry too; having no idx, it gets 1. Its unpadded
    // base64 decodes as well.
    ImportLogFile(xml, *panel);
    ASSERT_EQ(panel->PanelLog().size(), 2u);
    EXPECT_EQ(LogIndices(*panel), (QList<int>{7, 1}));
    // Both entries are valid because the generator appended each record's sum.
    EXPECT_TRUE(panel->PanelLog()[0]->isValid());
    EXPECT_TRUE(panel->PanelLog()[1]->isValid());

    // 100 bytes on a first-family panel: six records of 15 bytes, numbered 6 down to 1.
    auto first = model_pages::NewPanel(FirstFamily());
    // 100 bytes make six 15-byte records with 10 bytes left over. Record k holds the values 15k to
    // 15k + 14, and the import appends the sum byte the file lacks.
    ImportLogFile(qvl, *first);
    EXPECT_EQ(LogIndices(*first), (QList<int>{6, 5, 4, 3, 2, 1}));
    for (int k = 0; k < 6; ++k) {
        QByteArray record(15, Qt::Uninitialized);
        for (int i = 0; i < 15; ++i)
            record[i] = static_cast<char>(k * 15 + i);
        EXPECT_EQ(first->PanelLog()[static_cast<std::size_t>(k)]->RawData(), record + static_cast<char>(Checksum8(record))) << k;
    }
}

TEST_F(EventLogFile, DamagedFilesLeaveTheLogAsItWas)
{
    FillLog(*panel, 8);
    const QList<QByteArray> before = LogBytes(*panel);
    const QString good = folder.Path(u"good.xmc"_s);
    ExportLogFile(good, *panel);
    const QByteArray compressed = ReadFileBytes(good);
    // Opens a second Entry and never closes it or the root.
    QByteArray text = "<QONL><Entry><![CDATA[AAAA]]></Entry><Entry>";  // cut short
    const struct {
        const char* name;
        QByteArray bytes;
    } damaged[] = {
        {"cut.xmc", compressed.left(compressed.size() / 2)},
        {"garbage.xmc", QByteArray(300, 'x')},
        {"cut.xml", text},
        {"other.xml", "<QONI/>"},
    };
    // Half a zlib stream, bytes that form no zlib stream, unfinished XML and a root of another
    // name must each throw without changing the panel's log.
    for (const auto& file : damaged) {
        const QString path = folder.Path(QString::fromLatin1(file.name));
        WriteFileBytes(path, file.bytes);
        EXPECT_THROW(ImportLogFile(path, *panel), QvException) << file.name;
        EXPECT_EQ(LogBytes(*panel), before) << file.name;
    }
}

TEST_F(EventLogFile, CompressedFileInflatingPastTheLimitIsRefused)
{
    // One byte over the limit in spaces compresses to a small file, so the limit must hold while
    // inflating, in the check as well as in the import.
    const QByteArray huge(kMaxLogFileBytes + 1, ' ');
    uLongf size = compressBound(static_cast<uLong>(huge.size()));
    QByteArray compressed(static_cast<qsizetype>(size), Qt::Uninitialized);
    ASSERT_EQ(compress(reinterpret_cast<Bytef*>(compressed.data()), &size, reinterpret_cast<const Bytef*>(huge.constData()),
                       static_cast<uLong>(huge.size())),
              Z_OK);
    compressed.resize(static_cast<qsizetype>(size));
    const QString path = folder.Path(u"bomb.xmc"_s);
    WriteFileBytes(path, compressed);
    EXPECT_THROW(CheckLogFile(path, *panel), QvException);
    EXPECT_THROW(ImportLogFile(path, *panel), QvException);
}

TEST_F(EventLogFile, CheckComparesBrandTypeVariantGroupAndTwoFirmwareParts)
{
    SetMainVersion(*panel, "1.12.0.0");
    // No attributes and matching ones pass. A different third firmware part passes, since only the
    // first two parts count. A lower version passes, and so does variant 7.
    ASSERT_EQ(panel->PanelVariant(), Epanel_Variant::pvQV736E);
    const QString differentType = u"File contains log for different panel type"_s;
    const QString differentVariant = u"File contains log for different panel variant"_s;
    const QString higher = u"File contains log of panel with higher fw version"_s;
    const struct {
        const char* attributes;
        QString reason;
        QString detail;
    } cases[] = {
        {"", {}, {}},
        {R"(PanelBrand="0" PanelType="3" PanelVariant="2" PanelFwVer="1.12.9.0")", {}, {}},
        {R"(PanelFwVer="1.11.0.0")", {}, {}},
        {R"(PanelVariant="7")", {}, {}},
        {R"(PanelBrand="1")", differentType, {}},
        {R"(PanelType="2")", differentType, CfgDb().AsString(Epanel_Type::ptQV733)},
        {R"(PanelVariant="3")", differentVariant, CfgDb().AsString(Epanel_Variant::pvQV736NE)},
        {R"(PanelVariant="4")", differentVariant, CfgDb().AsString(Epanel_Variant::pvQV763)},
        {R"(PanelFwVer="1.13")", higher, u"1.13"_s},
        {R"(PanelFwVer="2.0.0.0")", higher, u"2.0.0.0"_s},
    };
    // Brand 1 gives the type reason with no detail. A type or variant mismatch names the file's
    // value in the catalogue's text. A higher version quotes the file's text as written, so the
    // two-part "1.13" is compared too.
    for (const auto& test : cases) {
        const QString path = folder.Path(u"check.xml"_s);
        WriteFileBytes(path, "<QONL " + QByteArray(test.attributes) + "/>");
        const SLogFileCheck check = CheckLogFile(path, *panel);
        EXPECT_EQ(check.accepted, test.reason.isEmpty()) << test.attributes;
        EXPECT_EQ(check.reason, test.reason) << test.attributes;
        EXPECT_EQ(check.detail, test.detail) << test.attributes;
    }
    // A missing file and an unknown extension each get their own reason, and the detail for .bin
    // is the extension with its dot. A .qvl file holding a single byte is accepted.
    const SLogFileCheck missing = CheckLogFile(folder.Path(u"none.xml"_s), *panel);
    EXPECT_EQ(missing.reason, u"File not found"_s);
    WriteFileBytes(folder.Path(u"log.bin"_s), "x");
    const SLogFileCheck unknown = CheckLogFile(folder.Path(u"log.bin"_s), *panel);
    EXPECT_EQ(unknown.reason, u"Unknown file extension."_s);
    EXPECT_EQ(unknown.detail, u".bin"_s);
    WriteFileBytes(folder.Path(u"any.qvl"_s), "x");
    EXPECT_TRUE(CheckLogFile(folder.Path(u"any.qvl"_s), *panel).accepted);
}
}  // namespace
