// The panel languages tab: the files a send goes through for each family and failure, the
// sub-groups the buttons open and close, and the targets of a system-language change.
#include "pages/maintenance/panel_languages/frame_panel_languages_tab.h"

#include "common/settings/qv_exception.h"
#include "pages/maintenance/panel_languages/language_send.h"
#include "pages/maintenance/panel_details/tests/tab_on_sim.h"
#include "panel_link/page_codec/programming_page_type.h"
#include "panel_model/panel/qv_data_default_mapper.h"
#include "panel_model/panel/qv_mcu_firmware.h"
#include "panel_model/panel/qv_panel.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>
#include <QTemporaryDir>
#include <optional>

namespace {
using namespace Qt::StringLiterals;
using EFile = ILanguageFiles::EFile;

// Records what the send does; the file named fails.
class RecordedFiles : public ILanguageFiles
{
public:
    // With nullopt, every Send succeeds.
    explicit RecordedFiles(std::optional<EFile> failing) : failing_(failing) {}

    bool Send(EFile file, EmmErrorCode& errorCode) override
    {
        calls << Name(file);
        // An optional compares equal to a file only when it holds that same file, so nullopt never
        // fails.
        if (file != failing_)
            return true;
        // The code itself is never checked; ShowError only records that it ran.
        errorCode = mmeWRONG_PAGE_CHECKSUM;
        return false;
    }
    void SendEndWriting() override { calls << u"end"_s; }
    bool ReadNames(EmmErrorCode&) override
    {
        calls << u"names"_s;
        return true;
    }
    void ShowError(EmmErrorCode) override { calls << u"error"_s; }
    // Progress texts are not recorded, so the calls list holds only the sends, the end, the names
    // and the errors.
    void Step(const QString&) override {}

    QStringList calls;

private:
    static QString Name(EFile file)
    {
        switch (file) {
        case EFile::MainController: return u"main"_s;
        case EFile::UserInterface: return u"ui"_s;
        case EFile::Guide: return u"guide"_s;
        case EFile::Repeaters: return u"repeaters"_s;
        }
        // Reached only by a value outside the four enumerators.
        return {};
    }
    std::optional<EFile> failing_;
};
} // namespace

TEST(LanguageSend, TheFirstFailureEndsTheFilesAndTheNamesAreAlwaysReadBack)
{
    struct Case {
        Epanel_Type family;
        std::optional<EFile> failing;
        QStringList calls;
    };
    // For example, the second family with Guide failing gives main, ui, guide, error, end, names:
    // the repeaters are skipped, but the end still follows because the main controller's file went
    // through. When MainController fails, no "end" appears at all.
    const Case cases[] = {
        {Epanel_Type::ptQV736, std::nullopt, {u"main"_s, u"ui"_s, u"guide"_s, u"repeaters"_s, u"end"_s, u"names"_s}},
        {Epanel_Type::ptQV736, EFile::MainController, {u"main"_s, u"error"_s, u"names"_s}},
        {Epanel_Type::ptQV736, EFile::UserInterface, {u"main"_s, u"ui"_s, u"error"_s, u"end"_s, u"names"_s}},
        {Epanel_Type::ptQV736, EFile::Guide, {u"main"_s, u"ui"_s, u"guide"_s, u"error"_s, u"end"_s, u"names"_s}},
        {Epanel_Type::ptQV736, EFile::Repeaters, {u"main"_s, u"ui"_s, u"guide"_s, u"repeaters"_s, u"error"_s, u"end"_s, u"names"_s}},
        {Epanel_Type::ptQV733, std::nullopt, {u"main"_s, u"ui"_s, u"end"_s, u"names"_s}},
        {Epanel_Type::ptQV733, EFile::MainController, {u"main"_s, u"error"_s, u"names"_s}},
        {Epanel_Type::ptQV733, EFile::UserInterface, {u"main"_s, u"ui"_s, u"error"_s, u"end"_s, u"names"_s}},
    };
    for (const Case& c : cases) {
        RecordedFiles files(c.failing);
        SendLanguageFiles(c.family, files);
        // The message prints the family and the failing file's number, or -1 when none fails, so a
        // wrong case can be identified.
        EXPECT_EQ(files.calls, c.calls) << int(c.family) << " " << (c.failing ? int(*c.failing) : -1);
    }
    RecordedFiles files(std::nullopt);
    // The main controller's file succeeds first, then FamilyFiles throws, so neither the end nor
    // the names are recorded for this call.
    EXPECT_THROW(SendLanguageFiles(Epanel_Type::ptNONE, files), QvException);
}

