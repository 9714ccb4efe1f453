/*
 * Tests TQV736ProgFile, the panel programming file. The file holds a header with the identity and
 * a section table, a data area of fixed-size pages per section, and a CRC, and it is enciphered
 * with a key when saved. Pages come from a callback through BuildSections, or from a panel through
 * the page codecs. LoadFile deciphers and checks the file, ImportSections hands each page to a
 * callback, and ImportToPanel checks the identity and writes the pages into a panel. The helpers
 * make recognisable sample pages, collect imported pages by section and page, settle and program
 * panels, and compare panels page by page. openssl and Python independently decipher the saved
 * file and check its layout and CRC.
 */
#include "panel_link/files/qv736_prog_file.h"

#include "common/events/comm_event.h"
#include "common/generic_model/tavrin_panel.h"
#include "common/settings/qv_exception.h"
#include "common/xml/xml_date_time.h"
#include "panel_link/device_pages/loop_device_page.h"
#include "panel_link/files/qv736_prog_file_pages.h"
#include "panel_model/communicators/qv733_ip.h"
#include "panel_model/communicators/qv733_ip_add_bk_entry.h"
#include "panel_model/communicators/qv733_pstn.h"
#include "panel_model/communicators/qv733_pstn_add_bk_entry.h"
#include "panel_model/communicators/qv733_pstn_vox_mex.h"
#include "panel_model/devices/create_loop_device_model.h"
#include "panel_model/devices/qv_logic_loop.h"
#include "panel_model/options/qv_panel_options.h"
#include "panel_model/options/qv_threshold_set.h"
#include "panel_model/options/screen_saver_msg.h"
#include "panel_model/panel/qv736p.h"
#include "panel_model/panel/qv_mcu_firmware.h"
#include "panel_model/panel/qv_panel_out.h"
#include "panel_model/panel/qv_zone.h"
#include "test_support/panel_link/drive_files_fixture.h"

#include <QMap>
#include <gtest/gtest.h>

namespace {
// A recognisable page: its section's id, its number, then bytes that differ on every page.
QByteArray SamplePage(const SProgFileSection& section, int page)
{
    // The seed is built from the section id and the page, so rebuilding a page for a comparison
    // gives the same bytes. Bytes 0 and 1 mark where the page belongs, and the oracle checks them.
    QByteArray bytes = RandomBytes(section.pageSize, section.id * 1000 + static_cast<unsigned>(page));
    bytes[0] = static_cast<char>(section.id);
    bytes[1] = static_cast<char>(page);
    return bytes;
}

using Pages = QMap<QPair<std::uint32_t, int>, QByteArray>;

// Records every page the callback receives, including pages it rejects. Without an accept function
// every page is accepted. `result` holds ImportSections' own return value.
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
    // The version parts 1 to 4 and a raw ID with one non-ASCII byte make each identity field
    // visible in the header check below.
    built.FillIdentity(0x78B0, QByteArrayLiteral("12\xB3" "4"), {1, 2, 3, 4}, QDateTime(QDate(2025, 3, 9), QTime(14, 5, 6)));
    built.BuildSections({}, SamplePage);
    const QString path = folder.Path(QStringLiteral("prog.bin"));
    ASSERT_TRUE(built.SaveFile(path, kTestFileKey));

