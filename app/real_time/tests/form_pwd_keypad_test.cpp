// The code-entry keypad: OK only with every position of the mask filled.
#include "app/real_time/form_pwd_keypad.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {
// The keypad as the real-time commands set it up: five required digits shown as "*".
void SetUpForLevel2Code(TFormPwdKeypad& keypad)
{
    keypad.setWindowTitle(QStringLiteral("Enable Device Enter L2 Password"));
    // In a Qt input mask 9 is a required digit, so this asks for exactly five digits.
    keypad.SetPasswordMask(QStringLiteral("99999"));
    keypad.SetPasswordLength(5);
    keypad.SetPasswordValue({});
    keypad.SetPasswordChar(u'*');
    keypad.SetEscapeLabel(QStringLiteral("Press ESC Key to abort"));
}
} // namespace

TEST(FormPwdKeypad, AcceptsOnlyACompleteCode)
{
    struct Case {
        const char* typed;
        bool closes;
        const char* value;
    };
    // Each case gives the typed text, whether OK or Enter closes the box, and the value left. The
    // mask refuses a letter, so "12a34" leaves the incomplete "1234". Digits past the fifth are
    // dropped, so "1234567" completes as "12345".
    const Case cases[] = {{"123", false, "123"}, {"12345", true, "12345"}, {"12a34", false, "1234"}, {"1234567", true, "12345"}};
    for (const Case& c : cases) {
        // Each case runs once with the OK button and once with Enter, each time on a fresh keypad.
        for (const bool byEnter : {false, true}) {
            TFormPwdKeypad keypad;
            SetUpForLevel2Code(keypad);
            keypad.show();
            keypad.mskPassword->setFocus();
            // Moves the cursor to the start without selecting, so typing fills from the first
            // position.
            keypad.mskPassword->home(false);
            QTest::keyClicks(keypad.mskPassword, QLatin1String(c.typed));
            if (byEnter)
                QTest::keyClick(keypad.mskPassword, Qt::Key_Return);
            else
                keypad.btnOk->click();
            EXPECT_EQ(keypad.result() == QDialog::Accepted, c.closes) << c.typed << (byEnter ? " Enter" : " OK");
            // A refused code leaves the box open.
            EXPECT_EQ(keypad.isVisible(), !c.closes) << c.typed;
            EXPECT_EQ(keypad.PasswordValue(), QLatin1String(c.value)) << c.typed;
        }
    }
}

// The code typed as soon as the box opens goes in from its first position.
TEST(FormPwdKeypad, TheCodeTypedAsTheBoxOpensGoesIn)
{
    // The box starts once empty and once with "12" already in; the typed digits follow the preset,
    // so "345" completes "12345".
    for (const QString& before : {QString(), QStringLiteral("12")}) {
        TFormPwdKeypad keypad;
        SetUpForLevel2Code(keypad);
        keypad.SetPasswordValue(before);
        keypad.show();
        keypad.mskPassword->setFocus();
        // Unlike the first test, the cursor is not moved first, so where the typing lands is left
        // to the box.
        QTest::keyClicks(keypad.mskPassword, before.isEmpty() ? QStringLiteral("39472") : QStringLiteral("345"));
        QTest::keyClick(keypad.mskPassword, Qt::Key_Return);
        EXPECT_EQ(keypad.result(), QDialog::Accepted) << before.toStdString();
        EXPECT_EQ(keypad.PasswordValue(), before.isEmpty() ? QStringLiteral("39472") : QStringLiteral("12345"));
    }
}

// With no mask or length set, empty text is enough for OK.
TEST(FormPwdKeypad, WithoutAMaskAnyTextIsAccepted)
{
    TFormPwdKeypad keypad;
    keypad.show();
    keypad.btnOk->click();
    EXPECT_EQ(keypad.result(), QDialog::Accepted);
    EXPECT_TRUE(keypad.PasswordValue().isEmpty());
}

TEST(FormPwdKeypad, EscapeCancels)
{
    TFormPwdKeypad keypad;
    SetUpForLevel2Code(keypad);
    keypad.show();
    QTest::keyClicks(keypad.mskPassword, QStringLiteral("12345"));
    // Escape rejects and hides the box even when a complete code has been typed.
    QTest::keyClick(keypad.mskPassword, Qt::Key_Escape);
    EXPECT_EQ(keypad.result(), QDialog::Rejected);
    EXPECT_FALSE(keypad.isVisible());
}

TEST(FormPwdKeypad, ShowsTheMaskingCharacter)
{
    TFormPwdKeypad keypad;
    SetUpForLevel2Code(keypad);
    // The echo mode is already set before the box is shown.
    EXPECT_EQ(keypad.mskPassword->echoMode(), QLineEdit::Password);
    EXPECT_EQ(keypad.PasswordChar(), u'*');
}

TEST(FormPwdKeypad, AHiddenListTakesNoRoom)
{
    TFormPwdKeypad keypad;
    keypad.AddItemToCombo(QStringLiteral("Enabled"), 1);
    keypad.SetComboVisible(true);
    keypad.show();
    const int withList = keypad.sizeHint().height();
    keypad.SetComboVisible(false);
    // Hiding the list shrinks the height hint by exactly the list panel's own hint.
    EXPECT_EQ(keypad.sizeHint().height(), withList - keypad.pnlCombo->sizeHint().height());
}

TEST(FormPwdKeypad, SelectsListItemsByObjectIndexAndText)
{
    TFormPwdKeypad keypad;
    // Each item carries an object value beside its text.
    keypad.AddItemToCombo(QStringLiteral("Installer"), 10);
    keypad.AddItemToCombo(QStringLiteral("User"), 20);
    keypad.AddItemToCombo(QStringLiteral("Disabled"), 30);
    keypad.SelectComboItemByObject(20);
    EXPECT_EQ(keypad.GetSelectedComboItem(), QStringLiteral("User"));
    keypad.SelectComboItem(5);  // outside: ignored
    EXPECT_EQ(keypad.GetSelectedComboItemIndex(), 1);
    keypad.SelectComboItemByText(QStringLiteral("Disabled"));
    EXPECT_EQ(keypad.GetSelectedComboItemObject().toInt(), 30);
    // An object that no item carries leaves the selection on "Disabled", at index 2.
    keypad.SelectComboItemByObject(99);
    EXPECT_EQ(keypad.GetSelectedComboItemIndex(), 2);
    // -1 clears the selection, and the selected text is then empty.
    keypad.SelectComboItem(-1);
    EXPECT_EQ(keypad.GetSelectedComboItemIndex(), -1);
    EXPECT_TRUE(keypad.GetSelectedComboItem().isEmpty());
}
