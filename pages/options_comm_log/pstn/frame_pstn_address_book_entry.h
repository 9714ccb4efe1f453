#pragma once
// The editor of one or several entries of the PSTN address book: name, telephone number,
// behaviour (not set, voice message, telemonitoring) and, for telemonitoring, the protocol and
// the customer code. The first linked entry is the reference; a control shows a value only
// when every entry holds it, and an undecided control leaves each entry its own value.
#include "app/page_framework/frame_selected_object.h"
#include "app/page_framework/multi_object_binding.h"
#include "panel_model/communicators/qv733_pstn_add_bk_entry.h"

#include <functional>

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;

class TFramePSTNAddressBookEntry : public TFrameSelectedObject
{
    Q_OBJECT

public:
    // `secondFamily`: the entries belong to a second-family panel (16-character numbers).
    TFramePSTNAddressBookEntry(QWidget* parent, bool secondFamily);

    void LinkAbEntry(TQV733PstnAddBkEntry* entry);
    TQV733PstnAddBkEntry* Entry(int index) const;
    int EntryCount() const { return int(linkedObjectsList().size()); }
    // Runs after a save changed a name or a number (the page rewrites its list).
    void SetOnListTextsChanged(std::function<void()> changed) { listTextsChanged_ = std::move(changed); }

    void CaricaLingua() override;
    void DataToForm() override;
    void FormToData() override;

    // Sounds when the customer code refuses a character; tests count the beeps.
    std::function<void()> Beep;

    // Entering and leaving the number field (focus changes run them too).
    void eTelephoneNumberEnter();
    void eTelephoneNumberExit();

    QGroupBox* gbGeneral;
    QLineEdit* eSelectedNumberLabel;
    QLineEdit* eTelephoneNumber;
    QGroupBox* rgbBehavoiur;
    QRadioButton* rdbNotSet;
    QRadioButton* rdbVoiceMessage;
    QRadioButton* rdbTelemonitoring;
    QGroupBox* gbTeleMonitoring;
    QLabel* lblProtocol;
    QComboBox* cmbProtocol;
    QLineEdit* eCustomerCode;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QList<TQV733PstnAddBkEntry*> Entries() const;
    void rgbBehavoiurClick();
    void ShowBehaviour(int behaviour);
    QString NumberHint() const;

    TMultiObjectBinding<TQV733PstnAddBkEntry> binding_;
    QButtonGroup* behaviours_;
    std::function<void()> listTextsChanged_;
    bool numberTouched_ = false;
};
