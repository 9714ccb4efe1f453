#pragma once
// The console's one modal message routine: shows the message with the kind's icon, the
// buttons of the set (in their fixed order) and the default button focused, and returns the
// result of the button that closed it. With a language manager every button is captioned
// "&" + the translation of its English name ("§Yes§" when the table lacks it); without one the
// platform's own captions stay. Closing the dialog without a button gives the result of its
// escape button: Cancel, else No, else OK, else None.
// Throws QvException when no presenter is installed (see message_dialog_presenter.h).
#include "common/presentation/msg_dlg_types.h"

#include <QString>

class TlanguageMngr;

ModalResult TranslatedMessageDlg(MsgDlgType kind, const QString& caption, const QString& message,
                                 MsgDlgButtons buttons, MsgDlgBtn defaultButton, const TlanguageMngr* langMngr);