    const QString plainPath = folder.Path(QStringLiteral("plain.bin"));
    // openssl deciphers the saved file on its own with AES-128 in ECB mode without padding, using
    // the same key.
    RunTool(QStringLiteral("openssl"), {QStringLiteral("enc"), QStringLiteral("-d"), QStringLiteral("-aes-128-ecb"),
                                        QStringLiteral("-nopad"), QStringLiteral("-K"), kTestFileKey,
                                        QStringLiteral("-in"), path, QStringLiteral("-out"), plainPath});
    // The oracle demands a total of 4096 + 0x14000 bytes and an exact 16-byte table entry per
    // section from byte 32 on. It swaps the listed 16-bit words of each page so the page again
    // equals the sample page. It prints pages as hex in table order and requires 0xFF in the rest
    // of the table and in every byte no section covers.
    const QList<QByteArray> oraclePages = RunPython(kLayoutOracle, {plainPath}).trimmed().split('\n');
    QList<QByteArray> expectedPages;
    // Expected pages in the order of kQv736ProgFileSections, which is also the oracle's table
    // order.
    for (const SProgFileSection& section : kQv736ProgFileSections) {
        for (int page = 0; page < TQV736ProgFile::PageCount(section, {}); ++page)
            expectedPages.append(SamplePage(section, page).toHex());
    }
    EXPECT_EQ(oraclePages, expectedPages);
    // The first 32 bytes are the identity given to FillIdentity. Bytes 16 to 19 are the CRC, taken
    // from the file itself because it depends on the random pages, and bytes 20 to 23 hold the
    // version.
    EXPECT_EQ(ReadFileBytes(plainPath).first(32).toHex(),
              QByteArrayLiteral("b078ff013132b334" "07e903090e0506ff") + ReadFileBytes(plainPath).mid(16, 4).toHex()
                  + QByteArrayLiteral("01020304" "ffffffffffffffff"));

    TQV736ProgFile loaded;
    ASSERT_TRUE(loaded.LoadFile(path, kTestFileKey)) << loaded.ErrorInfo().toStdString();
    bool result = false;
    const Pages pages = Import(loaded, result);
    EXPECT_TRUE(result);
    EXPECT_TRUE(loaded.ErrorInfo().isEmpty());
    EXPECT_EQ(pages.size(), expectedPages.size());
    // Each imported page must equal the page that was built, so the word swapping done on save is
    // undone on load.
    for (auto it = pages.begin(); it != pages.end(); ++it)
        EXPECT_EQ(it.value(), SamplePage(*TQV736ProgFile::FindSection(it.key().first), it.key().second)) << it.key().first;
}

// A section of the wrong size refuses the whole file before any page is imported, even the
// sections listed before it.
TEST(ProgrammingFile, WrongSectionSizeImportsNothing)
{
    TQV736ProgFile file;
    // Section 4 is correct, while section 1 is one byte short of 128 pages of 256 bytes. Every
    // size is checked before any page is handed out, so not even section 4 reaches the callback.
    ASSERT_TRUE(file.AddEntry(4, 0x8000, QByteArray(256, '\0')));
    ASSERT_TRUE(file.AddEntry(1, 0x0000, QByteArray(128 * 256 - 1, '\0')));
    bool result = true;
    EXPECT_TRUE(Import(file, result).isEmpty());
    EXPECT_FALSE(result);
    // Each report line in ErrorInfo starts with CR LF.
    EXPECT_EQ(file.ErrorInfo(), QStringLiteral("\r\nLOOP_DEVICE page size differs from expected"));
}

TEST(ProgrammingFile, RejectedPagesAreReportedAndTheRestImported)
{
    TQV736ProgFile file;
    file.BuildSections({}, SamplePage);
    ASSERT_TRUE(file.AddEntry(999, 0x13100, QByteArray(16, '\0')));  // unknown: skipped silently
    bool result = false;
    // Rejects LOOP_DEVICE page 5, zone page 0, output page 2, both pages of section 17 and the
    // page of section 253. A false return turns the page into a report line; the import as a whole
    // still succeeds.
    const Pages pages = Import(file, result, [](std::uint32_t id, int page) {
        return !(id == 1 && page == 5) && !(id == 2 && page == 0) && !(id == 3 && page == 2) && id != 17 && id != 253;
    });
    EXPECT_TRUE(result);
    // The callback still sees every page of the 19 known sections, 310 in all; section 999 never
    // reaches it.
    EXPECT_EQ(pages.size(), 128 + 1 + 6 + 2 + 1 + 1 + 1 + 32 + 1 + 8 + 128 + 1);
    // Reports follow the section table order. LOOP_DEVICE page 5 is reported as address 6, zone
    // page 0 as zone #1, and output page 2 as output 2.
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
    // Bytes 20 to 23 hold the version: the first part stays 0xFF, and the three parts after it are
    // written as 0.
    EXPECT_EQ(file.TheFile().Header.mid(20, 4).toHex(), QByteArrayLiteral("ff000000"));
}

