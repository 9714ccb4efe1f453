/*
 * Checks the QV736 programming file end to end. A file built from generated pages is saved
 * encrypted, decrypted with openssl, and read by a Python script that knows the section layout; it
 * is then loaded again and imported. Other tests cover refusing a section of the wrong size,
 * rejecting single pages during import, how version parts are written, and a build whose sections
 * cannot fit. SamplePage marks each page with its section and page number, so a misplaced page is
 * caught by both the Python script and the import.
 */
#include "panel_link/qv736_prog_file.h"

#include "common/qv_exception.h"
#include "panel_link/tests/drive_files_fixture.h"

#include <QMap>
#include <gtest/gtest.h>

namespace {
// A recognisable page: its section's id, its number, then bytes that differ on every page.
QByteArray SamplePage(const SProgFileSection& section, int page)
{
    // The seed mixes the section id and the page number, so each page differs yet comes out the
    // same on every call. That lets expectedPages and the import comparison regenerate it.
    QByteArray bytes = RandomBytes(section.pageSize, section.id * 1000 + static_cast<unsigned>(page));
    // Only the low byte of the id fits: section 2054 stores 6 here, which is what the Python check
    // compares with sid & 0xFF.
    bytes[0] = static_cast<char>(section.id);
    bytes[1] = static_cast<char>(page);
    return bytes;
}

using Pages = QMap<QPair<std::uint32_t, int>, QByteArray>;

// Each page is recorded before accept is asked, so the map also holds the pages the callback
// rejects. With no accept, every page is accepted. result receives what ImportSections returns.
Pages Import(TQV736ProgFile& file, bool& result, const std::function<bool(std::uint32_t, int)>& accept = {})
{
    Pages pages;
    result = file.ImportSections({}, [&](const SProgFileSection& section, int page, const QByteArray& linkPage) {
        pages.insert({section.id, page}, linkPage);
        return !accept || accept(section.id, page);
    });
    return pages;
}

// The file's layout as Python reads it from the deciphered file: the section table, the pages
// with their 16-bit words in the panel's byte order, 0xFF everywhere else, and the CRC.
const QString kLayoutOracle = QStringLiteral(R"(
import sys, zlib, random
b = open(sys.argv[1], 'rb').read()
assert len(b) == 4096 + 0x14000
device_words = list(range(0, 32, 2)) + [68 + 28 * k + 2 * j for k in range(4) for j in range(4)]
sections = [(1, 0x0000, 256, 128, device_words), (4, 0x8000, 256, 1, [12, 14, 16, 18]),
    (3, 0x8100, 64, 6, [0, 2, 4, 6]), (17, 0x8280, 64, 2, []), (18, 0x8300, 64, 1, []), (20, 0x8340, 64, 1, []),
    (21, 0x8380, 256, 1, []), (2, 0x9000, 64, 32, [0, 2]), (2054, 0xA000, 2048, 1, []), (12, 0xA800, 64, 1, []),
    (13, 0xA840, 64, 1, []), (14, 0xA880, 64, 1, []), (15, 0xA8C0, 64, 1, []), (16, 0xA900, 64, 1, []),
    (10, 0xA940, 768, 1, []), (11, 0xAC40, 768, 1, []), (19, 0xAF40, 64, 1, []), (7, 0xB000, 256, 128, []),
    (253, 0x13000, 256, 1, [])]
data = b[4096:]
covered = bytearray(len(data))
for i, (sid, offset, size, pages, words) in enumerate(sections):
    entry = b[32 + 16 * i:48 + 16 * i]
    assert entry == sid.to_bytes(4, 'big') + offset.to_bytes(4, 'big') + (size * pages).to_bytes(4, 'big') + b'\xff' * 4, i
    for p in range(pages):
        page = bytearray(data[offset + p * size:offset + (p + 1) * size])
        for w in words:
            page[w], page[w + 1] = page[w + 1], page[w]
        assert page[0] == sid & 0xFF and page[1] == p, (sid, p)
        sys.stdout.write(page.hex() + '\n')
    covered[offset:offset + size * pages] = b'\x01' * (size * pages)
assert b[32 + 16 * len(sections):4096] == b'\xff' * (4064 - 16 * len(sections))
assert all(data[i] == 0xFF for i in range(len(data)) if not covered[i])
assert int.from_bytes(b[16:20], 'big') == zlib.crc32(b[32:])
)");
} // namespace

