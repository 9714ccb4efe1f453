// The installation view over real installations of both families: its panel tree, the page
// host with the tree's veto, the progress area, and real time with the whole-panel commands
// over a scripted polling thread and a recording whole-panel link (one real-time connection
// in the whole program).
#include "app/installation_view/frame_installation.h"
#include "app/installation_view/installation_page_factories.h"
#include "app/installation_view/installation_progress.h"
#include "app/installation_view/installation_view_core.h"
#include "app/installation_view/installation_view_tab.h"
#include "app/installation_view/panel_tree_view.h"
#include "app/installation_view/panel_view_link.h"
#include "app/page_framework/frame_empty_page.h"
#include "app/page_framework/frame_user_mode_settings_page.h"
#include "app/page_framework/frame_utils_page.h"
#include "app/real_time/form_pwd_keypad.h"
#include "app/real_time/real_time_grid_page.h"
#include "common/settings/qv_exception.h"
#include "panel_model/communicators/qv733_ip.h"
#include "panel_model/communicators/qv733_pstn.h"
#include "panel_model/installation/qv_installation.h"
#include "panel_model/panel/qv_panel.h"
#include "test_support/app/fake_audio_player.h"
#include "test_support/app/recording_link.h"
#include "test_support/app/scripted_dialogs.h"
#include "test_support/app/scripted_poller.h"
#include "test_support/app/shared_pictures.h"
#include "test_support/panel_model/installation_fixture.h"
#include "test_support/panel_model/panel_fixture.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QToolBar>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
// Takes the place of a panel's link: real time runs over a ScriptedPoller, whole-panel runs and
// channel closes land in the RecordingLink's call list, and each test sets the TCP flag and the
// enable/disable result.
class FakeViewLink : public IPanelViewLink
{
public:
    // The recording link is given the progress area of the view being shown, or the fixture's
    // spare one, so its progress lines go there.
    explicit FakeViewLink(const TInstallationProgress& progress) : link(progress) {}

    IRealTimePoller& Poller() override { return poller; }
    IWholePanelLink& WholePanelLink() override { return link; }
    void CloseChannel() override { link.calls << QStringLiteral("CloseChannel"); }
    bool ReachedOverTcp() const override { return overTcp; }
    bool SendEnaDisabLoopDeviceCommand(bool enable, const QString& code, quint8 loopIdx, quint8 address, quint8 channel,
                                       EmmErrorCode& errorCode) override
    {
        // Records each command as, for example, "Enable 12345 1/7/255": the verb, the typed code,
        // then logic loop, address and channel, which the device test compares against.
        link.calls << u"%1 %2 %3/%4/%5"_s.arg(enable ? u"Enable"_s : u"Disable"_s, code).arg(loopIdx).arg(address).arg(channel);
        // The error code is always written back; the call succeeds only when the scripted error is
        // mmeNONE, and tests set mmeTIMED_OUT to make the panel refuse.
        errorCode = commandError;
        return commandError == mmeNONE;
    }

    ScriptedPoller poller;
    RecordingLink link;
    bool overTcp = false;
    EmmErrorCode commandError = mmeNONE;
};

// A page of a later layer: it records its page operations and its parameter.
class RecordingPage : public TFrameEmptyPage, public IRealTimeGridPage
{
public:
    RecordingPage(QWidget* parent, quint8 parameter, QStringList& log) : TFrameEmptyPage(parent), log_(log)
    {
        // "create n" carries the parameter the view passed, so a test sees which physical loop a
        // node opened: node 2 gives "create 2".
        log_ << QStringLiteral("create %1").arg(parameter);
    }
    void CaricaLingua() override { log_ << QStringLiteral("CaricaLingua"); }
    void DataToForm() override { log_ << QStringLiteral("DataToForm"); }
    void FormToData() override
    {
        log_ << QStringLiteral("FormToData");
        // Lets a test observe the moment the view stores the page's edits, for example the
        // poller's status at that point.
        if (onStore)
            onStore();
    }
    void CaricaGriglia() override { log_ << u"CaricaGriglia"_s; }
    // "linked" in the log shows the view linked the panel before asking the page for its
    // visibility.
    void ComputeVisibility() override { log_ << (linkedPanel != nullptr ? u"ComputeVisibility linked"_s : u"ComputeVisibility"_s); }

    // Runs when the page stores its edits.
    std::function<void()> onStore;

private:
    QStringList& log_;
};

// A grid page whose refresh raises something that is no std::exception.
class RaisingGridPage : public TFrameEmptyPage, public IRealTimeGridPage
{
public:
    RaisingGridPage(QWidget* parent, int& refreshes) : TFrameEmptyPage(parent), refreshes_(refreshes) {}
    // The count shows how often the view refreshed the page even though each refresh throws.
    void CaricaGriglia() override
    {
        ++refreshes_;
        // An int, not a std::exception, so the view's catch for anything else is what reports it.
        throw 7;
    }

private:
    int& refreshes_;
};

// Whether the view's command bar offers the button (the bar shows it through its action).
bool ToolShown(const TFrameInstallation& view, const QWidget* button)
{
    // Tools on a QToolBar are shown and hidden through their QAction, so the action's visibility,
    // not the widget's, tells whether the bar offers the button.
    for (QAction* action : view.ToolBar1->actions()) {
        if (view.ToolBar1->widgetForAction(action) == button)
            return action->isVisible();
    }
    // A button not on the bar counts as not shown.
    return false;
}

// One installation on its view, linked and shown as the main window does it.
struct ShownInstallation {
    // `showing` names the view while it makes its panel link (the link's progress lines).
    ShownInstallation(TInstallationViewCore& core, std::unique_ptr<TQVInstallation> made, TFrameInstallation*& showing)
        : installation(std::move(made)), view(core)
    {
        // Set before LinkInstall so the link factory, called while the view makes its panel link,
        // finds this view's progress area.
        showing = &view;
        view.resize(1000, 700);
        // Same order as the main window: link the installation and language, load the texts,
        // compute visibility, update the buttons, then the tab change.
        view.LinkInstall(installation.get());
        view.LinkLangMngr(&CoreServices().langMngr());
        view.CaricaLingua();
        view.ComputeVisibility();
        view.AggiornaPulsanti();
        view.tabPanelChange();
    }