using PanelLanguagesTab = TabOnSim<TFramePanelLanguagesTab>;

TEST_F(PanelLanguagesTab, ASlotButtonOpensItsGroupWithItsArrowAndClosesItAgain)
{
    tab.btnLang2Change->click();
    // The second slot button selects index 1.
    EXPECT_EQ(tab.LangIdx(), 1);
    EXPECT_FALSE(tab.gbLangToChange->isHidden());
    EXPECT_TRUE(tab.btnLang1Change->isHidden());
    EXPECT_FALSE(tab.imgArrow[1]->isHidden());
    // Right after opening, before any language is picked, the send button is disabled.
    EXPECT_FALSE(tab.btnSendLanguageToPanel->isEnabled());
    // The same button closes its group again and restores the other slot's button.
    tab.btnLang2Change->click();
    EXPECT_TRUE(tab.gbLangToChange->isHidden());
    EXPECT_FALSE(tab.btnLang1Change->isHidden());
    EXPECT_TRUE(tab.imgArrow[1]->isHidden());
}

TEST_F(PanelLanguagesTab, TheSystemLanguageGoesToTheUserInterfaceAndTheUsableRepeaters)
{
    // The simulated panel must offer at least two repeaters: one usable and one present but not
    // enabled.
    ASSERT_GE(panel->Num_Repeaters(), 2);
    panel->GetRepeater(0)->Presence = Epresence_Type::prtPRESENT_AND_ENABLED;
    panel->GetRepeater(1)->Presence = Epresence_Type::prtPRESENT_NOT_ENABLED;
    tab.btnChangeSystemLanguage->click();
    // There is one row for the user interface and one per repeater, usable or not.
    ASSERT_EQ(tab.clbTargetElements->count(), 1 + panel->Num_Repeaters());
    EXPECT_EQ(tab.clbTargetElements->item(0)->text(), u"User Interface"_s);
    EXPECT_EQ(tab.clbTargetElements->item(0)->checkState(), Qt::Checked);
    EXPECT_EQ(tab.clbTargetElements->item(1)->text(), u"Repeater #1"_s);
    EXPECT_TRUE(tab.clbTargetElements->item(1)->flags() & Qt::ItemIsEnabled);
    // The repeater that is present but not enabled gets a row that cannot be ticked.
    EXPECT_FALSE(tab.clbTargetElements->item(2)->flags() & Qt::ItemIsEnabled);
    EXPECT_FALSE(tab.btnChangeLanguageTo->isEnabled());

    // setCurrentIndex does not emit activated, since Qt sends that signal only for a user's
    // choice, so the test emits it to run the tab's handler.
    tab.cmbAvailLanguages->setCurrentIndex(0);
    emit tab.cmbAvailLanguages->activated(0);
    EXPECT_TRUE(tab.btnChangeLanguageTo->isEnabled());
    QList<int> waits;
    // The recorded wait replaces the real pause, so the test neither blocks for five seconds nor
    // loses the length it was asked for.
    tab.SetWait([&waits](int milliseconds) { waits << milliseconds; });
    tab.btnChangeLanguageTo->click();
    EXPECT_TRUE(host.errors.isEmpty());
    EXPECT_EQ(waits, QList<int>{TFramePanelLanguagesTab::kLanguageUpdatePause_ms});
    EXPECT_TRUE(tab.gbChangeSystemLanguage->isHidden());
    EXPECT_FALSE(host.busy);
}

