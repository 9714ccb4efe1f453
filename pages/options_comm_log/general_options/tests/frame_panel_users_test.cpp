// The users tab with real widgets and scripted keypads: who may change which code, the fixed
// first digit of each new code, the presence choices and the list by groups.
#include "app/real_time/form_pwd_keypad.h"
#include "pages/options_comm_log/general_options/frame_panel_users.h"
#include "panel_model/panel/qv_panel.h"
#include "test_support/app/installation_view_fixture.h"
#include "test_support/app/scripted_dialogs.h"
#include "test_support/panel_model/panel_fixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
// Names the four panel entries the tests use: installers 0 and 1 and users 0 and 2 of the panel,
// reached through User().
enum class EWho { FirstInstaller, SecondInstaller, FirstUser, ThirdUser };

class PanelUsers : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Installer 1 and user 2 are checked here because ResetCodes dereferences them without a
        // check.
        ASSERT_NE(panel->GetInstaller(1), nullptr);
        ASSERT_NE(panel->GetUser(2), nullptr);
        // The codes and presences are set before LinkPanel, so the frame is linked to a panel that
        // already holds the known starting state.
        ResetCodes();
        frame.LinkPanel(panel.get());
    }
    void ResetCodes() const
    {
        // The first digits differ (0, 9, 1, 3), so the cases can show that a new code keeps its
        // entry's first digit.
        panel->GetInstaller(0)->Password = u"01111"_s;
        panel->GetInstaller(1)->Password = u"92222"_s;
        panel->GetUser(0)->Password = u"10000"_s;
        panel->GetUser(2)->Password = u"33333"_s;
        // prtNONE on these two entries lets a refused change be seen as a presence that stayed
        // unset.
        panel->GetInstaller(1)->SetPresence(Epresence_Type::prtNONE);
        panel->GetUser(2)->SetPresence(Epresence_Type::prtNONE);
    }
    TQVPanelUser& User(EWho who) const
    {
        switch (who) {
        case EWho::FirstInstaller: return *panel->GetInstaller(0);
        case EWho::SecondInstaller: return *panel->GetInstaller(1);
        case EWho::FirstUser: return *panel->GetUser(0);
        case EWho::ThirdUser: return *panel->GetUser(2);
        }
        // The switch covers every enumerator, so this return only serves a value outside the enum
        // and keeps the function from ending without a return.
        return *panel->GetUser(0);
    }
    // The user types on the keypad and presses OK; the keypad's answer is the form's result.
    static std::function<int(QDialog&)> Type(const QString& code, QStringList* choices = nullptr, int choice = -1)
    {
        return [code, choices, choice](QDialog& dialog) {
            // The cast assumes every dialog scripted through Type is the password keypad.
            auto& keypad = static_cast<TFormPwdKeypad&>(dialog);
            // The offered presences are copied before any choice is made, so the test sees the
            // full list the keypad showed.
            if (choices != nullptr) {
                for (int i = 0; i < keypad.cbbUsrEnableStatus->count(); ++i)
                    *choices << keypad.cbbUsrEnableStatus->itemText(i);
            }
            // A negative choice leaves the combo box as the keypad set it up.
            if (choice >= 0)
                keypad.SelectComboItem(choice);
            keypad.SetPasswordValue(code);
            keypad.TryAccept();
            return keypad.result();
        };
    }

    // Members are built in this order and destroyed in reverse, so the frame goes before the panel
    // and the services it relies on.
    PanelTestServices services;
    ScriptedDialogs dialogs;
    std::unique_ptr<TQVPanel> panel = NewSecondFamilyPanel();
    TFramePanelUsers frame;
};

struct CodeCase {
    const char* name;
    EWho who;
    QString authorisingCode;
    QString newCode;      // as typed; empty: the second keypad is not reached
    int choice;           // index in the presence list
    QStringList choices;  // offered presences
    // The password expected on the entry after the attempt, which is the reset code when the
    // change is refused.
    QString storedCode;
    Epresence_Type presence;
    // The one message expected in the dialogs log for the case.
    QString message;
};

