#pragma once
// The small modal dialog in which the user types a numeric code before an operation the panel
// protects (enabling or disabling in real time, leaving user mode, changing codes). The caller
// sets caption, mask, length, masking character and escape hint, runs it and reads the code
// on OK; the panel checks the code, not this dialog.
//
// OK (or Enter) accepts only when every position of the mask is filled, and otherwise beeps
// and stays open; without a mask any text, an empty one included, is accepted. Escape cancels.
// The mask uses Qt's input-mask letters: "99999" is five required digits.
#include <QDialog>
#include <QVariant>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TFormPwdKeypad : public QDialog
{
    Q_OBJECT

public:
    explicit TFormPwdKeypad(QWidget* parent = nullptr);

    QString PasswordMask() const;
    void SetPasswordMask(const QString& mask);
    // The longest code the box takes; 0 or less takes a code of any length.
    int PasswordLength() const;
    void SetPasswordLength(int length);
    QChar PasswordChar() const { return FPasswordChar; }
    // Shows this character for each typed one; character 0 shows the code as typed.
    void SetPasswordChar(QChar character);
    // The code without the mask's blanks.
    QString PasswordValue() const;
    void SetPasswordValue(const QString& value);
    bool ComboVisible() const;
    void SetComboVisible(bool visible);
    void SetEscapeLabel(const QString& text);

    void ComboClear();
    void AddItemToCombo(const QString& itemStr, const QVariant& AObject);
    // The first item with the object; nothing changes when none has it.
    void SelectComboItemByObject(const QVariant& AObject);
    // -1 clears the selection; an index outside -1 .. count-1 is ignored.
    void SelectComboItem(int index);
    // The first item with the text; nothing changes when none has it.
    void SelectComboItemByText(const QString& itemStr);
    QString GetSelectedComboItem() const;
    int GetSelectedComboItemIndex() const;
    QVariant GetSelectedComboItemObject() const;

    // OK: accepts when the code is complete, else beeps.
    void TryAccept();

    QWidget* pnlPwd;
    QLineEdit* mskPassword;
    QWidget* pnlCombo;
    QComboBox* cbbUsrEnableStatus;
    QWidget* pnlButtons;
    QLabel* lblEscKey;
    QPushButton* btnOk;

protected:
    // The box opens with its cursor right after the code already in it: with a mask, the
    // cursor would otherwise stand after the mask's blanks, where no key goes in.
    void showEvent(QShowEvent* event) override;

private:
    // QLineEdit's own default, its largest length.
    static constexpr int kNoLengthLimit = 32767;
    QChar FPasswordChar;
};
