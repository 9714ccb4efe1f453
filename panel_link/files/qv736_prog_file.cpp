/*
 * Builds the thumb-drive programming file from a panel and imports it back. Each table row places
 * one section, a run of pages of one type, at a fixed offset in the data area. A build fills the
 * identity block and resets the data area to 0xFF. It then asks the codec for the section's id for
 * each page, pads the page, swaps the listed words and adds the section. An import first checks
 * the identity against the panel, then ImportSections checks every known section's size before any
 * page goes back to its codec through a page sink. The page counts of model-sized sections come
 * from CountsOf on both paths, so a build and an import of the same panel agree on sizes.
 */
#include "panel_link/files/qv736_prog_file.h"

#include "common/generic_model/tavrin_panel.h"
#include "common/settings/qv_exception.h"
#include "panel_link/files/qv736_prog_file_pages.h"
#include "panel_model/devices/qv_logic_loop.h"
#include "panel_model/panel/panel_services.h"
#include "panel_model/panel/qv736p.h"

namespace {
// In each loop-device page: the 16 words at 0 to 30 and, for each of the four channels k, the
// four words at 68 + 28k.
constexpr std::array<std::uint8_t, 32> kLoopDeviceWords = {
    0,  2,  4,  6,  8,  10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30,
    68, 70, 72, 74, 96, 98, 100, 102, 124, 126, 128, 130, 152, 154, 156, 158,
};
// The swapped words of the options, output and zone pages; kNone, an empty span, leaves each page
// of a section byte for byte as the codec gives it.
constexpr std::array<std::uint8_t, 4> kOptionsWords = {12, 14, 16, 18};
constexpr std::array<std::uint8_t, 4> kOutputWords = {0, 2, 4, 6};
constexpr std::array<std::uint8_t, 2> kZoneWords = {0, 2};
constexpr std::span<const std::uint8_t> kNone;

using P = ProgSectionPages;
// A version byte of 0xFF marks a wildcard part; FillIdentity writes it as 0, except in the major
// part.
constexpr std::uint8_t kWildcardPart = 0xFF;

// A panel ID that matches any other.
const QByteArray kAnyPanelId = QByteArrayLiteral("XXXX");

// The low byte of each part, as the identity block holds them.
std::array<std::uint8_t, 4> VersionBytes(const TVersionNumber& version)
{
    // Keeps the low 8 bits of each part, so a part of 0x102 is stored as 0x02.
    const auto low = [](std::int32_t part) { return static_cast<std::uint8_t>(part & 0xFF); };
    return {low(version.Major()), low(version.Minor()), low(version.Revision()), low(version.Build())};
}

// A wildcard part of the panel's version matches whatever the file holds.
bool SamePart(std::uint64_t onFile, std::int32_t panelPart)
{
    // A panel part equal to TVersionNumber::kWildcard matches any value on file; any other part
    // must equal the file value once it is widened to 64 bits.
    return panelPart == TVersionNumber::kWildcard || onFile == static_cast<std::uint64_t>(panelPart);
}
} // namespace

