/*
 * Runs one level-2 command in a fixed order: hold the busy flag, take the code on a modal keypad,
 * then pause real time, send, and resume, with one progress step per stage.
 */
#include "app/real_time/level2_command.h"

#include "app/dialogs/dialog_service.h"
#include "app/page_framework/panel_operation.h"
#include "app/real_time/form_pwd_keypad.h"
#include "common/settings/qv_exception.h"

void RunLevel2Command(IOperationHost& host, QWidget* parent, const SLevel2Command& command)
{
    // Busy for the whole command, the keypad included.
    TPanelOperation operation(host, -1);
    // Another operation holds the flag: the keypad is never shown.
    if (!operation.Acquired())
        return;
    TFormPwdKeypad keypad(parent);
    keypad.setWindowTitle(command.caption + QStringLiteral(": ") + command.enterCode);
    keypad.SetPasswordLength(5);
    keypad.SetPasswordMask(QStringLiteral("99999"));
    keypad.SetPasswordValue(QString());
    keypad.SetPasswordChar(u'*');
    keypad.SetEscapeLabel(command.escapeHint);
    if (DialogService().ExecModal(keypad) != QDialog::Accepted)
        return;
    // Three steps, one for each Step call below.
    operation.ShowProgress(3);
    // The throw skips both the send and the resume that follow.
    if (!operation.PauseRealTime())
        throw QvException(QStringLiteral("Unable to Pause real Time"));
    operation.Step(QStringLiteral("Issuing Command.."));
    EmmErrorCode errorCode = mmeNONE;
    // The error code starts as mmeNONE; a refused send has showError report it, and the flow still
    // goes on to resume real time.
    if (!command.send(keypad.PasswordValue(), errorCode))
        command.showError(errorCode);
    operation.Step(QStringLiteral("Resuming Real Time.."));
    operation.ResumeRealTime();
    operation.Step(QStringLiteral("Done"));
}
