// Downloading a panel language against the simulated panel, which rebuilds each string image;
// Python checks the images' CRC-32 (zlib for the second family, its own bit-serial MSB-first
// CRC for the first).
#include "test_support/panel_link/message_manager_fixture.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>

namespace {
// kLanguage is used twice in each language file's path, once as the folder and once at the start
// of the file name, and kSuffix follows it after an underscore; the not-found test checks that
// path in the error text.
const QString kLanguage = QStringLiteral("ITALIAN");
const QString kSuffix = QStringLiteral("QV736-1_0");

// Whether the image ends with the big-endian CRC-32 of the rest, in Python's own reckoning.
bool PythonVerifiesCrc(const QString& imagePath, bool msbFirst)
{
    // The script reads the image's last four bytes as a big-endian word and compares it with a
    // CRC-32 of everything before them. Argument '1' selects msb(), which starts at 0xFFFFFFFF,
    // feeds each byte into the top bits, shifts left with polynomial 0x04C11DB7 and applies no
    // final inversion. Any other value selects zlib.crc32. Exit code 0 means they match.
    const QString script = QStringLiteral(
        "import sys, zlib\n"
        "data = open(sys.argv[1], 'rb').read()\n"
        "body, word = data[:-4], int.from_bytes(data[-4:], 'big')\n"
        "def msb(d):\n"
        "    crc = 0xFFFFFFFF\n"
        "    for b in d:\n"
        "        crc ^= b << 24\n"
        "        for _ in range(8):\n"
        "            crc = ((crc << 1) ^ 0x04C11DB7) & 0xFFFFFFFF if crc & 0x80000000 else (crc << 1) & 0xFFFFFFFF\n"
        "    return crc\n"
        "sys.exit(0 if word == (msb(body) if sys.argv[2] == '1' else zlib.crc32(body)) else 1)\n");
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral("-c"), script, imagePath, msbFirst ? QStringLiteral("1") : QStringLiteral("0")});
    // A missing interpreter, a run longer than 60 seconds, a crash and a CRC mismatch all give
    // false, so a failing check doesn't tell which one happened.
    return python.waitForFinished(60000) && python.exitStatus() == QProcess::NormalExit && python.exitCode() == 0;
}

// Each StringsRun owns a fresh temporary directory. Its path goes to the simulator as
// --strings-dir, ahead of any extra simulator arguments, and the simulator writes its rebuilt
// images there.
struct StringsRun {
    // run's initialiser reads images.path(). That works only because images is declared before run
    // and so is constructed first. Swapping the two fields would read a directory that doesn't
    // exist yet.
    explicit StringsRun(const QStringList& simArguments = {})
        : run(QStringList{QStringLiteral("--strings-dir"), images.path()} + simArguments)
    {
    }
    // Puts a language file where the manager looks for it.
    void LanguageFile(const QString& extension, const QByteArray& bytes)
    {
        // exeFolderPath is joined to "language/" with no separator, so the folder comes out right
        // only if that setting already ends with one.
        const QString folder = run.services.Settings().config.exeFolderPath + QStringLiteral("language/") + kLanguage;
        // mkpath creates any missing parent folders and still succeeds when they exist, so several
        // LanguageFile calls in one test can share the folder.
        QDir().mkpath(folder);
        QFile file(folder + u'/' + kLanguage + u'_' + kSuffix + extension);
        // A failing ASSERT here returns only from LanguageFile; the calling test goes on and fails
        // later.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // Image only builds the name strings_<pageId>_<first>.bin inside the temporary directory;
    // which numbers a download produces is up to the simulator.
    QString Image(int pageId, int first) const { return images.filePath(QStringLiteral("strings_%1_%2.bin").arg(pageId).arg(first)); }

    QTemporaryDir images;
    SimRun run;
};

// Each generated line is a six-digit number starting at 100000, then "Message i", a bar and CRLF.
// Two lines of a different form are appended after them.
QByteArray LcdFile(int messages)
{
    QByteArray file;
    for (int i = 0; i < messages; ++i)
        file += QByteArray::number(100000 + i) + "Message " + QByteArray::number(i) + "|\r\n";
    return file + "no bar on this line\r\nshort|\r\n";
}
} // namespace

