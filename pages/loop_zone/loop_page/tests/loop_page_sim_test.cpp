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

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {
// Each test gets a fresh fixture, so the seeded panel and the emptied model never carry over
// between tests.
class LoopPageSim : public LoopPageTest
{
protected:
    // Devices at 1, 2 and 5 of the page's physical loop and at 3 of the next one, sent to the
    // simulated panel, then taken out of the model (the panel keeps them).
    void SeedPanel()
    {
        // Three devices labelled "Panel N" go on physical loop 0, the page's own loop, so their
        // labels are the ones a later read should bring back.
        for (const int address : {1, 2, 5})
            Add(address).SetName(u"Panel %1"_s.arg(address));
        // Address 3 is on physical loop 1. It is therefore read as a device but never as a label
        // of this page, as the read-all test expects.
        Add(3, ELoopDevice_Type::dt326KM, 1);
        Open();
        // Sends the whole loop, so the simulated panel holds all four devices before the model is
        // emptied.
        page->DownloadAll1->trigger();
        ASSERT_EQ(Errors(), std::vector<EmmErrorCode>());
        // Empties every slot, 0 up to MAX_DEVICES_NUM−1, so whatever the list shows after a read
        // must have come from the panel.
        for (quint16 slot = 0; slot < Loop().MAX_DEVICES_NUM(); ++slot)
            Loop().RemoveDevice(slot);
        page->DataToForm();
    }

    // Every address of the loop, ascending.
    QList<int> EveryAddress() const
    {
        QList<int> addresses;
        // Addresses run from 1 to MAX_DEVICES_NUM, matching slot + 1.
        for (int address = 1; address <= Loop().MAX_DEVICES_NUM(); ++address)
            addresses << address;
        return addresses;
    }
};
} // namespace

TEST_F(LoopPageSim, ReadAllChecksThePanelThenReadsEveryAddressAndTheDirtyLevels)
{
    SeedPanel();
    // Reading every address, even empty ones, shows the read-all scope. Label reads only at 1, 2
    // and 5 show that labels are read just for the devices found on this physical loop.
    const SLoopAsked asked = AskedBy(*page->tbtn5Upload);
    EXPECT_EQ(Errors(), std::vector<EmmErrorCode>());
    EXPECT_GE(asked.versionReads, 1) << "the panel is checked first";
    EXPECT_EQ(Addresses(asked.deviceReads), EveryAddress());
    EXPECT_EQ(Addresses(asked.labelReads), (QList<int>{1, 2, 5})) << "3 is on another physical loop";
    EXPECT_EQ(asked.loopStatusReads, 1);
    EXPECT_EQ(ListedAddresses(), (QList<int>{1, 2, 5}));
    // The label read back is padded, hence trimmed, and it must match the name sent during
    // seeding.
    EXPECT_EQ(ColumnTexts(TLoopDevicesModel::colLabel).first().trimmed(), u"Panel 1"_s);
    EXPECT_FALSE(host.busy);
    EXPECT_TRUE(host.progress.isHidden());
    EXPECT_GE(host.treeCaptionRefreshes, 1);
}

TEST_F(LoopPageSim, ReadSelectionReadsOnlyTheSelectedAddressesAndNoDirtyLevel)
{
    SeedPanel();
    // Devices 2 and 5 are added back so the list has two rows. Selecting only 5 then makes a
    // partial selection.
    Add(2);
    Add(5);
    page->DataToForm();
    Select({5});
    const SLoopAsked asked = AskedBy(*page->UploadSelection1);
    EXPECT_EQ(Addresses(asked.deviceReads), QList<int>{5});
    EXPECT_EQ(Addresses(asked.labelReads), QList<int>{5});
    EXPECT_EQ(asked.loopStatusReads, 0);
    EXPECT_EQ(Errors(), std::vector<EmmErrorCode>());
}