    // The tree's captions in list order, indented by depth, "+" on expanded nodes; the root
    // caption left out.
    QStringList Tree() const
    {
        QStringList lines;
        const TPanelTreeModel& model = view.TreeModel();
        // Nodes are visited by list position; each ancestor, found by climbing parent() until it
        // is invalid, adds two spaces of indent.
        for (int position = 0; position < model.NodeCount(); ++position) {
            const QModelIndex index = model.IndexAtPosition(position);
            QString indent;
            for (QModelIndex parent = index.parent(); parent.isValid(); parent = parent.parent())
                indent += QStringLiteral("  ");
            // The root caption depends on the panel, so it is printed as "<root>" to keep the
            // expected trees fixed.
            lines << indent + (position == 0 ? QStringLiteral("<root>") : index.data().toString()) +
                         (view.tvPanel->isExpanded(index) ? QStringLiteral(" +") : QString());
        }
        return lines;
    }

    // Declared before the view so the installation is destroyed after the view that links it;
    // members are destroyed in reverse order.
    std::unique_ptr<TQVInstallation> installation;
    TFrameInstallation view;
};

class InstallationView : public ::testing::Test
{
protected:
    InstallationView()
    {
        // Every view made while the fixture lives gets a FakeViewLink, kept in links in creation
        // order so LinkOf(n) finds the n-th view's link; with no view being shown the spare
        // progress area is used.
        core.SetPanelViewLinkFactory([this](TQVPanel&) {
            auto link = std::make_unique<FakeViewLink>(showing != nullptr ? *showing->gPnlProgress : spareProgress);
            links.push_back(link.get());
            return link;
        });
        core.SetAudioPlayerFactory([] { return std::make_unique<FakeAudioPlayer>(); });
    }

    ~InstallationView() override
    {
        // The page factories and the remote UI factory are global, so they are reset here and a
        // test's recording pages, which point at its locals, never reach the next test.
        InstallationPageFactories() = {};
        RemoteUiFactory() = nullptr;
    }

    std::unique_ptr<ShownInstallation> Show(std::unique_ptr<TQVInstallation> installation)
    {
        // showing is passed by reference so ShownInstallation can point it at its own view before
        // the link is made.
        return std::make_unique<ShownInstallation>(core, std::move(installation), showing);
    }

    // The link the view made, in the order the views were shown.
    FakeViewLink& LinkOf(int view) const { return *links.at(static_cast<std::size_t>(view)); }

    // Pages the view closes wait for deferred deletion; sending the posted DeferredDelete events
    // frees them now, so a QPointer to a closed page reads null.
    static void FreeClosedPages() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    PanelTestServices services;
    ScriptedDialogs dialogs;
    TInstallationViewCore core;
    TInstallationProgress spareProgress;
    std::vector<FakeViewLink*> links;
    // Read by the link factory in the constructor; Show points it at each view in turn.
    TFrameInstallation* showing = nullptr;
};
} // namespace

TEST_F(InstallationView, TreeOfEachFamilyInBothWorkingModes)
{
    struct Case {
        Epanel_Variant variant;
        EWorkingMode mode;
        QStringList tree;
    };
    // After their loop nodes, all installer-mode trees are alike; only the count of loop nodes and
    // their device counts differ by family.
    const QStringList installerModeEnd = {u"  Zones"_s,   u"  Panel outputs"_s, u"  General options"_s, u"  Communicators"_s,
                                          u"    PSTN"_s,  u"    IP"_s,          u"    Events"_s,        u"  Clock"_s,
                                          u"  Log"_s,     u"  Utilities"_s,     u"User Mode"_s,         u"  Graphic Maps"_s};
    // Five devices on the first logic loop: one physical loop on the first family, three on
    // the second (placed in turn).
    const QStringList firstFamilyTree = QStringList{u"<root> +"_s, u"  Loop 1 (5)"_s, u"  Loop 2 (0)"_s} + installerModeEnd;
    // Five devices placed in turn over three physical loops: loop 1 gets the first and fourth,
    // loop 2 the second and fifth, loop 3 the third, giving 2, 2 and 1.
    const QStringList secondFamilyTree =
        QStringList{u"<root> +"_s, u"  Loop 1 (2)"_s, u"  Loop 2 (2)"_s, u"  Loop 3 (1)"_s} + installerModeEnd;
    // User mode keeps only Zones under the root and starts with both the root and "User Mode"
    // expanded.
    const QStringList userModeTree = {u"<root> +"_s, u"  Zones"_s, u"User Mode +"_s, u"  Graphic Maps"_s};
    const Case cases[] = {
        {Epanel_Variant::pvQV783, EWorkingMode::wmINSTALLER_MODE, firstFamilyTree},
        {Epanel_Variant::pvQV736G, EWorkingMode::wmINSTALLER_MODE, secondFamilyTree},
        {Epanel_Variant::pvQV783, EWorkingMode::wmUSER_MODE, userModeTree},
        {Epanel_Variant::pvQV736G, EWorkingMode::wmUSER_MODE, userModeTree},
    };
    for (const Case& test : cases) {
        auto installation = NewInstallation(test.variant);
        // All five devices go to the master panel, the one the view selects.
        AddDevices(*installation->GetPanel(EpanelNet_Type::pntMASTER), 5);
        installation->SetWorkingMode(test.mode);
        const auto shown = Show(std::move(installation));
        // Compared as joined text so a mismatch prints both trees whole; the variant number names
        // the failing case.
        EXPECT_EQ(shown->Tree().join(u'\n').toStdString(), test.tree.join(u'\n').toStdString()) << static_cast<int>(test.variant);
    }
}

TEST_F(InstallationView, NetworkToolbarAndCaptionsFollowTheInstallation)
{
    const auto networked = Show(FullFirstFamilyInstallation());
    const auto single = Show(NewInstallation(Epanel_Variant::pvQV736E));
    // Room for further panels: the network toolbar stays, the master's tab is the only one.
    EXPECT_FALSE(networked->view.tbMain->isHidden());
    EXPECT_EQ(networked->view.tabPanel->count(), 1);
    EXPECT_TRUE(networked->view.tbtnAddSlave->isEnabled());
    EXPECT_FALSE(networked->view.tbtnRemoveSlave->isEnabled());
    EXPECT_TRUE(single->view.tbMain->isHidden());
    EXPECT_EQ(single->view.tabPanel->count(), 0);
    // With no tabs a single panel still has its master selected.
    EXPECT_EQ(single->view.SelectedPanel(), single->installation->GetPanel(EpanelNet_Type::pntMASTER));

    EXPECT_EQ(single->view.pnlInstallationName->text(), single->installation->name());
    EXPECT_EQ(single->view.pnlName->text(), single->view.SelectedPanel()->name());
    // Before any file name the path label reads "(Unsaved)".
    EXPECT_EQ(single->view.pnlInstFilePath->text(), u"(Unsaved)");
    single->installation->SetFilename(u"/data/site/Hotel.qvi"_s);
    single->view.CaricaLingua();
    // The label shows only the file name in brackets, the tooltip the full path; both are
    // refreshed by CaricaLingua.
    EXPECT_EQ(single->view.pnlInstFilePath->text(), u"(Hotel.qvi)");
    EXPECT_EQ(single->view.pnlInstFilePath->toolTip(), u"/data/site/Hotel.qvi");
    EXPECT_EQ(single->view.tbtnDownloadAll->toolTip(), u"<b>Global Send</b><br>Send All Configuration to Panel");
}