// One block run of 512 pages and one writing end; the panel's image verifies.
TEST(MessageManagerStrings, SecondFamilyMainControllerImageCarriesItsCrc)
{
    StringsRun strings;
    strings.LanguageFile(QStringLiteral(".lcd"), LcdFile(40));
    ManagerUnderTest& manager = strings.run.Manager(SimLink::Tcp);
    EmmErrorCode code = mmeNONE;
    // In every call in this file, a second flag of true comes with WRITE_SINGLE_PAGE requests and
    // false with WRITE_BLOCK_PAGE requests, as the request counts show.
    ASSERT_TRUE(manager.WriteStringheMainCtrl(1, kLanguage, kSuffix, code, true, false, true))
        << int{code} << manager.LastAdditionalErrorInfo().toStdString();
    // 512 pages of 64 bytes give the 32768-byte image checked below.
    EXPECT_EQ(strings.run.sim.CountRequests(QStringLiteral("WRITE_BLOCK_PAGE")), 512);
    EXPECT_EQ(strings.run.sim.CountRequests(QStringLiteral("WRITING_END")), 1);
    QFile image(strings.Image(6, 1));
    ASSERT_TRUE(image.open(QIODevice::ReadOnly));
    const QByteArray bytes = image.readAll();
    // The image size doesn't depend on how much text there is: 40 short messages still fill 32768
    // bytes.
    ASSERT_EQ(bytes.size(), 32768);
    // The numbers, bars and line ends from the file don't reach the image; the message texts
    // follow one another directly.
    EXPECT_TRUE(bytes.startsWith("Message 0Message 1"));
    // false selects zlib's CRC-32 in the script.
    EXPECT_TRUE(PythonVerifiesCrc(image.fileName(), false));
}

TEST(MessageManagerStrings, FirstFamilyFromFirmware3UsesTheMsbFirstCrc)
{
    // Family 1 and firmware 3.1.0 are set on both sides, the simulator through its arguments and
    // the manager through panel.type and the main controller's version, so both pick the same
    // image layout.
    StringsRun strings({QStringLiteral("--family"), QStringLiteral("1"), QStringLiteral("--main-version"), QStringLiteral("3.1.0")});
    strings.LanguageFile(QStringLiteral(".lcd"), LcdFile(10));
    strings.run.panel.type = Epanel_Type::ptQV733;
    strings.run.panel.firmware[EMcuId_Type::mfMAIN_CTRL] = TVersionNumber(QStringLiteral("3.1.0"));
    ManagerUnderTest& manager = strings.run.Manager(SimLink::Serial);
    EmmErrorCode code = mmeNONE;
    // Over the serial link and one page at a time, the image again takes 512 pages.
    ASSERT_TRUE(manager.WriteStringheMainCtrl(0, kLanguage, kSuffix, code, true, true, false));
    EXPECT_EQ(strings.run.sim.CountRequests(QStringLiteral("WRITE_SINGLE_PAGE")), 512);
    // The simulator's own CRC check must pass exactly once, in agreement with Python's.
    EXPECT_EQ(strings.run.sim.CountLog(QStringLiteral("main strings of language 0: CRC ok")), 1);
    // true selects the script's msb() routine.
    EXPECT_TRUE(PythonVerifiesCrc(strings.Image(6, 0), true));
}

