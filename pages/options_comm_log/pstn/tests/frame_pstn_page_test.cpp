// The PSTN page and its address-book entry editor with real widgets offscreen: the editor
// for a selection, what a tab change and a click beside the rows store, the number rules,
// the periodic period in hours, the look of the rows, the visibility rules, the slot of the
// voice-message editor, and opening then closing the page leaving the communicator as it was.
#include "common/text/language_mngr.h"
#include "pages/options_comm_log/comm_page_rules.h"
#include "pages/options_comm_log/options_comm_log_pages.h"
#include "pages/options_comm_log/pstn/frame_pstn_address_book_entry.h"
#include "pages/options_comm_log/pstn/frame_pstn_page.h"
#include "pages/options_comm_log/pstn/voice_messages_model.h"
#include "pages/options_comm_log/voice_message/frame_voice_message.h"
#include "pages/options_comm_log/voice_message/tests/fake_voice_devices.h"
#include "pages/options_comm_log/voice_message/voice_signal.h"
#include "pages/options_comm_log/tests/linked_page_fixture.h"
#include "panel_model/communicators/qv733_pstn.h"
#include "panel_model/communicators/qv733_pstn_add_bk_entry.h"
#include "panel_model/panel/qv_mcu_firmware.h"
#include "panel_model/panel/qv_panel.h"
#include "test_support/app/installation_view_fixture.h"
#include "test_support/common/language_files_fixture.h"
#include "test_support/panel_model/xml_text_fixture.h"
#include "app/widgets/tspin_edit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFocusEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimeEdit>
#include <QToolButton>
#include <QTreeView>
#include <random>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
// Casts the generic address-book entry to the PSTN entry type and dereferences it; the tests use
// indices 0 to 31 of a panel with a PSTN communicator.
TQV733PstnAddBkEntry& EntryOf(const TQVPanel& panel, int idx)
{
    return *dynamic_cast<TQV733PstnAddBkEntry*>(panel.CommunicatorPSTN()->GetAddressBookEntry(quint8(idx)));
}

// Present and enabled is what keeps the Read and Send buttons enabled; the visibility rules test
// shows them disabled for present but not enabled.
void EnablePstn(TQVPanel& panel)
{
    panel.CommunicatorPSTN()->Presence = Epresence_Type::prtPRESENT_AND_ENABLED;
}

// Replaces the selection with whole rows of the given entries and then calls the click handler
// directly, since only that handler stores and closes the open editor and opens the next one. An
// empty list leaves no row selected, which closes the editor.
void SelectEntries(TFramePSTNPage& page, std::initializer_list<int> entries)
{
    page.lvAddressBook->clearSelection();
    for (int entry : entries)
        page.lvAddressBook->selectionModel()->select(page.AddressBookModel().IndexOfEntry(entry),
                                                      QItemSelectionModel::Select | QItemSelectionModel::Rows);
    page.lvAddressBookClick();
}

// Sends the focus-out event straight to the field, so its leave handling runs offscreen without
// moving real focus.
void LeaveField(QLineEdit* field)
{
    QFocusEvent out(QEvent::FocusOut);
    QCoreApplication::sendEvent(field, &out);
}

// Each test gets a second-family panel with the PSTN enabled and the page opened on a test host.
// Members are destroyed in reverse order, so the page goes first while the host and panel it
// refers to still exist; the host is declared after the panel because it takes a reference to it.
class PstnPage : public ::testing::Test
{
protected:
    void SetUp() override
    {
        EnablePstn(*panel);
        OpenPage(page, host, *panel);
    }
    // The EXPECT reports a missing editor by name before the reference is used.
    TFramePSTNAddressBookEntry& Editor()
    {
        EXPECT_NE(page.TheFrameAbEntry(), nullptr);
        return *page.TheFrameAbEntry();
    }

    OfflinePanels panels;
    ScriptedDialogs dialogs;
    std::unique_ptr<TQVPanel> panel = NewSecondFamilyPanel();
    TestPageHost host{*panel};
    TFramePSTNPage page;
};

