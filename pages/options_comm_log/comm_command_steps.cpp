/*
 * Runs the communicator pages' exchanges with the panel one progress step at a time, showing the
 * message manager's error box and stopping at the first failure.
 */
#include "pages/options_comm_log/comm_command_steps.h"

#include "app/page_framework/page_host.h"
#include "app/page_framework/panel_operation.h"
#include "common/text/translated.h"
#include "panel_link/message_manager/message_manager.h"

bool VerifyConnectedPanel(IPageHost& host, TPanelOperation& operation, const TlanguageMngr* language, const QString& suffix)
{
    EmmErrorCode errorCode = mmeNONE;
    operation.Step(Tr(language, "Verifying Connected Panel") + suffix);
    // CheckPanelAndVersion fills errorCode when it fails, and the error box then shows that code.
    if (host.Manager().CheckPanelAndVersion(errorCode))
        return true;
    host.ShowErrorMessageDialog(errorCode);
    return false;
}

size_t RunCommSteps(IPageHost& host, TPanelOperation& operation, const TlanguageMngr* language, const char* bold,
                    const std::vector<SCommStep>& steps)
{
    EmmErrorCode errorCode = mmeNONE;
    for (size_t done = 0; done < steps.size(); ++done) {
        // Only the first step passes the bold text, and only when one is given; later steps pass
        // an empty bold text along with their own translated text.
        operation.Step(done == 0 && bold != nullptr ? Tr(language, bold) : QString(), Tr(language, steps[done].text));
        if (!steps[done].exchange(host.Manager(), errorCode)) {
            host.ShowErrorMessageDialog(errorCode);
            // Returns the failing step's index, which equals the number of steps done: with three
            // steps where the second fails, it returns 1.
            return done;
        }
    }
    return steps.size();
}
