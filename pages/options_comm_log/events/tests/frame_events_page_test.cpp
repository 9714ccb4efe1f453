// The events table page with real widgets offscreen: which target columns show, toggling by
// cell and by header with the entries' refusals, the code cells' key rules and what they
// store, the message list, the SIA customer code, and opening then closing the page leaving
// the events as they were.
#include "pages/options_comm_log/events/events_cell_delegate.h"
#include "pages/options_comm_log/events/events_group_header.h"
#include "pages/options_comm_log/events/frame_events_page.h"
#include "pages/options_comm_log/tests/linked_page_fixture.h"
#include "panel_model/communicators/qv733_ip.h"
#include "panel_model/communicators/qv733_ip_add_bk_entry.h"
#include "panel_model/communicators/qv733_pstn.h"
#include "panel_model/communicators/qv733_pstn_add_bk_entry.h"
#include "panel_model/communicators/qv_comm_event.h"
#include "panel_model/installation/qv_installation.h"
#include "panel_model/panel/qv_panel.h"
#include "test_support/app/installation_view_fixture.h"
#include "test_support/panel_model/installation_fixture.h"
#include "test_support/panel_model/xml_text_fixture.h"

#include <QClipboard>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <random>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
// Casts the PSTN communicator's address-book entry at index idx (counted from 0) to the concrete
// PSTN entry type, so tests can set its number and behaviour. The index is narrowed to quint8.
TQV733PstnAddBkEntry& PstnEntry(const TQVPanel& panel, int idx)
{
    return *dynamic_cast<TQV733PstnAddBkEntry*>(panel.CommunicatorPSTN()->GetAddressBookEntry(quint8(idx)));
}

// Gives the entry a number and a behaviour, a voice message unless told otherwise. In the columns
// test, only the entries set this way show a target column.
void MakeValid(TQV733PstnAddBkEntry& entry, EAddBkEntryBehaviour_Type behaviour = EAddBkEntryBehaviour_Type::pbVOICE_MESSAGE)
{
    entry.number = u"0123"_s;
    entry.SetBehaviour(behaviour);
}

// Gives the receiver an address and both ports. In the columns test, which receivers are set
// decides whether the IP column shows.
void MakeValid(TQV733IpAddBkEntry& receiver)
{
    receiver.number = u"10.0.0.9"_s;
    receiver.localPort = 1000;
    receiver.remotePort = 2000;
}

// Every communicator present and enabled, PSTN entries 1, 10 and 20 valid, receiver 1 valid.
void Program(TQVPanel& panel)
{
    panel.CommunicatorPSTN()->Presence = Epresence_Type::prtPRESENT_AND_ENABLED;
    panel.CommunicatorIP()->Presence = Epresence_Type::prtPRESENT_AND_ENABLED;
    // Indexes 0, 9 and 19 are entries 1, 10 and 20 counted from 1. Entry 10 is the one the fault
    // test finds refusing alarms.
    for (int idx : {0, 9, 19})
        MakeValid(PstnEntry(panel, idx));
    MakeValid(*panel.CommunicatorIP()->Receiver(0));
}

// Linear search of the row map. It returns -1 when the kind has no row, which the identity test
// relies on for peNONE.
int RowOf(const TEventsGridModel& grid, EPanelEvent_Type kind)
{
    for (size_t r = 0; r < grid.Map().rows.size(); ++r) {
        if (grid.Map().rows[r].kind == kind)
            return int(r);
    }
    return -1;
}

// The grid column of the communicator's entry.
int ColumnOf(const TEventsGridModel& grid, EPanelCommunicator_Type type, int idx)
{
    // Target columns run from 1 to TargetCount, since column 0 holds the row caption. Columns with
    // no entry are skipped, and idx counts from 0.
    for (int c = 1; c <= grid.TargetCount(); ++c) {
        const STargetColumn* target = grid.Target(c);
        if (target->type == type && target->entry != nullptr && target->entry->Idx() == idx)
            return c;
    }
    return -1;
}

QList<int> ShownTargets(const TFrameEventsPage& page)
{
    QList<int> shown;
    for (int c = 1; c <= page.GridModel().TargetCount(); ++c) {
        // A target counts as shown only when the view gives its column a width above zero.
        if (page.sgPanelEvents->columnWidth(c) > 0)
            shown << c;
    }
    return shown;
}

QString Cell(const TFrameEventsPage& page, int row, int column)
{
    // Reads the edit text, so a ticked target reads "x" and an unticked one reads as empty.
    return page.GridModel().index(row, column).data(Qt::EditRole).toString();
}