TEST(ProgrammingFile, SectionThatDoesNotFitStopsTheBuild)
{
    TQV736ProgFile file;
    try {
        // With these counts the SPI_LOOP_LABELS section cannot be created, so BuildSections throws
        // a QvException instead of returning.
        file.BuildSections({200, 6, 32}, SamplePage);
        FAIL() << "no exception";
    } catch (const QvException& error) {
        EXPECT_EQ(error.text(), QStringLiteral("Error Creating SPI_LOOP_LABELS Section in programming file"));
    }
}

namespace {
const TVersionNumber& MainVersion(const TQV736P& panel)
{
    // The file's identity and the import's version check both use the main-controller firmware
    // version.
    return panel.GetQVFirmware(EMcuId_Type::mfMAIN_CTRL)->Version();
}

std::array<std::uint8_t, 4> VersionBytes(const TVersionNumber& version)
{
    // Each part is cut to one byte, as the header stores it.
    return {static_cast<std::uint8_t>(version.Major()), static_cast<std::uint8_t>(version.Minor()),
            static_cast<std::uint8_t>(version.Revision()), static_cast<std::uint8_t>(version.Build())};
}

// A file with the given identity whose pages are the panel's where the console writes that
// section, sample pages elsewhere.
void BuildFromPages(TQV736ProgFile& file, const TQV736P& panel, const QByteArray& rawPanelId,
                    const std::array<std::uint8_t, 4>& version, std::uint16_t productCode)
{
    file.FillIdentity(productCode, rawPanelId, version, QDateTime(QDate(2025, 3, 9), QTime(14, 5, 6)));
    // CountsOf sizes the variable sections from the panel. Sections without a page codec get
    // sample pages, since no codec exists to export them.
    file.BuildSections(TQV736ProgFile::CountsOf(panel), [&panel](const SProgFileSection& section, int page) {
        const SProgFilePageCodec* codec = FindProgFilePageCodec(section.id);
        return codec != nullptr ? codec->Export(panel, page) : SamplePage(section, page);
    });
}

// Every page the console writes of the panel, by section and page.
Pages PagesOf(const TQV736P& panel)
{
    Pages pages;
    for (const SProgFileSection& section : kQv736ProgFileSections) {
        const SProgFilePageCodec* codec = FindProgFilePageCodec(section.id);
        // Sections without a codec are skipped, and page counts follow the panel's own counts.
        for (int page = 0; codec != nullptr && page < TQV736ProgFile::PageCount(section, TQV736ProgFile::CountsOf(panel)); ++page)
            pages.insert({section.id, page}, codec->Export(panel, page));
    }
    return pages;
}

// The panel as it is after its pages went to a panel and came back: some readers keep less
// than the writers write (a screen-saver line is cut to what the display shows, names are
// padded), so the pages of a settled panel travel unchanged.
std::unique_ptr<TQV736P> Settled(std::unique_ptr<TQV736P> panel)
{
    const Pages pages = PagesOf(*panel);
    for (const SProgFileSection& section : kQv736ProgFileSections) {
        for (auto it = pages.begin(); it != pages.end(); ++it) {
            // Imports run section by section in table order, not in the map's key order. Each page
            // must be accepted; a refusal means the panel could not take back its own pages.
            if (it.key().first == section.id && !FindProgFilePageCodec(section.id)->Import(*panel, it.key().second, it.value()))
                throw QvException(QStringLiteral("page refused"));
        }
    }
    return panel;
}

// A panel programmed away from its defaults in every part the file carries.
std::unique_ptr<TQV736P> ProgrammedPanel(const DrivePanels& panels)
{
    auto panel = panels.NewPanel();
    panel->SetName(QStringLiteral("Warehouse east"));
    panel->Options().LockInstallerPwd = true;
    panel->Options().ConvZoneDisabled = true;
    for (quint8 slot = 0; slot < panel->OUTPUTS_NUM(); ++slot)
        panel->GetOutputBySlot(slot)->SetName(QStringLiteral("Output %1 stairs").arg(slot + 1));
    for (quint16 zone = 0; zone < panel->ZONES_NUM(); ++zone)
        panel->GetQVZone(zone)->SetName(QStringLiteral("Zone %1 hall").arg(zone + 1));
    TQVLogicLoop* loop = panel->GetQvLogicLoop(0);
    // Devices go at the first, a middle and the last address, each at index address - 1. Address 6
    // is the one the device-slot test later damages.
    for (const int address : {1, 6, 128}) {
        auto device = CreateLoopDeviceModel(QStringLiteral("Room %1").arg(address), loop, address - 1, address,
                                            ELoopDevice_Type::dt326KM, panel->PanelType(), MainVersion(*panel));
        // AddDevice returns null when the device is refused. Throwing stops the test setup instead
        // of leaving a panel with fewer devices than intended.
        if (loop->AddDevice(device, static_cast<quint8>(address % 3)) == nullptr)
            throw QvException(QStringLiteral("device not allowed"));
    }
    panel->DaylightSavingTimeTable[0].summer = panel->DaylightSavingTimeTable[0].summer.addDays(-7);
    panel->GetNxbThreshold(0)->SetName(QStringLiteral("Garage"));
    panel->GetNxbThreshold(0)->Thresholds = {9, 8, 7, 6};
    panel->ScreenSaverMsg()->Lines[0].MainLine = QByteArray("Warehouse east, call 555 0100").leftJustified(40, ' ');
    panel->ScreenSaverMsg()->Lines[0].Effects = EnumOrdinal(ELineFX_Type::lfxSCROLL);
    TQV733Pstn& pstn = *panel->CommunicatorPSTN();
    pstn.SupervisionPeriod_s = 7200;
    pstn.SupervisionStartTime = WallClockDateTime(QDate(2031, 12, 24), QTime(23, 0));
    pstn.NumberOfRings = 6;
    pstn.Entry(1)->number = QStringLiteral("0039,012");
    pstn.Entry(1)->SetName(QStringLiteral("Fire brigade"));
    pstn.VoiceMessage(0).SetName(QStringLiteral("Evacuate"));
    TComm_Event& fault = *panel->GetEvent(EEventOwner_Type::evoPANEL, EnumOrdinal(EPanelEvent_Type::pePANEL_FAULT),
                                          EPanelCommunicator_Type::pcPSTN);
    fault.SiaCode = {'Y', 'S'};
    fault.CidCode = 0x373;
    fault.SetTarget(5, true);
    fault.Id_Vocale = 7;
    panel->CommunicatorIP()->Receiver(0)->SiaCustomerCode = QStringLiteral("A1B2");
    panel->GetEvent(EEventOwner_Type::evoPANEL, EnumOrdinal(EPanelEvent_Type::pePANEL_ALARM), EPanelCommunicator_Type::pcIP)
        ->SetTarget(0, true);
    // Settling makes the page comparison after a round trip exact, since what a reader drops is
    // already dropped here.
    return Settled(std::move(panel));
}

// Names the pages that differ: "section id/page".
QStringList DifferingPages(const Pages& actual, const Pages& expected)
{
    QStringList differing;
    for (auto it = expected.begin(); it != expected.end(); ++it) {
        // Only the keys of `expected` are checked. A page missing from `actual` reads as an empty
        // array and so counts as differing.
        if (actual.value(it.key()) != it.value())
            differing.append(QStringLiteral("%1/%2").arg(it.key().first).arg(it.key().second));
    }
    return differing;
}

} // namespace

