/*
 * Builds the code dialog from three stacked panels: the code box, a choice list that starts
 * hidden, and a row with the escape hint and OK. The accessors forward to those child widgets, and
 * OK goes through TryAccept.
 */
#include "app/real_time/form_pwd_keypad.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TFormPwdKeypad::TFormPwdKeypad(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      pnlPwd(new QWidget(this)),
      mskPassword(new QLineEdit(pnlPwd)),
      pnlCombo(new QWidget(this)),
      cbbUsrEnableStatus(new QComboBox(pnlCombo)),
      pnlButtons(new QWidget(this)),
      lblEscKey(new QLabel(pnlButtons)),
      btnOk(new QPushButton(QStringLiteral("OK"), pnlButtons))
{
    mskPassword->setObjectName(QStringLiteral("mskPassword"));
    mskPassword->setAlignment(Qt::AlignCenter);
    cbbUsrEnableStatus->setObjectName(QStringLiteral("cbbUsrEnableStatus"));
    btnOk->setObjectName(QStringLiteral("btnOk"));
    // Enter anywhere in the dialog presses OK.
    btnOk->setDefault(true);

    (new QVBoxLayout(pnlPwd))->addWidget(mskPassword);
    (new QVBoxLayout(pnlCombo))->addWidget(cbbUsrEnableStatus);
    auto* buttons = new QHBoxLayout(pnlButtons);
    // The stretch of 1 gives the label all spare width and keeps OK at the right.
    buttons->addWidget(lblEscKey, 1);
    buttons->addWidget(btnOk);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(pnlPwd);
    layout->addWidget(pnlCombo);
    layout->addWidget(pnlButtons);
    // The dialog is as tall as its visible panels: a hidden list takes no room.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // Hidden until SetComboVisible(true), so by default the dialog shows only the code and the
    // buttons.
    pnlCombo->hide();

    connect(btnOk, &QPushButton::clicked, this, &TFormPwdKeypad::TryAccept);
}

QString TFormPwdKeypad::PasswordMask() const
{
    return mskPassword->inputMask();
}

void TFormPwdKeypad::SetPasswordMask(const QString& mask)
{
    mskPassword->setInputMask(mask);
}

int TFormPwdKeypad::PasswordLength() const
{
    return mskPassword->maxLength();
}

void TFormPwdKeypad::SetPasswordLength(int length)
{
    // A length of 0 or less sets no limit: the unlock code of user mode has no fixed length.
    mskPassword->setMaxLength(length > 0 ? length : kNoLengthLimit);
}

void TFormPwdKeypad::SetPasswordChar(QChar character)
{
    FPasswordChar = character;
    if (character.isNull()) {
        mskPassword->setEchoMode(QLineEdit::Normal);
        mskPassword->setStyleSheet({});
        return;
    }
    mskPassword->setEchoMode(QLineEdit::Password);
    // The style sheet takes the character's code number, so '*' gives 42.
    mskPassword->setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: %1; }").arg(character.unicode()));
}

QString TFormPwdKeypad::PasswordValue() const
{
    return mskPassword->text();
}

void TFormPwdKeypad::SetPasswordValue(const QString& value)
{
    mskPassword->setText(value);
}

bool TFormPwdKeypad::ComboVisible() const
{
    // isHidden reflects the panel's own setting even before the dialog is shown, while isVisible
    // would be false for any panel of a dialog that is not on screen.
    return !pnlCombo->isHidden();
}

void TFormPwdKeypad::SetComboVisible(bool visible)
{
    pnlCombo->setVisible(visible);
}

void TFormPwdKeypad::SetEscapeLabel(const QString& text)
{
    lblEscKey->setText(text);
}

void TFormPwdKeypad::ComboClear()
{
    cbbUsrEnableStatus->clear();
}

void TFormPwdKeypad::AddItemToCombo(const QString& itemStr, const QVariant& AObject)
{
    cbbUsrEnableStatus->addItem(itemStr, AObject);
}

void TFormPwdKeypad::SelectComboItemByObject(const QVariant& AObject)
{
    const int index = cbbUsrEnableStatus->findData(AObject);
    if (index >= 0)
        cbbUsrEnableStatus->setCurrentIndex(index);
}

void TFormPwdKeypad::SelectComboItem(int index)
{
    // Qt treats -1 as no selection, so it is accepted along with the valid item indices.
    if (index >= -1 && index < cbbUsrEnableStatus->count())
        cbbUsrEnableStatus->setCurrentIndex(index);
}

void TFormPwdKeypad::SelectComboItemByText(const QString& itemStr)
{
    const int index = cbbUsrEnableStatus->findText(itemStr, Qt::MatchExactly);
    if (index >= 0)
        cbbUsrEnableStatus->setCurrentIndex(index);
}

QString TFormPwdKeypad::GetSelectedComboItem() const
{
    // With no item selected the answer is an empty string.
    return cbbUsrEnableStatus->currentIndex() >= 0 ? cbbUsrEnableStatus->currentText() : QString();
}

int TFormPwdKeypad::GetSelectedComboItemIndex() const
{
    return cbbUsrEnableStatus->currentIndex();
}

QVariant TFormPwdKeypad::GetSelectedComboItemObject() const
{
    return cbbUsrEnableStatus->currentData();
}

void TFormPwdKeypad::showEvent(QShowEvent* event)
{
    // Places the cursor after the last character already typed.
    mskPassword->setCursorPosition(static_cast<int>(PasswordValue().size()));
    QDialog::showEvent(event);
}

void TFormPwdKeypad::TryAccept()
{
    // With a mask the text is acceptable only when every required position is filled.
    if (!mskPassword->hasAcceptableInput()) {
        // An incomplete code beeps and leaves the dialog open with the code as it was.
        QApplication::beep();
        return;
    }
    accept();
}