TEST_F(InstallationView, TreeNodesOpenTheirPagesAndClosingStoresTheEdits)
{
    QStringList log;
    // Puts a RecordingPage in place of the loop page so the order of page calls can be checked.
    PageFactoryOf(EswPage_Type::ptLOOP) = [&log](QWidget* parent, quint8 parameter) {
        return new RecordingPage(parent, parameter, log);
    };
    const auto shown = Show(NewInstallation(Epanel_Variant::pvQV736G));
    TFrameInstallation& view = shown->view;

    // Position 2 is the second loop node: the root is 0 and the loop nodes follow it, one per
    // physical loop.
    ASSERT_TRUE(view.SelectNode(2));  // the second physical loop
    EXPECT_EQ(view.PageShown(), EswPage_Type::ptLOOP);
    // Opening order: made with its parameter, visibility computed with the panel already linked,
    // texts loaded, then the form filled from the data.
    EXPECT_EQ(log.join(u','), u"create 2,ComputeVisibility linked,CaricaLingua,DataToForm");
    EXPECT_EQ(view.FrameShown()->parentFrame, &view);
    EXPECT_EQ(view.FrameShown()->LinkedPanel(), view.SelectedPanel());
    EXPECT_EQ(view.FrameShown()->LinkedInstallation(), shown->installation.get());
    // The opened node carries the selection mark in the model.
    EXPECT_EQ(view.TreeModel().IndexAtPosition(2).data(TPanelTreeModel::StateImageRole).toInt(),
              TPanelTreeModel::kSelectedStateImage);
    // Opening a page leaves the core not busy.
    EXPECT_FALSE(core.FlagBusy());

    // Pages of the view's own layer, and an empty page for a kind not installed yet.
    const int loops = view.SelectedPanel()->TOTAL_PHISICAL_LOOPS_NUM();
    // Held in a QPointer so the test can see the page freed after the deferred deletes run.
    const QPointer<TFramePageSimple> loopPage = view.FrameShown();
    ASSERT_TRUE(view.SelectNode(loops + 10));
    EXPECT_TRUE(qobject_cast<TFrameUtilsPage*>(view.FrameShown()));
    EXPECT_EQ(view.FrameShown()->Title(), u"UTILITIES");
    // Leaving the loop page stores its edits first.
    EXPECT_EQ(log.last(), u"FormToData");
    FreeClosedPages();
    // The old page is freed, not just hidden.
    EXPECT_TRUE(loopPage.isNull());
    ASSERT_TRUE(view.SelectNode(loops + 11));
    EXPECT_TRUE(qobject_cast<TFrameUserModeSettingsPage*>(view.FrameShown()));
    ASSERT_TRUE(view.SelectNode(loops + 8));
    EXPECT_EQ(view.PageShown(), EswPage_Type::ptCLOCK);
    // Clock has no factory installed, so the view opens a plain empty page while reporting
    // ptCLOCK.
    EXPECT_TRUE(qobject_cast<TFrameEmptyPage*>(view.FrameShown()));

    // The communicators' branch shows the logo; so does closing the page for a run.
    ASSERT_TRUE(view.SelectNode(loops + 4));
    // The Communicators node opens no page: the view reports ptNONE, holds no frame and shows the
    // logo.
    EXPECT_EQ(view.PageShown(), EswPage_Type::ptNONE);
    EXPECT_EQ(view.FrameShown(), nullptr);
    EXPECT_FALSE(view.imgLogo->isHidden());
    ASSERT_TRUE(view.SelectNode(1));
    // Closing the page clears the tree's current node and removes the selection mark from node 1.
    view.ShowLogoPage();
    EXPECT_EQ(view.FrameShown(), nullptr);
    EXPECT_FALSE(view.tvPanel->currentIndex().isValid());
    EXPECT_EQ(view.TreeModel().IndexAtPosition(1).data(TPanelTreeModel::StateImageRole).toInt(), -1);
}

TEST_F(InstallationView, TreeRefusesNodesThePanelCannotOpen)
{
    struct Case {
        const char* name;
        Epresence_Type pstn;
        Epresence_Type ip;
        bool overTcp;
        bool busy;
        bool pstnAllowed, ipAllowed, eventsAllowed, zonesAllowed;
    };
    using enum Epresence_Type;
    // Each row sets the communicators' presence, the TCP flag and the busy flag, and expects which
    // of PSTN, IP, Events and Zones may be selected; Zones is refused only while the core is busy,
    // which refuses every node.
    const Case cases[] = {
        {"nothing present", prtNOT_PRESENT, prtNOT_PRESENT, false, false, false, false, false, true},
        {"PSTN present, not enabled", prtPRESENT_NOT_ENABLED, prtNOT_PRESENT, false, false, false, false, false, true},
        {"PSTN enabled", prtPRESENT_AND_ENABLED, prtNOT_PRESENT, false, false, true, false, true, true},
        {"IP present, not enabled", prtNOT_PRESENT, prtPRESENT_NOT_ENABLED, false, false, false, true, false, true},
        {"IP enabled", prtNOT_PRESENT, prtPRESENT_AND_ENABLED, false, false, false, true, true, true},
        {"reached over TCP", prtNOT_PRESENT, prtNOT_PRESENT, true, false, false, true, false, true},
        {"core busy", prtPRESENT_AND_ENABLED, prtPRESENT_AND_ENABLED, true, true, false, false, false, false},
    };
    const auto shown = Show(NewInstallation(Epanel_Variant::pvQV736G));
    TFrameInstallation& view = shown->view;
    TQVPanel& panel = *view.SelectedPanel();
    const int loops = panel.TOTAL_PHISICAL_LOOPS_NUM();
    for (const Case& test : cases) {
        panel.CommunicatorPSTN()->Presence = test.pstn;
        // The IP communicator may be absent on a panel, so its presence is set only when it
        // exists.
        if (panel.CommunicatorIP() != nullptr)
            panel.CommunicatorIP()->Presence = test.ip;
        // LinkOf(0) is the link of this test's only view, so the TCP flag reaches the view's
        // check.
        LinkOf(0).overTcp = test.overTcp;
        const std::pair<int, bool> nodes[] = {
            {loops + 5, test.pstnAllowed}, {loops + 6, test.ipAllowed}, {loops + 7, test.eventsAllowed}, {loops + 1, test.zonesAllowed}};
        for (const auto& [position, allowed] : nodes) {
            // Each attempt starts from no current node, so a refusal shows as an invalid current
            // index rather than a node left over from the last attempt.
            view.ShowLogoPage();
            // Busy is set just around the attempt and cleared right after, so it never carries
            // into the next node or row.
            core.SetFlagBusy(test.busy);
            EXPECT_EQ(view.SelectNode(position), allowed) << test.name << " node " << position;
            EXPECT_EQ(view.tvPanel->currentIndex().isValid(), allowed) << test.name << " node " << position;
            core.SetFlagBusy(false);
        }
    }
}