// Below firmware 3.0 the image is 8096 bytes: 126 whole pages go, and its last 32 bytes with
// the CRC never reach the panel, which notices.
TEST(MessageManagerStrings, ShortFirstFamilyImageNeverSendsItsCrc)
{
    StringsRun strings({QStringLiteral("--family"), QStringLiteral("1"), QStringLiteral("--main-version"), QStringLiteral("2.4.0")});
    strings.LanguageFile(QStringLiteral(".lcd"), LcdFile(10));
    strings.run.panel.type = Epanel_Type::ptQV733;
    strings.run.panel.firmware[EMcuId_Type::mfMAIN_CTRL] = TVersionNumber(QStringLiteral("2.4.0"));
    ManagerUnderTest& manager = strings.run.Manager(SimLink::Tcp);
    EmmErrorCode code = mmeNONE;
    // The call still returns true; only the simulator's log shows that the CRC never arrived.
    ASSERT_TRUE(manager.WriteStringheMainCtrl(0, kLanguage, kSuffix, code, true, false, true));
    EXPECT_EQ(strings.run.sim.CountRequests(QStringLiteral("WRITE_BLOCK_PAGE")), 126);
    // 126 pages of 64 bytes are 8064 bytes, 32 short of 8096.
    EXPECT_EQ(strings.run.sim.CountLog(QStringLiteral("main strings of language 0: CRC missing (8064 of 8096 bytes received)")), 1);
}

TEST(MessageManagerStrings, OversizedTextIsRefusedBeforeSending)
{
    StringsRun strings;
    // The single message, 32765 bytes between its number and its bar, is enough to be refused.
    strings.LanguageFile(QStringLiteral(".lcd"), "000001" + QByteArray(32765, 'x') + "|\n");
    ManagerUnderTest& manager = strings.run.Manager(SimLink::Tcp);
    EmmErrorCode code = mmeNONE;
    EXPECT_FALSE(manager.WriteStringheMainCtrl(0, kLanguage, kSuffix, code, true, false, true));
    EXPECT_EQ(code, mmeLANGUAGE_FILE_OVERSIZED);
    EXPECT_TRUE(manager.LastAdditionalErrorInfo().startsWith(QStringLiteral("LCD FILE : ")));
    // The simulator logs " RX " for each thing it receives; a count of zero shows that the refusal
    // came before the link was used.
    EXPECT_EQ(strings.run.sim.CountLog(QStringLiteral(" RX ")), 0);
}

// Files the panel cannot take are refused before anything is sent.
TEST(MessageManagerStrings, UnusableFilesAreRefusedBeforeSending)
{
    // No file is written before the first call, so it fails with the not-found code, and the
    // detail ends with the path the manager looked for.
    StringsRun strings;
    ManagerUnderTest& manager = strings.run.Manager(SimLink::Tcp);
    EmmErrorCode code = mmeNONE;
    EXPECT_FALSE(manager.WriteStringheMainCtrl(0, kLanguage, kSuffix, code, true, false, true));
    EXPECT_EQ(code, mmeLANGUAGE_FILE_NOT_FOUND);
    EXPECT_TRUE(manager.LastAdditionalErrorInfo().endsWith(kLanguage + u'/' + kLanguage + u'_' + kSuffix + QStringLiteral(".lcd")));

    // A 19-byte display file and a 600-byte help file are refused, while the other tests take 1030
    // display bytes and 512 or 1024 help bytes.
    strings.LanguageFile(QStringLiteral(".rpt"), QByteArray(19, 'r'));
    EXPECT_FALSE(manager.WriteStringheDisplayLCD(0, kLanguage, kSuffix, code, true, false, true));
    EXPECT_EQ(code, mmeWRONG_DATA_RECEIVED);

    strings.LanguageFile(QStringLiteral(".hlp"), QByteArray(600, 'h'));
    EXPECT_FALSE(manager.WriteStringheQv736(1, 0, kLanguage, kSuffix, code, true, false, true));
    EXPECT_EQ(code, mmeWRONG_DATA_RECEIVED);
    EXPECT_EQ(strings.run.sim.CountLog(QStringLiteral(" RX ")), 0);
}

