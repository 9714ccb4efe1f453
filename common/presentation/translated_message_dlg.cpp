/*
 * Builds a request from the kind, the caption, the escaped message and the chosen buttons in enum
 * order. It hands the request to the installed presenter and turns the pressed button, or its
 * absence, into a modal result.
 */
#include "common/presentation/translated_message_dlg.h"

#include "common/presentation/message_dialog_presenter.h"
#include "common/settings/qv_exception.h"
#include "common/text/language_mngr.h"

namespace {
// The button that Escape and the window's close box stand for.
ModalResult EscapeResult(MsgDlgButtons buttons)
{
    // The order sets the preference, so {Yes, No, Cancel} gives Cancel and {Yes, No} gives No.
    for (const MsgDlgBtn button : {MsgDlgBtn::Cancel, MsgDlgBtn::No, MsgDlgBtn::OK}) {
        if (buttons.Contains(button))
            return MsgDlgButtonResult(button);
    }
    return ModalResult::None;
}
} // namespace

ModalResult TranslatedMessageDlg(MsgDlgType kind, const QString& caption, const QString& message,
                                 MsgDlgButtons buttons, MsgDlgBtn defaultButton, const TlanguageMngr* langMngr)
{
    IMessageDialogPresenter* presenter = MessageDialogPresenter();
    if (presenter == nullptr)
        throw QvException(QStringLiteral("No message dialog presenter installed"));

    MsgDlgRequest request;
    request.kind = kind;
    request.caption = caption;
    // Doubling lets a presenter turn "&&" back into "&", so a literal ampersand is never taken as
    // an accelerator mark.
    request.message = QString(message).replace(u'&', QStringLiteral("&&"));
    request.defaultButton = defaultButton;
    // Walks the full list rather than the set, so the display order is fixed however the set was
    // built.
    for (const MsgDlgBtn button : kAllMsgDlgButtons) {
        if (!buttons.Contains(button))
            continue;
        QString buttonCaption;
        // Without a manager the caption stays empty and the platform caption is used.
        if (langMngr != nullptr)
            buttonCaption = u'&' + langMngr->CaricaStringa(MsgDlgButtonName(button));
        request.buttons.append({button, buttonCaption});
    }

    const std::optional<MsgDlgBtn> pressed = presenter->ShowModal(request);
    return pressed ? MsgDlgButtonResult(*pressed) : EscapeResult(buttons);
}