// Every section comes back into another panel page for page; no page is reported as damaged.
TEST(ProgrammingFile, PanelsPagesTravelThroughASavedFileIntoAnotherPanel)
{
    const ScratchFolder folder;
    const DrivePanels panels;
    const auto source = ProgrammedPanel(panels);
    TQV736ProgFile built;
    BuildFromPages(built, *source, source->RawPanelId(), VersionBytes(MainVersion(*source)), source->ProductCode());
    const QString path = folder.Path(QStringLiteral("prog.bin"));
    ASSERT_TRUE(built.SaveFile(path, kTestFileKey));

    const auto target = panels.NewPanel();
    const Pages programmed = PagesOf(*source);
    // The defaults come from a settled fresh panel, so losses that come from the readers alone do
    // not count as differences.
    const Pages defaults = PagesOf(*Settled(panels.NewPanel()));
    for (const SProgFileSection& section : kQv736ProgFileSections) {
        const auto differs = [&] {
            for (auto it = programmed.begin(); it != programmed.end(); ++it) {
                if (it.key().first == section.id && it.value() != defaults.value(it.key()))
                    return true;
            }
            return false;
        };
        // Only the placeholder section is the same on every panel.
        if (FindProgFilePageCodec(section.id) != nullptr && section.id != 16) {
            EXPECT_TRUE(differs()) << "the programmed panel has the defaults in " << section.name;
        }
    }
    TQV736ProgFile loaded;
    ASSERT_TRUE(loaded.LoadFile(path, kTestFileKey)) << loaded.ErrorInfo().toStdString();
    // The import runs with the ID check on and must succeed.
    ASSERT_TRUE(loaded.ImportToPanel(target.get(), false)) << loaded.ErrorInfo().toStdString();
    // Every page the codecs export must be equal in source and target.
    EXPECT_EQ(DifferingPages(PagesOf(*target), PagesOf(*source)), QStringList());
    EXPECT_EQ(target->name(), source->name());
    EXPECT_TRUE(loaded.ErrorInfo().isEmpty()) << loaded.ErrorInfo().toStdString();
}