// One editor serves all selected rows: its title counts them and a text typed once is stored into
// every one of them when the selection is cleared.
TEST_F(PstnPage, ThreeEntriesShareOneEditorAndAClickBesideTheRowsStoresAndClosesIt)
{
    SelectEntries(page, {20, 21, 22});
    EXPECT_EQ(Editor().Title(), u"Multiple Selection  [3]"_s);
    page.resize(900, 700);
    // Only checks that the page with its coloured rows and the editor beside them renders at this
    // size.
    EXPECT_FALSE(page.grab().isNull());  // rows with their bands, the editor beside them
    EXPECT_EQ(Editor().EntryCount(), 3);
    EXPECT_EQ(page.sbRightScrollArea->widget(), page.TheFrameAbEntry());
    Editor().eSelectedNumberLabel->setText(u"SITE"_s);

    SelectEntries(page, {});
    EXPECT_EQ(page.TheFrameAbEntry(), nullptr);
    for (int idx : {20, 21, 22})
        EXPECT_EQ(EntryOf(*panel, idx).name(), u"SITE"_s) << idx;
    // The next entry, outside the selection, keeps its own name.
    EXPECT_NE(EntryOf(*panel, 23).name(), u"SITE"_s);
    // The selection handler releases the host's busy flag once it has stored and closed the
    // editor.
    EXPECT_FALSE(host.busy);

    SelectEntries(page, {4});
    // Index 4 is shown as entry #5: the title numbers entries from one.
    EXPECT_EQ(Editor().Title(), u"PSTN Address Book Entry #5"_s);
}

// Switching tabs stores the open editor, closes it and rewrites the list row, as the model's
// number column shows.
TEST_F(PstnPage, ATabChangeStoresTheEditorsText)
{
    page.pcTabPages->setCurrentIndex(TFramePSTNPage::tabAddressBook);
    SelectEntries(page, {17});
    Editor().eTelephoneNumber->setText(u"0123,45"_s);
    page.pcTabPages->setCurrentIndex(TFramePSTNPage::tabOptions);
    EXPECT_EQ(EntryOf(*panel, 17).number, u"0123,45"_s);
    EXPECT_EQ(page.TheFrameAbEntry(), nullptr);
    EXPECT_EQ(page.AddressBookModel().IndexOfEntry(17).siblingAtColumn(TAddressBookModel::colNumber).data().toString(),
              u"0123,45"_s);
}

// Three paths cut a number: typed keys are filtered one by one, pasted text is cut to its legal
// start with one warning when the field is left, and text still in the field is cut when the form
// is stored.
TEST_F(PstnPage, TheNumberKeepsItsLegalStartWhenLeftAndWhenStored)
{
    SelectEntries(page, {0});
    QTest::keyClicks(Editor().eTelephoneNumber, u"1a2,3"_s);
    // From "1a2,3" the "a" is refused at the key, so "12,3" remains.
    EXPECT_EQ(Editor().eTelephoneNumber->text(), u"12,3"_s);  // typed letters are dropped

    Editor().eTelephoneNumber->setText(u"12a3"_s);  // pasted
    LeaveField(Editor().eTelephoneNumber);
    // "12a3" keeps its leading run before the first illegal character, so the trailing "3" is lost
    // as well.
    EXPECT_EQ(Editor().eTelephoneNumber->text(), u"12"_s);
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(dialogs.shown[0].caption, u"Warning"_s);
    EXPECT_TRUE(dialogs.Messages()[0].startsWith(u"The telephone number can contain only"_s));

    // Pasted and sent at once, without leaving the field: only the legal start is stored.
    Editor().eTelephoneNumber->setText(u"98x7"_s);
    page.FormToData();
    EXPECT_EQ(EntryOf(*panel, 0).number, u"98"_s);
}

// The editor is built without a page; typing 21 digits stops at the family's length, 16 for the
// second family and 20 for the first.
TEST_F(PstnPage, TheNumberLengthFollowsTheFamily)
{
    const struct {
        bool secondFamily;
        int length;
    } cases[] = {{true, 16}, {false, 20}};
    for (const auto& c : cases) {
        TFramePSTNAddressBookEntry editor(nullptr, c.secondFamily);
        QTest::keyClicks(editor.eTelephoneNumber, u"123456789012345678901"_s);
        EXPECT_EQ(editor.eTelephoneNumber->text().size(), c.length) << c.secondFamily;
    }
}

// Entering a field that holds any illegal character empties it rather than cutting it, while a
// legal number with a trailing pause is left alone.
TEST_F(PstnPage, EnteringANumberFieldWithIllegalTextEmptiesIt)
{
    SelectEntries(page, {0});
    Editor().eTelephoneNumber->setText(u"12a"_s);
    Editor().eTelephoneNumberEnter();
    EXPECT_EQ(Editor().eTelephoneNumber->text(), QString());
    Editor().eTelephoneNumber->setText(u"12,"_s);
    Editor().eTelephoneNumberEnter();
    EXPECT_EQ(Editor().eTelephoneNumber->text(), u"12,"_s);
}