// A file built from pages, saved with a key, reads back in openssl and Python exactly as laid
// out, and loads and imports into the same pages.
TEST(ProgrammingFile, BuiltFileHasTheLayoutAndImportsTheSamePages)
{
    const ScratchFolder folder;
    TQV736ProgFile built;
    // The header expected below follows from these values: 0x78B0 as b0 78, the four identity
    // bytes, 2025 as 07e9 followed by month, day, hour, minute and second, and the version 01 02
    // 03 04.
    built.FillIdentity(0x78B0, QByteArrayLiteral("12\xB3" "4"), {1, 2, 3, 4}, QDateTime(QDate(2025, 3, 9), QTime(14, 5, 6)));
    built.BuildSections({}, SamplePage);
    const QString path = folder.Path(QStringLiteral("prog.bin"));
    ASSERT_TRUE(built.SaveFile(path, kTestFileKey));

    const QString plainPath = folder.Path(QStringLiteral("plain.bin"));
    // Decrypting with openssl instead of the class itself checks that the saved file is plain
    // AES-128 in ECB mode, without padding, under this key.
    RunTool(QStringLiteral("openssl"), {QStringLiteral("enc"), QStringLiteral("-d"), QStringLiteral("-aes-128-ecb"),
                                        QStringLiteral("-nopad"), QStringLiteral("-K"), kTestFileKey,
                                        QStringLiteral("-in"), path, QStringLiteral("-out"), plainPath});
    // The script prints one hex line per page in table order, after swapping back the listed
    // 16-bit words, so the comparison checks order as well as content.
    const QList<QByteArray> oraclePages = RunPython(kLayoutOracle, {plainPath}).trimmed().split('\n');
    QList<QByteArray> expectedPages;
    for (const SProgFileSection& section : kQv736ProgFileSections) {
        for (int page = 0; page < TQV736ProgFile::PageCount(section, {}); ++page)
            expectedPages.append(SamplePage(section, page).toHex());
    }
    EXPECT_EQ(oraclePages, expectedPages);
    // Bytes 16 to 19 hold the CRC, which the Python script has already checked, so they are taken
    // from the file itself.
    EXPECT_EQ(ReadFileBytes(plainPath).first(32).toHex(),
              QByteArrayLiteral("b078ff013132b334" "07e903090e0506ff") + ReadFileBytes(plainPath).mid(16, 4).toHex()
                  + QByteArrayLiteral("01020304" "ffffffffffffffff"));

    TQV736ProgFile loaded;
    ASSERT_TRUE(loaded.LoadFile(path, kTestFileKey)) << loaded.ErrorInfo().toStdString();
    bool result = false;
    const Pages pages = Import(loaded, result);
    EXPECT_TRUE(result);
    EXPECT_TRUE(loaded.ErrorInfo().isEmpty());
    // Keys are the section id and page, so a page offered twice would collapse into one entry and
    // the sizes would differ.
    EXPECT_EQ(pages.size(), expectedPages.size());
    for (auto it = pages.begin(); it != pages.end(); ++it)
        EXPECT_EQ(it.value(), SamplePage(*TQV736ProgFile::FindSection(it.key().first), it.key().second)) << it.key().first;
}

// A section of the wrong size refuses the whole file before any page is imported, even the
// sections listed before it.
TEST(ProgrammingFile, WrongSectionSizeImportsNothing)
{
    TQV736ProgFile file;
    ASSERT_TRUE(file.AddEntry(4, 0x8000, QByteArray(256, '\0')));
    // One byte short of section 1's 128 pages of 256 bytes, so its size check fails even though
    // the valid section 4 is added first.
    ASSERT_TRUE(file.AddEntry(1, 0x0000, QByteArray(128 * 256 - 1, '\0')));
    bool result = true;
    EXPECT_TRUE(Import(file, result).isEmpty());
    EXPECT_FALSE(result);
    EXPECT_EQ(file.ErrorInfo(), QStringLiteral("\r\nLOOP_DEVICE page size differs from expected"));
}

TEST(ProgrammingFile, RejectedPagesAreReportedAndTheRestImported)
{
    TQV736ProgFile file;
    file.BuildSections({}, SamplePage);
    // Entry 999 is unknown, so it is never offered to the callback and adds no message.
    ASSERT_TRUE(file.AddEntry(999, 0x13100, QByteArray(16, '\0')));  // unknown: skipped silently
    bool result = false;
    const Pages pages = Import(file, result, [](std::uint32_t id, int page) {
        // Rejects page 5 of section 1, page 0 of section 2, page 2 of section 3, both pages of
        // section 17, and section 253.
        return !(id == 1 && page == 5) && !(id == 2 && page == 0) && !(id == 3 && page == 2) && id != 17 && id != 253;
    });
    // Rejected pages do not make the import fail; they only add messages.
    EXPECT_TRUE(result);
    // Every offered page is counted, rejected ones included: 310 pages in all. The 8 covers the
    // single-page sections 12 to 16, 10, 11 and 19.
    EXPECT_EQ(pages.size(), 128 + 1 + 6 + 2 + 1 + 1 + 1 + 32 + 1 + 8 + 128 + 1);
    // The messages follow the file's section order, not the order of the predicate; page 5 of
    // section 1 is reported as address 6.
    EXPECT_EQ(file.ErrorInfo(), QStringLiteral("\r\nLOOP_DEVICE at address 6 has a bad checksum. Not imported"
                                               "\r\npanel output 2 has a bad checksum. Not imported"
                                               "\r\ndaylight saving time table 0 has a bad checksum. Not imported"
                                               "\r\ndaylight saving time table 1 has a bad checksum. Not imported"
                                               "\r\npanel zone #1 section has a bad checksum. Not imported"
                                               "\r\npanel name has a bad checksum. Not imported"));
}

TEST(ProgrammingFile, WildcardVersionPartsAreWrittenAsZero)
{
    TQV736ProgFile file;
    file.FillIdentity(0x78B0, QByteArrayLiteral("0000"), {0xFF, 0xFF, 0xFF, 0xFF}, QDateTime(QDate(2025, 1, 1), QTime(0, 0)));
    // Bytes 20 to 23 hold the version: with every part 0xFF, the first is kept as ff and the other
    // three come out as 00.
    EXPECT_EQ(file.TheFile().Header.mid(20, 4).toHex(), QByteArrayLiteral("ff000000"));
}

TEST(ProgrammingFile, SectionThatDoesNotFitStopsTheBuild)
{
    TQV736ProgFile file;
    try {
        // With these counts the sections do not fit, and the build throws a QvException naming the
        // section concerned.
        file.BuildSections({200, 6, 32}, SamplePage);
        FAIL() << "no exception";
    } catch (const QvException& error) {
        EXPECT_EQ(error.text(), QStringLiteral("Error Creating SPI_LOOP_LABELS Section in programming file"));
    }
}
