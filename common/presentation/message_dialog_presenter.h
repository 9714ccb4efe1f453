#pragma once
// The one way model, link and file code shows a modal message dialog: it describes the dialog
// and an injected presenter shows it. The GUI installs a presenter built on QMessageBox at
// start-up; tests install a fake that records the request and answers as scripted.
#include "common/presentation/msg_dlg_types.h"

#include <QList>
#include <QString>
#include <optional>

struct MsgDlgButtonCaption {
    MsgDlgBtn button;
    // "&" and the translated name, or empty to keep the platform's own caption.
    QString caption;
};

// Texts use accelerator marks as button captions do: "&x" underlines x and "&&" stands for one
// literal ampersand. The message carries no accelerator, so a presenter that shows it in a
// plain label turns every "&&" back into "&" (and shows it as plain text, never rich text).
struct MsgDlgRequest {
    MsgDlgType kind = MsgDlgType::Information;
    QString caption;  // the window title, as it is
    QString message;  // every "&" of the caller's message doubled
    QList<MsgDlgButtonCaption> buttons;  // in display order
    MsgDlgBtn defaultButton = MsgDlgBtn::OK;  // focused when it is among the buttons
};

class IMessageDialogPresenter
{
public:
    virtual ~IMessageDialogPresenter() = default;
    // Shows the dialog modally, centred over the main window, with the kind's icon. Returns the
    // button that closed it, or nothing when it was closed otherwise (Escape, window close).
    virtual std::optional<MsgDlgBtn> ShowModal(const MsgDlgRequest& request) = 0;
};

// The presenter in use; null until start-up (or a test) installs one. Not owned.
IMessageDialogPresenter* MessageDialogPresenter();
void SetMessageDialogPresenter(IMessageDialogPresenter* presenter);