class EventsPage : public ::testing::Test
{
protected:
    // Each test starts from a second-family panel with both communicators enabled and the usable
    // entries set, with the page already open on it.
    void SetUp() override
    {
        Program(*panel);
        OpenPage(page, host, *panel);
    }
    const TEventsGridModel& Grid() const { return page.GridModel(); }
    TQVComm_Event* PstnEventOf(EPanelEvent_Type kind) const
    {
        // The PSTN event behind the kind's row. It is the event that FormToData writes that row's
        // targets and codes into.
        return FirstEventOf(Grid().Map().rows[size_t(RowOf(Grid(), kind))], EPanelCommunicator_Type::pcPSTN);
    }
    // Clicks the cell and returns the editor it opened (nullptr when none).
    template <class Editor = QWidget>
    Editor* Click(int row, int column)
    {
        // Editors closed by an earlier click are only scheduled for deletion. Without flushing
        // them, findChildren could still return an old editor as last().
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);  // editors closed before
        page.sgPanelEventsClick(Grid().index(row, column));
        const QList<Editor*> editors = page.sgPanelEvents->findChildren<Editor*>();
        // The newest editor is the last child found. Clicks on target cells open none, so they
        // return nullptr.
        return editors.isEmpty() ? nullptr : editors.last();
    }

    OfflinePanels panels;
    ScriptedDialogs dialogs;
    std::unique_ptr<TQVPanel> panel = NewSecondFamilyPanel();
    // Members are built in declaration order, so panel must be declared before host, which takes
    // *panel. The page is declared last and so is destroyed first.
    TestPageHost host{*panel};
    TFrameEventsPage page;
};

TEST(EventsPageColumns, TheGridHasATargetColumnPerEntryAndShowsTheUsableOnes)
{
    OfflinePanels panels;
    ScriptedDialogs dialogs;
    const struct {
        const char* name;
        Epresence_Type pstn;
        Epresence_Type ip;
        std::vector<int> validReceivers;
        std::vector<int> shownPstn;  // entry indexes
        // The IP column expected is always that of receiver index 0. It shows when receiver 0 or 2
        // is the valid one, but not when only receiver 1 is.
        bool ipColumn;
    } cases[] = {
        {"all enabled", Epresence_Type::prtPRESENT_AND_ENABLED, Epresence_Type::prtPRESENT_AND_ENABLED, {0, 1}, {0, 9, 19}, true},
        {"pstn not enabled", Epresence_Type::prtPRESENT_NOT_ENABLED, Epresence_Type::prtPRESENT_AND_ENABLED, {0}, {}, true},
        {"third receiver only", Epresence_Type::prtPRESENT_AND_ENABLED, Epresence_Type::prtPRESENT_AND_ENABLED, {2}, {0, 9, 19}, true},
        {"second receiver only", Epresence_Type::prtPRESENT_AND_ENABLED, Epresence_Type::prtPRESENT_AND_ENABLED, {1}, {0, 9, 19}, false},
        {"ip not enabled", Epresence_Type::prtPRESENT_AND_ENABLED, Epresence_Type::prtPRESENT_NOT_ENABLED, {0}, {0, 9, 19}, false},
    };
    for (const auto& c : cases) {
        auto panel = NewSecondFamilyPanel();
        panel->CommunicatorPSTN()->Presence = c.pstn;
        panel->CommunicatorIP()->Presence = c.ip;
        for (int idx : {0, 9, 19})
            MakeValid(PstnEntry(*panel, idx));
        for (int idx : c.validReceivers)
            MakeValid(*panel->CommunicatorIP()->Receiver(idx));
        TestPageHost host(*panel);
        TFrameEventsPage page;
        OpenPage(page, host, *panel);
        const TEventsGridModel& grid = page.GridModel();
        // Every address-book entry of both communicators gets a column, shown or not. The 4 extra
        // are the caption, C-ID, SIA and message columns.
        const int entries = panel->CommunicatorPSTN()->NUM_ENTRIES_ADDRESS_BOOK() + panel->CommunicatorIP()->NUM_ENTRIES_ADDRESS_BOOK();
        EXPECT_EQ(grid.columnCount(), entries + 4) << c.name;
        QList<int> expected;
        for (int idx : c.shownPstn)
            expected << ColumnOf(grid, EPanelCommunicator_Type::pcPSTN, idx);
        if (c.ipColumn)
            expected << ColumnOf(grid, EPanelCommunicator_Type::pcIP, 0);
        // ShownTargets walks the columns in ascending order, so the expected list is sorted to
        // compare equal.
        std::ranges::sort(expected);
        EXPECT_EQ(ShownTargets(page), expected) << c.name;
        // The caption column is fixed at 160 pixels and the message column at 180, whichever
        // targets show.
        EXPECT_EQ(page.sgPanelEvents->columnWidth(0), 160) << c.name;
        EXPECT_EQ(page.sgPanelEvents->columnWidth(grid.MessageColumn()), 180) << c.name;
        EXPECT_EQ(grid.headerData(grid.CidColumn(), Qt::Horizontal, Qt::DisplayRole).toString(), u"C-ID"_s);
        EXPECT_EQ(grid.headerData(grid.MessageColumn(), Qt::Horizontal, Qt::DisplayRole).toString(), u"MESSAGE"_s);
    }
}

