/*
 * Runs the work and returns true; a std::exception becomes an error box with its text and the
 * result false, while other exceptions pass on.
 */
#include "app/page_framework/shown_failure.h"

#include "common/presentation/translated_message_dlg.h"
#include "common/text/language_mngr.h"

#include <exception>

bool RunShowingFailure(const TlanguageMngr* language, const std::function<void()>& work)
{
    try {
        work();
        return true;
    } catch (const std::exception& error) {
        // The caption is translated when a language is linked; otherwise it stays "Error".
        const QString caption = QStringLiteral("Error");
        TranslatedMessageDlg(MsgDlgType::Error, language != nullptr ? language->CaricaStringa(caption) : caption,
                             QString::fromUtf8(error.what()), {MsgDlgBtn::OK}, MsgDlgBtn::OK, language);
        return false;
    }
}