// The file must be the panel's: product code, brand, panel ID ("XXXX" on file or the override
// accept any) and the first two parts of the main-controller version. A refused file changes
// nothing in the panel.
TEST(ProgrammingFile, ImportChecksTheFileIsThePanels)
{
    const DrivePanels panels;
    const auto source = ProgrammedPanel(panels);
    const TVersionNumber version = MainVersion(*source);
    // The cast wraps within a byte, so 255 + 1 gives 0.
    const auto part = [](std::int32_t value, int delta) { return static_cast<std::uint8_t>(value + delta); };
    const std::array<std::uint8_t, 4> own = VersionBytes(version);
    // Differs from the panel only in revision and build, which the check ignores.
    const std::array<std::uint8_t, 4> otherRevision{own[0], own[1], part(version.Revision(), 1), 9};
    const std::array<std::uint8_t, 4> nextMajor{part(version.Major(), 1), own[1], 0, 0};
    const std::array<std::uint8_t, 4> nextMinor{own[0], part(version.Minor(), 1), 0, 0};
    struct Case {
        QByteArray fileRawId;
        int productCodeDelta;
        std::array<std::uint8_t, 4> version;
        bool overridePanelId;
        QString refusal;  // empty: imported
    };
    const QString versionText = QStringLiteral("Wrong Main Controller Firmware version. On file: %1.%2.0.0");
    // Only major and minor are compared. "XXXX" on the file accepts any ID. The override accepts
    // another ID, but not another product code or a raw ID of another brand.
    const Case cases[] = {
        {"1234", 0, own, false, {}},
        {"1234", 0, otherRevision, false, {}},
        {"XXXX", 0, own, false, {}},
        {"5678", 0, own, true, {}},
        {"1234", 1, own, true, QStringLiteral("Wrong Panel Type")},
        {TTavrinPanel::CreateRawPanelId(EBrand_Type::pbPELLWIN, "1234"), 0, own, true, QStringLiteral("Wrong Panel ID Brand")},
        {"5678", 0, own, false, QStringLiteral("Wrong Panel ID")},
        {"1234", 0, nextMajor, false, versionText.arg(nextMajor[0]).arg(nextMajor[1])},
        {"1234", 0, nextMinor, false, versionText.arg(nextMinor[0]).arg(nextMinor[1])},
    };
    for (const Case& c : cases) {
        TQV736ProgFile file;
        BuildFromPages(file, *source, c.fileRawId, c.version, static_cast<std::uint16_t>(source->ProductCode() + c.productCodeDelta));
        const auto target = panels.NewPanel();
        // Most cases carry the file ID "1234", which matches this target.
        target->SetRawPanelId(EBrand_Type::pbQUORVANTA, "1234");
        const Pages before = PagesOf(*target);
        EXPECT_EQ(file.ImportToPanel(target.get(), c.overridePanelId), c.refusal.isEmpty()) << c.fileRawId.constData();
        if (c.refusal.isEmpty()) {
            EXPECT_EQ(DifferingPages(PagesOf(*target), PagesOf(*source)), QStringList());
        } else {
            EXPECT_EQ(file.ErrorInfo(), c.refusal);
            // A refused file leaves every page of the target as it was before the call.
            EXPECT_EQ(DifferingPages(PagesOf(*target), before), QStringList());
        }
    }
    TQV736ProgFile file;
    EXPECT_FALSE(file.ImportToPanel(nullptr, true));
    // A null panel is refused by both import and build, with the same text.
    EXPECT_EQ(file.ErrorInfo(), QStringLiteral("Panel passed as parameter is null"));
    EXPECT_FALSE(file.BuildFromPanel(nullptr));
    EXPECT_EQ(file.ErrorInfo(), QStringLiteral("Panel passed as parameter is null"));
}