TEST_F(EventsPage, RowsAreCaptionedByKindAndThePagePaints)
{
    page.resize(900, 700);
    EXPECT_FALSE(page.grab().isNull());  // the group strip, hatching, bars and pictures
    // Captions are a two-digit row number, a space and the kind's name. mid(2) drops the number,
    // leaving " PANEL ALARM".
    EXPECT_EQ(Cell(page, RowOf(Grid(), EPanelEvent_Type::pePANEL_ALARM), 0).mid(2), u" PANEL ALARM"_s);
    // Row 0 is numbered from 1, so its caption starts "01 ".
    EXPECT_EQ(Cell(page, 0, 0).left(3), u"01 "_s);
}

// The first family's table is taller than the page at the size the console gives the page (its
// share of the 1280 x 800 window).
class EventsPageTallerThanThePage : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Program(*panel);
        OpenPage(page, host, *panel);
        // The first family's table at this size is taller than the page. Showing the page and
        // processing events lets the layout take effect before the tests measure.
        page.resize(977, 754);
        page.show();
        QCoreApplication::processEvents();
    }

    OfflinePanels panels;
    ScriptedDialogs dialogs;
    std::unique_ptr<TQVPanel> panel = NewFirstFamilyPanel();
    TestPageHost host{*panel};
    TFrameEventsPage page;
};

// The grid takes the room, never the strip.
TEST_F(EventsPageTallerThanThePage, TheStripKeepsItsHeight)
{
    const auto* strip = page.findChild<TEventsGroupHeader*>();
    ASSERT_NE(strip, nullptr);
    // The group strip above the grid keeps exactly its size hint; the grid absorbs the shortage
    // instead.
    EXPECT_EQ(strip->height(), strip->sizeHint().height());
}

// The scroll box's bar reaches the last row, whole inside both the grid and the box.
TEST_F(EventsPageTallerThanThePage, TheLastRowCanBeScrolledIntoView)
{
    auto* box = page.findChild<QScrollArea*>(u"sbEventsGrid"_s);
    ASSERT_NE(box, nullptr);
    // Scrolls the outer box to its end. The last row must then lie whole inside the grid's
    // viewport and, once mapped, inside the box's viewport.
    box->verticalScrollBar()->setValue(box->verticalScrollBar()->maximum());
    QCoreApplication::processEvents();
    const QRect row = page.sgPanelEvents->visualRect(page.GridModel().index(page.GridModel().rowCount() - 1, 0));
    EXPECT_TRUE(page.sgPanelEvents->viewport()->rect().contains(row)) << row.bottom();
    const QRect shown(page.sgPanelEvents->viewport()->mapTo(box->viewport(), row.topLeft()), row.size());
    EXPECT_TRUE(box->viewport()->rect().contains(shown)) << shown.bottom() << " in " << box->viewport()->height();
}