// With two selected entries whose numbers differ, the field shows empty and storing it leaves each
// entry's own number; compare a single entry below, where an emptied field is stored.
TEST_F(PstnPage, DifferingNumbersShowAnEmptyFieldAndKeepTheirValues)
{
    EntryOf(*panel, 18).number = u"0123"_s;
    EntryOf(*panel, 19).number = u"0456"_s;
    SelectEntries(page, {18, 19});
    EXPECT_EQ(Editor().eTelephoneNumber->text(), QString());
    page.FormToData();
    EXPECT_EQ(EntryOf(*panel, 18).number, u"0123"_s);
    EXPECT_EQ(EntryOf(*panel, 19).number, u"0456"_s);
}

// Both language files carry the same key; the label shows the Italian text, so the editor takes
// its "Multiple Sources" text from the page's linked language manager.
TEST_F(PstnPage, DifferingNamesShowMultipleSourcesInTheUsersLanguageAndKeepTheirNames)
{
    LanguageTree tree;
    tree.Add(u"ENGLISH"_s, u"ENGLISH.ln1"_s, u"6104=Multiple Sources\n"_s);
    tree.Add(u"ITALIANO"_s, u"ITALIANO.ln1"_s, u"6104=FONTI MULTIPLE\n"_s);
    const TlanguageMngr italian(tree.Root(), u"ENGLISH"_s, u"ITALIANO"_s, u"ln1"_s);
    page.LinkLangMngr(&italian);
    EntryOf(*panel, 18).SetName(u"NORTH"_s);
    EntryOf(*panel, 19).SetName(u"SOUTH"_s);
    SelectEntries(page, {18, 19});
    EXPECT_EQ(Editor().eSelectedNumberLabel->text(), u"FONTI MULTIPLE"_s);
    page.FormToData();
    EXPECT_EQ(EntryOf(*panel, 18).name(), u"NORTH"_s);
    EXPECT_EQ(EntryOf(*panel, 19).name(), u"SOUTH"_s);
    // The editor is closed and the language unlinked before the local manager goes out of scope,
    // since the page, a fixture member, outlives it.
    SelectEntries(page, {});
    page.LinkLangMngr(nullptr);
}

// For one selected entry an empty field is a real value and clears the stored number.
TEST_F(PstnPage, OneEntrysNumberMayBeEmptied)
{
    EntryOf(*panel, 18).number = u"0123"_s;
    SelectEntries(page, {18});
    Editor().eTelephoneNumber->clear();
    page.FormToData();
    EXPECT_EQ(EntryOf(*panel, 18).number, QString());
}

// Choosing voice message disables the telemonitoring group, and what was typed into it is not
// stored: protocol and customer code keep their values.
TEST_F(PstnPage, VoiceMessageLeavesTheTelemonitoringSettingsAlone)
{
    TQV733PstnAddBkEntry& entry = EntryOf(*panel, 20);
    entry.SetBehaviour(EAddBkEntryBehaviour_Type::pbTELEMONITORING);
    entry.tmProtocol = E_TelemonitoringProtocol_Type::tmpCID;
    entry.customerCode = u"12AB"_s;
    SelectEntries(page, {20});
    EXPECT_TRUE(Editor().gbTeleMonitoring->isEnabled());
    EXPECT_EQ(Editor().cmbProtocol->currentText(), u"ADEMCO Contact-ID"_s);
    Editor().rdbVoiceMessage->click();
    EXPECT_FALSE(Editor().gbTeleMonitoring->isEnabled());
    Editor().eCustomerCode->setText(u"FFFF"_s);
    page.FormToData();
    EXPECT_EQ(entry.Behaviour(), EAddBkEntryBehaviour_Type::pbVOICE_MESSAGE);
    EXPECT_EQ(entry.tmProtocol, E_TelemonitoringProtocol_Type::tmpCID);
    EXPECT_EQ(entry.customerCode, u"12AB"_s);
}

