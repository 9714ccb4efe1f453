#pragma once
// The one way the console's windows ask the user anything: message boxes (through the
// message-dialog presenter that TranslatedMessageDlg uses), file dialogs and modal forms.
// Start-up installs the Qt implementation; GUI tests install a scripted one that answers as
// the test says, so no test ever waits for a person.
#include "common/presentation/message_dialog_presenter.h"

#include <QString>
#include <QStringList>

class QDialog;

struct FileDialogRequest {
    QString caption;
    // Qt name filters, e.g. "Installation File (*.qvi *.QVI)"; the first is selected unless
    // selectedFilter says otherwise.
    QStringList filters;
    int selectedFilter = 0;
    QString directory;      // start folder, or a file name to propose
    QString defaultSuffix;  // added to a typed name without extension
};

class IDialogService : public IMessageDialogPresenter
{
public:
    // The chosen existing file; empty when the user cancelled.
    virtual QString GetOpenFileName(const FileDialogRequest& request) = 0;
    // The chosen file to write; empty when cancelled. Asking before overwriting is the
    // caller's business (the console asks in its own words).
    virtual QString GetSaveFileName(const FileDialogRequest& request) = 0;
    // Runs a modal form and returns its result (QDialog::Accepted or QDialog::Rejected).
    virtual int ExecModal(QDialog& dialog) = 0;
};

// The installed service. Throws QvException when none is installed.
IDialogService& DialogService();
// Installs the service (not owned) and makes it the message-dialog presenter; null removes both.
void SetDialogService(IDialogService* service);
