// The loop page's read and send against the simulated panel on its pty: the requests the panel
// receives, in order, for each scope; the first failure ends a run with one error box and
// frees the view; a device type the catalogue lacks is one more failure.
#include "app/installation_view/installation_progress.h"
#include "pages/loop_zone/loop_page/tests/loop_page_fixture.h"
#include "panel_link/message_manager/message_manager.h"
#include "panel_model/devices/qv_logic_loop.h"
#include "panel_model/installation/qv_installation.h"
#include "panel_model/panel/qv_panel.h"
#include "test_support/panel_model/installation_fixture.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {
// A journal as one line per request, so a difference prints readably.
std::string Text(const QStringList& journal)
{
    return journal.join(u'\n').toStdString();
}

class LoopPageSim : public LoopPageTest
{
protected:
    // Devices at 1, 2 and 5 of the page's physical loop and at 3 of the next one, sent to the
    // simulated panel, then taken out of the model (the panel keeps them).
    void SeedPanel()
    {
        for (const int address : {1, 2, 5})
            Add(address).SetName(u"Panel %1"_s.arg(address));
        Add(3, ELoopDevice_Type::dt326KM, 1);
        Open();
        page->DownloadAll1->trigger();
        ASSERT_EQ(Errors(), std::vector<EmmErrorCode>());
        for (quint16 slot = 0; slot < Loop().MAX_DEVICES_NUM(); ++slot)
            Loop().RemoveDevice(slot);
        page->DataToForm();
    }

    // The requests of the journal from the first loop-device page on (the panel check before).
    static QStringList AfterCheck(const QStringList& journal)
    {
        static const QRegularExpression device(u"^\\w+ 1/"_s);
        for (qsizetype i = 0; i < journal.size(); ++i) {
            if (device.match(journal[i]).hasMatch())
                return journal.mid(i);
        }
        return {};
    }

    // The wire number of the page's logic loop, as the device pages of the journal carry it.
    static QString WireLoop(const QStringList& journal)
    {
        static const QRegularExpression device(u"^\\w+ 1/(\\d+)/"_s);
        for (const QString& entry : journal) {
            if (const QRegularExpressionMatch match = device.match(entry); match.hasMatch())
                return match.captured(1);
        }
        return {};
    }
};
} // namespace

TEST_F(LoopPageSim, ReadAllChecksThePanelThenReadsEveryAddressAndTheDirtyLevels)
{
    SeedPanel();
    const QStringList journal = JournalOf(*page->tbtn5Upload);
    EXPECT_EQ(Errors(), std::vector<EmmErrorCode>());
    ASSERT_TRUE(journal.startsWith(u"READ_VERSION"_s)) << journal.join(u", "_s).toStdString();
    EXPECT_TRUE(journal.contains(u"READ_PARAMETERS 4/0/0"_s)) << "the panel's options are verified";
    const QString wire = WireLoop(journal);
    QStringList expected;
    for (int address = 1; address <= Loop().MAX_DEVICES_NUM(); ++address) {
        expected << u"READ_PARAMETERS 1/%1/%2"_s.arg(wire).arg(address);
        if (address == 1 || address == 2 || address == 5)  // 3 is on another physical loop
            expected << u"READ_PARAMETERS 7/%1/%2"_s.arg(wire).arg(address);
    }
    expected << u"RT_LOOP %1/%2"_s.arg(wire).arg(EnumOrdinal(EqvRtLoopStsParam_Type::rtlscDIRTY_LEVEL));
    EXPECT_EQ(Text(AfterCheck(journal)), Text(expected));
    EXPECT_EQ(ListedAddresses(), (QList<int>{1, 2, 5}));
    EXPECT_EQ(ColumnTexts(TLoopDevicesModel::colLabel).first().trimmed(), u"Panel 1"_s);
    EXPECT_FALSE(host.busy);
    EXPECT_TRUE(host.progress.isHidden());
    EXPECT_GE(host.treeCaptionRefreshes, 1);
}

TEST_F(LoopPageSim, ReadSelectionReadsOnlyTheSelectedAddressesAndNoDirtyLevel)
{
    SeedPanel();
    Add(2);
    Add(5);
    page->DataToForm();
    Select({5});
    const QStringList journal = JournalOf(*page->UploadSelection1);
    const QString wire = WireLoop(journal);
    EXPECT_EQ(Text(AfterCheck(journal)), Text({u"READ_PARAMETERS 1/%1/5"_s.arg(wire), u"READ_PARAMETERS 7/%1/5"_s.arg(wire)}));
    EXPECT_EQ(Errors(), std::vector<EmmErrorCode>());
}

TEST_F(LoopPageSim, ReadSelectionOfEveryListedRowReadsTheWholeLoopWithoutDirtyLevels)
{
    SeedPanel();
    Add(1);
    page->DataToForm();
    Select({1});
    const QStringList journal = AfterCheck(JournalOf(*page->UploadSelection1));
    EXPECT_EQ(journal.filter(QRegularExpression(u"^READ_PARAMETERS 1/"_s)).size(), Loop().MAX_DEVICES_NUM());
    EXPECT_EQ(Text(journal.filter(u"RT_LOOP"_s)), "");
}