TEST_F(InstallationView, ProgressAreaFollowsTheProgressEvents)
{
    const auto shown = Show(NewInstallation(Epanel_Variant::pvQV736E));
    TFrameInstallation& view = shown->view;
    TInstallationProgress& progress = *view.gPnlProgress;
    const TProgressEvent event = view.ProgressEvent();
    EXPECT_TRUE(progress.isHidden());
    // A total of -1 is ignored: the area stays hidden.
    event(0, -1, u"ignored"_s, QString());
    EXPECT_TRUE(progress.isHidden());
    // An event with a real total shows the area.
    event(0, 4, u"Reading log"_s, u"page 0"_s);
    EXPECT_FALSE(progress.isHidden());
    event(1, 4, u"Reading log"_s, u"page 1"_s);
    // An empty first text keeps the previous one while the second text is replaced; the bar ends
    // at 2 of 4.
    event(2, 4, QString(), u"page 2"_s);
    EXPECT_EQ(progress.pbInstallation->value(), 2);
    EXPECT_EQ(progress.pbInstallation->maximum(), 4);
    EXPECT_EQ(progress.lblProgressInfo1->text(), u"Reading log");
    EXPECT_EQ(progress.lblProgressInfo2->text(), u"page 2");
    // IncrementPb(0) changes neither the value nor the texts.
    view.IncrementPb(0);
    EXPECT_EQ(progress.pbInstallation->value(), 2);
    EXPECT_EQ(progress.lblProgressInfo2->text(), u"page 2");
    // Hiding keeps the texts; only ResetPb clears the first text and sets the value back to 0.
    view.HidePb();
    EXPECT_TRUE(progress.isHidden());
    EXPECT_EQ(progress.lblProgressInfo1->text(), u"Reading log");
    view.ResetPb(3);
    EXPECT_EQ(progress.lblProgressInfo1->text(), QString());
    EXPECT_EQ(progress.pbInstallation->value(), 0);
}

TEST_F(InstallationView, GlobalSendIsRefusedWhileRealTimeRuns)
{
    const auto shown = Show(NewInstallation(Epanel_Variant::pvQV736E));
    TFrameInstallation& view = shown->view;
    // The scripted poller reports running; AggiornaPulsanti reads it, disabling the send while the
    // read-all button stays enabled.
    LinkOf(0).poller.status = tsRUNNING;
    view.AggiornaPulsanti();
    EXPECT_FALSE(view.tbtnDownloadAll->isEnabled());
    EXPECT_TRUE(view.tbtnUplloadAll->isEnabled());

    // The slot itself refuses too, with one message, no link call and no busy flag.
    view.tbtnDownloadAllClick();
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(dialogs.shown[0].caption, u"Not allowed");
    EXPECT_EQ(dialogs.shown[0].message, u"This operation is not allowed when Real Time mode is active.");
    EXPECT_TRUE(LinkOf(0).link.calls.isEmpty());
    EXPECT_FALSE(core.FlagBusy());

    // With real time off the send runs: it checks the panel, and the answer No ends it.
    LinkOf(0).poller.status = tsIDLING;
    // The queued No answers the send's question, so only the panel check and the channel close
    // reach the link, and the progress area ends hidden.
    dialogs.answers.push_back(MsgDlgBtn::No);
    view.tbtnDownloadAllClick();
    EXPECT_EQ(LinkOf(0).link.calls.join(u','), u"CheckPanelAndVersion,CloseChannel");
    EXPECT_FALSE(core.FlagBusy());
    EXPECT_TRUE(view.gPnlProgress->isHidden());
}

TEST_F(InstallationView, OneRealTimeConnectionInTheWholeProgram)
{
    const auto first = Show(NewInstallation(Epanel_Variant::pvQV736E));
    const auto second = Show(NewInstallation(Epanel_Variant::pvQV783));
    ScriptedPoller& firstPoller = LinkOf(0).poller;
    ScriptedPoller& secondPoller = LinkOf(1).poller;

    // With the reminder answered, the first view's poller gets RUN and its real-time areas appear.
    dialogs.answers.push_back(MsgDlgBtn::OK);  // the reminder to update the console
    first->view.tbtnRealTime->click();
    EXPECT_TRUE(first->view.tbtnRealTime->isChecked());
    EXPECT_EQ(firstPoller.commands.join(u','), u"RUN");
    EXPECT_FALSE(first->view.pnlRealTimeLog->isHidden());
    EXPECT_FALSE(first->view.pnlRealTimeUi->isHidden());
    // Once real time is on, the refresh timer runs every 2500 ms.
    EXPECT_EQ(first->view.Monitor()->RefreshTimer().interval(), 2500);
    EXPECT_TRUE(first->view.Monitor()->RefreshTimer().isActive());
    // The count is kept through the core, so the second view sees this connection.
    EXPECT_EQ(core.GetNumberOfActiveTealTimeConnections(), 1);

    dialogs.shown.clear();
    // The second view is refused with a warning, its button springs back unchecked and its poller
    // gets no command.
    second->view.tbtnRealTime->click();
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(dialogs.shown[0].caption, u"Warning");
    EXPECT_EQ(dialogs.shown[0].message, u"Maximum number of active real time connection already reached.");
    EXPECT_FALSE(second->view.tbtnRealTime->isChecked());
    EXPECT_TRUE(secondPoller.commands.isEmpty());
    EXPECT_TRUE(second->view.pnlRealTimeLog->isHidden());

    // Once the first is off the second may start.
    first->view.tbtnRealTime->click();
    EXPECT_FALSE(first->view.tbtnRealTime->isChecked());
    // Switching off sends PAUSE to the poller, hides the log area and stops the refresh timer.
    EXPECT_EQ(firstPoller.commands.join(u','), u"RUN,PAUSE");
    EXPECT_TRUE(first->view.pnlRealTimeLog->isHidden());
    EXPECT_FALSE(first->view.Monitor()->RefreshTimer().isActive());
    dialogs.answers.push_back(MsgDlgBtn::OK);
    second->view.tbtnRealTime->click();
    EXPECT_TRUE(second->view.tbtnRealTime->isChecked());
    EXPECT_EQ(secondPoller.commands.join(u','), u"RUN");
}

