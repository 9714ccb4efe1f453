// The user-mode settings page: captions, the form filled from the installation, the unlock
// code, choosing and trying sound files, and switching the working mode both ways.
#include "app/installation_view/installation_progress.h"
#include "app/installation_view/user_mode_page_host.h"
#include "app/page_framework/frame_user_mode_settings_page.h"
#include "app/real_time/form_pwd_keypad.h"
#include "panel_model/options/qv_panel_user.h"
#include "panel_model/panel/qv_panel.h"
#include "test_support/app/fake_audio_player.h"
#include "test_support/app/installation_view_fixture.h"
#include "test_support/app/bare_page_host.h"
#include "test_support/app/scripted_dialogs.h"
#include "test_support/app/scripted_messages.h"
#include "test_support/panel_model/panel_fixture.h"

#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {
// The view's side: every page's host with its progress area, the sound player and the count
// of working-mode changes.
class FakeHost : public BarePageHost, public IUserModePageHost
{
public:
    IAudioPlayer& AudioPlayer() override { return player; }
    // Counts each working-mode change so the tests can tell whether the view was told.
    void WorkingModeChanged() override { ++modeChanges; }

    FakeAudioPlayer player;
    int modeChanges = 0;
};

class UserModePage : public ::testing::Test
{
protected:
    // Links and fills the page in the same order the view uses, so every test starts with captions
    // set and the form already filled in installer mode.
    UserModePage()
    {
        installation.Add(NewSecondFamilyPanel());
        SuserModeSounds& sounds = installation.userModeSettings.Sounds;
        sounds.ConnectionLost = Existing("lost.wav");
        sounds.Alarm = Existing("alarm.wav");
        // gone.wav is never created, so the Delay to Alarm row names a missing file.
        sounds.PreAlarm = dir.filePath(QStringLiteral("gone.wav"));
        sounds.Warning = Existing("warning.mp3");
        sounds.Fault = Existing("fault.wav");
        installation.userModeSettings.UserLockPwd = QStringLiteral("2468");
        page.LinkLangMngr(&services.langMngr());
        page.LinkViewedInstallation(&installation);
        page.LinkHost(&host);
        page.LinkUserModeHost(&host);
        page.ComputeVisibility();
        page.CaricaLingua();
        page.DataToForm();
        page.show();
    }

    // Creates an empty file under the temporary directory and returns its full path; sound rows
    // only need the file to exist.
    QString Existing(const char* name)
    {
        const QString path = dir.filePath(QString::fromLatin1(name));
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        return path;
    }

    // The play button's "imageIndex" property: 46 for a row whose file exists, 40 for a missing
    // file or an empty row, as the form test shows.
    int PlayImage(int tag) const { return page.btnPlay[static_cast<std::size_t>(tag)]->property("imageIndex").toInt(); }

    // The page is declared last, so it is built after everything it links to and destroyed before
    // any of it.
    PanelTestServices services;
    QTemporaryDir dir;
    PanelList installation;
    FakeHost host;
    ScriptedDialogs dialogs;  // file dialogs and the keypad
    ScriptedMessages messages;
    TFrameUserModeSettingsPage page;
};
} // namespace

TEST_F(UserModePage, CaptionsAndRows)
{
    EXPECT_EQ(page.lblTitle->text(), u"USER MODE SETTINGS");
    EXPECT_EQ(page.gbWorkingMode->title(), u"Working Mode");
    EXPECT_EQ(page.rbInstaller->text(), u"Installer Mode");
    EXPECT_EQ(page.rbUser->text(), u"User Mode");
    EXPECT_EQ(page.gbSounds->title(), u"Sounds");
    EXPECT_EQ(page.gbAdvanced->title(), u"Advanced");
    EXPECT_EQ(page.lblUserModeExitPwd->text(), u"Password to unlock");
    QStringList rows;
    for (const QLabel* label : page.lblSnd)
        rows << label->text();
    // Six rows in tag order; the last one, Test, is hidden.
    EXPECT_EQ(rows.join(u'|'), u"Connection Lost: |Alarm: |Delay to Alarm: |Warning: |Fault: |Test: ");
    QStringList playButtons;
    for (const QToolButton* button : page.btnPlay)
        playButtons << button->accessibleName();
    EXPECT_EQ(playButtons.join(u'|'), u"Connection Lost|Alarm|Delay to Alarm|Warning|Fault|Test");
    EXPECT_TRUE(page.lblSnd[TFrameUserModeSettingsPage::srTest]->isHidden());
    EXPECT_TRUE(page.btnPlay[TFrameUserModeSettingsPage::srTest]->isHidden());
    EXPECT_FALSE(page.btnPlay[TFrameUserModeSettingsPage::srFault]->isHidden());
    EXPECT_TRUE(page.lblAudioOutputDevice->isHidden());
    // Object names count from 1 with two digits, so tag 1 is "btn02".
    EXPECT_EQ(page.btnPlay[1]->objectName(), u"btn02");
}

