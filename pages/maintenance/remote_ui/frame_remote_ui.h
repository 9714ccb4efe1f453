#pragma once
// The remote control of the connected panel under the installation view's tree while real
// time runs: the status lamps of the panel's live status, five command buttons (silence,
// investigate, silence buzzer, reset, evacuate) and the keypad on which the user types the
// access code a command needs. A command pauses real time, sends the keypad command and
// resumes real time whatever the panel answered.
//
// The view calls DataToForm on every real-time refresh and frees this frame when the panel
// tab changes, so DataToForm only asks for a repaint and never lets events run inside it.
#include "app/page_framework/frame_page_simple.h"

#include <array>

class QLineEdit;
class QPushButton;
class QToolBar;
class QToolButton;
class TStatusLampsBox;

class TFrameRemoteUi : public TFramePageSimple
{
    Q_OBJECT

public:
    explicit TFrameRemoteUi(QWidget* parent = nullptr);

    void LinkHost(IPageHost* host) override;
    void LinkLangMngr(const TlanguageMngr* LangToLink) override;
    void LinkPanel(TQVPanel* PnlTolink, TQVInstallation* owner) override;
    // The code field's prompt and the command buttons' hints.
    void CaricaLingua() override;
    // Repaints the lamps.
    void DataToForm() override;
    void FormToData() override {}
    void ComputeVisibility() override {}

    // The command waiting for its code (the keypad command's number); 0 when none.
    quint8 rtCmdActive = 0;

    TStatusLampsBox* pbxRtStatus;
    QToolBar* tbRealTimeActions;
    QToolButton* tbtnSilence;
    QToolButton* tbtnInvestigate;
    QToolButton* tbtnSilenceBuzzer;
    QToolButton* tbtnReset;
    QToolButton* tbtnEvacuate;
    QWidget* pnlKeypad;
    QLineEdit* ePwd;
    std::array<QPushButton*, 10> btnDigits;
    QPushButton* btnESC;
    QPushButton* btnOK;

private:
    void RelinkLamps();
    // Chooses the command: the other buttons disabled, the keypad shown with an empty code.
    void CommandClick(QToolButton* button);
    void DigitClick(int digit);
    // Back to the lamps: every button enabled, no command chosen.
    void CloseKeypad();
    void OkClick();
    void SendChosenCommand();
    bool LinkFailing() const;
    QList<QToolButton*> CommandButtons() const;
};