// A page stores nothing while real time runs, so switching on stores the shown page's edits
// before the thread runs; the page then gives way to the logo.
TEST_F(InstallationView, SwitchingRealTimeOnStoresTheShownPageBeforeThePollingRuns)
{
    QStringList log;
    QList<E_ThreadStatus> storedWhile;
    const auto shown = Show(NewInstallation(Epanel_Variant::pvQV736E));
    const ScriptedPoller& poller = LinkOf(0).poller;
    // Set after Show, so it takes effect for pages opened from here on.
    PageFactoryOf(EswPage_Type::ptLOOP) = [&](QWidget* parent, quint8 parameter) {
        auto* page = new RecordingPage(parent, parameter, log);
        // Captures the poller's status at the moment of storing, which shows the store ran while
        // the thread was still idling.
        page->onStore = [&] { storedWhile << poller.status; };
        return page;
    };
    // Node 1 is the first loop, so the page shown is a recording one.
    ASSERT_TRUE(shown->view.SelectNode(1));
    dialogs.answers.push_back(MsgDlgBtn::OK);
    shown->view.tbtnRealTime->click();
    ASSERT_TRUE(shown->view.tbtnRealTime->isChecked());
    EXPECT_EQ(storedWhile.value(0), tsIDLING);
    // After switching on, the view holds no page.
    EXPECT_EQ(shown->view.FrameShown(), nullptr);
}

TEST_F(InstallationView, SwitchingToUserModeFromItsPageRebuildsTheTreeAroundThePage)
{
    const auto shown = Show(NewInstallation(Epanel_Variant::pvQV736E));
    TFrameInstallation& view = shown->view;
    // L+11 is the User Mode node; its page holds the mode radio buttons.
    ASSERT_TRUE(view.SelectNode(view.SelectedPanel()->TOTAL_PHISICAL_LOOPS_NUM() + 11));
    auto* page = qobject_cast<TFrameUserModeSettingsPage*>(view.FrameShown());
    ASSERT_NE(page, nullptr);
    // Installer mode offers the send button and not the sounds button; user mode swaps them.
    EXPECT_TRUE(ToolShown(view, view.tbtnDownloadAll));
    EXPECT_FALSE(ToolShown(view, view.tbtnSnds));

    // Yes confirms the switch to user mode.
    dialogs.answers.push_back(MsgDlgBtn::Yes);
    page->rbUser->click();
    EXPECT_EQ(shown->installation->WorkingMode(), EWorkingMode::wmUSER_MODE);
    // The rebuilt user-mode tree has 4 nodes: root, Zones, User Mode and Graphic Maps.
    EXPECT_EQ(view.TreeModel().NodeCount(), 4);
    // The page shown survives the rebuild, and its advanced group is hidden in user mode.
    EXPECT_EQ(view.FrameShown(), page);
    EXPECT_TRUE(page->gbAdvanced->isHidden());
    EXPECT_FALSE(ToolShown(view, view.tbtnDownloadAll));
    EXPECT_TRUE(ToolShown(view, view.tbtnSnds));
}

TEST_F(InstallationView, UserModeIsLeftWithTheUnlockCodeTypedOnTheKeypad)
{
    const auto shown = Show(NewInstallation(Epanel_Variant::pvQV736E));
    TFrameInstallation& view = shown->view;
    // The unlock code is the user lock password kept in the installation's real-time data.
    shown->installation->RtData().UserModeSettings.UserLockPwd = u"24681357"_s;
    ASSERT_TRUE(view.SelectNode(view.SelectedPanel()->TOTAL_PHISICAL_LOOPS_NUM() + 11));
    auto* page = qobject_cast<TFrameUserModeSettingsPage*>(view.FrameShown());
    ASSERT_NE(page, nullptr);
    dialogs.answers.push_back(MsgDlgBtn::Yes);
    page->rbUser->click();
    ASSERT_EQ(shown->installation->WorkingMode(), EWorkingMode::wmUSER_MODE);

    // The code is typed key by key into the keypad's box and OK pressed, as the user does.
    const auto typeOnKeypad = [](const QString& code) {
        // Types through key events into the password box, so the keypad handles the text as it
        // would a user's typing.
        return [code](QDialog& dialog) {
            auto& keypad = static_cast<TFormPwdKeypad&>(dialog);
            keypad.show();
            keypad.mskPassword->setFocus();
            QTest::keyClicks(keypad.mskPassword, code);
            keypad.btnOk->click();
            return keypad.result();
        };
    };
    // A wrong code keeps user mode and puts the radio button back on user.
    dialogs.forms.push_back(typeOnKeypad(u"1111"_s));
    page->rbInstaller->click();
    EXPECT_EQ(shown->installation->WorkingMode(), EWorkingMode::wmUSER_MODE);
    EXPECT_TRUE(page->rbUser->isChecked());

    // The stored code leaves user mode and brings the send button back.
    dialogs.forms.push_back(typeOnKeypad(u"24681357"_s));
    page->rbInstaller->click();
    EXPECT_EQ(shown->installation->WorkingMode(), EWorkingMode::wmINSTALLER_MODE);
    EXPECT_TRUE(ToolShown(view, view.tbtnDownloadAll));
}