TEST_F(UserModePage, FormShowsTheInstallationsSettings)
{
    EXPECT_TRUE(page.rbInstaller->isChecked());
    EXPECT_FALSE(page.gbAdvanced->isHidden());
    QStringList files;
    QList<int> images;
    for (int tag = 0; tag < TFrameUserModeSettingsPage::kSoundRows; ++tag) {
        files << page.beSnd[static_cast<std::size_t>(tag)]->text();
        images << PlayImage(tag);
    }
    // The rows show only the file name, not the directory; the Test row has no file.
    EXPECT_EQ(files.join(u'|'), u"lost.wav|alarm.wav|gone.wav|warning.mp3|fault.wav|");
    EXPECT_EQ(images, (QList<int>{46, 46, 40, 46, 46, 40}));
    EXPECT_EQ(page.eUserModeExitPwd->text(), u"2468");
    EXPECT_EQ(page.eUserModeExitPwd->echoMode(), QLineEdit::Password);
    EXPECT_EQ(page.lblAudioOutputDevice->text(), u"Device :Test Speakers\nAternative Device count :2");

    // In user mode the page checks the User radio button and hides the Advanced group.
    installation.mode = EWorkingMode::wmUSER_MODE;
    page.ComputeVisibility();
    page.DataToForm();
    EXPECT_TRUE(page.rbUser->isChecked());
    EXPECT_TRUE(page.gbAdvanced->isHidden());
}

TEST_F(UserModePage, TypedUnlockCodeIsStoredAtOnce)
{
    page.eUserModeExitPwd->selectAll();
    // selectAll makes the typing replace "2468"; the code is stored on each keystroke, with no
    // separate apply step.
    QTest::keyClicks(page.eUserModeExitPwd, QStringLiteral("97531"));
    EXPECT_EQ(installation.userModeSettings.UserLockPwd, u"97531");
}

TEST_F(UserModePage, ChosenSoundFileReplacesTheRowsFile)
{
    const QString chosen = Existing("new_prealarm.wav");
    dialogs.fileAnswers = {chosen};
    page.btnBrowse[TFrameUserModeSettingsPage::srPreAlarm]->click();
    ASSERT_EQ(dialogs.fileRequests.size(), 1);
    EXPECT_EQ(dialogs.fileRequests[0].caption, u"Open Audio File");
    // The file dialog opens at the row's current file, given as a full path.
    EXPECT_EQ(dialogs.fileRequests[0].directory, dir.filePath(QStringLiteral("gone.wav")));
    EXPECT_EQ(installation.userModeSettings.Sounds.PreAlarm, chosen);
    EXPECT_EQ(page.beSnd[TFrameUserModeSettingsPage::srPreAlarm]->text(), u"new_prealarm.wav");
    // The image switches to 46 because the chosen file exists.
    EXPECT_EQ(PlayImage(TFrameUserModeSettingsPage::srPreAlarm), 46);

    // Browsing again with the scripted answers used up leaves the Alarm row's file unchanged.
    page.btnBrowse[TFrameUserModeSettingsPage::srAlarm]->click();
    EXPECT_EQ(installation.userModeSettings.Sounds.Alarm, dir.filePath(QStringLiteral("alarm.wav")));
}

TEST_F(UserModePage, SecondPressOfAPlayButtonStopsTheSound)
{
    page.btnPlay[TFrameUserModeSettingsPage::srAlarm]->click();
    // The player is stopped before each new file is opened.
    EXPECT_EQ(host.player.calls.join(u','), u"stop,open alarm.wav,start");
    page.btnPlay[TFrameUserModeSettingsPage::srAlarm]->click();
    // A second press on the same row stops the sound and closes the file.
    EXPECT_EQ(host.player.calls.join(u','), u"stop,open alarm.wav,start,stop,close");
    EXPECT_FALSE(host.player.IsOpen());

    page.btnPlay[TFrameUserModeSettingsPage::srAlarm]->click();
    // Pressing another row while one plays switches to that row's file; success leaves the
    // progress area hidden.
    page.btnPlay[TFrameUserModeSettingsPage::srFault]->click();
    EXPECT_EQ(host.player.FileName(), installation.userModeSettings.Sounds.Fault);
    EXPECT_TRUE(host.player.IsPlaying());
    EXPECT_TRUE(host.progress.isHidden());
}

TEST_F(UserModePage, MissingFilePlaysNothingAndAFailureShowsInTheProgressArea)
{
    // With a missing file the player is not called at all, not even to stop.
    page.btnPlay[TFrameUserModeSettingsPage::srPreAlarm]->click();
    EXPECT_TRUE(host.player.calls.isEmpty());

    // A failed start is reported in the progress area rather than in a dialog.
    host.player.failStart = true;
    page.btnPlay[TFrameUserModeSettingsPage::srFault]->click();
    EXPECT_FALSE(host.progress.isHidden());
    EXPECT_EQ(host.progress.lblProgressInfo1->text(), u"Unable to play sound");
    EXPECT_EQ(host.progress.lblProgressInfo2->text(), u"Please ensure to have speakers connected");
}