// The system language goes to the panel as the options page with the language in byte 20,
// then the update-language-display request: the language, the panel's address character '>'
// and one slot per repeater, 0x11 + its index when ticked.
TEST_F(PanelLanguagesTab, TheSystemLanguageReachesThePanelWithTheTickedRepeatersSlots)
{
    // With four repeaters, repeater 1 is not enabled and the rest are usable.
    ASSERT_EQ(panel->Num_Repeaters(), 4);
    for (quint8 i = 0; i < panel->Num_Repeaters(); ++i)
        panel->GetRepeater(i)->Presence = i == 1 ? Epresence_Type::prtPRESENT_NOT_ENABLED : Epresence_Type::prtPRESENT_AND_ENABLED;
    tab.btnChangeSystemLanguage->click();
    ASSERT_EQ(tab.cmbAvailLanguages->count(), 2);
    // Language index 1 is the value expected in byte 20 of the options page.
    tab.cmbAvailLanguages->setCurrentIndex(1);
    emit tab.cmbAvailLanguages->activated(1);
    // Rows 1 and 3 are repeaters 0 and 2. They give slots 0x11 + 0 = 11 and 0x11 + 2 = 13.
    // Unticked repeaters 1 and 3 and the unused slots stay 00.
    for (int item : {1, 3})
        tab.clbTargetElements->item(item)->setCheckState(Qt::Checked);
    tab.SetWait([](int) {});
    tab.btnChangeLanguageTo->click();

    EXPECT_TRUE(host.errors.isEmpty());
    const QList<SimPageRequest> options = panels.sim().PageWrites(EqvProgrammingPage_Type::ppPANEL_OPTIONS);
    ASSERT_EQ(options.size(), 1);
    EXPECT_FALSE(options.first().block);
    const QByteArray page = panels.sim().LastPageWritten(EqvProgrammingPage_Type::ppPANEL_OPTIONS);
    // The options page is written whole: 256 bytes.
    ASSERT_EQ(page.size(), 256);
    EXPECT_EQ(page[20], 1);
    EXPECT_EQ(panels.sim().CountLog(u"language display: active 1 address 3E slots 11 00 13 00 00 00 00 00"_s), 1);
}

// A language sent to slot 2 goes to the panel's second language: every strings page carries
// language index 1 (the second family's user-interface file as file kind 0 x 16 + 1). Without
// a guide-text file the send stops there with the error, ends the writing and reads the names.
TEST_F(PanelLanguagesTab, ALanguageSentToTheSecondSlotFillsLanguageIndexOne)
{
    // The temporary folder stands as the program folder, so the language files are looked up
    // beneath it.
    QTemporaryDir program;
    services.Config().exeFolderPath = program.path() + u'/';
    const TVersionNumber main = panel->GetQVFirmware(EMcuId_Type::mfMAIN_CTRL)->Version();
    // The file stem depends on the panel variant and the main controller's firmware version.
    const QString stem = u"language/ENGLISH/ENGLISH_"_s + TQvDataDefaultMapper::GetPanelLanguageFilesSuffix(panel->PanelVariant(), main);
    QDir().mkpath(program.filePath(u"language/ENGLISH"_s));
    // Only a numbered-strings text file and a 512-byte binary are created, with no guide-text
    // file.
    for (const auto& [extension, content] : {std::pair{u".lcd"_s, QByteArray("1=Fire|\n2=Fault|\n")}, std::pair{u".bin"_s, QByteArray(512, 'b')}}) {
        QFile file(program.filePath(stem + extension));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    tab.btnLang2Change->click();
    const int english = tab.cmbNewLanguage->findText(u"ENGLISH"_s);
    ASSERT_GE(english, 0);
    tab.cmbNewLanguage->setCurrentIndex(english);
    emit tab.cmbNewLanguage->activated(english);
    tab.btnSendLanguageToPanel->click();

    const QList<SimPageRequest> mainPages = panels.sim().PageWrites(EqvProgrammingPage_Type::ppSTRINGS_MAIN_CTRLR);
    const QList<SimPageRequest> uiPages = panels.sim().PageWrites(EqvProgrammingPage_Type::ppSTRINGS_QV736);
    ASSERT_FALSE(mainPages.isEmpty());
    ASSERT_FALSE(uiPages.isEmpty());
    // The first value of each request is the language index, which must be 1 for slot 2.
    for (const SimPageRequest& request : mainPages + uiPages)
        EXPECT_EQ(request.first, 1);
    // The one error comes from the missing guide-text file.
    EXPECT_EQ(host.errors.size(), 1);
    EXPECT_EQ(panels.sim().WritingEnds().size(), 1);
    // Reading the main controller's strings pages back is how the names are refreshed after the
    // failure.
    EXPECT_GT(panels.sim().PageReads(EqvProgrammingPage_Type::ppSTRINGS_MAIN_CTRLR).size(), 0);
    EXPECT_FALSE(host.busy);
}