TEST_F(InstallationView, EveryCommandIsShownAndReachableAtTheDefaultFontAndTheSmallestSize)
{
    // A fixed font makes sizes repeatable; the previous font is set back at the end.
    const QFont previousFont = QApplication::font();
    QApplication::setFont(QFont(u"DejaVu Sans"_s, 9));
    for (const EWorkingMode mode : {EWorkingMode::wmINSTALLER_MODE, EWorkingMode::wmUSER_MODE}) {
        auto installation = NewInstallation(Epanel_Variant::pvQV736E);
        installation->SetWorkingMode(mode);
        const auto shown = Show(std::move(installation));
        TFrameInstallation& view = shown->view;
        const bool userMode = mode == EWorkingMode::wmUSER_MODE;
        view.show();
        // Checked at the view's smallest size hint and at the default 1000 x 700.
        for (const QSize size : {view.minimumSizeHint(), QSize(1000, 700)}) {
            view.resize(size);
            // Handles the posted layout requests so the toolbar is laid out at the new size before
            // anything is measured.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            // The third command depends on the mode: sounds in user mode, send in installer mode.
            for (QToolButton* command : {view.tbtnRealTime, view.tbtnUplloadAll, userMode ? view.tbtnSnds : view.tbtnDownloadAll}) {
                const QString where = u"%1 at %2x%3"_s.arg(command->objectName()).arg(size.width()).arg(size.height());
                EXPECT_TRUE(command->isVisible()) << where.toStdString();
                EXPECT_TRUE(command->isEnabled()) << where.toStdString();
                const QRect onView(command->mapTo(&view, QPoint(0, 0)), command->size());
                // The button must lie wholly inside the view's rectangle, mapped to view
                // coordinates.
                EXPECT_TRUE(view.rect().contains(onView)) << where.toStdString();
                // A click at its middle reaches the button itself, nothing covers it.
                EXPECT_EQ(view.childAt(onView.center()), command) << where.toStdString();
            }
            // The toolbar's extension button stays hidden, so no command overflowed into its menu.
            EXPECT_FALSE(view.ToolBar1->findChild<QToolButton*>(u"qt_toolbar_ext_button"_s)->isVisible());
        }
        view.hide();
    }
    QApplication::setFont(previousFont);
}

TEST_F(InstallationView, CommandHintsAreShownFormatted)
{
    const auto shown = Show(NewInstallation(Epanel_Variant::pvQV736E));
    const TFrameInstallation& view = shown->view;
    // The tooltip is the bold title over the hint; the status tip holds the hint alone.
    EXPECT_EQ(view.tbtnRealTime->toolTip(), u"<b>Real Time</b><br>Switches Real Time Mode On/Off"_s);
    EXPECT_EQ(view.tbtnRealTime->statusTip(), u"Switches Real Time Mode On/Off"_s);
    EXPECT_EQ(view.tbtnAddSlave->toolTip(), u"<b>Add</b><br>Add Panel to the installation"_s);
}

TEST_F(InstallationView, MainWindowTabStartsOnItsPageAndGoesLiveFromTheCommandLine)
{
    // The view factory is global, so it is set only while the two tabs are made and cleared right
    // after.
    SetInstallationViewFactory(InstallationViewTabFactory(core));
    const auto installer = NewInstallation(Epanel_Variant::pvQV736G);
    const auto user = NewInstallation(Epanel_Variant::pvQV783);
    user->SetWorkingMode(EWorkingMode::wmUSER_MODE);
    showing = nullptr;  // the tabs' links note progress lines elsewhere
    const std::unique_ptr<IInstallationView> installerTab = CreateInstallationView(*installer, CoreServices().langMngr());
    const std::unique_ptr<IInstallationView> userTab = CreateInstallationView(*user, CoreServices().langMngr());
    SetInstallationViewFactory(nullptr);
    TFrameInstallation& installerView = static_cast<TInstallationViewTab&>(*installerTab).View();
    TFrameInstallation& userView = static_cast<TInstallationViewTab&>(*userTab).View();
    // Making the tab registers its view as the installation's GUI object and its widget.
    EXPECT_EQ(installer->GuiObject(), &installerView);
    EXPECT_EQ(installerTab->Widget(), &installerView);
    EXPECT_EQ(installerView.SelectedPanel(), installer->GetPanel(EpanelNet_Type::pntMASTER));

    // ShowStartPage(false) opens the panel details; true opens Graphic Maps and makes it current,
    // position 3 in the 4-node user-mode tree.
    installerTab->ShowStartPage(false);
    EXPECT_EQ(installerView.PageShown(), EswPage_Type::ptPANEL_DETAILS);
    userTab->ShowStartPage(true);
    EXPECT_EQ(userView.PageShown(), EswPage_Type::ptGRAPHIC_MAPS);
    EXPECT_EQ(userView.tvPanel->currentIndex(), userView.TreeModel().IndexAtPosition(3));

    // Going live skips the panel check and the reminder.
    installerTab->GoLive(0);
    EXPECT_TRUE(dialogs.shown.isEmpty());
    EXPECT_EQ(LinkOf(0).link.calls, QStringList());
    EXPECT_EQ(LinkOf(0).poller.commands.join(u','), u"RUN");
    EXPECT_TRUE(installerView.tbtnRealTime->isChecked());
    EXPECT_EQ(installerView.PageShown(), EswPage_Type::ptGRAPHIC_MAPS);
    // NodeCount() - 2 is User Mode, with Graphic Maps last; going live leaves it expanded even in
    // installer mode.
    EXPECT_TRUE(installerView.tvPanel->isExpanded(installerView.TreeModel().IndexAtPosition(installerView.TreeModel().NodeCount() - 2)));
}

TEST_F(InstallationView, RealTimeRefreshReloadsTheShownGridAndBlinksTheConnectionIcon)
{
    QStringList log;
    QStringList keypadLog;
    PageFactoryOf(EswPage_Type::ptZONE) = [&log](QWidget* parent, quint8 parameter) {
        return new RecordingPage(parent, parameter, log);
    };
    // The remote UI is made once with the view, with parameter 0, visibility and texts but no
    // DataToForm.
    RemoteUiFactory() = [&keypadLog](QWidget* parent, quint8 parameter) {
        return new RecordingPage(parent, parameter, keypadLog);
    };
    const auto shown = Show(NewInstallation(Epanel_Variant::pvQV736E));
    TFrameInstallation& view = shown->view;
    ASSERT_NE(view.FrameRemUi(), nullptr);
    EXPECT_EQ(view.FrameRemUi()->parentWidget(), view.pnlRemoteUiBody);
    EXPECT_EQ(keypadLog.join(u','), u"create 0,ComputeVisibility linked,CaricaLingua");
    keypadLog.clear();
    dialogs.answers.push_back(MsgDlgBtn::OK);
    view.tbtnRealTime->click();
    // Node L+1 is Zones, the recording page, opened while real time runs.
    ASSERT_TRUE(view.SelectNode(view.SelectedPanel()->TOTAL_PHISICAL_LOOPS_NUM() + 1));
    log.clear();

    QList<int> icons;
    // Three refreshes draw pictures 67, 66 and 67 and each reloads the shown grid and the remote
    // UI's form.
    for (int refresh = 0; refresh < 3; ++refresh) {
        view.Monitor()->Refresh();
        icons << view.ConnectionImage();
    }
    EXPECT_EQ(icons, (QList<int>{67, 66, 67}));
    EXPECT_EQ(log.join(u','), u"CaricaGriglia,CaricaGriglia,CaricaGriglia");
    EXPECT_EQ(keypadLog.join(u','), u"DataToForm,DataToForm,DataToForm");

    // Nothing live while a command holds the core; a failing link shows on the icon.
    log.clear();
    // While the core is busy a refresh reloads nothing.
    core.SetFlagBusy(true);
    view.Monitor()->Refresh();
    core.SetFlagBusy(false);
    EXPECT_TRUE(log.isEmpty());
    // A failing link switches the connection picture to 40 at the next refresh.
    LinkOf(0).poller.linkFailing = true;
    view.Monitor()->Refresh();
    EXPECT_EQ(view.ConnectionImage(), 40);
}