// With the default counts, the loop-device section spans 128 × 256 = 0x8000 bytes, ending where
// the options section starts at 0x8000. The loop labels likewise run from 0xB000 to 0x13000, where
// the panel name starts.
const std::array<SProgFileSection, 19> kQv736ProgFileSections = {{
    {1, "SPI_LOOP_DEVICES", 0x0000, 256, P::LoopSlots, 0, kLoopDeviceWords, "LOOP_DEVICE page size differs from expected",
     "LOOP_DEVICE at address %1 has a bad checksum. Not imported", 1},
    {4, "SPI_PANEL_OPTIONS", 0x8000, 256, P::Fixed, 1, kOptionsWords, "SPI_PANEL_OPTIONS page size differs from expected",
     "panel general option section has a bad checksum. Not imported", 0},
    {3, "SPI_PANEL_OUTPUTS", 0x8100, 64, P::Outputs, 0, kOutputWords, "SPI_PANEL_OUTPUTS page size differs from expected",
     "panel output %1 has a bad checksum. Not imported", 0},
    {17, "SPI_SUMMER_TIME", 0x8280, 64, P::Fixed, 2, kNone, "SPI_SUMMER_TIME page size differs from expected",
     "daylight saving time table %1 has a bad checksum. Not imported", 0},
    {18, "SPI_PERIODIC_TEST", 0x8300, 64, P::Fixed, 1, kNone, "SPI_PERIODIC_TEST page size differs from expected",
     "panel periodic test section has a bad checksum. Not imported", 0},
    {20, "NXB_THRESHOLDS_SETS", 0x8340, 64, P::Fixed, 1, kNone, "SPI_NXB_THRESHOLDS page size differs from expected",
     "panel nxb thresholds section has a bad checksum. Not imported", 0},
    {21, "FRONT_PAGE", 0x8380, 256, P::Fixed, 1, kNone, "FRONT_PAGE page size differs from expected",
     "panel screen saver section has a bad checksum. Not imported", 0},
    {2, "SPI_ZONES", 0x9000, 64, P::Zones, 0, kZoneWords, "SPI_ZONES page size differs from expected",
     "panel zone #%1 section has a bad checksum. Not imported", 1},
    {2054, "SPI_PSTN", 0xA000, 2048, P::Fixed, 1, kNone, "SPI_PSTN page size differs from expected",
     "panel pstn Bridged data section has a bad checksum. Not imported", 0},
    {12, "SPI_SIA_CODES", 0xA800, 64, P::Fixed, 1, kNone, "SPI_SIA_CODES page size differs from expected",
     "panel Sia Codes section has a bad checksum. Not imported", 0},
    {13, "SPI_CID_CODES", 0xA840, 64, P::Fixed, 1, kNone, "SPI_CID_CODES page size differs from expected",
     "panel Cid Codes section has a bad checksum. Not imported", 0},
    {14, "SPI_TEL_NUM_FOR_PANEL_EVENTS", 0xA880, 64, P::Fixed, 1, kNone,
     "SPI_TEL_NUM_FOR_PANEL_EVENTS page size differs from expected",
     "panel tel num mask for penel events section has a bad checksum. Not imported", 0},
    {15, "SPI_VOC_MEX_FOR_PANEL_EVENTS", 0xA8C0, 64, P::Fixed, 1, kNone,
     "SPI_VOC_MEX_FOR_PANEL_EVENTS page size differs from expected",
     "panel vox msg 4 panel events section has a bad checksum. Not imported", 0},
    {16, "SPI_485_EVENTS", 0xA900, 64, P::Fixed, 1, kNone, "SPI_485_EVENTS page size differs from expected",
     "panel network events section has a bad checksum. Not imported", 0},
    {10, "SPI_PSTN_NUM_NAMES", 0xA940, 768, P::Fixed, 1, kNone, "SPI_PSTN_NUM_NAMES page size differs from expected",
     "panel pstn addres book labels has a bad checksum. Not imported", 0},
    {11, "SPI_VOC_MEX_NAMES", 0xAC40, 768, P::Fixed, 1, kNone, "SPI_VOC_MEX_NAMES page size differs from expected",
     "panel pstn vox mex labels has a bad checksum. Not imported", 0},
    {19, "SPI_IP_EVENTS", 0xAF40, 64, P::Fixed, 1, kNone, "SPI_IP_EVENTS page size differs from expected",
     "panel ip events has a bad checksum. Not imported", 0},
    {7, "SPI_LOOP_LABELS", 0xB000, 256, P::LoopSlots, 0, kNone, "SPI_LOOP_LABELS page size differs from expected",
     "LOOP_LABEL at address %1 has a bad checksum. Not imported", 1},
    {253, "SPI_PANEL_NAME", 0x13000, 256, P::Fixed, 1, kNone, "SPI_PANEL_NAME page size differs from expected",
     "panel name has a bad checksum. Not imported", 0},
}};

TQV736ProgFile::TQV736ProgFile()
{
    // The data area is sized first and then filled with 0xFF, the value of every byte that no
    // section covers.
    SetDataSize(kDataSize);
    MutableData() = QByteArray(kDataSize, '\xFF');
}

// Model-sized sections take their count from counts; Fixed falls through to the row's fixedPages,
// for example 2 for the summer-time tables.
int TQV736ProgFile::PageCount(const SProgFileSection& section, const SProgFileCounts& counts)
{
    switch (section.pages) {
    case ProgSectionPages::LoopSlots:
        return counts.loopSlots;
    case ProgSectionPages::Outputs:
        return counts.outputs;
    case ProgSectionPages::Zones:
        return counts.zones;
    case ProgSectionPages::Fixed:
        break;
    }
    return section.fixedPages;
}

// Linear search that returns the first row with the id, or null for an id the table lacks;
// ImportSections skips entries with such ids.
const SProgFileSection* TQV736ProgFile::FindSection(std::uint32_t id)
{
    for (const SProgFileSection& section : kQv736ProgFileSections) {
        if (section.id == id)
            return &section;
    }
    return nullptr;
}