TEST_F(EventsPage, FaultNumbersRefuseAlarmsAndTheHeaderTogglesOnlyWhatTheyTake)
{
    // Column of entry index 9, the faults-only number. Alarm rows show the Refused state on it.
    const int faults = ColumnOf(Grid(), EPanelCommunicator_Type::pcPSTN, 9);  // entry 10: faults only
    const int alarm = RowOf(Grid(), EPanelEvent_Type::pePANEL_ALARM);
    const int fault = RowOf(Grid(), EPanelEvent_Type::pePANEL_FAULT);
    EXPECT_EQ(Grid().index(alarm, faults).data(TEventsGridModel::kStateRole).toInt(), int(ETargetState::Refused));
    // A click on a refused cell changes nothing, while the same column on the fault row ticks.
    Click(alarm, faults);
    EXPECT_EQ(Cell(page, alarm, faults), QString());
    Click(fault, faults);  // targets open no editor
    EXPECT_EQ(Cell(page, fault, faults), u"x"_s);

    // A header click flips each cell the entry takes and skips refused ones. Fault goes from x to
    // empty, low battery from empty to x, and alarm stays empty.
    page.sgPanelEventsFixedCellClick(faults);
    EXPECT_EQ(Cell(page, fault, faults), QString());
    EXPECT_EQ(Cell(page, alarm, faults), QString());
    EXPECT_EQ(Cell(page, RowOf(Grid(), EPanelEvent_Type::peLOW_BATTERY), faults), u"x"_s);

    page.FormToData();
    // Target(9) is the entry index, not the grid column, so the tick on low battery's row lands on
    // entry 10.
    EXPECT_TRUE(PstnEventOf(EPanelEvent_Type::peLOW_BATTERY)->Target(9));
    EXPECT_FALSE(PstnEventOf(EPanelEvent_Type::pePANEL_ALARM)->Target(9));
}

