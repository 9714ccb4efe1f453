// Every page kind of every panel family and variant: a page written from one panel and read
// into a fresh one of the same kind is written again byte for byte, and every page with a
// checksum adds up as Python counts it.
#include "panel_link/boards/periodic_test_page.h"
#include "panel_link/boards/placeholder_page.h"
#include "panel_link/boards/pstn_bridged_data_page.h"
#include "panel_link/boards/pstn_event_pages.h"
#include "panel_link/boards/pstn_label_pages.h"
#include "panel_link/config_pages/dst_table_page.h"
#include "panel_link/config_pages/options_page_733.h"
#include "panel_link/config_pages/options_page_736.h"
#include "panel_link/config_pages/panel_name_page.h"
#include "panel_link/config_pages/panel_options_page.h"
#include "panel_link/config_pages/panel_output_page.h"
#include "panel_link/config_pages/screen_saver_page.h"
#include "panel_link/config_pages/threshold_sets_page.h"
#include "panel_link/config_pages/zone_page.h"
#include "panel_model/communicators/qv733_ip.h"
#include "panel_model/communicators/qv733_ip_add_bk_entry.h"
#include "panel_model/communicators/qv733_pstn.h"
#include "panel_model/communicators/qv733_pstn_add_bk_entry.h"
#include "panel_model/communicators/qv733_pstn_event.h"
#include "panel_model/options/qv_threshold_set.h"
#include "panel_model/panel/qv_panel.h"
#include "panel_model/panel/qv_panel_out.h"
#include "panel_model/panel/qv_zone.h"
#include "test_support/panel_link/drive_files_fixture.h"
#include "test_support/panel_link/model_pages_fixture.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <functional>