// A wrong section size found late in the table refuses the file before any section goes in.
TEST(ProgrammingFile, WrongSectionSizeLeavesThePanelAsItWas)
{
    const DrivePanels panels;
    const auto source = ProgrammedPanel(panels);
    TQV736ProgFile file;
    // Section 3 is valid, six copies of the source's output page 0, while section 2 has 31 pages
    // instead of 32.
    ASSERT_TRUE(file.AddEntry(3, 0x8100, PagesOf(*source).value({3, 0}).repeated(6)));
    ASSERT_TRUE(file.AddEntry(2, 0x9000, QByteArray(31 * 64, '\0')));
    file.FillIdentity(source->ProductCode(), source->RawPanelId(), VersionBytes(MainVersion(*source)), QDateTime());
    const auto target = panels.NewPanel();
    const Pages before = PagesOf(*target);
    // All sizes are checked before writing, so section 3, listed first, does not reach the panel
    // either.
    EXPECT_FALSE(file.ImportToPanel(target.get(), false));
    EXPECT_EQ(file.ErrorInfo(), QStringLiteral("\r\nSPI_ZONES page size differs from expected"));
    EXPECT_EQ(DifferingPages(PagesOf(*target), before), QStringList());
}

// Built from the panel itself: identity of the panel and the build's time, every section from
// the panel's pages; the saved file deciphers with openssl, its CRC checks in Python, and it
// imports into a fresh panel page for page, without a report line.
TEST(ProgrammingFile, BuiltFromAPanelSavedAndImportedIntoAFreshPanel)
{
    const ScratchFolder folder;
    const DrivePanels panels;
    const auto source = ProgrammedPanel(panels);
    TQV736ProgFile built;
    // One second of slack on each side keeps the stamp check true across a second boundary.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    ASSERT_TRUE(built.BuildFromPanel(source.get())) << built.ErrorInfo().toStdString();
    EXPECT_EQ(built.Identity(FatProgFileField::PanelType), source->ProductCode());
    EXPECT_EQ(built.Identity(FatProgFileField::Creator), 1u);
    EXPECT_EQ(built.RawPanelId(), source->RawPanelId());
    const QDateTime stamp(QDate(static_cast<int>(built.Identity(FatProgFileField::Year)),
                                static_cast<int>(built.Identity(FatProgFileField::Month)),
                                static_cast<int>(built.Identity(FatProgFileField::Day))),
                          QTime(static_cast<int>(built.Identity(FatProgFileField::Hour)),
                                static_cast<int>(built.Identity(FatProgFileField::Minute)),
                                static_cast<int>(built.Identity(FatProgFileField::Second))));
    EXPECT_TRUE(stamp >= before && stamp <= QDateTime::currentDateTime().addSecs(1)) << stamp.toString().toStdString();
    const QString path = folder.Path(QStringLiteral("prog.bin"));
    ASSERT_TRUE(built.SaveFile(path, kTestFileKey));

    const QString plainPath = folder.Path(QStringLiteral("plain.bin"));
    RunTool(QStringLiteral("openssl"), {QStringLiteral("enc"), QStringLiteral("-d"), QStringLiteral("-aes-128-ecb"),
                                        QStringLiteral("-nopad"), QStringLiteral("-K"), kTestFileKey,
                                        QStringLiteral("-in"), path, QStringLiteral("-out"), plainPath});
    // 86016 bytes is the 4096-byte header plus the 0x14000 (81920) bytes of the data area, the
    // size the layout oracle also demands.
    EXPECT_EQ(RunPython(QStringLiteral("import sys, zlib\n"
                                       "b = open(sys.argv[1], 'rb').read()\n"
                                       "print(len(b), int.from_bytes(b[16:20], 'big') == zlib.crc32(b[32:]))"),
                        {plainPath})
                  .trimmed(),
              QByteArrayLiteral("86016 True"));

    const auto target = panels.NewPanel();
    TQV736ProgFile loaded;
    ASSERT_TRUE(loaded.LoadFile(path, kTestFileKey)) << loaded.ErrorInfo().toStdString();
    ASSERT_TRUE(loaded.ImportToPanel(target.get(), false)) << loaded.ErrorInfo().toStdString();
    EXPECT_TRUE(loaded.ErrorInfo().isEmpty()) << loaded.ErrorInfo().toStdString();
    EXPECT_EQ(DifferingPages(PagesOf(*target), PagesOf(*source)), QStringList());
    EXPECT_EQ(target->name(), source->name());
}

