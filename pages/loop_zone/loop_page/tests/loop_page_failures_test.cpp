// The loop page's read, send and print when something fails: each run shows one error box (or
// the print's failure message), gives back the busy flag and the progress area, leaves real
// time alone, and keeps in the model and on the panel only what was transferred before the
// failure.
#include "pages/loop_zone/loop_page/tests/loop_page_fixture.h"
#include "panel_model/devices/qv_logic_loop.h"
#include "panel_model/devices/qv_loop_device.h"
#include "test_support/app/scripted_poller.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace {
class LoopPageFailures : public LoopPageTest
{
protected:
    // Devices at 1 to 6 named "Panel n" on the simulated panel, "Edited n" in the model.
    void SeedPanelAndEdit()
    {
        for (const int address : {1, 2, 3, 4, 5, 6})
            Add(address).SetName(u"Panel %1"_s.arg(address));
        Open();
        host.UsePoller(poller);
        page->DownloadAll1->trigger();
        ASSERT_EQ(Errors(), std::vector<EmmErrorCode>());
        for (const int address : {1, 2, 3, 4, 5, 6})
            Loop().GetDevice(address - 1)->SetName(u"Edited %1"_s.arg(address));
        page->DataToForm();
        poller.commands.clear();
    }
    QStringList Labels() const
    {
        QStringList labels;
        for (const int address : {1, 2, 3, 4, 5, 6})
            labels << Loop().GetDevice(address - 1)->name().trimmed();
        return labels;
    }
    // The busy flag, the progress area and real time as they were before the command.
    void ExpectGivenBack(const char* what) const
    {
        EXPECT_FALSE(host.busy) << what;
        EXPECT_TRUE(host.progress.isHidden()) << what;
        EXPECT_EQ(poller.commands, QStringList()) << what;
        EXPECT_EQ(poller.status, tsIDLING) << what;
    }

    ScriptedPoller poller;
};

// The addresses asked, each once (a failed request is asked again before the run gives up).
QList<int> Distinct(const QList<SimPageRequest>& requests)
{
    QList<int> addresses = Addresses(requests);
    addresses.erase(std::unique(addresses.begin(), addresses.end()), addresses.end());
    return addresses;
}
} // namespace

TEST_F(LoopPageFailures, EachFailedReadStopsWhereTheDesignSaysAndKeepsWhatWasRead)
{
    SeedPanelAndEdit();
    const QStringList edited = Labels();
    const struct {
        const char* what;
        const char* mode;
        QAction* action;
        QList<int> selection;
        QList<int> deviceReads;
        int loopStatusReads;
        EmmErrorCode error;
        QStringList labels;
    } cases[] = {
        {"a failed panel check", "ErrorReply@0xBE01", page->tbtn5Upload, {}, {}, 0, mmeERROR_MESSAGE_RECEIVED, edited},
        {"a read stopping at the third address", "GoneAfter:2@0xBE02/1", page->UploadSelection1, {1, 2, 3, 4, 5},
         {1, 2, 3}, 0, mmeTIMED_OUT,
         {u"Panel 1"_s, u"Panel 2"_s, u"Edited 3"_s, u"Edited 4"_s, u"Edited 5"_s, u"Edited 6"_s}},
        {"a failed dirty-level read", "ErrorReply@0xBE13", page->UploadAll2, {}, {}, 1, mmeERROR_MESSAGE_RECEIVED,
         {u"Panel 1"_s, u"Panel 2"_s, u"Panel 3"_s, u"Panel 4"_s, u"Panel 5"_s, u"Panel 6"_s}},
    };
    for (const auto& c : cases) {
        for (const int address : {1, 2, 3, 4, 5, 6})
            Loop().GetDevice(address - 1)->SetName(edited.at(address - 1));
        page->DataToForm();
        Select(c.selection);
        panels.sim().Control(u"clear"_s);
        panels.sim().Control(u"mode "_s + QLatin1StringView(c.mode));
        host.errors = {};
        const int refreshes = host.treeCaptionRefreshes;
        const SLoopAsked asked = AskedBy(*c.action);
        EXPECT_EQ(Errors(), std::vector<EmmErrorCode>{c.error}) << c.what;
        if (c.loopStatusReads == 0)
            EXPECT_EQ(Distinct(asked.deviceReads), c.deviceReads) << c.what;
        else
            EXPECT_EQ(asked.deviceReads.size(), Loop().MAX_DEVICES_NUM()) << c.what;
        EXPECT_EQ(asked.loopStatusReads > 0, c.loopStatusReads > 0) << c.what;
        EXPECT_EQ(Labels(), c.labels) << c.what;
        EXPECT_EQ(ListedAddresses(), (QList<int>{1, 2, 3, 4, 5, 6})) << c.what;
        EXPECT_EQ(ColumnTexts(TLoopDevicesModel::colLabel).first().trimmed(), c.labels.first()) << c.what << ": the list shows the model";
        EXPECT_EQ(host.treeCaptionRefreshes, refreshes + 1) << c.what;
        ExpectGivenBack(c.what);
    }
}

