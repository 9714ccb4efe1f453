// The zones page's read and send when the panel fails them: one error box, the busy flag and
// the progress area given back, real time left alone, the zones read before the failure kept
// and nothing written after it.
#include "pages/loop_zone/zones/tests/zones_page_fixture.h"
#include "panel_model/panel/qv_panel.h"
#include "panel_model/panel/qv_zone.h"
#include "test_support/app/scripted_poller.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {
// Puts the page on a scripted poller after the seed download. An untouched poller then shows that
// real time was never paused or resumed.
class ZonesPageFailures : public ZonesPageTest
{
protected:
    // Zones 1 to 5 named "Panel n" on the simulated panel and "Edited n" in the model.
    void SeedPanel()
    {
        for (const int zone : {1, 2, 3, 4, 5})
            Zone(zone).SetName(u"Panel %1"_s.arg(zone));
        Open();
        host.UsePoller(poller);
        Select({1, 2, 3, 4, 5});
        // Writes the "Panel n" names to the simulated panel. The seeding must finish without
        // error.
        page->DownloadSelection1->trigger();
        ASSERT_EQ(host.errors, QList<EmmErrorCode>());
    }
    void Edit()
    {
        for (const int zone : {1, 2, 3, 4, 5})
            Zone(zone).SetName(u"Edited %1"_s.arg(zone));
        // Refreshes the list, so a later caption shows whatever the model holds.
        page->DataToForm();
    }
    QStringList Names() const
    {
        QStringList names;
        for (const int zone : {1, 2, 3, 4, 5})
            names << Zone(zone).name().trimmed();
        return names;
    }
    // Runs the action with the failure mode on; gives the zones asked, each once.
    QList<int> Run(QAction& action, const QString& mode, bool writes)
    {
        panels.sim().Control(u"clear"_s);
        panels.sim().Control(u"mode "_s + mode);
        host.errors = {};
        // Only the requests made by this action are counted.
        const qsizetype before = (writes ? Writes() : Reads()).size();
        action.trigger();
        QList<int> zones = ZoneNumbers((writes ? Writes() : Reads()).mid(before));
        // std::unique drops only neighbouring repeats, so a zone asked in several requests in a
        // row appears once.
        zones.erase(std::unique(zones.begin(), zones.end()), zones.end());
        return zones;
    }
    QList<SimPageRequest> Reads() const { return panels.sim().PageReads(EqvProgrammingPage_Type::ppZONE); }
    QList<SimPageRequest> Writes() const { return panels.sim().PageWrites(EqvProgrammingPage_Type::ppZONE); }
    int OptionsReads() const { return static_cast<int>(panels.sim().PageReads(EqvProgrammingPage_Type::ppPANEL_OPTIONS).size()); }
    void ExpectGivenBack(const char* what) const
    {
        EXPECT_FALSE(host.busy) << what;
        EXPECT_TRUE(host.progress.isHidden()) << what;
        // No pause or run was asked and the status is still idle, so real time was not touched.
        EXPECT_EQ(poller.commands, QStringList()) << what;
        EXPECT_EQ(poller.status, tsIDLING) << what;
    }

    ScriptedPoller poller;
};
} // namespace

TEST_F(ZonesPageFailures, AFailedReadKeepsTheZonesReadBeforeAndTheListShowsThem)
{
    SeedPanel();
    const struct {
        const char* what;
        const char* mode;
        bool all;
        QList<int> asked;
        EmmErrorCode error;
        QStringList names;
    } cases[] = {
        {"a failed panel check", "ErrorReply@0xBE01", true, {}, mmeERROR_MESSAGE_RECEIVED,
         {u"Edited 1"_s, u"Edited 2"_s, u"Edited 3"_s, u"Edited 4"_s, u"Edited 5"_s}},
        {"a read stopping at the third zone", "GoneAfter:2@0xBE02/2", false, {1, 2, 3}, mmeTIMED_OUT,
         {u"Panel 1"_s, u"Panel 2"_s, u"Edited 3"_s, u"Edited 4"_s, u"Edited 5"_s}},
    };
    for (const auto& c : cases) {
        Edit();
        Select({1, 2, 3, 4, 5});
        const QList<int> asked = Run(c.all ? *page->tbtn5Upload : *page->UploadSelection1, QLatin1StringView(c.mode), false);
        EXPECT_EQ(host.errors, QList<EmmErrorCode>{c.error}) << c.what;
        EXPECT_EQ(asked, c.asked) << c.what;
        EXPECT_EQ(Names(), c.names) << c.what;
        // The first caption ends with the model's name, so the list was refreshed after the
        // failure.
        EXPECT_TRUE(Captions().at(0).trimmed().endsWith(c.names.first())) << c.what << ": the list shows the model";
        ExpectGivenBack(c.what);
    }
}

TEST_F(ZonesPageFailures, AFailedCheckOrDelayReadWritesNoZone)
{
    SeedPanel();
    // The panel check reads the options page too: the delays are the read after it.
    Select({1});
    // Counts the options reads that a one-zone upload's check makes. The delay read is the options
    // read right after them.
    const int checkReads = OptionsReads();
    page->UploadSelection1->trigger();
    const int optionsReadsOfTheCheck = OptionsReads() - checkReads;
    const struct {
        const char* what;
        QString mode;
        int optionsReads;
        EmmErrorCode error;
    } cases[] = {
        {"a failed panel check", u"ErrorReply@0xBE01"_s, 0, mmeERROR_MESSAGE_RECEIVED},
        {"a failed delay read", u"GoneAfter:%1@0xBE02/4"_s.arg(optionsReadsOfTheCheck), optionsReadsOfTheCheck + 1, mmeTIMED_OUT},
    };
    for (const auto& c : cases) {
        Edit();
        Select({1, 2, 3});
        const int optionsBefore = OptionsReads();
        const int endsBefore = static_cast<int>(panels.sim().WritingEnds().size());
        // No zone is written, and no writing end is sent.
        EXPECT_EQ(Run(*page->DownloadSelection1, c.mode, true), QList<int>()) << c.what;
        EXPECT_EQ(host.errors, QList<EmmErrorCode>{c.error}) << c.what;
        EXPECT_GE(OptionsReads() - optionsBefore, c.optionsReads) << c.what;
        EXPECT_EQ(panels.sim().WritingEnds().size(), endsBefore) << c.what;
        // The failure comes before any delay warning could be shown.
        EXPECT_EQ(dialogs.Messages(), QStringList()) << c.what << ": no delay warning";
        ExpectGivenBack(c.what);
    }
    // The panel still holds the seeded zones.
    panels.sim().Control(u"clear"_s);
    // Reading back from the panel gives the seeded names, so neither failed send wrote anything.
    page->tbtn5Upload->trigger();
    EXPECT_EQ(Names(), (QStringList{u"Panel 1"_s, u"Panel 2"_s, u"Panel 3"_s, u"Panel 4"_s, u"Panel 5"_s}));
}
