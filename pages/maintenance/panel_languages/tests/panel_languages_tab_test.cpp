// The panel languages tab: the files a send goes through for each family and failure, the
// sub-groups the buttons open and close, and the targets of a system-language change.
#include "pages/maintenance/panel_languages/frame_panel_languages_tab.h"

#include "common/settings/qv_exception.h"
#include "pages/maintenance/panel_languages/language_send.h"
#include "pages/maintenance/panel_details/tests/tab_on_sim.h"
#include "panel_model/panel/qv_panel.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>
#include <optional>

namespace {
using namespace Qt::StringLiterals;
using EFile = ILanguageFiles::EFile;

// Records what the send does; the file named fails.
class RecordedFiles : public ILanguageFiles
{
public:
    explicit RecordedFiles(std::optional<EFile> failing) : failing_(failing) {}

    bool Send(EFile file, EmmErrorCode& errorCode) override
    {
        calls << Name(file);
        if (file != failing_)
            return true;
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
        EXPECT_EQ(files.calls, c.calls) << int(c.family) << " " << (c.failing ? int(*c.failing) : -1);
    }
    RecordedFiles files(std::nullopt);
    EXPECT_THROW(SendLanguageFiles(Epanel_Type::ptNONE, files), QvException);
}

using PanelLanguagesTab = TabOnSim<TFramePanelLanguagesTab>;

TEST_F(PanelLanguagesTab, ASlotButtonOpensItsGroupWithItsArrowAndClosesItAgain)
{
    tab.btnLang2Change->click();
    EXPECT_EQ(tab.LangIdx(), 1);
    EXPECT_FALSE(tab.gbLangToChange->isHidden());
    EXPECT_TRUE(tab.btnLang1Change->isHidden());
    EXPECT_FALSE(tab.imgArrow[1]->isHidden());
    EXPECT_FALSE(tab.btnSendLanguageToPanel->isEnabled());
    tab.btnLang2Change->click();
    EXPECT_TRUE(tab.gbLangToChange->isHidden());
    EXPECT_FALSE(tab.btnLang1Change->isHidden());
    EXPECT_TRUE(tab.imgArrow[1]->isHidden());
}

TEST_F(PanelLanguagesTab, TheSystemLanguageGoesToTheUserInterfaceAndTheUsableRepeaters)
{
    ASSERT_GE(panel->Num_Repeaters(), 2);
    panel->GetRepeater(0)->Presence = Epresence_Type::prtPRESENT_AND_ENABLED;
    panel->GetRepeater(1)->Presence = Epresence_Type::prtPRESENT_NOT_ENABLED;
    tab.btnChangeSystemLanguage->click();
    ASSERT_EQ(tab.clbTargetElements->count(), 1 + panel->Num_Repeaters());
    EXPECT_EQ(tab.clbTargetElements->item(0)->text(), u"User Interface"_s);
    EXPECT_EQ(tab.clbTargetElements->item(0)->checkState(), Qt::Checked);
    EXPECT_EQ(tab.clbTargetElements->item(1)->text(), u"Repeater #1"_s);
    EXPECT_TRUE(tab.clbTargetElements->item(1)->flags() & Qt::ItemIsEnabled);
    EXPECT_FALSE(tab.clbTargetElements->item(2)->flags() & Qt::ItemIsEnabled);
    EXPECT_FALSE(tab.btnChangeLanguageTo->isEnabled());

    tab.cmbAvailLanguages->setCurrentIndex(0);
    emit tab.cmbAvailLanguages->activated(0);
    EXPECT_TRUE(tab.btnChangeLanguageTo->isEnabled());
    QList<int> waits;
    tab.SetWait([&waits](int milliseconds) { waits << milliseconds; });
    tab.btnChangeLanguageTo->click();
    EXPECT_TRUE(host.errors.isEmpty());
    EXPECT_EQ(waits, QList<int>{TFramePanelLanguagesTab::kLanguageUpdatePause_ms});
    EXPECT_TRUE(tab.gbChangeSystemLanguage->isHidden());
    EXPECT_FALSE(host.busy);
}