namespace {
using namespace model_pages;
// Describes one page kind by functions. Rows are built positionally in the order name, write,
// read, differing, readerNormalises, carriesContent, refusesBadSum, so trailing members left out
// keep their defaults.
struct PageKindRow {
    const char* name;
    std::function<QByteArray(const TQVPanel&)> write;
    // Returns false when the page is refused; a damaged page must be refused and must leave the
    // panel unchanged.
    std::function<bool(TQVPanel&, QByteArrayView)> read;
    // The names of the fields two pages of the panel differ in.
    std::function<QStringList(const TQVPanel&, QByteArrayView, QByteArrayView)> differing;
    // The reader gives the model the page's normal form (blank-padded names, lines cut to what
    // the panel shows), so only the second write must equal the first one after it.
    bool readerNormalises = false;
    // Whether the panel has what the page carries (otherwise its page is all defaults).
    std::function<bool(const TQVPanel&)> carriesContent = [](const TQVPanel&) { return true; };
    // The PSTN label pages carry a sum that no reader checks.
    bool refusesBadSum = true;
};

// This and the next predicates tell whether a panel kind owns what a page carries. Rows use them
// as carriesContent, so a panel without, for example, a PSTN communicator is not required to write
// a programmed page that differs from its defaults.
bool HasPstn(const TQVPanel& panel)
{
    return panel.CommunicatorPSTN() != nullptr;
}

bool HasThresholdSets(const TQVPanel& panel)
{
    return panel.Num_NxbThresholdSets() > 0;
}

bool HasScreenSaver(const TQVPanel& panel)
{
    return panel.ScreenSaverMsg() != nullptr;
}

bool HasIp(const TQVPanel& panel)
{
    return panel.CommunicatorIP() != nullptr;
}

// Chooses between the 733 and 736 writers, readers and field tables.
bool IsFirstFamily(const TQVPanel& panel)
{
    return panel.PanelType() == Epanel_Type::ptQV733;
}

// Write and read call this on the same panel kind, so both reach the same zone page.
quint16 LastZone(const TQVPanel& panel)
{
    return panel.ZONES_NUM();
}

// Templated on a layout reference, so each instance is a plain function that fits the differing
// member; the panel argument is ignored.
template <const auto& Layout>
QStringList FieldsOf(const TQVPanel&, QByteArrayView a, QByteArrayView b)
{
    return DifferingFields(Layout, a, b);
}

// The board image and the placeholder page have no field table: their bytes are named.
QStringList BytesOf(const TQVPanel&, QByteArrayView a, QByteArrayView b)
{
    // Names every index where the bytes differ or where only one page has a byte. For example, 01
    // 02 against 01 03 04 gives "byte 1 byte 2".
    QStringList names;
    for (qsizetype i = 0; i < std::max(a.size(), b.size()); ++i) {
        if (i >= a.size() || i >= b.size() || a[i] != b[i])
            names.append(QStringLiteral("byte %1").arg(i));
    }
    return names;
}

QStringList OptionsFieldsOf(const TQVPanel& panel, QByteArrayView a, QByteArrayView b)
{
    // The family test matches the one in the options row's writer, so the names come from the
    // table that actually produced the page.
    return IsFirstFamily(panel) ? DifferingFields(kOptionsPageLayout733, a, b) : DifferingFields(kOptionsPageLayout736, a, b);
}

QStringList OutputFieldsOf(const TQVPanel& panel, QByteArrayView a, QByteArrayView b)
{
    return IsFirstFamily(panel) ? DifferingFields(kPanelOutputPageLayout733, a, b)
                                : DifferingFields(kPanelOutputPageLayout, a, b);
}

// The daylight-saving and zone rows bind their page number inside lambdas. The placeholder row's
// carriesContent is always false, because its page is built without any panel.
const PageKindRow kPageKinds[] = {
    {"daylight saving 0", [](const TQVPanel& p) { return ExportDstTablePage(p, 0); },
     [](TQVPanel& p, QByteArrayView page) { return ImportDstTablePage(p, 0, page); }, FieldsOf<kDstTablePageLayout>},
    {"daylight saving 1", [](const TQVPanel& p) { return ExportDstTablePage(p, 1); },
     [](TQVPanel& p, QByteArrayView page) { return ImportDstTablePage(p, 1, page); }, FieldsOf<kDstTablePageLayout>},
    {"periodic test", ExportPeriodicTestPage, ImportPeriodicTestPage, FieldsOf<kPeriodicTestPageLayout>, false, HasPstn},
    {"threshold sets", ExportThresholdSetsPage, ImportThresholdSetsPage, FieldsOf<kThresholdSetsPageLayout>, true, HasThresholdSets},
    {"screen saver", ExportScreenSaverPage, ImportScreenSaverPage, FieldsOf<kScreenSaverPageLayout>, true, HasScreenSaver},
    {"zone 1", [](const TQVPanel& p) { return ExportZonePage(p, 1); },
     [](TQVPanel& p, QByteArrayView page) { return ImportZonePage(p, 1, page); }, FieldsOf<kZonePageLayout>},
    {"last zone", [](const TQVPanel& p) { return ExportZonePage(p, LastZone(p)); },
     [](TQVPanel& p, QByteArrayView page) { return ImportZonePage(p, LastZone(p), page); }, FieldsOf<kZonePageLayout>},
    {"PSTN board image", ExportPstnBridgedDataPage, ImportPstnBridgedDataPage, BytesOf, false, HasPstn},
    {"PSTN SIA codes", ExportPstnSiaCodesPage, ImportPstnSiaCodesPage, FieldsOf<kPstnSiaCodesPageLayout>, false, HasPstn},
    {"PSTN Contact-ID codes", ExportPstnCidCodesPage, ImportPstnCidCodesPage, FieldsOf<kPstnCidCodesPageLayout>, false, HasPstn},
    {"PSTN event targets", ExportPstnEventTargetsPage, ImportPstnEventTargetsPage, FieldsOf<kPstnEventTargetsPageLayout>, false, HasPstn},
    {"PSTN event messages", ExportPstnEventMessagesPage, ImportPstnEventMessagesPage, FieldsOf<kPstnEventMessagesPageLayout>, false, HasPstn},
    {"IP events", ExportIpEventsPage, ImportIpEventsPage, FieldsOf<kIpEventsPageLayout>, false, HasIp},
    {"PSTN address-book labels", ExportPstnAddressBookLabelsPage, ImportPstnAddressBookLabelsPage, FieldsOf<kPstnAddressBookLabelsLayout>, false, HasPstn, false},
    {"PSTN message labels", ExportPstnMessageLabelsPage, ImportPstnMessageLabelsPage, FieldsOf<kPstnMessageLabelsLayout>, false, HasPstn, false},
    {"panel name", [](const TQVPanel& p) { return ExportPanelNamePage(p); },
     [](TQVPanel& p, QByteArrayView page) { return ImportPanelNamePage(p, page); }, FieldsOf<kPanelNamePageLayout>},
    {"network panels' events", [](const TQVPanel&) { return ExportPlaceholderPage(); },
     [](TQVPanel&, QByteArrayView page) { return ImportPlaceholderPage(page); }, BytesOf, false, [](const TQVPanel&) { return false; }},
    {"options", [](const TQVPanel& p) { return IsFirstFamily(p) ? ExportOptionsPageQv733(p) : ExportOptionsPageQv736(p); },
     [](TQVPanel& p, QByteArrayView page) { return IsFirstFamily(p) ? ImportOptionsPageQv733(p, page) : ImportOptionsPageQv736(p, page); },
     OptionsFieldsOf},
    {"first panel output",
     [](const TQVPanel& p) {
         // Writing and reading both go through slot 0, so the page comes back into the same output
         // it came from.
         const TQVPanelOut& output = *p.GetOutputBySlot(0);
         return IsFirstFamily(p) ? ExportOutputPageQv733(output) : ExportOutputPageQv736(output);
     },
     [](TQVPanel& p, QByteArrayView page) {
         TQVPanelOut& output = *p.GetOutputBySlot(0);
         return IsFirstFamily(p) ? ImportOutputPageQv733(output, page) : ImportOutputPageQv736(output, page);
     },
     OutputFieldsOf},
};

// Something other than the defaults in every field the pages above carry.
void Program(TQVPanel& panel)
{
    // Moves the summer date of entry 7 one week earlier and the winter time of entry 0 one hour
    // later.
    panel.DaylightSavingTimeTable[7].summer = panel.DaylightSavingTimeTable[7].summer.addDays(-7);
    panel.DaylightSavingTimeTable[0].winter = panel.DaylightSavingTimeTable[0].winter.addSecs(3600);
    if (TQV733Pstn* pstn = panel.CommunicatorPSTN()) {
        // 5 × 3600 = 18000 seconds; the start time moves 40 days on and 17 minutes back.
        pstn->SupervisionPeriod_s = 5 * 3600;
        pstn->SupervisionStartTime = pstn->SupervisionStartTime.addDays(40).addSecs(-17 * 60);
    }
    for (quint8 k = 0; k < panel.Num_NxbThresholdSets(); ++k) {
        TQVThresholdSet& set = *panel.GetNxbThreshold(k);
        // Trailing blanks in names and distinct thresholds per set: set k, threshold i gets 10k +
        // i + 1, so set 1, threshold 2 is 13.
        set.SetName(QStringLiteral("Kitchen %1  ").arg(k));
        for (std::size_t i = 0; i < set.Thresholds.size(); ++i)
            set.Thresholds[i] = static_cast<quint8>(10 * k + i + 1);
    }
    if (TScreenSaverMsg* message = panel.ScreenSaverMsg()) {
        message->Lines[0].MainLine = QByteArray("Welcome").leftJustified(40, ' ');
        message->Lines[0].Effects = EnumOrdinal(ELineFX_Type::lfxBLINK);
        message->Lines[1].MainLine.clear();
        message->Lines[2].MainLine = QByteArray("Reception ext. 201").leftJustified(40, ' ');
        message->Lines[2].Effects = EnumOrdinal(ELineFX_Type::lfxSCROLL);
    }
    // Changes the zones at both ends of the list, index 0 and ZONES_NUM() - 1.
    for (const quint16 zoneIdx : {quint16{0}, static_cast<quint16>(panel.ZONES_NUM() - 1)}) {
        TQVZone& zone = *panel.GetQVZone(zoneIdx);
        zone.SetName(QStringLiteral("Stairwell %1").arg(zoneIdx));
        zone.WalkTest = true;
        zone.WalkTestMode = E_ZoneWalkTestMode_Type::zwtmALL_EXCEPT_CALL_POINTS;
        zone.PrealarmDuration_s = 90;
        // Only zones that have a PSTN event part get its target, voice id and trigger changed.
        if (TQV733PSTN_Event* event = zone.Pstn_Events()) {
            event->SetTarget(3, true);
            event->Id_Vocale = 4;
            event->Trigger_Mask.General().Warning = true;
        }
    }
    if (TQV733Pstn* pstn = panel.CommunicatorPSTN()) {
        pstn->Entry(1)->number = QStringLiteral("0612,345");
        pstn->Entry(1)->SetName(QStringLiteral("Fire brigade"));
        pstn->Entry(2)->SetBehaviour(EAddBkEntryBehaviour_Type::pbTELEMONITORING);
        pstn->Entry(2)->tmProtocol = E_TelemonitoringProtocol_Type::tmpSIA;
        pstn->Entry(2)->customerCode = QStringLiteral("4F21");
        pstn->VoiceMessage(1).SetName(QStringLiteral("Leave now"));
        pstn->CallAttempts = 7;
    }
    // Events missing for a subtype or communicator come back null and are skipped.
    for (quint8 subtype = EnumOrdinal(EPanelEvent_Type::pePANEL_ALARM); subtype <= EnumOrdinal(EPanelEvent_Type::pePERIODIC_REPORT);
         ++subtype) {
        for (const auto communicator : {EPanelCommunicator_Type::pcPSTN, EPanelCommunicator_Type::pcIP}) {
            if (TComm_Event* event = panel.GetEvent(EEventOwner_Type::evoPANEL, subtype, communicator)) {
                // Toggling target 0 differs from the default whatever it was. Subtype 2 gets the
                // SIA code "QC" and Contact-ID 0x102.
                event->SetTarget(0, !event->Target(0));
                event->SiaCode = {'Q', static_cast<char>('A' + subtype)};
                event->CidCode = static_cast<quint16>(0x100 + subtype);
                event->Id_Vocale = subtype;
            }
        }
    }
    if (TQV733IP* ip = panel.CommunicatorIP())
        ip->Receiver(0)->SiaCustomerCode = QStringLiteral("9C1D");
    panel.SetName(QStringLiteral("North wing"));
    panel.GetOutputBySlot(0)->SetName(QStringLiteral("Bell 1"));
    panel.GetOutputBySlot(0)->LinkedDelay = 30;
    // Toggled for the same reason: the result differs from the default whatever that default is.
    panel.Options().LockInstallerPwd = !panel.Options().LockInstallerPwd;
}

// Each page written during the test, with its label, kept for the Python sum check at the end.
struct Written {
    std::string what;
    QByteArray page;
};

void ExpectSamePage(const std::string& what, const PageKindRow& row, const TQVPanel& panel, const QByteArray& expected,
                    const QByteArray& actual)
{
    // The panel picks the family table for the names. The field list after the message is only
    // worked out when the pages differ.
    EXPECT_TRUE(actual == expected) << what << ": differs in "
                                    << row.differing(panel, expected, actual).join(u' ').toStdString();
}

// Writes the row's page from `source`, reads it into `target` and writes that one; a reader that
// normalises is read once more, into `again`.
void ExpectRoundTrip(const std::string& what, const PageKindRow& row, const TQVPanel& source, TQVPanel& target,
                     TQVPanel& again, std::vector<Written>& written)
{
    // This first page is recorded for the Python check whether or not the rest passes.
    const QByteArray first = row.write(source);
    written.push_back({what, first});
    if (row.refusesBadSum) {
        // One flipped bit: the page is refused and the target keeps what it had.
        const QByteArray before = row.write(target);
        QByteArray damaged = first;
        // Flips bit 2 of byte 1, which changes the page sum by 4.
        damaged[1] = static_cast<char>(damaged[1] ^ 0x04);
        EXPECT_FALSE(row.read(target, damaged)) << what;
        ExpectSamePage(what + " (after a refused page)", row, target, before, row.write(target));
    }
    ASSERT_TRUE(row.read(target, first)) << what;
    const QByteArray second = row.write(target);
    // A reader that does not normalise must reproduce the first page exactly.
    if (!row.readerNormalises) {
        ExpectSamePage(what, row, target, first, second);
        return;
    }
    // The normal form must be a fixed point: reading the second page into a third panel and
    // writing it must give the second page again.
    ASSERT_TRUE(row.read(again, second)) << what;
    ExpectSamePage(what, row, again, second, row.write(again));
}

// Python adds up each page: 64 and 256-byte pages to 0 modulo 256.
void ExpectPythonSums(const std::vector<Written>& written)
{
    QByteArray lines;
    for (const Written& page : written)
        lines += QByteArray::fromStdString(page.what).toPercentEncoding() + ' ' + page.page.toHex() + '\n';
    const ScratchFolder folder;
    WriteFileBytes(folder.Path(QStringLiteral("pages.txt")), lines);
    // Pages of 64 and 256 bytes must sum to 0 modulo 256. A 2048-byte image must have its first
    // 2046 bytes plus its last two as a big-endian number give 0 modulo 65536: if those bytes sum
    // to 0x1234, the last two must be ED CC. Pages of 768 bytes only have their length checked.
    const QByteArray bad = RunPython(QStringLiteral(R"(
import sys
for line in open(sys.argv[1], encoding='ascii'):
    name, page = line.split()
    page = bytes.fromhex(page)
    if len(page) in (64, 256) and sum(page) % 256 != 0:
        print(name, 'sums to', sum(page) % 256)
    elif len(page) == 2048 and (sum(page[:2046]) + int.from_bytes(page[2046:], 'big')) % 65536 != 0:
        print(name, 'image does not close')
    elif len(page) not in (64, 256, 768, 2048):
        print(name, 'has', len(page), 'bytes')
)"),
                                     {folder.Path(QStringLiteral("pages.txt"))});
    // Python prints one line per bad page, so any output names the failing pages.
    EXPECT_EQ(bad.toStdString(), "");
}
} // namespace

