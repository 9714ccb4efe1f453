#pragma once
// The dialog service of the GUI tests: records every message box, file dialog and modal form
// the code under test opens, and answers from the script. An unscripted message box is
// answered with its default button, an unscripted file dialog is cancelled and an
// unscripted form is rejected. Installs itself for its lifetime.
#include "app/dialogs/dialog_service.h"

#include <QDialog>
#include <deque>
#include <functional>

class ScriptedDialogs : public IDialogService
{
public:
    ScriptedDialogs();
    ~ScriptedDialogs() override;
    ScriptedDialogs(const ScriptedDialogs&) = delete;
    ScriptedDialogs& operator=(const ScriptedDialogs&) = delete;

    std::optional<MsgDlgBtn> ShowModal(const MsgDlgRequest& request) override;
    QString GetOpenFileName(const FileDialogRequest& request) override;
    QString GetSaveFileName(const FileDialogRequest& request) override;
    int ExecModal(QDialog& dialog) override;

    // The message of each box shown, single ampersands, in order.
    QStringList Messages() const;

    std::deque<std::optional<MsgDlgBtn>> answers;   // next message boxes; nullopt closes the box
    std::deque<QString> fileAnswers;                 // next file dialogs; empty cancels
    std::deque<std::function<int(QDialog&)>> forms;  // next modal forms: act on the form, return its result
    QList<MsgDlgRequest> shown;
    QList<FileDialogRequest> fileRequests;
    QStringList formsShown;  // class names of the modal forms run
    // The next request of any kind raises QvException "injected failure" instead of being
    // answered, as a failure inside the command that asked would.
    bool raiseNext = false;

private:
    void RaiseIfAsked();

    IDialogService* previous_ = nullptr;
    IMessageDialogPresenter* previousPresenter_ = nullptr;
};