void TQV736ProgFile::SwapWords(QByteArray& page, std::span<const std::uint8_t> wordOffsets)
{
    for (const std::uint8_t offset : wordOffsets) {
        // Skips a word whose second byte lies past the end of the page, so a short page is swapped
        // only where both bytes exist.
        if (offset + 1 < page.size())
            std::swap(page[offset], page[offset + 1]);
    }
}

void TQV736ProgFile::FillIdentity(std::uint16_t productCode, const QByteArray& rawPanelId,
                                  const std::array<std::uint8_t, 4>& version, const QDateTime& built)
{
    SetIdentity(FatProgFileField::PanelType, productCode);
    SetIdentity(FatProgFileField::Creator, 1);
    SetRawPanelId(rawPanelId);
    const QDate date = built.date();
    const QTime time = built.time();
    // The full year is stored, not an offset from a century.
    SetIdentity(FatProgFileField::Year, static_cast<std::uint64_t>(date.year()));
    SetIdentity(FatProgFileField::Month, static_cast<std::uint64_t>(date.month()));
    SetIdentity(FatProgFileField::Day, static_cast<std::uint64_t>(date.day()));
    SetIdentity(FatProgFileField::Hour, static_cast<std::uint64_t>(time.hour()));
    SetIdentity(FatProgFileField::Minute, static_cast<std::uint64_t>(time.minute()));
    SetIdentity(FatProgFileField::Second, static_cast<std::uint64_t>(time.second()));
    // The major part, index 0, is written as it stands even when it is 0xFF; only the other three
    // parts become 0.
    const auto part = [&](int i) { return i > 0 && version[i] == kWildcardPart ? 0 : version[i]; };
    SetIdentity(FatProgFileField::VerMaj, part(0));
    SetIdentity(FatProgFileField::VerMin, part(1));
    SetIdentity(FatProgFileField::VerRev, part(2));
    SetIdentity(FatProgFileField::VerBuild, part(3));
}

void TQV736ProgFile::BuildSections(const SProgFileCounts& counts, const PageSource& source)
{
    for (const SProgFileSection& section : kQv736ProgFileSections) {
        QByteArray bytes;
        const int pages = PageCount(section, counts);
        // Each section is exactly pages × pageSize bytes, for example 32 × 64 = 2048 for the
        // zones.
        bytes.reserve(qsizetype{pages} * section.pageSize);
        for (int page = 0; page < pages; ++page) {
            QByteArray linkPage = source(section, page);
            // A shorter codec page is padded with zeros and a longer one is cut. This gives every
            // section the exact size that ImportSections later requires.
            linkPage.resize(section.pageSize, '\0');
            // The swap comes after the padding, so every listed word offset lies inside the page.
            SwapWords(linkPage, section.swappedWords);
            bytes += linkPage;
        }
        // AddEntry places the bytes at the row's fixed offset; a failure aborts the build through
        // the exception, not through the return value.
        if (!AddEntry(section.id, section.offset, bytes)) {
            throw QvException(QStringLiteral("Error Creating ") + QLatin1String(section.name)
                              + QStringLiteral(" Section in programming file"));
        }
    }
}

SProgFileCounts TQV736ProgFile::CountsOf(const TQV736P& panel)
{
    return {panel.GetQvLogicLoop(0)->MAX_DEVICES_NUM(), panel.OUTPUTS_NUM(), panel.ZONES_NUM()};
}

bool TQV736ProgFile::BuildFromPanel(const TQV736P* ThePanel)
{
    // Clears any error text left over, so a successful build reports nothing.
    SetErrorInfo(QString());
    if (ThePanel == nullptr) {
        SetErrorInfo(QStringLiteral("Panel passed as parameter is null"));
        return false;
    }
    // The header is cleared before the identity is written, so no field from an earlier load
    // survives.
    ClearHeader();
    FillIdentity(ThePanel->ProductCode(), ThePanel->RawPanelId(), VersionBytes(MainControllerVersion(*ThePanel)),
                 PanelServices().Now());
    // Resets the data area to 0xFF, so the gaps between sections never keep bytes from a file
    // loaded earlier.
    MutableData() = QByteArray(kDataSize, '\xFF');
    // Every id in the section table has a row in the page-codec list, so the codec lookup finds
    // one here.
    BuildSections(CountsOf(*ThePanel), [ThePanel](const SProgFileSection& section, int page) {
        return FindProgFilePageCodec(section.id)->Export(*ThePanel, page);
    });
    return true;
}

