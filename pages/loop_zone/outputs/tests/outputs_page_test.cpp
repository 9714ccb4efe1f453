// The outputs page with real widgets: the list and its live columns, the FIRE relay question,
// Copy and Paste with the paste rules, Read and Send against the simulated panel, and view
// then save is identity.
#include "common/settings/version_number.h"
#include "common/xml/xml_clipboard.h"
#include "pages/loop_zone/output_channel/frame_canale_uscita.h"
#include "pages/loop_zone/outputs/frame_uscite.h"
#include "pages/loop_zone/outputs/output_paste.h"
#include "panel_link/message_manager/message_manager.h"
#include "panel_link/page_codec/programming_page_type.h"
#include "panel_link/transport/communication_channel.h"
#include "panel_model/installation/qv_installation.h"
#include "panel_model/panel/qv_mcu_firmware.h"
#include "panel_model/panel/qv_panel.h"
#include "panel_model/panel/qv_panel_out.h"
#include "test_support/app/scripted_dialogs.h"
#include "test_support/app/scripted_poller.h"
#include "test_support/app/shared_pictures.h"
#include "test_support/app/sim_panel_fixture.h"
#include "test_support/app/test_page_host.h"
#include "test_support/panel_model/installation_fixture.h"
#include "test_support/panel_model/panel_fixture.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QTableView>
#include <gtest/gtest.h>
#include <algorithm>
#include <random>

using namespace Qt::StringLiterals;

namespace {
// Each test gets a fresh installation of the given variant and works on its master panel. The page
// is built only by Open, so a test can first change the model or script the dialogs and poller.
class OutputsPage : public ::testing::Test
{
protected:
    explicit OutputsPage(Epanel_Variant variant = Epanel_Variant::pvQV736E)
        : installation(NewInstallation(variant)), panel(*installation->GetPanel(EpanelNet_Type::pntMASTER)), host(panel)
    {
        host.language = &services.langMngr();
    }
    ~OutputsPage() override { page.reset(); }