TEST_F(LoopPageSim, ReadSelectionOfEveryListedRowReadsTheWholeLoopWithoutDirtyLevels)
{
    SeedPanel();
    // With device 1 the only listed row, selecting it selects every row. The page then reads the
    // whole loop, but still skips the loop-status read.
    Add(1);
    page->DataToForm();
    Select({1});
    const SLoopAsked asked = AskedBy(*page->UploadSelection1);
    EXPECT_EQ(Addresses(asked.deviceReads), EveryAddress());
    EXPECT_EQ(asked.loopStatusReads, 0);
}

TEST_F(LoopPageSim, AFailureAtTheThirdOfFiveAddressesStopsWithOneErrorBoxAndKeepsTheTwoRead)
{
    // Six devices are sent, but only five are selected later, so address 6 stays outside the run.
    for (const int address : {1, 2, 3, 4, 5, 6})
        Add(address).SetName(u"Panel %1"_s.arg(address));
    Open();
    page->DownloadAll1->trigger();
    ASSERT_EQ(Errors(), std::vector<EmmErrorCode>());
    // Renaming in the model after sending means any address that is read again gets back "Panel
    // N". Addresses that are never reached keep "Edited N".
    for (const int address : {1, 2, 3, 4, 5})
        Loop().GetDevice(address - 1)->SetName(u"Edited %1"_s.arg(address));
    page->DataToForm();
    Select({1, 2, 3, 4, 5});
    // Switches the simulated panel into a failing mode so that, as the expectations below require,
    // the read of the third selected address fails.
    panels.sim().Control(u"mode GoneAfter:2@0xBE02/1"_s);
    QList<int> asked = Addresses(AskedBy(*page->UploadSelection1).deviceReads);
    EXPECT_EQ(Errors().size(), 1U);
    // The failed address is asked again before the run gives up.
    asked.erase(std::unique(asked.begin(), asked.end()), asked.end());
    EXPECT_EQ(asked, (QList<int>{1, 2, 3}));
    QStringList labels;
    for (const int address : {1, 2, 3, 4, 5})
        labels << Loop().GetDevice(address - 1)->name().trimmed();
    // Addresses 1 and 2 were read back, 3 failed, and 4 and 5 were never asked.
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
    const SLoopAsked asked = AskedBy(*page->tbtn6Download);
    EXPECT_EQ(Errors(), std::vector<EmmErrorCode>());
    ASSERT_FALSE(asked.deviceWrites.isEmpty());
    // The loop number the link uses is taken from the first write instead of being assumed.
    const int wire = asked.deviceWrites.first().first;
    const QList<SimPageRequest> block = {{wire, 2, true}, {wire, 5, true}};
    EXPECT_EQ(asked.deviceWrites, block);
    EXPECT_EQ(asked.labelWrites, block);
    // Two device pages plus two label pages make the four block pages, and a single writing end
    // carrying 4 closes them.
    EXPECT_EQ(asked.writingEnds, QList<int>{4}) << "one writing end closes the four block pages";
    EXPECT_FALSE(host.busy);
}

TEST_F(LoopPageSim, SendWithAnEmptyListSendsEveryAddressOfTheLoop)
{
    // With no devices added, the list is empty, and sending it writes every address of the loop.
    Open();
    const SLoopAsked asked = AskedBy(*page->tbtn6Download);
    EXPECT_EQ(Errors(), std::vector<EmmErrorCode>());
    EXPECT_EQ(Addresses(asked.deviceWrites), EveryAddress());
    EXPECT_EQ(asked.writingEnds.size(), 1);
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
    // The failed read leaves the model as it was, so device 1 stays listed.
    EXPECT_EQ(ListedAddresses(), QList<int>{1});
    // The installation must still serialise after the failed read.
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
    // managerRaises makes the host throw during the command. Exactly one message box carries its
    // text, busy is cleared and the tree caption is refreshed once more.
    host.managerRaises = true;
    const int refreshes = host.treeCaptionRefreshes;
    page->tbtn5Upload->trigger();
    EXPECT_EQ(dialogs.Messages().size(), 1);
    EXPECT_TRUE(dialogs.Messages().first().contains(u"injected failure"_s));
    EXPECT_FALSE(host.busy);
    EXPECT_TRUE(host.progress.isHidden());
    EXPECT_EQ(host.treeCaptionRefreshes, refreshes + 1);
}
