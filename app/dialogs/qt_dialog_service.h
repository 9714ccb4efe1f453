#pragma once
// The dialog service of the running program: QMessageBox, QFileDialog and QDialog::exec,
// each centred over the active window.
#include "app/dialogs/dialog_service.h"

class TQtDialogService : public IDialogService
{
public:
    std::optional<MsgDlgBtn> ShowModal(const MsgDlgRequest& request) override;
    QString GetOpenFileName(const FileDialogRequest& request) override;
    QString GetSaveFileName(const FileDialogRequest& request) override;
    int ExecModal(QDialog& dialog) override;
};