TEST_F(InstallationView, EnablingADeviceAsksTheCodeAndPausesRealTimeAroundTheCommand)
{
    const auto shown = Show(NewInstallation(Epanel_Variant::pvQV736E));
    TFrameInstallation& view = shown->view;
    FakeViewLink& link = LinkOf(0);
    // Real time is running, so the view must pause it around the command and resume after.
    link.poller.status = tsRUNNING;
    QString keypadTitle;
    QString keypadMask;
    // The form reads the keypad's title and mask and sets the code directly instead of typing it.
    dialogs.forms.push_back([&](QDialog& dialog) {
        auto& keypad = static_cast<TFormPwdKeypad&>(dialog);
        keypadTitle = keypad.windowTitle();
        keypadMask = keypad.PasswordMask();
        keypad.SetPasswordValue(u"12345"_s);
        return int(QDialog::Accepted);
    });
    // Enable, logic loop 1, address 7, channel 255.
    view.EnableDisableLoopElement(true, 1, 7, 255);
    EXPECT_EQ(keypadTitle, u"Enable Device: Enter L2 Password");
    EXPECT_EQ(keypadMask, u"99999");
    EXPECT_EQ(link.link.calls, QStringList{u"Enable 12345 1/7/255"_s});
    EXPECT_EQ(link.poller.commands.join(u','), u"PAUSE,RUN");
    EXPECT_TRUE(view.gPnlProgress->isHidden());
    // The area ends hidden, with "Done" left as its first text.
    EXPECT_EQ(view.gPnlProgress->lblProgressInfo1->text(), u"Done");

    // A refused command is shown and real time still resumes.
    link.commandError = mmeTIMED_OUT;
    link.poller.commands.clear();
    dialogs.forms.push_back([](QDialog& dialog) {
        static_cast<TFormPwdKeypad&>(dialog).SetPasswordValue(u"54321"_s);
        return int(QDialog::Accepted);
    });
    view.EnableDisableLoopElement(false, 0, 3, 2);
    EXPECT_EQ(link.link.calls.mid(1).join(u','), u"Disable 54321 0/3/2,Error %1"_s.arg(mmeTIMED_OUT));
    EXPECT_EQ(link.poller.commands.join(u','), u"PAUSE,RUN");

    // Escape on the keypad sends nothing and leaves the poller alone.
    link.link.calls.clear();
    link.poller.commands.clear();
    // No form is queued for this third keypad; it is still counted as shown, yet nothing is sent
    // and the poller gets no command.
    view.EnableDisableLoopElement(true, 0, 3, 1);
    EXPECT_EQ(dialogs.formsShown.size(), 3);
    EXPECT_TRUE(link.link.calls.isEmpty());
    EXPECT_TRUE(link.poller.commands.isEmpty());

    // A poller that does not pause: the error is shown, nothing is sent, the area hidden.
    link.poller.obeys = false;
    dialogs.forms.push_back([](QDialog& dialog) {
        static_cast<TFormPwdKeypad&>(dialog).SetPasswordValue(u"12345"_s);
        return int(QDialog::Accepted);
    });
    view.EnableDisableLoopElement(true, 0, 3, 255);
    EXPECT_TRUE(link.link.calls.isEmpty());
    ASSERT_FALSE(dialogs.shown.isEmpty());
    // The report names the method that raised, TFrameInstallation.EnableDisableLoopElement.
    EXPECT_EQ(dialogs.shown.last().message,
              u"QvException Exception Occurred: with message: Unable to Pause real Time\nTFrameInstallation.EnableDisableLoopElement");
    EXPECT_TRUE(view.gPnlProgress->isHidden());
}

TEST_F(InstallationView, ClickOnARealTimeTitleFoldsAndUnfoldsItsArea)
{
    const auto shown = Show(NewInstallation(Epanel_Variant::pvQV736E));
    TFrameInstallation& view = shown->view;
    const int full = view.pnlRealTimeLog->maximumHeight();
    // Clicking the log title folds the log area below its full height and switches the title
    // picture from 3 to 2; the remote UI area keeps its height.
    QTest::mouseClick(view.pnlRealTimeLogTitle, Qt::LeftButton);
    EXPECT_LT(view.pnlRealTimeLog->maximumHeight(), full);
    EXPECT_EQ(view.pbxRealTimeLogTitle->property("imageIndex").toInt(), 2);
    EXPECT_EQ(view.pnlRealTimeUi->maximumHeight(), full);
    // Clicking the status picture unfolds the log again; the connection picture folds the remote
    // UI area.
    QTest::mouseClick(view.pbxRealTimeLogSts, Qt::LeftButton);
    EXPECT_EQ(view.pnlRealTimeLog->maximumHeight(), full);
    EXPECT_EQ(view.pbxRealTimeLogTitle->property("imageIndex").toInt(), 3);
    QTest::mouseClick(view.pbxConnSts, Qt::LeftButton);
    EXPECT_LT(view.pnlRealTimeUi->maximumHeight(), full);
    EXPECT_EQ(view.pbxRemUiTitle->property("imageIndex").toInt(), 2);
}

TEST_F(InstallationView, PageThatFailsToOpenIsReportedAndTheViewGoesOn)
{
    // The zones page cannot be made, so opening its node raises a QvException.
    PageFactoryOf(EswPage_Type::ptZONE) = [](QWidget*, quint8) -> TFramePageSimple* {
        throw QvException(u"No zones here"_s);
    };
    const auto shown = Show(NewInstallation(Epanel_Variant::pvQV736E));
    TFrameInstallation& view = shown->view;
    const int loops = view.SelectedPanel()->TOTAL_PHISICAL_LOOPS_NUM();
    view.SelectNode(loops + 1);
    ASSERT_EQ(dialogs.shown.size(), 1);
    // The report names the page opener, ApriPagina; no page is left shown and busy is cleared.
    EXPECT_EQ(dialogs.shown[0].message,
              u"QvException TFrameInstallation\nException Occurred: with message: No zones here\nTFrameInstallation.ApriPagina");
    EXPECT_EQ(view.FrameShown(), nullptr);
    EXPECT_FALSE(core.FlagBusy());
    // Later nodes still open normally after the failure.
    ASSERT_TRUE(view.SelectNode(loops + 11));
    EXPECT_EQ(view.PageShown(), EswPage_Type::ptUSER_MODE);
}