// An entry without a protocol shows none; choosing telemonitoring offers "SIA", which the entry
// then stores, while choosing it again later keeps the protocol shown.
TEST_F(PstnPage, ChoosingTelemonitoringOffersSiaWhenNoProtocolIsShown)
{
    TQV733PstnAddBkEntry& entry = EntryOf(*panel, 22);
    entry.SetBehaviour(EAddBkEntryBehaviour_Type::pbNONE);
    entry.tmProtocol = E_TelemonitoringProtocol_Type::tmpNONE;
    SelectEntries(page, {22});
    EXPECT_EQ(Editor().cmbProtocol->currentIndex(), -1);
    Editor().rdbTelemonitoring->click();
    EXPECT_EQ(Editor().cmbProtocol->currentText(), u"SIA"_s);
    page.FormToData();
    EXPECT_EQ(entry.Behaviour(), EAddBkEntryBehaviour_Type::pbTELEMONITORING);
    EXPECT_EQ(entry.tmProtocol, E_TelemonitoringProtocol_Type::tmpSIA);

    // An entry that already holds Contact-ID keeps it shown and stored when telemonitoring is
    // chosen.
    TQV733PstnAddBkEntry& contactId = EntryOf(*panel, 23);
    contactId.SetBehaviour(EAddBkEntryBehaviour_Type::pbVOICE_MESSAGE);
    contactId.tmProtocol = E_TelemonitoringProtocol_Type::tmpCID;
    SelectEntries(page, {23});
    Editor().rdbTelemonitoring->click();
    EXPECT_EQ(Editor().cmbProtocol->currentText(), u"ADEMCO Contact-ID"_s);
    page.FormToData();
    EXPECT_EQ(contactId.tmProtocol, E_TelemonitoringProtocol_Type::tmpCID);
}

// An emptied customer code field keeps the stored code.
TEST_F(PstnPage, TheCustomerCodeTakesHexDigitsOnlyAndAnEmptyFieldKeepsTheCode)
{
    TQV733PstnAddBkEntry& entry = EntryOf(*panel, 21);
    entry.SetBehaviour(EAddBkEntryBehaviour_Type::pbTELEMONITORING);
    entry.customerCode = u"1234"_s;
    SelectEntries(page, {21});
    Editor().eCustomerCode->clear();
    page.FormToData();
    EXPECT_EQ(entry.customerCode, u"1234"_s);

    // Typing "ag1f" drops the non-hex "g" and upper-cases the rest to "A1F"; the pasted "9z" is
    // stored as "9".
    SelectEntries(page, {21});
    Editor().eCustomerCode->clear();
    QTest::keyClicks(Editor().eCustomerCode, u"ag1f"_s);
    EXPECT_EQ(Editor().eCustomerCode->text(), u"A1F"_s);
    Editor().eCustomerCode->setText(u"9z"_s);  // pasted
    page.FormToData();
    EXPECT_EQ(entry.customerCode, u"9"_s);
}

// The beep is replaced by a counter so the test runs silently; pasting "9z" over the whole field
// leaves "9" and beeps once for the dropped character.
TEST_F(PstnPage, APastedCustomerCodeShowsWhatIsKeptWithABeep)
{
    TQV733PstnAddBkEntry& entry = EntryOf(*panel, 21);
    entry.SetBehaviour(EAddBkEntryBehaviour_Type::pbTELEMONITORING);
    SelectEntries(page, {21});
    int beeps = 0;
    Editor().Beep = [&beeps] { ++beeps; };
    Editor().eCustomerCode->selectAll();
    Editor().eCustomerCode->insert(u"9z"_s);  // pasted
    EXPECT_EQ(Editor().eCustomerCode->text(), u"9"_s);
    EXPECT_EQ(beeps, 1);
    page.FormToData();
    EXPECT_EQ(entry.customerCode, u"9"_s);
}

// Every option spin has a read-only edit box, so a value can change only by stepping, and one step
// up raises it.
TEST_F(PstnPage, TheOptionSpinsChangeThroughTheirArrowsOnly)
{
    for (TTspinEdit* spin : {page.seNumRings, page.seCallAttempts, page.seIterations, page.seDelayValue, page.sePeriodicTestPeriod}) {
        EXPECT_TRUE(spin->EditBox()->isReadOnly()) << spin->objectName().toStdString();
        const double before = spin->Value();
        spin->StepUp();
        EXPECT_GT(spin->Value(), before) << spin->objectName().toStdString();
    }
}

// 86400 s is shown as 24 h; setting 25 h stores 25 × 3600 = 90000 s.
TEST_F(PstnPage, ThePeriodIsShownInHoursAndStoredInSeconds)
{
    panel->CommunicatorPSTN()->SupervisionPeriod_s = 86400;
    page.DataToForm();
    EXPECT_EQ(page.sePeriodicTestPeriod->Value(), 24);
    page.sePeriodicTestPeriod->SetValue(25);
    page.FormToData();
    EXPECT_EQ(panel->CommunicatorPSTN()->SupervisionPeriod_s, 90000);
}