TEST_F(EventsPage, TheCodeFieldsCorrectWhatIsTyped)
{
    const struct {
        QString (*rule)(const QString&);
        const char* text;
        const char* shown;
    } cases[] = {
        {CidFieldText, "1g2", "1 2"}, {CidFieldText, "abc", "ABC"}, {SiaFieldText, "f\u00e9", "FX"},
        {SiaFieldText, "b7", "B7"},   {SiaCellText, "F", "FX"},     {SiaCellText, "", "XX"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.rule(QString::fromUtf8(c.text)), QString::fromUtf8(c.shown)) << c.text;

    const int row = RowOf(Grid(), EPanelEvent_Type::pePANEL_ALARM);
    auto* cid = Click<QLineEdit>(row, Grid().CidColumn());
    ASSERT_NE(cid, nullptr);
    EXPECT_EQ(cid->objectName(), u"eCid"_s);
    cid->clear();
    QTest::keyClicks(cid, u"1g2"_s);
    // Typed characters the rule refuses are dropped outright, unlike pasted ones, which become
    // spaces.
    EXPECT_EQ(cid->text(), u"12"_s);  // the g is dropped
    cid->selectAll();
    cid->insert(u"1g2"_s);            // pasted
    EXPECT_EQ(cid->text(), u"1 2"_s);
    page.FormToData();
    // The digits are read as hex with the space taking no place, so "1 2" stores 0x12.
    EXPECT_EQ(PstnEventOf(EPanelEvent_Type::pePANEL_ALARM)->CidCode, 0x12);

    auto* sia = Click<QLineEdit>(row, Grid().SiaColumn());
    ASSERT_NE(sia, nullptr);
    EXPECT_EQ(sia->objectName(), u"eSia"_s);
    sia->clear();
    QTest::keyClicks(sia, u"f"_s);
    EXPECT_EQ(sia->text(), u"F"_s);
    page.FormToData();
    // Only "F" was typed; the stored code is padded with X to its two characters.
    EXPECT_EQ(QString::fromLatin1(PstnEventOf(EPanelEvent_Type::pePANEL_ALARM)->SiaCode.data(), 2), u"FX"_s);
}

TEST_F(EventsPage, ASiaCodeOfControlBytesIsDrawnBlankAndSavedAsRead)
{
    TQVComm_Event* alarm = PstnEventOf(EPanelEvent_Type::pePANEL_ALARM);
    alarm->SiaCode = {'\0', '\0'};
    page.DataToForm();
    const int row = RowOf(Grid(), EPanelEvent_Type::pePANEL_ALARM);
    ASSERT_NE(dynamic_cast<TDrawableTextDelegate*>(page.sgPanelEvents->itemDelegate()), nullptr);
    // The two zero bytes are drawn as blanks. Because the cell is never edited, FormToData writes
    // the zeros back unchanged.
    EXPECT_EQ(DrawableText(Grid().index(row, Grid().SiaColumn()).data().toString(), page.sgPanelEvents->font()), u"  "_s);
    page.FormToData();
    EXPECT_EQ(alarm->SiaCode[0], '\0');
    EXPECT_EQ(alarm->SiaCode[1], '\0');
}

TEST_F(EventsPage, AnEditedBlankContactIdStoresZero)
{
    const int row = RowOf(Grid(), EPanelEvent_Type::pePANEL_FAULT);
    auto* cid = Click<QLineEdit>(row, Grid().CidColumn());
    ASSERT_NE(cid, nullptr);
    cid->selectAll();
    QTest::keyClick(cid, Qt::Key_Backspace);
    page.FormToData();
    // Deleting the whole C-ID text stores 0 rather than leaving the old code.
    EXPECT_EQ(PstnEventOf(EPanelEvent_Type::pePANEL_FAULT)->CidCode, 0);
}

TEST_F(EventsPage, TheMessageListOffersMessagesFromEightAndStoresTheChoice)
{
    const QStringList items = Grid().MessageItems();
    EXPECT_EQ(items.first(), u"None"_s);
    EXPECT_TRUE(items[1].startsWith(u"[008] "_s));
    // The list is "None" followed by the voice messages from 8 on. Messages 1 to 7 are left out,
    // hence the size of 1 + count - 7.
    EXPECT_EQ(items.size(), 1 + int(panel->CommunicatorPSTN()->VoiceMessages().size()) - 7);

    const int row = RowOf(Grid(), EPanelEvent_Type::pePANEL_ALARM);
    ASSERT_TRUE(Grid().MessageEditable(row));
    auto* list = Click<QComboBox>(row, Grid().MessageColumn());
    ASSERT_NE(list, nullptr);
    // items[1] is message 8, so items[5] is message 12. Index 0, "None", stores 0.
    list->setCurrentIndex(list->findText(items[5]));  // message 12
    page.FormToData();
    EXPECT_EQ(PstnEventOf(EPanelEvent_Type::pePANEL_ALARM)->Id_Vocale, 12);

    list = Click<QComboBox>(row, Grid().MessageColumn());
    ASSERT_NE(list, nullptr);
    list->setCurrentIndex(0);
    page.FormToData();
    EXPECT_EQ(PstnEventOf(EPanelEvent_Type::pePANEL_ALARM)->Id_Vocale, 0);
}

TEST_F(EventsPage, AMessageIdBeyondTheListShowsNoMessageAndIsKept)
{
    PstnEventOf(EPanelEvent_Type::pePANEL_ALARM)->Id_Vocale = 200;
    page.DataToForm();
    // An id with no list item shows its number with an empty name and is written back unchanged.
    EXPECT_EQ(Cell(page, RowOf(Grid(), EPanelEvent_Type::pePANEL_ALARM), Grid().MessageColumn()), u"[200] "_s);
    page.FormToData();
    EXPECT_EQ(PstnEventOf(EPanelEvent_Type::pePANEL_ALARM)->Id_Vocale, 200);
}

// Every change keeps only the hex digits, upper-cased, with a beep for a refused character;
// leaving pads the code to four digits.
TEST_F(EventsPage, TheSiaCustomerCodeKeepsOnlyHexDigitsOfWhatIsPasted)
{
    int beeps = 0;
    page.Beep = [&beeps] { ++beeps; };
    const struct {
        const char* pasted;
        const char* shown;
        int beeps;
        const char* left;
    } cases[] = {
        {"1G", "1", 1, "0001"}, {"1g2", "12", 1, "0012"}, {"a-b c", "AB", 1, "00AB"}, {"ab", "AB", 0, "00AB"}, {"F00D", "F00D", 0, "F00D"},
    };
    for (const auto& c : cases) {
        // "a-b c" refuses two characters but beeps once, so the beep counts per change, not per
        // refused character. A focus-out with the default reason pads to four digits, e.g. "1"
        // becomes "0001".
        beeps = 0;
        page.eSiaCustomerCode->clear();
        page.eSiaCustomerCode->insert(QString::fromLatin1(c.pasted));
        EXPECT_EQ(page.eSiaCustomerCode->text(), QString::fromLatin1(c.shown)) << c.pasted;
        EXPECT_EQ(beeps, c.beeps) << c.pasted;
        QFocusEvent out(QEvent::FocusOut);
        QCoreApplication::sendEvent(page.eSiaCustomerCode, &out);
        EXPECT_EQ(page.eSiaCustomerCode->text(), QString::fromLatin1(c.left)) << c.pasted;
    }
    page.eSiaCustomerCode->clear();
    // Even without a focus-out, FormToData pads the code before storing it, so "12" becomes
    // "0012".
    page.eSiaCustomerCode->insert(u"1g2"_s);  // never left
    page.FormToData();
    EXPECT_EQ(panel->CommunicatorIP()->Receiver(1)->SiaCustomerCode, u"0012"_s);
}

TEST_F(EventsPage, TheSiaCustomerCodeIsPaddedAndStoredForEveryReceiver)
{
    page.eSiaCustomerCode->setText(u"12"_s);
    QFocusEvent out(QEvent::FocusOut);
    QCoreApplication::sendEvent(page.eSiaCustomerCode, &out);
    EXPECT_EQ(page.eSiaCustomerCode->text(), u"0012"_s);
    page.eSiaCustomerCode->selectAll();
    // Typing "a" over the selection shows "A". FormToData pads it to "000A" and stores that for
    // every receiver, not just receiver 0.
    page.eSiaCustomerCode->insert(u"a"_s);  // typed, never left
    page.FormToData();
    for (int i = 0; i < TQV733IP::kReceivers; ++i)
        EXPECT_EQ(panel->CommunicatorIP()->Receiver(i)->SiaCustomerCode, u"000A"_s) << i;
}

// A code the user neither edits nor leaves is stored as read, also when it is short or lower
// case, for every receiver.
TEST_F(EventsPage, ViewingTheSiaCustomerCodeKeepsItAsItIs)
{
    // An unedited code is stored exactly as read, even when it is empty, short or lower case.
    // Switching tabs alone does not normalise it.
    for (const QString& code : {QString(), u"12"_s, u"ab"_s}) {
        for (int i = 0; i < TQV733IP::kReceivers; ++i)
            panel->CommunicatorIP()->Receiver(i)->SiaCustomerCode = code;
        page.DataToForm();
        page.pcTabPages->setCurrentIndex(TFrameEventsPage::tabNetworkEvents);
        page.pcTabPages->setCurrentIndex(TFrameEventsPage::tabPanelEvents);
        page.FormToData();
        for (int i = 0; i < TQV733IP::kReceivers; ++i)
            EXPECT_EQ(panel->CommunicatorIP()->Receiver(i)->SiaCustomerCode, code) << code.toStdString() << " receiver " << i;
    }
}

// A context menu opening over the code, or another window taking the focus, does not leave the
// field: the selection stays, and the menu's Paste replaces it.
TEST_F(EventsPage, APasteFromTheContextMenuReplacesTheSelectedCode)
{
    QGuiApplication::clipboard()->setText(u"AB"_s);
    // A focus-out for a popup or for another window does not pad the code or drop the selection.
    // The paste therefore replaces the selected "12" with "AB" from the clipboard.
    for (Qt::FocusReason reason : {Qt::PopupFocusReason, Qt::ActiveWindowFocusReason}) {
        page.eSiaCustomerCode->setText(u"12"_s);
        page.eSiaCustomerCode->selectAll();
        QFocusEvent out(QEvent::FocusOut, reason);
        QCoreApplication::sendEvent(page.eSiaCustomerCode, &out);
        page.eSiaCustomerCode->paste();
        EXPECT_EQ(page.eSiaCustomerCode->text(), u"AB"_s) << reason;
    }
}

TEST_F(EventsPage, ResetAfterYesPutsTheDefaultCodesBackAndKeepsTheTargets)
{
    TQVComm_Event& alarm = *PstnEventOf(EPanelEvent_Type::pePANEL_ALARM);
    alarm.CidCode = 0x999;
    alarm.SetTarget(0, true);
    page.DataToForm();
    // Answering No leaves the codes alone. Yes restores the default C-ID, which differs from
    // 0x999, and keeps the target ticks.
    dialogs.answers.push_back(MsgDlgBtn::No);
    page.tbtnResetCidSiaMsgToFactory->click();
    EXPECT_EQ(alarm.CidCode, 0x999);
    dialogs.answers.push_back(MsgDlgBtn::Yes);
    page.tbtnResetCidSiaMsgToFactory->click();
    EXPECT_NE(alarm.CidCode, 0x999);
    EXPECT_TRUE(alarm.Target(0));
    EXPECT_EQ(dialogs.shown.last().caption, u"Reset C-ID and SIA Codes"_s);
    EXPECT_FALSE(host.busy);
}

TEST_F(EventsPage, KeysDoNotMoveOffATargetColumn)
{
    const QModelIndex target = Grid().index(0, ColumnOf(Grid(), EPanelCommunicator_Type::pcPSTN, 0));
    page.sgPanelEvents->setCurrentIndex(target);
    // Neither Right nor Space moves off the target cell or ticks it, so the cell stays empty.
    QTest::keyClick(page.sgPanelEvents, Qt::Key_Right);
    QTest::keyClick(page.sgPanelEvents, Qt::Key_Space);
    EXPECT_EQ(page.sgPanelEvents->currentIndex(), target);
    EXPECT_EQ(Cell(page, 0, target.column()), QString());
}

TEST(EventsPageTabs, NetworkEventsOnlyForInstallationsOfSeveralPanels)
{
    OfflinePanels panels;
    ScriptedDialogs dialogs;
    for (Epanel_Variant variant : {Epanel_Variant::pvQV736E, Epanel_Variant::pvQV783}) {
        auto installation = NewInstallation(variant);
        TQVPanel& panel = *installation->PanelsByIdx(0);
        TestPageHost host(panel);
        TFrameEventsPage page;
        // The page is linked to the host and panel directly, then ComputeVisibility decides the
        // tab. The network events tab shows only when the installation holds more than one panel.
        page.LinkHost(&host);
        page.LinkPanel(&panel, installation.get());
        page.ComputeVisibility();
        EXPECT_EQ(page.pcTabPages->isTabVisible(TFrameEventsPage::tabNetworkEvents), installation->Capacity() > 1)
            << installation->Capacity();
    }
}

// On a first-family panel rows 01-03 hold the dialler's own events (and on row 03 the IP
// communicator's own logic fault), not the panel's own PSTN and IP events of those kinds, which
// no page carries: the codes shown are the dialler's, the IP column of rows 01-02 has no event,
// and a reset of the codes leaves the panel's own events of those kinds alone.
TEST(EventsPageDiallerRows, FirstFamilyRows01To03HoldTheCommunicatorsOwnEvents)
{
    OfflinePanels panels;
    ScriptedDialogs dialogs;
    for (Epanel_Variant variant : {Epanel_Variant::pvQV763, Epanel_Variant::pvQV783}) {
        SCOPED_TRACE(int(variant));
        auto panel = NewFirstFamilyPanel(variant);
        Program(*panel);
        // Fetches the panel's own event by the kind's ordinal and the communicator type. These
        // events are the ones the page must leave alone.
        const auto own = [&panel](EPanelEvent_Type kind, EPanelCommunicator_Type type) -> TComm_Event& {
            return *panel->GetEvent(EEventOwner_Type::evoPANEL, quint8(EnumOrdinal(kind)), type);
        };
        TComm_Event& ownAlarm = own(EPanelEvent_Type::peAUTO_ALARM, EPanelCommunicator_Type::pcPSTN);
        ownAlarm.CidCode = 0x456;
        ownAlarm.SiaCode = {'Z', 'Z'};
        TQVComm_Event& diallerAlarm = *panel->CommunicatorPSTN()->GetEvent(0);
        ASSERT_EQ(diallerAlarm.evtSubtype(), EPanelEvent_Type::peAUTO_ALARM);
        // The dialler's auto alarm gets 0x123 while the panel's own event gets 0x456 and "ZZ". Any
        // mix-up shows up in the cell or after the reset.
        diallerAlarm.CidCode = 0x123;
        TestPageHost host(*panel);
        TFrameEventsPage page;
        OpenPage(page, host, *panel);
        const TEventsGridModel& grid = page.GridModel();
        const int ipColumn = ColumnOf(grid, EPanelCommunicator_Type::pcIP, 0);
        ASSERT_GT(ipColumn, 0);
        const struct {
            EPanelEvent_Type kind;
            QList<EPanelCommunicator_Type> events;
            ETargetState ip;
        } rows[] = {
            {EPanelEvent_Type::peAUTO_ALARM, {EPanelCommunicator_Type::pcPSTN}, ETargetState::NoEvent},
            {EPanelEvent_Type::peAUTO_FAULT, {EPanelCommunicator_Type::pcPSTN}, ETargetState::NoEvent},
            {EPanelEvent_Type::peAUTO_LOGIC_FAULT, {EPanelCommunicator_Type::pcPSTN, EPanelCommunicator_Type::pcIP},
             ETargetState::Refused},
        };
        for (int r = 0; r < 3; ++r) {
            ASSERT_EQ(RowOf(grid, rows[r].kind), r);
            QList<EPanelCommunicator_Type> types;
            for (const TQVComm_Event* event : grid.Map().rows[size_t(r)].events) {
                // Every event behind rows 01-03 belongs to a communicator, and only row 03 also
                // carries the IP communicator's event.
                EXPECT_EQ(event->evtOwner(), EEventOwner_Type::evoCOMM_INTERNAL) << r;
                types << event->CommType();
            }
            EXPECT_EQ(types, rows[r].events) << r;
            // The IP column has no event on rows 01-02 and refuses row 03.
            EXPECT_EQ(grid.index(r, ipColumn).data(TEventsGridModel::kStateRole).toInt(), int(rows[r].ip)) << r;
            // Row r is captioned with r + 1 in two digits, e.g. r = 0 gives "01 ".
            EXPECT_EQ(Cell(page, r, 0).left(3), QStringLiteral("%1 ").arg(r + 1, 2, 10, QChar(u'0')));
        }
        // The C-ID is shown in hex without a prefix, so 0x123 reads "123".
        EXPECT_EQ(Cell(page, 0, grid.CidColumn()), u"123"_s);

        dialogs.answers.push_back(MsgDlgBtn::Yes);
        page.tbtnResetCidSiaMsgToFactory->click();
        EXPECT_NE(diallerAlarm.CidCode, 0x123);
        // After a Yes to the reset, only the dialler's code changed. The panel's own alarm keeps
        // 0x456 and "ZZ".
        EXPECT_EQ(ownAlarm.CidCode, 0x456);
        EXPECT_EQ(QString::fromLatin1(ownAlarm.SiaCode.data(), 2), u"ZZ"_s);
    }
}

// Opening the page, visiting both tabs, opening a code editor and closing the page leaves the
// events as they were, on a panel of each family (the first family's list holds network events
// too, and the panel's own events of the dialler's kinds 1-3, which the page leaves alone and
// shows in no row). The one normalisation: receiver 0's SIA customer code is stored for
// receivers 1 to 3.
TEST(EventsPageIdentity, ViewThenSaveIsIdentity)
{
    OfflinePanels panels;
    ScriptedDialogs dialogs;
    const struct {
        const char* family;
        std::unique_ptr<TQVPanel> (*make)();
    } families[] = {
        {"second family", [] { return NewSecondFamilyPanel(); }},
        {"first family", [] { return NewFirstFamilyPanel(); }},
    };
    for (const auto& family : families) {
        for (unsigned seed = 1; seed <= 3; ++seed) {
            // Fixed seeds make each family's three random panels repeatable from run to run.
            std::mt19937 random(seed);
            const auto pick = [&random](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
            auto viewed = family.make();
            Program(*viewed);
            const auto randomise = [&](TQVComm_Event& event) {
                for (int t = 0; t < event.NUM_AVAILABLE_TARGETS(); ++t)
                    event.SetTarget(t, pick(0, 1) != 0);
                event.CidCode = quint16(pick(0, 0xFFFF));
                // The second SIA character is drawn from '0' to 'Z', which also takes the
                // punctuation between '9' and 'A'. Message ids run from 0 to 40.
                event.SiaCode = {char(pick('A', 'Z')), char(pick('0', 'Z'))};
                event.Id_Vocale = quint8(pick(0, 40));
            };
            for (quint16 e = 0; e < viewed->NUM_EVENTS(); ++e)
                randomise(*viewed->GetQVEvent(e));
            for (TQVCommunicator* communicator : {static_cast<TQVCommunicator*>(viewed->CommunicatorPSTN()),
                                                  static_cast<TQVCommunicator*>(viewed->CommunicatorIP())}) {
                for (quint16 e = 0; e < communicator->NumInternalEvents(); ++e)
                    randomise(*communicator->GetEvent(e));
            }
            // Four upper-case hex digits, e.g. 0x1a gives "001A", the same on every receiver.
            const QString code = QString::number(pick(0, 0xFFFF), 16).toUpper().rightJustified(4, u'0');
            for (int i = 0; i < TQV733IP::kReceivers; ++i)
                viewed->CommunicatorIP()->Receiver(i)->SiaCustomerCode = code;
            const QString expected = XmlOf(*viewed, "panel");
            // The expected XML was taken before this change. The page stores receiver 0's code for
            // all receivers, so receiver 2 must come back to it.
            viewed->CommunicatorIP()->Receiver(2)->SiaCustomerCode = u"9999"_s;  // stored as receiver 0's
            TestPageHost viewHost(*viewed);
            TFrameEventsPage view;
            OpenPage(view, viewHost, *viewed);
            EXPECT_EQ(RowOf(view.GridModel(), EPanelEvent_Type::peNONE), -1) << family.family;
            view.pcTabPages->setCurrentIndex(TFrameEventsPage::tabNetworkEvents);
            view.pcTabPages->setCurrentIndex(TFrameEventsPage::tabPanelEvents);
            // Opens a C-ID editor on one of rows 0 to 5 without typing, so the closing FormToData
            // also passes through an open editor.
            view.sgPanelEventsClick(view.GridModel().index(pick(0, 5), view.GridModel().CidColumn()));
            view.FormToData();
            EXPECT_EQ(XmlOf(*viewed, "panel").toStdString(), expected.toStdString()) << family.family << " seed " << seed;
        }
    }
}
}  // namespace