// The display image gets the sum of its bytes from 1024 on in bytes 16-19; a short last page
// goes zero-filled.
TEST(MessageManagerStrings, DisplayImageCarriesItsSum)
{
    StringsRun strings;
    // Only bytes 1024 to 1029 are nonzero, each 0xF0. Their sum is 6 × 240 = 1440 = 0x5A0, which
    // stored little-endian reads A0 05 00 00.
    QByteArray file(1030, '\0');
    for (int i = 1024; i < 1030; ++i)
        file[i] = static_cast<char>(0xF0);
    strings.LanguageFile(QStringLiteral(".rpt"), file);
    ManagerUnderTest& manager = strings.run.Manager(SimLink::Tcp);
    EmmErrorCode code = mmeNONE;
    ASSERT_TRUE(manager.WriteStringheDisplayLCD(3, kLanguage, kSuffix, code, true, true, false));
    // 1030 bytes need 17 pages of 64: 16 full pages hold 1024 bytes and the 17th holds the last 6,
    // so the image is 1088 bytes.
    EXPECT_EQ(strings.run.sim.CountRequests(QStringLiteral("WRITE_SINGLE_PAGE")), 17);
    QFile image(strings.Image(9, 3));
    ASSERT_TRUE(image.open(QIODevice::ReadOnly));
    const QByteArray bytes = image.readAll();
    EXPECT_EQ(bytes.mid(16, 4), QByteArray::fromHex("A0050000"));
    EXPECT_EQ(bytes.size(), 17 * 64);
}

TEST(MessageManagerStrings, HelpFileGoesInWholePages)
{
    StringsRun strings;
    // 512 bytes are exactly 8 pages, so the image must match the file byte for byte.
    strings.LanguageFile(QStringLiteral(".hlp"), QByteArray(512, 'h'));
    ManagerUnderTest& manager = strings.run.Manager(SimLink::Tcp);
    EmmErrorCode code = mmeNONE;
    ASSERT_TRUE(manager.WriteStringheQv736(1, 2, kLanguage, kSuffix, code, true, false, true));
    QFile image(strings.Image(22, 18));
    ASSERT_TRUE(image.open(QIODevice::ReadOnly));
    EXPECT_EQ(image.readAll(), QByteArray(512, 'h'));
}

// Single-page mode stops at the first page that fails, without repeating it; block mode still
// closes the run with one writing end.
TEST(MessageManagerStrings, FailedPageStopsTheDownload)
{
    // The --mode argument makes the simulator answer one chosen request with an error reply. The
    // 1024-byte help file would otherwise need more than one page.
    StringsRun strings({QStringLiteral("--mode"), QStringLiteral("ErrorReply:5@0xBE03")});
    strings.LanguageFile(QStringLiteral(".hlp"), QByteArray(1024, 'h'));
    ManagerUnderTest& manager = strings.run.Manager(SimLink::Tcp);
    EmmErrorCode code = mmeNONE;
    EXPECT_FALSE(manager.WriteStringheQv736(1, 0, kLanguage, kSuffix, code, true, true, false));
    EXPECT_EQ(code, mmeERROR_MESSAGE_RECEIVED);
    EXPECT_EQ(strings.run.sim.CountRequests(QStringLiteral("WRITE_SINGLE_PAGE")), 1);
    EXPECT_TRUE(manager.LastAdditionalErrorInfo().endsWith(QStringLiteral("Writing qv736 strings page 0")));

    // The same simulator and manager carry on under a new mode. The first call sent no
    // WRITE_BLOCK_PAGE or WRITING_END, so the counts below cover only this call.
    strings.run.sim.Control(QStringLiteral("mode ErrorReply:5@0xBE04"));
    // This is the only call in the file whose first flag is false.
    EXPECT_FALSE(manager.WriteStringheQv736(1, 0, kLanguage, kSuffix, code, false, false, false));
    EXPECT_EQ(code, mmeERROR_MESSAGE_RECEIVED);
    EXPECT_EQ(strings.run.sim.CountRequests(QStringLiteral("WRITE_BLOCK_PAGE")), 3);
    EXPECT_EQ(strings.run.sim.CountRequests(QStringLiteral("WRITING_END")), 1);
    EXPECT_TRUE(manager.LastAdditionalErrorInfo().endsWith(QStringLiteral("Writing qv736 strings page 0")));
}