TEST(PageRoundTrip, EveryPageOfEveryPanelKindIsWrittenAgainAsItWasRead)
{
    ModelPanels panels;
    std::vector<Written> written;
    // Each panel kind gets four panels: untouched defaults, a programmed source, and the target
    // and again panels that the readers write into.
    for (const SPanelKind& kind : EveryPanelKind()) {
        const auto defaults = NewPanel(kind);
        auto programmed = NewPanel(kind);
        Program(*programmed);
        auto target = NewPanel(kind);
        auto again = NewPanel(kind);
        for (const PageKindRow& row : kPageKinds) {
            const std::string what = std::string(kind.name) + ", " + row.name;
            ExpectRoundTrip(what, row, *defaults, *target, *again, written);
            // The programmed pass reuses the same target, so its refused-page check compares
            // against the state left by the defaults pass.
            ExpectRoundTrip(what + " (programmed)", row, *programmed, *target, *again, written);
            // Otherwise the round trip could pass with a reader that takes nothing.
            if (row.carriesContent(*defaults)) {
                // Only for panels that own the page's content, since other pages stay at their
                // defaults.
                EXPECT_NE(row.write(*programmed).toHex(), row.write(*defaults).toHex()) << what;
            }
        }
    }
    // Runs once over the pages of every kind and row, both default and programmed.
    ExpectPythonSums(written);
}