TEST_F(LoopPageFailures, EachFailedSendStopsBeforeTheNextAddressAndClosesWhatWasWritten)
{
    SeedPanelAndEdit();
    const struct {
        const char* what;
        const char* mode;
        QList<int> deviceWrites;
        qsizetype writingEnds;
        EmmErrorCode error;
    } cases[] = {
        {"a failed panel check", "ErrorReply@0xBE01", {}, 0, mmeERROR_MESSAGE_RECEIVED},
        // One writing end closes the block run: the panel takes the two devices and labels it heard.
        {"a send stopping at the third address", "GoneAfter:2@0xBE04/1", {1, 2, 3}, 1, mmeTIMED_OUT},
    };
    for (const auto& c : cases) {
        Select({1, 2, 3, 4, 5});
        panels.sim().Control(u"clear"_s);
        panels.sim().Control(u"mode "_s + QLatin1StringView(c.mode));
        host.errors = {};
        const SLoopAsked asked = AskedBy(*page->DownloadSelection1);
        EXPECT_EQ(Errors(), std::vector<EmmErrorCode>{c.error}) << c.what;
        EXPECT_EQ(Distinct(asked.deviceWrites), c.deviceWrites) << c.what;
        EXPECT_EQ(asked.writingEnds.size(), c.writingEnds) << c.what;
        EXPECT_EQ(Labels().first(), u"Edited 1"_s) << c.what << ": a send leaves the model alone";
        ExpectGivenBack(c.what);
    }
    // What the panel holds now: the two devices of the stopped send, the rest as seeded.
    panels.sim().Control(u"clear"_s);
    page->UploadAll2->trigger();
    EXPECT_EQ(Labels(), (QStringList{u"Edited 1"_s, u"Edited 2"_s, u"Panel 3"_s, u"Panel 4"_s, u"Panel 5"_s, u"Panel 6"_s}));
}

TEST_F(LoopPageFailures, ACsvFileThatCannotBeWrittenIsReportedAndLeavesNoFile)
{
    Add(1);
    Open();
    host.UsePoller(poller);
    QTemporaryDir dir;
    const QString notAFolder = dir.filePath(u"plain"_s);
    QFile plain(notAFolder);
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    const QString target = notAFolder + u"/loop.csv"_s;
    dialogs.fileAnswers = {target};
    page->tbtn9Print->trigger();
    ASSERT_EQ(dialogs.Messages().size(), 1);
    EXPECT_TRUE(dialogs.Messages().first().startsWith(u"QvExceptionPanel Loop Configuration print failed, with message : "_s))
        << dialogs.Messages().first().toStdString();
    EXPECT_TRUE(dialogs.Messages().first().contains(target));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList{u"plain"_s});
    EXPECT_EQ(plain.size(), 0);
    ExpectGivenBack("a CSV that cannot be written");
}