TEST_F(PanelUsers, ACodeChangesOnlyWithTheRightInstallerCodeAndKeepsItsFirstDigit)
{
    const QStringList onlyEnabled = {u"Enabled"_s};
    const QStringList all = {u"Not Present"_s, u"Disabled"_s, u"Enabled"_s};
    using enum Epresence_Type;
    // Installer 1 accepts only its own code, installer 2 accepts its own or installer 1's, and
    // user 3 accepts only installer 1's. The choice indexes the three-item list in order, so 0
    // gives prtNOT_PRESENT, 1 gives prtPRESENT_NOT_ENABLED and 2 gives prtPRESENT_AND_ENABLED.
    // Typing "4321" for user 3 is stored as "34321", with the fixed first digit put in front.
    const CodeCase cases[] = {
        {"first installer, own code", EWho::FirstInstaller, u"01111"_s, u"05555"_s, 0, onlyEnabled, u"05555"_s,
         prtPRESENT_AND_ENABLED, u"Installer 1:\nPassword Changed Correctly"_s},
        {"first installer, second's code", EWho::FirstInstaller, u"92222"_s, {}, 0, {}, u"01111"_s, prtPRESENT_AND_ENABLED,
         u"Wrong Installer Password!"_s},
        {"second installer, own code", EWho::SecondInstaller, u"92222"_s, u"98888"_s, 1, all, u"98888"_s,
         prtPRESENT_NOT_ENABLED, u"Installer 2:\nPassword Changed Correctly"_s},
        {"second installer, first's code", EWho::SecondInstaller, u"01111"_s, u"97777"_s, 2, all, u"97777"_s,
         prtPRESENT_AND_ENABLED, u"Installer 2:\nPassword Changed Correctly"_s},
        {"user 3, first installer's code", EWho::ThirdUser, u"01111"_s, u"34321"_s, 0, all, u"34321"_s, prtNOT_PRESENT,
         u"User 3:\nPassword Changed Correctly"_s},
        {"user 3, other digit typed first", EWho::ThirdUser, u"01111"_s, u"4321"_s, 2, all, u"34321"_s,
         prtPRESENT_AND_ENABLED, u"User 3:\nPassword Changed Correctly"_s},
        {"user 3, own code", EWho::ThirdUser, u"33333"_s, {}, 0, {}, u"33333"_s, prtNONE, u"Wrong Installer Password!"_s},
        {"user 3, second installer's code", EWho::ThirdUser, u"92222"_s, {}, 0, {}, u"33333"_s, prtNONE,
         u"Wrong Installer Password!"_s},
        {"first user", EWho::FirstUser, u"01111"_s, u"12468"_s, 0, onlyEnabled, u"12468"_s, prtPRESENT_AND_ENABLED,
         u"User 1:\nPassword Changed Correctly"_s},
    };
    for (const CodeCase& c : cases) {
        // Each case starts from the reset codes, so a change stored by one case cannot authorise
        // or alter the next.
        ResetCodes();
        TQVPanelUser& user = User(c.who);
        // Clearing the log leaves Messages holding only this case's message.
        dialogs.shown.clear();
        QStringList offered;
        dialogs.forms.push_back(Type(c.authorisingCode));
        // A refused authorising code ends the change after the first keypad, so the second script
        // is queued only when a new code is expected.
        if (!c.newCode.isEmpty())
            dialogs.forms.push_back(Type(c.newCode, &offered, c.choice));
        // ChangeUserCode reports true exactly when a new code was stored.
        EXPECT_EQ(frame.ChangeUserCode(user), !c.newCode.isEmpty()) << c.name;
        EXPECT_EQ(offered, c.choices) << c.name;
        EXPECT_EQ(user.Password, c.storedCode) << c.name;
        EXPECT_EQ(user.presence(), c.presence) << c.name;
        EXPECT_EQ(dialogs.Messages(), QStringList{c.message}) << c.name;
        // Drops any script the case did not use, so it cannot answer a later case's keypad.
        dialogs.forms.clear();
    }
}

TEST_F(PanelUsers, CancellingAKeypadChangesNothing)
{
    // The first call is rejected at the authorising keypad. The second passes that keypad with
    // installer 1's code and is rejected at the new-code keypad.
    dialogs.forms.push_back([](QDialog&) { return int(QDialog::Rejected); });
    EXPECT_FALSE(frame.ChangeUserCode(User(EWho::ThirdUser)));
    dialogs.forms.push_back(Type(u"01111"_s));
    dialogs.forms.push_back([](QDialog&) { return int(QDialog::Rejected); });
    EXPECT_FALSE(frame.ChangeUserCode(User(EWho::ThirdUser)));
    EXPECT_EQ(User(EWho::ThirdUser).Password, u"33333"_s);
    // Unlike a wrong code, a cancel shows no message at all.
    EXPECT_TRUE(dialogs.Messages().isEmpty());
}

TEST_F(PanelUsers, TheListShowsInstallersAndUsersInTwoGroupsSortedByCaption)
{
    frame.FillUsersList();
    ASSERT_EQ(frame.lvPanelUsers->topLevelItemCount(), 2);
    const auto captions = [this](int group) {
        QStringList texts;
        const QTreeWidgetItem* heading = frame.lvPanelUsers->topLevelItem(group);
        for (int i = 0; i < heading->childCount(); ++i)
            texts << heading->child(i)->text(0);
        return texts;
    };
    EXPECT_EQ(frame.lvPanelUsers->topLevelItem(0)->text(0), u"Panel Installers"_s);
    EXPECT_EQ(captions(0), (QStringList{u"Installer 1"_s, u"Installer 2"_s}));
    EXPECT_EQ(frame.lvPanelUsers->topLevelItem(1)->text(0), u"Panel Users"_s);
    const QStringList users = captions(1);
    EXPECT_EQ(users.first(), u"User 1"_s);
    EXPECT_EQ(users.size(), panel->NUM_USERS() - 2);
    // The tree items carry their panel entry: the second child under the installers heading maps
    // back to installer 1.
    EXPECT_EQ(TFramePanelUsers::UserOf(frame.lvPanelUsers->topLevelItem(0)->child(1)), panel->GetInstaller(1));
}
}  // namespace