TEST_F(LoopPageSim, AFailureAtTheThirdOfFiveAddressesStopsWithOneErrorBoxAndKeepsTheTwoRead)
{
    for (const int address : {1, 2, 3, 4, 5, 6})
        Add(address).SetName(u"Panel %1"_s.arg(address));
    Open();
    page->DownloadAll1->trigger();
    ASSERT_EQ(Errors(), std::vector<EmmErrorCode>());
    for (const int address : {1, 2, 3, 4, 5})
        Loop().GetDevice(address - 1)->SetName(u"Edited %1"_s.arg(address));
    page->DataToForm();
    Select({1, 2, 3, 4, 5});
    panels.sim().Control(u"mode GoneAfter:2@0xBE02/1"_s);
    const QStringList devicePages = JournalOf(*page->UploadSelection1).filter(QRegularExpression(u"^READ_PARAMETERS 1/"_s));
    EXPECT_EQ(Errors().size(), 1U);
    QStringList asked;
    for (const QString& entry : devicePages)
        asked << entry.section(u'/', 2);
    asked.removeDuplicates();  // the failed address is asked again before the run gives up
    EXPECT_EQ(asked, (QStringList{u"1"_s, u"2"_s, u"3"_s}));
    QStringList labels;
    for (const int address : {1, 2, 3, 4, 5})
        labels << Loop().GetDevice(address - 1)->name().trimmed();
    EXPECT_EQ(labels, (QStringList{u"Panel 1"_s, u"Panel 2"_s, u"Edited 3"_s, u"Edited 4"_s, u"Edited 5"_s}));
    EXPECT_FALSE(host.busy);
    EXPECT_TRUE(host.progress.isHidden());
}

TEST_F(LoopPageSim, SendSelectionWritesOneBlockClosedByOneWritingEnd)
{
    for (const int address : {1, 2, 3, 5})
        Add(address);
    Open();
    Select({2, 5});
    const QStringList journal = JournalOf(*page->tbtn6Download);
    EXPECT_EQ(Errors(), std::vector<EmmErrorCode>());
    const QString wire = WireLoop(journal);
    EXPECT_EQ(Text(AfterCheck(journal)),
              Text({u"WRITE_BLOCK_PAGE 1/%1/2"_s.arg(wire), u"WRITE_BLOCK_PAGE 7/%1/2"_s.arg(wire),
                    u"WRITE_BLOCK_PAGE 1/%1/5"_s.arg(wire), u"WRITE_BLOCK_PAGE 7/%1/5"_s.arg(wire), u"WRITING_END"_s}));
    EXPECT_FALSE(host.busy);
}

TEST_F(LoopPageSim, SendWithAnEmptyListSendsEveryAddressOfTheLoop)
{
    Open();
    const QStringList journal = JournalOf(*page->tbtn6Download);
    EXPECT_EQ(Errors(), std::vector<EmmErrorCode>());
    EXPECT_EQ(journal.filter(u"WRITING_END"_s).size(), 1);
    EXPECT_TRUE(journal.contains(u"WRITE_BLOCK_PAGE 1/%1/%2"_s.arg(WireLoop(journal)).arg(Loop().MAX_DEVICES_NUM())));
}

TEST_F(LoopPageSim, ADeviceTypeTheCatalogueLacksFailsTheReadAndLeavesTheConsoleUsable)
{
    Add(1);
    Open();
    // The type byte of the second family's device page names no model of the catalogue.
    panels.sim().Control(u"mode PageByte:191=EE@0xBE02/1"_s);
    page->tbtn5Upload->trigger();
    EXPECT_EQ(Errors(), std::vector<EmmErrorCode>{mmeWRONG_DATA_RECEIVED});
    EXPECT_FALSE(host.busy);
    EXPECT_TRUE(host.progress.isHidden());
    EXPECT_EQ(ListedAddresses(), QList<int>{1});
    EXPECT_NO_THROW(InstallationXml(*installation));
    // The next command runs.
    panels.sim().Control(u"clear"_s);
    host.errors.clear();
    page->UploadAll2->trigger();
    EXPECT_EQ(Errors(), std::vector<EmmErrorCode>());
}

TEST_F(LoopPageSim, TheHostRaisingLeavesBusyClearedAndThePageRefreshed)
{
    Add(1);
    Open();
    host.managerRaises = true;
    const int refreshes = host.treeCaptionRefreshes;
    page->tbtn5Upload->trigger();
    EXPECT_EQ(dialogs.Messages().size(), 1);
    EXPECT_TRUE(dialogs.Messages().first().contains(u"injected failure"_s));
    EXPECT_FALSE(host.busy);
    EXPECT_TRUE(host.progress.isHidden());
    EXPECT_EQ(host.treeCaptionRefreshes, refreshes + 1);
}