// With voice chosen the delay spin is hidden and a value set in it is not stored: PlayDelay stays
// 7. After Delay is chosen the spin shows and 30 is stored with the delay trigger.
TEST_F(PstnPage, TheDelayIsShownAndStoredOnlyWithDelayChosen)
{
    TQV733Pstn& pstn = *panel->CommunicatorPSTN();
    pstn.PlayAfter = E_MessagePlayTrigger_Type::mptVOICE_ON_LINE;
    pstn.PlayDelay = 7;
    page.DataToForm();
    EXPECT_TRUE(page.rdbVoice->isChecked());
    EXPECT_TRUE(page.seDelayValue->isHidden());
    page.seDelayValue->SetValue(30);
    page.FormToData();
    EXPECT_EQ(pstn.PlayDelay, 7);
    page.rdbDelay->click();
    EXPECT_FALSE(page.seDelayValue->isHidden());
    page.FormToData();
    EXPECT_EQ(pstn.PlayAfter, E_MessagePlayTrigger_Type::mptDELAY);
    EXPECT_EQ(pstn.PlayDelay, 30);
}

// The text colour and bold follow the behaviour, with an entry lacking a number or a behaviour
// greyed and not bold; the band colour changes only between entries 7 and 8 and between 15 and 16,
// the group boundaries. The look takes the one-based entry number.
TEST(PstnPageLook, RowsTakeTheColoursOfTheirBehaviourAndNumber)
{
    OfflinePanels panels;
    auto panel = NewSecondFamilyPanel();
    const QColor grey = QGuiApplication::palette().color(QPalette::Disabled, QPalette::Text);
    using enum EAddBkEntryBehaviour_Type;
    const struct {
        int idx;
        const char* number;
        EAddBkEntryBehaviour_Type behaviour;
        bool bold;
        QColor text;
        QColor band;
    } cases[] = {
        {0, "1", pbVOICE_MESSAGE, true, QColor(0x0000FF), QColor(0xFF0000)},
        {7, "1", pbTELEMONITORING, true, QColor(0x006400), QColor(0xFF0000)},
        {8, "1", pbSMS, true, QColor(Qt::black), QColor(0xFF8C00)},
        {15, "", pbVOICE_MESSAGE, false, grey, QColor(0xFF8C00)},
        {16, "1", pbNONE, false, grey, QColor(Qt::black)},
        {31, "1", pbTELEMONITORING, true, QColor(0x006400), QColor(Qt::black)},
    };
    for (const auto& c : cases) {
        TQV733PstnAddBkEntry& entry = EntryOf(*panel, c.idx);
        entry.number = QLatin1StringView(c.number);
        entry.SetBehaviour(c.behaviour);
        const SAddressBookLook look = AddressBookEntryLook(entry, c.idx + 1);
        EXPECT_EQ(look.bold, c.bold) << c.idx;
        EXPECT_EQ(look.text, c.text) << c.idx;
        EXPECT_EQ(look.band, c.band) << c.idx;
    }
}

