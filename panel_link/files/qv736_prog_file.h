#pragma once
// The programming file of the thumb drive: a container whose 80 KB data area images the
// configuration memory of a second-family panel. Each section holds programming pages as the
// page codec lays them out for the link, at a fixed place, with a few 16-bit words swapped so
// that they are little-endian in the file (the panel's own byte order). Everything no section
// covers stays 0xFF.
//
// This class owns the file's layout (kQv736ProgFileSections), the identity block and the checks;
// the pages themselves come from and go to the page codec through a page source and a page sink.
#include "panel_link/files/qv_prog_file.h"

#include <QDateTime>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <span>

// How many pages a section holds: a fixed number, or one per device slot of logic loop 0, per
// panel output or per zone.
enum class ProgSectionPages { Fixed, LoopSlots, Outputs, Zones };

struct SProgFileSection {
    std::uint32_t id;                        // the page type, or 2054 (PSTN board), 253 (panel name)
    const char* name;                        // in the build failure text
    std::uint32_t offset;                    // in the data area
    int pageSize;
    ProgSectionPages pages;
    int fixedPages;                          // the count when pages is Fixed
    std::span<const std::uint8_t> swappedWords;  // offsets in each page of the 16-bit words swapped
    const char* sizeText;                    // the report line of a section of the wrong size
    const char* badPageText;                 // the report line of a rejected page; %1 = its number
    int pageNumberBase;                      // page index + this is the number in badPageText
};

// The model's counts that size the sections.
struct SProgFileCounts {
    int loopSlots = 128;  // device slots of logic loop 0
    int outputs = 6;
    int zones = 32;
};

class TQV736P;

// The sections in the order the build places them and the section table lists them.
extern const std::array<SProgFileSection, 19> kQv736ProgFileSections;

class TQV736ProgFile : public TQVProgFile
{
public:
    static constexpr std::int32_t kDataSize = 0x14000;
    static constexpr std::uint32_t kLoopDeviceSection = 1;
    static constexpr std::uint32_t kPstnBoardSection = 2054;

    // The page of a section in the codec's link layout.
    using PageSource = std::function<QByteArray(const SProgFileSection& section, int page)>;
    // Takes one page in the codec's link layout; false when the codec rejects it.
    using PageSink = std::function<bool(const SProgFileSection& section, int page, const QByteArray& linkPage)>;

    // A container with an 80 KB data area of 0xFF.
    TQV736ProgFile();

    // Makes the file anew from the panel: its identity (product code, raw panel ID, the clock's
    // date and time, main-controller version) and every section from the panel's pages.
    // Refused ("Panel passed as parameter is null") without a panel. Raises as BuildSections does.
    bool BuildFromPanel(const TQV736P* ThePanel);
    // Imports the file into the panel after checking that it is the panel's: product code
    // ("Wrong Panel Type"), brand ("Wrong Panel ID Brand"), panel ID unless overridden or either
    // side is "XXXX" ("Wrong Panel ID"), and the first two parts of the main-controller version
    // ("Wrong Main Controller Firmware version. On file: a.b.c.d"); a refusal changes nothing.
    // Then as ImportSections, with the panel's own counts: a section of the wrong size refuses
    // the file before anything is imported. ErrorInfo ends with one line per page not imported.
    bool ImportToPanel(TQV736P* ThePanel, bool overridePanelId);
    // The panel's counts of device slots (logic loop 0), outputs and zones.
    static SProgFileCounts CountsOf(const TQV736P& panel);

    static int PageCount(const SProgFileSection& section, const SProgFileCounts& counts);
    static const SProgFileSection* FindSection(std::uint32_t id);
    // Swaps the two bytes of each listed word, in place; the same call undoes it.
    static void SwapWords(QByteArray& page, std::span<const std::uint8_t> wordOffsets);

    // The identity block of a build: product code, creator 1, raw panel ID, the date and time
    // of the build, and the main-controller version, whose second to fourth parts are written
    // as 0 where they are wildcards (0xFF).
    void FillIdentity(std::uint16_t productCode, const QByteArray& rawPanelId, const std::array<std::uint8_t, 4>& version,
                      const QDateTime& built);

    // Lays out every section from the source's pages. Raises QvException "Error Creating
    // <name> Section in programming file" when a section does not fit.
    void BuildSections(const SProgFileCounts& counts, const PageSource& source);

    // Imports the file's sections in its table order. Every section of a known id must have the
    // size the counts give, and that is checked for all of them before any page is handed on:
    // a wrong size refuses the whole file with the section's size line and imports nothing.
    // Unknown ids are skipped. A page the sink rejects adds its report line; the import goes on.
    // ErrorInfo holds the lines, each after "\r\n".
    bool ImportSections(const SProgFileCounts& counts, const PageSink& sink);

private:
    void AddLine(const QString& line);
};