    void Open()
    {
        // Follows the host's link order: host, panel and language first, then toolbar and side
        // panels, then visibility, texts and data. show() is needed because later checks read
        // isVisible().
        page = std::make_unique<TFrameUscite>();
        page->resize(1000, 600);
        page->LinkHost(&host);
        page->LinkPanel(&panel, installation.get());
        page->LinkLangMngr(&services.langMngr());
        page->InitActionToolbar({.copy = true, .paste = true, .upload = true, .download = true, .select = true});
        page->InitSidePanels({.right = {.visible = true, .size = 400}, .bottom = {}});
        page->ComputeVisibility();
        page->CaricaLingua();
        page->DataToForm();
        page->show();
    }
    void Close()
    {
        // Stores the editor's input before unlinking, then flushes pending deferred deletions so
        // the next Open starts with no leftover widgets.
        page->FormToData();
        page->hide();
        page->UnlinkModel();
        page.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Selects the rows of these slots, as a user does with Ctrl and the mouse.
    void Select(const QList<int>& slotList)
    {
        QAbstractItemModel& model = *page->lvOutputs->model();
        for (int row = 0; row < model.rowCount(); ++row) {
            // Rows are matched by their "#" text, not their position, so Select({2}) picks the row
            // showing slot 2. Rows are only added, never deselected.
            if (slotList.contains(model.index(row, TPanelOutputsModel::colIndex).data().toInt()))
                page->lvOutputs->selectionModel()->select(model.index(row, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
    }
    QStringList Column(int column) const
    {
        QStringList texts;
        const QAbstractItemModel& model = *page->lvOutputs->model();
        for (int row = 0; row < model.rowCount(); ++row)
            texts << model.index(row, column).data().toString();
        return texts;
    }

    PanelTestServices services;
    SimPanels panels;
    ScriptedDialogs dialogs;
    SharedPictures pictures;
    std::unique_ptr<TQVInstallation> installation;
    TQVPanel& panel;
    TestPageHost host;
    std::unique_ptr<TFrameUscite> page;
};

// Keeps only the item number of each simulated request, in the order the panel received them.
QList<int> Items(const QList<SimPageRequest>& requests)
{
    QList<int> items;
    for (const SimPageRequest& request : requests)
        items << request.first;
    return items;
}
} // namespace

TEST_F(OutputsPage, ListsTheProgrammableOutputsInSlotOrder)
{
    Open();
    // Four rows although Read All asks for slots 1 to 5: the slots that are not programmable are
    // not listed.
    EXPECT_EQ(Column(TPanelOutputsModel::colIndex), (QStringList{u"1"_s, u"2"_s, u"3"_s, u"4"_s}));
    EXPECT_EQ(Column(TPanelOutputsModel::colType), (QStringList{u"SC/NAC"_s, u"OC"_s, u"OC"_s, u"RELAY"_s}));
    EXPECT_EQ(Column(TPanelOutputsModel::colPin), (QStringList{u"SC2"_s, u"OC1"_s, u"OC2"_s, u"FIRE"_s}));
    EXPECT_EQ(page->Title(), u"PANEL OUTPUTS"_s);
}

TEST_F(OutputsPage, WithNothingSelectedTheRightPanelAsksForAnOutput)
{
    Open();
    const auto* prompt = page->sbRightScrollArea->findChild<QLabel*>(u"lblNoSelection"_s);
    ASSERT_NE(prompt, nullptr);
    EXPECT_EQ(prompt->text(), u"Select an output to edit it"_s);
    EXPECT_TRUE(prompt->isVisible());
    // Selecting an output puts its editor in the prompt's place.
    Select({2});
    EXPECT_FALSE(prompt->isVisible()) << "the editor takes its place";
}

TEST_F(OutputsPage, TheEditorWritesNameAndEnabledOfTheSelectedRowsLive)
{
    Open();
    Select({2, 3});
    TFrameCanaleUscita* editor = page->Editor();
    ASSERT_NE(editor, nullptr);
    editor->eName->setText(u"Doors"_s);
    // setText does not emit textEdited, so the signal is sent by hand to reach the page's live
    // name handler.
    emit editor->eName->textEdited(u"Doors"_s);
    // The click flips the stored enabled state, which reads "No" below.
    editor->chkEnabled->click();
    // Rows 1 and 2 are slots 2 and 3; both take the editor's name and enabled state while the
    // editor is still open.
    EXPECT_EQ(Column(TPanelOutputsModel::colName).mid(1, 2), (QStringList{u"Doors"_s, u"Doors"_s}));
    EXPECT_EQ(Column(TPanelOutputsModel::colEnabled).mid(1, 2), (QStringList{u"No"_s, u"No"_s}));
    // Changing the selection stores the editor's input into both outputs and refreshes the list,
    // which is why Type switches to enumerator text.
    page->lvOutputs->clearSelection();
    EXPECT_EQ(panel.GetOutputBySlot(2)->name(), u"Doors"_s);
    EXPECT_FALSE(panel.GetOutputBySlot(3)->enabled());
    // After the edits the list shows the outputs' own values, the kinds as enumerator texts.
    EXPECT_EQ(Column(TPanelOutputsModel::colType), (QStringList{u"NAC"_s, u"OC"_s, u"OC"_s, u"RELAY"_s}));
}

TEST_F(OutputsPage, TheRelayQuestionAnsweredNoLeavesNothingSelected)
{
    Open();
    // The scripted dialog answers No to the FIRE relay question, which must leave no row selected
    // and no editor.
    dialogs.answers = {MsgDlgBtn::No};
    Select({4});
    ASSERT_EQ(dialogs.Messages().size(), 1);
    // The relay question is the only message shown.
    EXPECT_TRUE(dialogs.Messages().first().startsWith(u"FIRE Relay Output is selected. "_s));
    EXPECT_EQ(page->SelectedSlots(), QList<quint8>());
    EXPECT_EQ(page->Editor(), nullptr);
    dialogs.answers = {MsgDlgBtn::Yes};
    Select({4});
    EXPECT_EQ(page->SelectedSlots(), (QList<quint8>{4}));
    EXPECT_NE(page->Editor(), nullptr);
}

TEST_F(OutputsPage, PasteKeepsTheTargetsIdentityAndDropsFlagsItCannotShow)
{
    // Each case pastes source onto target and lists the six flags the target must hold afterwards.
    struct SCase {
        const char* what;
        int source;
        int target;
        bool nacFire, disablement, backup, timedWarning, usePanel, pulse;
    };
    // Slots: 1 NAC on terminal 2, 2 OC on terminal 1, 3 OC on terminal 2.
    const SCase cases[] = {
        {"NAC onto NAC keeps everything", 1, 1, true, true, false, true, true, true},
        {"NAC onto OC 1 drops the NAC flags", 1, 2, false, false, true, false, false, false},
        {"OC 1 onto OC 2 drops the backup line", 2, 3, false, false, false, false, false, false},
        {"OC 1 onto OC 1 keeps the backup line", 2, 2, false, false, true, false, false, false},
    };
    for (const SCase& c : cases) {
        // A fresh installation per case, so one case's paste cannot affect the next case's source
        // or target.
        installation = NewInstallation(Epanel_Variant::pvQV736E);
        TQVPanel& fresh = *installation->GetPanel(EpanelNet_Type::pntMASTER);
        TQVPanelOut& source = *fresh.GetOutputBySlot(static_cast<quint8>(c.source));
        // The source carries every flag, so each expected false in the table is one the paste
        // rules removed.
        source.SetAsNacFire = source.ActiveOnDisablement = source.BackupPSTNLine = true;
        source.TimedWarning = source.UsePanelSettings = source.PulseOnWarning = true;
        // A zone setting shows that the ordinary settings still pass through.
        source.zones().SetZone(0, 7);
        // Copy and paste must use the same tag, or the paste finds no panel output.
        ASSERT_TRUE(services.AppClipboard().CopyToClipboard(source, kPanelOutCopyTag));
        TQVPanelOut& target = *fresh.GetOutputBySlot(static_cast<quint8>(c.target));
        const QString label = target.TerminalLabel;
        target.SetName(u"Target"_s);
        ASSERT_TRUE(PasteOutput(target, services.AppClipboard(), fresh)) << c.what;
        EXPECT_EQ(target.Idx(), c.target) << c.what;
        EXPECT_EQ(target.TerminalLabel, label) << c.what;
        EXPECT_EQ(target.name(), u"Target"_s) << c.what;
        // Identity checks: slot, label and name stay the target's own.
        EXPECT_EQ(target.zones().Zone(0), 7) << c.what;
        EXPECT_EQ(target.SetAsNacFire, c.nacFire) << c.what;
        EXPECT_EQ(target.ActiveOnDisablement, c.disablement) << c.what;
        EXPECT_EQ(target.BackupPSTNLine, c.backup) << c.what;
        EXPECT_EQ(target.TimedWarning, c.timedWarning) << c.what;
        EXPECT_EQ(target.UsePanelSettings, c.usePanel) << c.what;
        EXPECT_EQ(target.PulseOnWarning, c.pulse) << c.what;
    }
}

TEST_F(OutputsPage, CopyThenPasteOntoSeveralShowsThePastedSettings)
{
    // Set before Open so the copied output is what the editor loaded.
    panel.GetOutputBySlot(2)->OptionsZone().Alarm = true;
    Open();
    Select({2});
    page->tbtn3Copy->trigger();
    page->lvOutputs->clearSelection();
    Select({1, 3});
    // Paste is enabled once the copy buffer holds an output.
    EXPECT_TRUE(page->tbtn4Paste->isEnabled());
    page->tbtn4Paste->trigger();
    EXPECT_TRUE(panel.GetOutputBySlot(1)->OptionsZone().Alarm);
    EXPECT_TRUE(panel.GetOutputBySlot(3)->OptionsZone().Alarm);
    // Slot 3 keeps its own terminal label after taking slot 2's settings.
    EXPECT_EQ(panel.GetOutputBySlot(3)->TerminalLabel, u"OC2"_s);
    // A paste refreshes the list, so the NAC row now shows its enumerator text.
    EXPECT_EQ(Column(TPanelOutputsModel::colType).first(), u"NAC"_s);
    // No questions or errors: the FIRE relay was never selected.
    EXPECT_EQ(dialogs.Messages(), QStringList());
}

TEST_F(OutputsPage, ReadAllReadsEveryOutputButTheFirst)
{
    ASSERT_TRUE(panels.sim().Started());
    Open();
    // The bare Read button reads all slots.
    page->tbtn5Upload->trigger();
    EXPECT_EQ(host.errors, QList<EmmErrorCode>());
    EXPECT_EQ(Items(panels.sim().PageReads(EqvProgrammingPage_Type::ppPANEL_OUTPUT)), (QList<int>{1, 2, 3, 4, 5}));
    // Five slots plus the panel check give six steps.
    EXPECT_EQ(host.progress.Maximum(), 6);
    EXPECT_FALSE(MessageManagerOf(panel).CommChannel()->isOpen()) << "the last read closes the channel";
    // The operation gives the host back once the run ends.
    EXPECT_FALSE(host.busy);
}

TEST_F(OutputsPage, SendOfOneOutputWritesOneBlockPageAndOneWritingEnd)
{
    ASSERT_TRUE(panels.sim().Started());
    Open();
    Select({3});
    page->tbtn6Download->trigger();
    EXPECT_EQ(host.errors, QList<EmmErrorCode>());
    const QList<SimPageRequest> writes = panels.sim().PageWrites(EqvProgrammingPage_Type::ppPANEL_OUTPUT);
    ASSERT_EQ(writes.size(), 1);
    EXPECT_EQ(writes.first().first, 3);
    // The single write is also the last, so it is sent as a block and followed by one writing end.
    EXPECT_TRUE(writes.first().block);
    EXPECT_EQ(panels.sim().WritingEnds(), (QList<int>{1}));
}

TEST_F(OutputsPage, SendWithNothingSelectedAsksForASelection)
{
    Open();
    // Send with nothing selected stops at the prompt and sends nothing.
    page->tbtn6Download->trigger();
    ASSERT_EQ(dialogs.Messages().size(), 1);
    EXPECT_TRUE(dialogs.Messages().first().startsWith(u"Select Item(s) to send to the panel or select Send All"_s));
}

TEST_F(OutputsPage, ViewingOutputsAndClosingThePageSavesTheInstallationByteIdentical)
{
    // Deliberate normalisations, none of which these outputs meet: a NAC-fire output shows
    // and stores the enabled state of the panel's first output, and loading runs the click
    // rules of stored NAC-fire, disablement and backup-line flags.
    std::mt19937 generator(114);
    for (quint8 slot = 1; slot <= 4; ++slot) {
        TQVPanelOut& output = *panel.GetOutputBySlot(slot);
        // The trailing space checks that viewing keeps names exactly as stored.
        output.SetName(u"Out %1 "_s.arg(slot));
        output.zones().SetZone(1, static_cast<quint16>(generator() % 32));
        output.SetTriggerDevice(2, {1, static_cast<quint16>(generator() % 50), static_cast<quint8>(generator() % 4)});
        output.OptionsPanel().Fault = generator() % 2 == 0;
        output.Silenceable = generator() % 2 == 0;
    }
    const QString before = InstallationXml(*installation);
    for (int round = 0; round < 8; ++round) {
        // Answers Yes each round, so a pick of slot 4, the FIRE relay, stays selected.
        dialogs.answers = {MsgDlgBtn::Yes};
        Open();
        QList<int> picked;
        // One to three picks from slots 1 to 4; repeats only reselect a row.
        const int count = std::uniform_int_distribution<int>(1, 3)(generator);
        for (int i = 0; i < count; ++i)
            picked << std::uniform_int_distribution<int>(1, 4)(generator);
        Select(picked);
        Close();
        // The saved XML must match the text from before any viewing, byte for byte.
        EXPECT_EQ(InstallationXml(*installation).toStdString(), before.toStdString()) << "round " << round;
    }
}

namespace {
class OutputsPageFirstFamily : public OutputsPage
{
protected:
    // The same fixture on a first-family panel, whose outputs have no editor.
    OutputsPageFirstFamily() : OutputsPage(Epanel_Variant::pvQV783) {}
};
} // namespace

// A first-family panel's outputs have no editor: the right panel says so beside a selected
// output, and the list still copies and pastes. Viewing with a selection keeps the file as it is.
TEST_F(OutputsPageFirstFamily, TheRightPanelSaysTheOutputsHaveNoSettingsAndCopyPasteStillWork)
{
    for (quint8 slot = 1; slot <= 2; ++slot)
        panel.GetOutputBySlot(slot)->SetName(u"Out %1"_s.arg(slot));
    // Slots 1 and 2 differ here, so a paste of 1 onto 2 is visible.
    panel.GetOutputBySlot(1)->Silenceable = !panel.GetOutputBySlot(2)->Silenceable;
    const QString before = InstallationXml(*installation);
    Open();
    Select({1});
    // No editor exists either directly or inside the right panel.
    EXPECT_EQ(page->Editor(), nullptr);
    EXPECT_EQ(page->sbRightScrollArea->findChild<TFrameCanaleUscita*>(), nullptr);
    const auto* note = page->sbRightScrollArea->findChild<QLabel*>(u"lblNoSelection"_s);
    ASSERT_NE(note, nullptr);
    EXPECT_TRUE(note->isVisible());
    EXPECT_EQ(note->text(), u"The outputs of this panel have no settings to edit here"_s);
    Close();
    // Opening, selecting and closing must leave the saved installation unchanged.
    EXPECT_EQ(InstallationXml(*installation).toStdString(), before.toStdString());

    Open();
    Select({1});
    page->tbtn3Copy->trigger();
    page->lvOutputs->clearSelection();
    Select({2});
    page->tbtn4Paste->trigger();
    // The paste carries Silenceable across but keeps the target's name.
    EXPECT_EQ(panel.GetOutputBySlot(2)->Silenceable, panel.GetOutputBySlot(1)->Silenceable);
    EXPECT_EQ(panel.GetOutputBySlot(2)->name(), u"Out 2"_s);
    Close();
}

namespace {
// The outputs page on the simulated panel, outputs 1 to 3 named "Panel n" there and "Edited n"
// in the model, with a scripted polling thread.
class OutputsPageFailures : public OutputsPage
{
protected:
    // Slots 1 to 3 are written to the simulated panel as "Panel n" before the page opens, so the
    // panel's copy and the model's copy can differ later.
    void SetUp() override
    {
        ASSERT_TRUE(panels.sim().Started());
        for (quint8 slot = 1; slot <= 3; ++slot) {
            panel.GetOutputBySlot(slot)->SetName(u"Panel %1"_s.arg(slot));
            EmmErrorCode code = mmeNONE;
            // Only slot 3 passes the last flags, as a Send of three does.
            ASSERT_TRUE(MessageManagerOf(panel).WriteUscita(slot, code, slot == 3, false, slot == 3)) << code;
        }
        Open();
        host.UsePoller(poller);
    }
    void Edit()
    {
        for (quint8 slot = 1; slot <= 3; ++slot)
            panel.GetOutputBySlot(slot)->SetName(u"Edited %1"_s.arg(slot));
        // Reloads the page so the list and editor show the edited names.
        page->DataToForm();
    }
    QStringList Names() const
    {
        QStringList names;
        for (quint8 slot = 1; slot <= 3; ++slot)
            names << panel.GetOutputBySlot(slot)->name().trimmed();
        return names;
    }
    // Runs the action with the failure mode on; gives the outputs asked, each once.
    QList<int> Run(QAction& action, const char* mode, EqvProgrammingPage_Type pageId, bool writes)
    {
        // Clears the simulator's logs and sets the failure it should produce.
        panels.sim().Control(u"clear"_s);
        panels.sim().Control(u"mode "_s + QLatin1StringView(mode));
        host.errors = {};
        const auto requests = [&] { return writes ? panels.sim().PageWrites(pageId) : panels.sim().PageReads(pageId); };
        // Requests logged before the trigger are skipped, so only this run's are returned.
        const qsizetype before = requests().size();
        action.trigger();
        QList<int> items = Items(requests().mid(before));
        // Adjacent repeats of one item are merged, so a retried request counts once.
        items.erase(std::unique(items.begin(), items.end()), items.end());
        return items;
    }
    void ExpectGivenBack(const char* what) const
    {
        // After any failure the host must be free, the progress area hidden and the poller sent no
        // commands.
        EXPECT_FALSE(host.busy) << what;
        EXPECT_TRUE(host.progress.isHidden()) << what;
        EXPECT_EQ(poller.commands, QStringList()) << what;
    }

    ScriptedPoller poller;
};
} // namespace

TEST_F(OutputsPageFailures, AFailedReadKeepsTheOutputsReadBeforeAndTheListShowsTheModel)
{
    const struct {
        const char* what;
        const char* mode;
        bool all;
        QList<int> asked;
        EmmErrorCode error;
        QStringList names;
    } cases[] = {
        {"a failed panel check", "ErrorReply@0xBE01", true, {}, mmeERROR_MESSAGE_RECEIVED,
         {u"Edited 1"_s, u"Edited 2"_s, u"Edited 3"_s}},
        {"a read stopping at the second output", "GoneAfter:1@0xBE02/3", false, {1, 2}, mmeTIMED_OUT,
         {u"Panel 1"_s, u"Edited 2"_s, u"Edited 3"_s}},
    };
    for (const auto& c : cases) {
        Edit();
        Select({1, 2, 3});
        // The All case uses the bare Read button; the other uses Read Selection.
        const QList<int> asked = Run(c.all ? *page->tbtn5Upload : *page->UploadSelection1, c.mode,
                                     EqvProgrammingPage_Type::ppPANEL_OUTPUT, false);
        EXPECT_EQ(host.errors, QList<EmmErrorCode>{c.error}) << c.what;
        EXPECT_EQ(asked, c.asked) << c.what;
        EXPECT_EQ(Names(), c.names) << c.what;
        // Both sides are trimmed, so padding on stored names does not affect the comparison.
        QStringList shown = Column(TPanelOutputsModel::colName).mid(0, 3);
        for (QString& name : shown)
            name = name.trimmed();
        // The refresh runs even after a failure, so the list matches the model.
        EXPECT_EQ(shown, c.names) << c.what << ": the list shows the model";
        ExpectGivenBack(c.what);
    }
}

TEST_F(OutputsPageFailures, AFailedSendWritesNothingAfterTheFailure)
{
    const struct {
        const char* what;
        const char* mode;
        QList<int> asked;
        EmmErrorCode error;
    } cases[] = {
        {"a failed panel check", "ErrorReply@0xBE01", {}, mmeERROR_MESSAGE_RECEIVED},
        {"a send stopping at the second output", "GoneAfter:1@0xBE04/3", {1, 2}, mmeTIMED_OUT},
    };
    for (const auto& c : cases) {
        Edit();
        Select({1, 2, 3});
        const QList<int> asked = Run(*page->DownloadSelection1, c.mode, EqvProgrammingPage_Type::ppPANEL_OUTPUT, true);
        EXPECT_EQ(host.errors, QList<EmmErrorCode>{c.error}) << c.what;
        EXPECT_EQ(asked, c.asked) << c.what;
        // A Send only reads the model, so even a failed one leaves the edited names in place.
        EXPECT_EQ(Names().first(), u"Edited 1"_s) << c.what << ": a send leaves the model alone";
        ExpectGivenBack(c.what);
    }
    // The panel took only the output written before the failure.
    panels.sim().Control(u"clear"_s);
    for (quint8 slot = 1; slot <= 3; ++slot)
        panel.GetOutputBySlot(slot)->SetName({});
    page->tbtn5Upload->trigger();
    // Only slot 1's write reached the panel before the failure, so slots 2 and 3 still hold the
    // names written in setup.
    EXPECT_EQ(Names(), (QStringList{u"Edited 1"_s, u"Panel 2"_s, u"Panel 3"_s}));
}

// While real time runs the commands that talk to the panel or change outputs are disabled,
// and what the editor holds is not stored when the selection changes.
TEST_F(OutputsPage, WhileRealTimeRunsTheCommandsAreDisabledAndTheEditorsInputIsNotStored)
{
    ScriptedPoller poller;
    // A copy is made while idle so that Paste has something to paste in both rounds.
    host.UsePoller(poller);
    Open();
    Select({2});
    page->tbtn3Copy->trigger();
    Close();
    for (const bool realTime : {false, true}) {
        // The first round runs idle and the second in real time; the poller's status is what the
        // page checks.
        poller.status = realTime ? tsRUNNING : tsIDLING;
        panel.GetOutputBySlot(2)->SetName(u"Before"_s);
        panel.GetOutputBySlot(2)->SetEnabled(true);
        Open();
        Select({2});
        TFrameCanaleUscita* editor = page->Editor();
        ASSERT_NE(editor, nullptr);
        // The editor's body is disabled in real time, so it is read-only.
        EXPECT_EQ(editor->pnlSelObjBody->isEnabled(), !realTime);
        for (QAction* action : {page->tbtn3Copy, page->tbtn4Paste, page->tbtn5Upload, page->UploadAll2, page->UploadSelection1,
                                page->tbtn6Download, page->DownloadAll1, page->DownloadSelection1})
            EXPECT_EQ(action->isEnabled(), !realTime) << action->objectName().toStdString() << (realTime ? " in real time" : "");
        editor->eName->setText(u"After"_s);
        emit editor->eName->textEdited(u"After"_s);
        // Unchecking without a click still changes the box's state, which Close or a new selection
        // would store.
        editor->chkEnabled->setChecked(false);
        page->lvOutputs->clearSelection();
        // Idle, the unchecked box is stored as disabled. In real time nothing is stored, so the
        // output stays enabled.
        EXPECT_EQ(panel.GetOutputBySlot(2)->enabled(), realTime) << (realTime ? "in real time" : "");
        Close();
    }
    // Neither round asks a question or shows an error.
    EXPECT_EQ(dialogs.Messages(), QStringList());
}

// While real time runs the editor of a panel output shows it read-only, and neither another
// selection nor the page's closing stores what its controls hold.
TEST_F(OutputsPage, InRealTimeThePanelOutputEditorIsReadOnlyAndStoresNothing)
{
    ScriptedPoller poller;
    poller.status = tsRUNNING;
    host.UsePoller(poller);
    TQVPanelOut& output = *panel.GetOutputBySlot(2);
    const QString name = output.name();
    const bool enabled = output.enabled();
    const QString before = InstallationXml(*installation);
    Open();
    Select({2});
    // Found anywhere under the page, so the check holds wherever the editor is placed.
    auto* editor = page->findChild<TFrameCanaleUscita*>();
    ASSERT_NE(editor, nullptr);
    // Read-only from the moment it opens, and it shows the stored enabled state.
    EXPECT_FALSE(editor->pnlSelObjBody->isEnabled());
    EXPECT_EQ(editor->chkEnabled->isChecked(), enabled);

    editor->eName->setText(u"CHANGED"_s);
    editor->chkEnabled->setChecked(!enabled);
    // Two selection changes and the Close below each get a chance to store the editor's input;
    // none may.
    page->lvOutputs->clearSelection();
    Select({3});
    Close();
    EXPECT_EQ(output.name(), name);
    EXPECT_EQ(output.enabled(), enabled);
    // The whole installation is unchanged, not only the two fields checked above.
    EXPECT_EQ(InstallationXml(*installation).toStdString(), before.toStdString());
}