// Tabs are hidden only for the first family with main firmware 1.9; the audio column shows only
// for the second family; a communicator present but not enabled disables both buttons and adds a
// warning to the send tooltip. Bypass and ring count stay hidden in every case.
TEST(PstnPageRules, VisibilityByFamilyFirmwareAndPresence)
{
    OfflinePanels panels;
    ScriptedDialogs dialogs;
    const struct {
        const char* name;
        bool firstFamily;
        const char* mainVersion;
        Epresence_Type presence;
        bool tabs;
        bool audio;
        bool buttons;
    } cases[] = {
        {"second family", false, nullptr, Epresence_Type::prtPRESENT_AND_ENABLED, true, true, true},
        {"first family 2.0", true, "2.0.0", Epresence_Type::prtPRESENT_AND_ENABLED, true, false, true},
        {"first family 1.9", true, "1.9.0", Epresence_Type::prtPRESENT_AND_ENABLED, false, false, true},
        {"not enabled", false, nullptr, Epresence_Type::prtPRESENT_NOT_ENABLED, true, true, false},
    };
    for (const auto& c : cases) {
        auto panel = c.firstFamily ? NewFirstFamilyPanel() : NewSecondFamilyPanel();
        // Only the first-family cases set a main controller version.
        if (c.mainVersion != nullptr)
            panel->GetQVFirmware(EMcuId_Type::mfMAIN_CTRL)->SetVersion(TVersionNumber(QLatin1StringView(c.mainVersion)));
        panel->CommunicatorPSTN()->Presence = c.presence;
        TestPageHost host(*panel);
        TFramePSTNPage page;
        OpenPage(page, host, *panel);
        EXPECT_EQ(page.pcTabPages->isTabVisible(TFramePSTNPage::tabAddressBook), c.tabs) << c.name;
        EXPECT_EQ(page.pcTabPages->isTabVisible(TFramePSTNPage::tabOptions), c.tabs) << c.name;
        EXPECT_EQ(!page.lvMessages->isColumnHidden(TVoiceMessagesModel::colAudio), c.audio) << c.name;
        EXPECT_EQ(page.tbtnUploadFromPstn->isEnabled(), c.buttons) << c.name;
        EXPECT_EQ(page.tbtnDownloadToPstn->isEnabled(), c.buttons) << c.name;
        EXPECT_EQ(page.tbtnDownloadToPstn->toolTip().contains(u"WARNING"_s), !c.buttons) << c.name;
        EXPECT_TRUE(page.chkBypassAnsweringMachine->isHidden()) << c.name;
        EXPECT_TRUE(page.seNumRings->isHidden()) << c.name;
    }
}

// A real-time host disables both buttons and all three tabs.
TEST(PstnPageRules, RealTimeDisablesTheButtonsAndTheTabs)
{
    OfflinePanels panels;
    auto panel = NewSecondFamilyPanel();
    EnablePstn(*panel);
    RealTimePageHost host;
    TFramePSTNPage page;
    OpenPage(page, host, *panel);
    EXPECT_FALSE(page.tbtnUploadFromPstn->isEnabled());
    EXPECT_FALSE(page.tbtnDownloadToPstn->isEnabled());
    for (int tab : {TFramePSTNPage::tabOptions, TFramePSTNPage::tabAddressBook, TFramePSTNPage::tabMessages})
        EXPECT_FALSE(page.pcTabPages->widget(tab)->isEnabled()) << tab;
}

// A stand-in for the voice-message editor: shows the message it was made for.
class MessageEditorStandIn : public TFrameSelectedObject
{
public:
    void CaricaLingua() override {}
    // Takes the first linked object as a named object and shows its name, so the test can tell
    // which message the editor was made for.
    void DataToForm() override { SetTitle(static_cast<TNamed*>(linkedObjectsList().value(0))->name()); }
    // Counts stores so a test can see whether the page saved this editor.
    void FormToData() override { ++saves; }
    int saves = 0;
};

// The maker is called once, for message 4 of the panel, with the message area as parent chain;
// clearing the selection closes the editor.
TEST_F(PstnPage, TheSelectedMessageGetsTheEditorOfTheInstalledMaker)
{
    QList<TQV733PSTN_VoxMex*> made;
    TFramePSTNPage::SetVoiceMessageEditorMaker([&made](QWidget* parent, TQV733PSTN_VoxMex& message, TFramePSTNPage&) {
        auto* editor = new MessageEditorStandIn;
        editor->setParent(parent);
        editor->LinkObject(&message);
        made << &message;
        return editor;
    });
    page.lvMessages->selectRow(4);
    page.lvMessagesClick();
    // The maker is static and outlives this page, so it is removed before any ASSERT can end the
    // test early and leave it installed for later tests.
    TFramePSTNPage::SetVoiceMessageEditorMaker({});
    ASSERT_EQ(made.size(), 1);
    EXPECT_EQ(made[0], panel->CommunicatorPSTN()->VoiceMessages()[4].get());
    ASSERT_NE(page.TheFrameMexEntry(), nullptr);
    EXPECT_EQ(page.sbSelMessage->widget(), page.TheFrameMexEntry());
    EXPECT_EQ(page.TheFrameMexEntry()->Title(), made[0]->name());
    page.lvMessages->clearSelection();
    page.lvMessagesClick();
    EXPECT_EQ(page.TheFrameMexEntry(), nullptr);
}