TEST_F(UserModePage, SwitchingToUserModeAsksFirst)
{
    messages.answer = MsgDlgBtn::No;
    page.rbUser->click();
    ASSERT_EQ(messages.shown.size(), 1u);
    const MsgDlgRequest& question = messages.shown[0];
    EXPECT_EQ(question.kind, MsgDlgType::Confirmation);
    EXPECT_EQ(question.caption, u"Confirmation");
    EXPECT_EQ(question.message, u"Are you sure you want to switch to User Mode?\n(In order to return to \"Installer Mode\" "
                                u"the \"Password to unlock\" shall be entered)");
    ASSERT_EQ(question.buttons.size(), 2);
    EXPECT_EQ(question.buttons[0].button, MsgDlgBtn::Yes);
    // No is the default button, so confirming without a choice keeps installer mode.
    EXPECT_EQ(question.defaultButton, MsgDlgBtn::No);
    EXPECT_EQ(installation.mode, EWorkingMode::wmINSTALLER_MODE);
    // After a No the radio buttons go back to Installer, and the host is not told.
    EXPECT_TRUE(page.rbInstaller->isChecked());
    EXPECT_EQ(host.modeChanges, 0);

    // A Yes switches the mode, tells the host once, hides the Advanced group and leaves both radio
    // buttons enabled.
    messages.answer = MsgDlgBtn::Yes;
    page.rbUser->click();
    EXPECT_EQ(installation.mode, EWorkingMode::wmUSER_MODE);
    EXPECT_TRUE(page.rbUser->isChecked());
    EXPECT_EQ(host.modeChanges, 1);
    EXPECT_TRUE(page.gbAdvanced->isHidden());
    EXPECT_TRUE(page.rbUser->isEnabled());
    EXPECT_TRUE(page.rbInstaller->isEnabled());
}

TEST_F(UserModePage, LeavingUserModeNeedsTheUnlockCode)
{
    // The first installer code of the master panel also unlocks; the assert keeps it apart from
    // the unlock code, so the two cases differ.
    const QString installerCode = installation.GetPanel(EpanelNet_Type::pntMASTER)->GetInstaller(0)->Password;
    ASSERT_NE(installerCode, u"2468");
    struct Case {
        std::optional<QString> typed;
        bool unlocked;
        bool warned;
    };
    // Unlock code, installer code, wrong code, empty code, and a cancelled keypad, which neither
    // unlocks nor warns.
    const Case cases[] = {
        {QStringLiteral("2468"), true, false},
        {installerCode, true, false},
        {QStringLiteral("1111"), false, true},
        {QString(), false, true},
        {std::nullopt, false, false},
    };
    for (const Case& c : cases) {
        // Each case begins again in user mode with no messages and no mode changes recorded.
        installation.mode = EWorkingMode::wmUSER_MODE;
        page.ComputeVisibility();
        page.DataToForm();
        messages.shown.clear();
        host.modeChanges = 0;
        QStringList keypads;
        // The scripted keypad records its title, rejects when there is nothing to type, and
        // otherwise types the code and accepts.
        dialogs.forms = {[&](QDialog& keypad) {
            keypads << keypad.windowTitle();
            if (!c.typed)
                return int{QDialog::Rejected};
            static_cast<TFormPwdKeypad&>(keypad).SetPasswordValue(*c.typed);
            return int{QDialog::Accepted};
        }};
        page.rbInstaller->click();

        const auto label = ::testing::Message() << "typed " << c.typed.value_or(QStringLiteral("<none>")).toStdString();
        // Every click opens exactly one keypad, titled with the unlock caption.
        EXPECT_EQ(keypads.join(u';'), u"Password to unlock") << label;
        EXPECT_EQ(installation.mode, c.unlocked ? EWorkingMode::wmINSTALLER_MODE : EWorkingMode::wmUSER_MODE) << label;
        EXPECT_EQ(page.rbInstaller->isChecked(), c.unlocked) << label;
        EXPECT_EQ(host.modeChanges, c.unlocked ? 1 : 0) << label;
        EXPECT_EQ(page.gbAdvanced->isHidden(), !c.unlocked) << label;
        // ASSERT so that the warning is read only when exactly one was shown.
        ASSERT_EQ(messages.shown.size(), c.warned ? 1u : 0u) << label;
        if (c.warned) {
            EXPECT_EQ(messages.shown[0].kind, MsgDlgType::Warning);
            EXPECT_EQ(messages.shown[0].caption, u"Warning");
            EXPECT_EQ(messages.shown[0].message, u"Password to unlock:\nPassword is not valid\n\nImpossible to leave User Mode");
        }
    }
}

TEST_F(UserModePage, AClosedPageForgetsItsHosts)
{
    ASSERT_EQ(page.Host(), &host);
    ASSERT_EQ(page.UserModeHost(), &host);
    // Closing the page clears both host links together.
    page.UnlinkModel();
    EXPECT_EQ(page.Host(), nullptr);
    EXPECT_EQ(page.UserModeHost(), nullptr);
}