// Each device slot is taken on its own: an empty slot in the file removes the panel's device at
// that address, a damaged device page keeps the panel's device and is reported by address.
TEST(ProgrammingFile, DeviceSlotsAreImportedOneByOne)
{
    const DrivePanels panels;
    const auto source = ProgrammedPanel(panels);
    TQV736ProgFile file;
    file.FillIdentity(source->ProductCode(), source->RawPanelId(), VersionBytes(MainVersion(*source)), QDateTime());
    file.BuildSections(TQV736ProgFile::CountsOf(*source), [&source](const SProgFileSection& section, int page) {
        QByteArray bytes = FindProgFilePageCodec(section.id)->Export(*source, page);
        // Byte 40 of LOOP_DEVICE page 5, the device at address 6, is changed after export, so the
        // page no longer passes its checksum.
        if (section.id == TQV736ProgFile::kLoopDeviceSection && page == 5)
            bytes[40] = static_cast<char>(bytes[40] + 1);
        return bytes;
    });

    const auto target = panels.NewPanel();
    TQVLogicLoop* loop = target->GetQvLogicLoop(0);
    // The target starts with devices at addresses 2 and 6, while the source has devices at 1, 6
    // and 128.
    for (const int address : {2, 6}) {
        auto device = CreateLoopDeviceModel(QStringLiteral("Kept %1").arg(address), loop, address - 1, address,
                                            ELoopDevice_Type::dt326KM, target->PanelType(), MainVersion(*target));
        ASSERT_NE(loop->AddDevice(device, 0), nullptr);
    }
    ASSERT_TRUE(file.ImportToPanel(target.get(), false));
    EXPECT_EQ(file.ErrorInfo(), QStringLiteral("\r\nLOOP_DEVICE at address 6 has a bad checksum. Not imported"));
    // Address 2 (index 1) is empty in the file, so the import removes the target's device there.
    EXPECT_EQ(loop->GetDevice(1), nullptr);
    // The damaged page keeps the target's device at index 5 instead of removing or replacing it.
    ASSERT_NE(loop->GetDevice(5), nullptr);
    EXPECT_EQ(loop->GetDevice(5)->name(), QStringLiteral("Room 6").leftJustified(20));  // named by its label page
    ASSERT_NE(loop->GetDevice(0), nullptr);
    ASSERT_NE(loop->GetDevice(127), nullptr);
    // The device at the last address arrives exactly as the source exports it.
    EXPECT_EQ(ExportLoopDevicePageQv736(loop->GetDevice(127)), ExportLoopDevicePageQv736(source->GetQvLogicLoop(0)->GetDevice(127)));
    // Three devices remain, at addresses 1, 6 and 128.
    EXPECT_EQ(loop->CountDevices(), 3);
}