// After the pages are installed, row 9 opens a voice editor linked to message 9 only; storing a
// new label through it rewrites the list's label column.
TEST_F(PstnPage, TheConsoleEditsTheSelectedMessageWithTheVoiceEditorAndTheListFollowsItsLabel)
{
    InstallOptionsCommLogPages();
    page.lvMessages->selectRow(9);
    page.lvMessagesClick();
    auto* editor = qobject_cast<TFrameVoiceMessage*>(page.TheFrameMexEntry());
    ASSERT_NE(editor, nullptr);
    ASSERT_EQ(editor->MexCount(), 1);
    EXPECT_EQ(editor->MexEntry(0), panel->CommunicatorPSTN()->VoiceMessages()[9].get());
    editor->leMessageLabel->clear();
    QTest::keyClicks(editor->leMessageLabel, "Car park");
    editor->FormToData();
    const QModelIndex label = page.lvMessages->model()->index(9, TVoiceMessagesModel::colLabel);
    // Only the start is compared, as the cell may hold more than the typed label.
    EXPECT_TRUE(label.data().toString().startsWith(u"Car park")) << label.data().toString().toStdString();
    // Removes the static maker the page installation put in place.
    TFramePSTNPage::SetVoiceMessageEditorMaker({});
}

// Leaving a message while its recording runs (another message selected, or a click beside the
// rows) ends the recording into that message, as a tab change does.
TEST_F(PstnPage, ARecordingUnderWayStaysInItsMessageWhenTheSelectionMoves)
{
    FakeCapture* microphone = nullptr;
    TFramePSTNPage::SetVoiceMessageEditorMaker([&microphone](QWidget* parent, TQV733PSTN_VoxMex& message, TFramePSTNPage&) {
        auto* editor = new TFrameVoiceMessage(parent);
        auto capture = std::make_unique<FakeCapture>();
        microphone = capture.get();
        editor->SetVoiceDevices(std::move(capture), std::make_unique<FakePlayer>());
        editor->LinkMexEntry(&message);
        return editor;
    });
    page.resize(900, 700);
    page.show();
    page.pcTabPages->setCurrentIndex(TFramePSTNPage::tabMessages);
    const struct {
        const char* leaving;
        int recorded;
        int next;  // -1: a click beside the rows
    } cases[] = {{"to another message", 9, 4}, {"to an empty part of the list", 12, -1}};
    // Each case records into one message, moves the selection away and checks that the capture
    // stopped and the message alone holds the audio.
    for (const auto& c : cases) {
        const TQV733PSTN_VoxMex& recorded = *panel->CommunicatorPSTN()->VoiceMessages()[c.recorded];
        page.lvMessages->selectRow(c.recorded);
        page.lvMessagesClick();
        auto* editor = qobject_cast<TFrameVoiceMessage*>(page.TheFrameMexEntry());
        ASSERT_NE(editor, nullptr) << c.leaving;
        editor->btnRec->click();
        ASSERT_TRUE(microphone->Running()) << c.leaving;
        // A byte value tied to the recorded row makes each case's samples distinct.
        const QByteArray samples(1600, static_cast<char>(0x60 + c.recorded));
        microphone->Deliver(samples);
        // Kept before the selection moves, because opening the next editor makes the maker
        // overwrite the microphone pointer.
        const FakeCapture* recording = microphone;
        if (c.next >= 0)
            page.lvMessages->selectRow(c.next);
        else
            page.lvMessages->clearSelection();
        page.lvMessagesClick();
        EXPECT_FALSE(recording->Running()) << c.leaving;
        EXPECT_EQ(recorded.wavData, VoiceWavImage(samples)) << c.leaving;
        if (c.next >= 0) {
            EXPECT_TRUE(panel->CommunicatorPSTN()->VoiceMessages()[c.next]->wavData.isEmpty()) << c.leaving;
        }
        EXPECT_EQ(page.MessagesModel().index(c.recorded, TVoiceMessagesModel::colAudio).data().toString(), u"True"_s) << c.leaving;
        // Deletes the closed editors now, before the next case opens another.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    TFramePSTNPage::SetVoiceMessageEditorMaker({});
}

// A non-empty wave marks message 0 as having audio; ids are one-based with two digits, from "#01"
// to "#32".
TEST_F(PstnPage, TheMessageListShowsNumbersAndAudio)
{
    panel->CommunicatorPSTN()->VoiceMessages()[0]->wavData = QByteArray("RIFF", 4);
    page.DataToForm();
    const TVoiceMessagesModel& model = page.MessagesModel();
    EXPECT_EQ(model.index(0, TVoiceMessagesModel::colId).data().toString(), u"Message #01"_s);
    EXPECT_EQ(model.index(31, TVoiceMessagesModel::colId).data().toString(), u"Message #32"_s);
    EXPECT_EQ(model.index(0, TVoiceMessagesModel::colAudio).data().toString(), u"True"_s);
    EXPECT_EQ(model.index(1, TVoiceMessagesModel::colAudio).data().toString(), u"False"_s);
    EXPECT_TRUE(model.index(0, TVoiceMessagesModel::colLabel).data(Qt::FontRole).value<QFont>().bold());
}

// Opening the page, visiting every tab, opening the entry editor on one to three entries and
// closing it leaves the communicator as it was. The one normalisation: a period of 0 is shown
// as 1 h and stored as 3600 s.
TEST(PstnPageIdentity, ViewThenSaveIsIdentity)
{
    OfflinePanels panels;
    ScriptedDialogs dialogs;
    // Four seeds alternate the families and fill every option and every entry with random values;
    // the expected XML is taken before the page is opened.
    for (unsigned seed = 1; seed <= 4; ++seed) {
        std::mt19937 random(seed);
        const auto pick = [&random](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
        auto viewed = seed % 2 == 0 ? NewFirstFamilyPanel() : NewSecondFamilyPanel();
        // Version 3.0.0 keeps the tabs visible on the first-family panels too.
        viewed->GetQVFirmware(EMcuId_Type::mfMAIN_CTRL)->SetVersion(TVersionNumber(u"3.0.0"_s));
        TQV733Pstn& pstn = *viewed->CommunicatorPSTN();
        EnablePstn(*viewed);
        pstn.CallAttempts = quint8(pick(1, 9));
        pstn.Iterations = quint8(pick(1, 9));
        pstn.CheckTonePresence = pick(0, 1) != 0;
        pstn.CallAllTelemonitorings = pick(0, 1) != 0;
        pstn.CallAllVoiceMessages = pick(0, 1) != 0;
        pstn.BypassAnsweringMachine = pick(0, 1) != 0;
        pstn.NumberOfRings = quint8(pick(1, 3));
        pstn.PlayAfter = E_MessagePlayTrigger_Type(pick(1, 3));
        pstn.PlayDelay = quint8(pick(0, 254));
        const bool zeroPeriod = seed == 3;
        // Seed 3 stores a zero period; seed 4 adds half an hour, so a period that is not whole
        // hours must also come back unchanged.
        pstn.SupervisionPeriod_s = zeroPeriod ? 0 : pick(1, 25) * 3600 + (seed == 4 ? 1800 : 0);
        pstn.SupervisionStartTime = QDateTime(QDate(2024, pick(1, 12), pick(1, 28)), QTime(pick(0, 23), pick(0, 59), pick(0, 59)), Qt::UTC);
        for (int idx = 0; idx < pstn.NUM_ENTRIES_ADDRESS_BOOK(); ++idx) {
            TQV733PstnAddBkEntry& entry = EntryOf(*viewed, idx);
            entry.number = QString::number(pick(0, 999999));
            entry.SetBehaviour(EAddBkEntryBehaviour_Type(pick(0, 3)));
            entry.tmProtocol = E_TelemonitoringProtocol_Type(pick(0, 2));
            entry.customerCode = QString::number(pick(0, 0xFFFF), 16).toUpper();
            entry.SetName(u"ENTRY %1"_s.arg(pick(0, 99)));
        }
        // The expected XML holds the 3600 s the page stores for a zero period, and the panel is
        // then set back to 0 before viewing.
        if (zeroPeriod)
            pstn.SupervisionPeriod_s = 3600;  // what the page stores for it
        const QString expected = XmlOf(*viewed, "panel");
        if (zeroPeriod)
            pstn.SupervisionPeriod_s = 0;
        TestPageHost viewHost(*viewed);
        TFramePSTNPage view;
        OpenPage(view, viewHost, *viewed);
        for (int tab : {TFramePSTNPage::tabAddressBook, TFramePSTNPage::tabMessages, TFramePSTNPage::tabOptions})
            view.pcTabPages->setCurrentIndex(tab);
        // At most 29, so the three-entry selection ends no later than entry 31.
        const int first = pick(0, 29);
        if (seed % 2 == 0)
            SelectEntries(view, {first});
        else
            SelectEntries(view, {first, first + 1, first + 2});
        // Stores the still open editor and the options; the panel XML must then match the one
        // taken before viewing.
        view.FormToData();
        EXPECT_EQ(XmlOf(*viewed, "panel").toStdString(), expected.toStdString()) << "seed " << seed;
    }
}
}  // namespace