bool TQV736ProgFile::ImportToPanel(TQV736P* ThePanel, bool overridePanelId)
{
    const auto refuse = [this](const QString& reason) {
        SetErrorInfo(reason);
        return false;
    };
    if (ThePanel == nullptr)
        return refuse(QStringLiteral("Panel passed as parameter is null"));
    if (Identity(FatProgFileField::PanelType) != ThePanel->ProductCode())
        return refuse(QStringLiteral("Wrong Panel Type"));
    const QByteArray rawPanelId = RawPanelId();
    if (TTavrinPanel::ExtractBrandFromRawPanelId(rawPanelId) != ThePanel->PanelBrand())
        return refuse(QStringLiteral("Wrong Panel ID Brand"));
    // The IDs are compared without their brand bits, since the brand was already checked just
    // above.
    const QByteArray filePanelId = TTavrinPanel::ExtractCodeFromRawPanelId(rawPanelId);
    // A file ID of "XXXX" matches any panel.
    if (!overridePanelId && filePanelId != ThePanel->PanelId() && filePanelId != kAnyPanelId)
        return refuse(QStringLiteral("Wrong Panel ID"));
    // The version comes from the main-controller firmware, or is a default TVersionNumber when the
    // panel has none.
    const TVersionNumber version = MainControllerVersion(*ThePanel);
    if (!SamePart(Identity(FatProgFileField::VerMaj), version.Major())
        || !SamePart(Identity(FatProgFileField::VerMin), version.Minor())) {
        return refuse(QStringLiteral("Wrong Main Controller Firmware version. On file: %1.%2.%3.%4")
                          .arg(Identity(FatProgFileField::VerMaj))
                          .arg(Identity(FatProgFileField::VerMin))
                          .arg(Identity(FatProgFileField::VerRev))
                          .arg(Identity(FatProgFileField::VerBuild)));
    }
    // The sink hands each page, already swapped back, to the codec for the section's id; its
    // answer decides whether the page's report line is added.
    return ImportSections(CountsOf(*ThePanel), [ThePanel](const SProgFileSection& section, int page, const QByteArray& linkPage) {
        return FindProgFilePageCodec(section.id)->Import(*ThePanel, page, linkPage);
    });
}

void TQV736ProgFile::AddLine(const QString& line)
{
    // Every line goes after "\r\n", so a report that started empty begins with a line break.
    SetErrorInfo(ErrorInfo() + QStringLiteral("\r\n") + line);
}

bool TQV736ProgFile::ImportSections(const SProgFileCounts& counts, const PageSink& sink)
{
    // Cleared here so that the report holds only this import's lines.
    SetErrorInfo(QString());
    const int entries = CountAvailableEntries();
    // The section an entry holds; nothing for an entry whose id the console does not know.
    const auto sectionOf = [this](int entry) {
        std::uint32_t id = 0;
        std::uint32_t offset = 0;
        std::uint32_t length = 0;
        GetEntryInfo(static_cast<std::uint8_t>(entry), id, offset, length);
        return FindSection(id);
    };
    // Every section is checked first, so a damaged file changes nothing in the panel.
    for (int entry = 0; entry < entries; ++entry) {
        const SProgFileSection* section = sectionOf(entry);
        if (section == nullptr)
            continue;
        // The expected size follows the panel's own counts. A file from a panel with 64 zones
        // carries 4096 zone bytes, which a 32-zone panel expects as 2048, so that file is refused.
        const qint64 expected = qint64{PageCount(*section, counts)} * section->pageSize;
        if (GetEntryData(static_cast<std::uint8_t>(entry)).size() != expected) {
            AddLine(QLatin1String(section->sizeText));
            // Returns before the second loop, so no sink call has happened and the panel is
            // unchanged.
            return false;
        }
    }
    for (int entry = 0; entry < entries; ++entry) {
        const SProgFileSection* section = sectionOf(entry);
        if (section == nullptr)
            continue;
        const QByteArray bytes = GetEntryData(static_cast<std::uint8_t>(entry));
        const int pages = PageCount(*section, counts);
        for (int page = 0; page < pages; ++page) {
            // Page i is the slice from i × pageSize; the first loop guarantees that the slice is
            // whole.
            QByteArray linkPage = bytes.mid(qsizetype{page} * section->pageSize, section->pageSize);
            // The same swap that the build applied restores the codec's byte order.
            SwapWords(linkPage, section->swappedWords);
            if (!sink(*section, page, linkPage)) {
                const QString text = QString::fromLatin1(section->badPageText);
                // The reported number is the index plus the row's base: zone index 4 reports
                // "panel zone #5", while a table page of the summer-time section, with base 0,
                // reports its index as it is.
                AddLine(text.contains(QStringLiteral("%1")) ? text.arg(page + section->pageNumberBase) : text);
            }
        }
    }
    // True even when pages were rejected; the caller finds out which ones from the lines in
    // ErrorInfo.
    return true;
}