TEST_F(InstallationView, EveryTreeNodeAndTheSoundsButtonShowAPicture)
{
    // Gives the shared 20 x 20 picture list, so each node's image index is checked to exist in it.
    const SharedPictures pictures;
    for (const Epanel_Variant variant : {Epanel_Variant::pvQV783, Epanel_Variant::pvQV736G, Epanel_Variant::pvQV736NE}) {
        for (const EWorkingMode mode : {EWorkingMode::wmINSTALLER_MODE, EWorkingMode::wmUSER_MODE}) {
            auto installation = NewInstallation(variant);
            installation->SetWorkingMode(mode);
            const auto shown = Show(std::move(installation));
            const TPanelTreeModel& model = shown->view.TreeModel();
            for (int position = 0; position < model.NodeCount(); ++position) {
                const QModelIndex node = model.IndexAtPosition(position);
                EXPECT_TRUE(pictures.Shared().img20x20.Has(node.data(TPanelTreeModel::ImageIndexRole).toInt()))
                    << node.data().toString().toStdString() << " of variant " << static_cast<int>(variant);
            }
            // Sounds on, then muted.
            for (int click = 0; click < 2; ++click) {
                EXPECT_TRUE(pictures.Shared().img20x20.Has(shown->view.tbtnSnds->property("imageIndex").toInt()));
                EXPECT_EQ(shown->view.tbtnSnds->accessibleName(), u"Toggle Sounds"_s);
                shown->view.tbtnSnds->click();
            }
        }
    }
}

// The connection icon draws the list's picture of each state; a panel that stops answering
// changes it at the next refresh, half a poll period later.
TEST_F(InstallationView, ConnectionIconShowsWhenThePanelStopsAnsweringAndWhenPollingStops)
{
    const SharedPictures pictures;
    const auto shown = Show(NewInstallation(Epanel_Variant::pvQV736E));
    TFrameInstallation& view = shown->view;
    ScriptedPoller& poller = LinkOf(0).poller;
    dialogs.answers.push_back(MsgDlgBtn::OK);
    view.tbtnRealTime->click();
    ASSERT_EQ(poller.status, tsRUNNING);
    // The refresh runs at half the poll period.
    EXPECT_EQ(view.Monitor()->RefreshTimer().interval(), static_cast<int>(poller.period / 2));

    const auto drawn = [&view] { return view.pbxConnSts->pixmap().toImage(); };
    const auto picture = [&pictures](int position) { return pictures.Shared().img20x20.Pixmap(position).toImage(); };
    QList<QImage> live;
    for (int refresh = 0; refresh < 2; ++refresh) {
        view.Monitor()->Refresh();
        live << drawn();
    }
    // Two refreshes draw two different pictures of the list, 67 then 66.
    EXPECT_EQ(live, (QList<QImage>{picture(67), picture(66)}));
    EXPECT_NE(live[0], live[1]);

    poller.linkFailing = true;
    view.Monitor()->Refresh();
    // A failing link and a dead poller each draw their own named picture, different from each
    // other and from the live ones.
    EXPECT_EQ(drawn(), picture(TRealTimeMonitor::kLinkFailingImage));
    EXPECT_FALSE(live.contains(drawn()));

    poller.status = tsDEAD;
    view.Monitor()->Refresh();
    EXPECT_EQ(drawn(), picture(TRealTimeMonitor::kDeadImage));
    EXPECT_NE(drawn(), picture(TRealTimeMonitor::kLinkFailingImage));
}

TEST_F(InstallationView, AFailureRaisedInASlotIsShownAndLeavesTheViewUsable)
{
    int refreshes = 0;
    PageFactoryOf(EswPage_Type::ptZONE) = [&refreshes](QWidget* parent, quint8) { return new RaisingGridPage(parent, refreshes); };
    const auto shown = Show(NewInstallation(Epanel_Variant::pvQV736E));
    TFrameInstallation& view = shown->view;
    FakeViewLink& link = LinkOf(0);
    // Both whole-panel commands start with the panel check; raisesAt makes the recording link
    // throw there.
    const std::pair<QToolButton*, QString> commands[] = {{view.tbtnUplloadAll, u"actReadAllExecute"_s},
                                                         {view.tbtnDownloadAll, u"tbtnDownloadAllClick"_s}};
    for (const auto& [button, slot] : commands) {
        dialogs.shown.clear();
        link.link.raisesAt = u"CheckPanelAndVersion"_s;
        button->click();
        ASSERT_EQ(dialogs.shown.size(), 1) << slot.toStdString();
        // The read's run reports it under its own name, the send's view slot under its.
        EXPECT_TRUE(dialogs.shown[0].message.startsWith(u"QvException"_s)) << slot.toStdString();
        EXPECT_TRUE(dialogs.shown[0].message.contains(u"injected failure"_s)) << slot.toStdString();
        // After the failure the busy flag is clear, the progress area hidden and the button usable
        // again.
        EXPECT_FALSE(core.FlagBusy()) << slot.toStdString();
        EXPECT_TRUE(view.gPnlProgress->isHidden()) << slot.toStdString();
        EXPECT_TRUE(button->isEnabled()) << slot.toStdString();
    }

    link.link.raisesAt.clear();
    dialogs.answers.push_back(MsgDlgBtn::OK);
    view.tbtnRealTime->click();
    ASSERT_TRUE(view.SelectNode(view.SelectedPanel()->TOTAL_PHISICAL_LOOPS_NUM() + 1));
    dialogs.shown.clear();
    // RefreshTick is the timer's slot; the page throws an int, reported as a generic Exception
    // with an empty message and the slot's name.
    view.Monitor()->RefreshTick();
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(dialogs.shown[0].message, u"Exception Exception Occurred: with message: \nTFrameInstallation.tmrRealTimeUpdateTimer"_s);
    EXPECT_EQ(refreshes, 1);
    // The timer keeps running after the report, and the next tick refreshes the page again.
    EXPECT_TRUE(view.Monitor()->RefreshTimer().isActive());
    EXPECT_FALSE(core.FlagBusy());
    view.Monitor()->RefreshTick();
    EXPECT_EQ(refreshes, 2);
}
