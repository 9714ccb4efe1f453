#pragma once
// The steps of the communicator pages' reads and sends: each exchange with the panel after one
// step of the progress bar with its text; the first failure shows the message manager's error
// box and ends the run.
#include "panel_link/message_manager/mm_error_code.h"

#include <QString>
#include <functional>
#include <vector>

class IPageHost;
class TPanelOperation;
class TQVMessageManager;
class TlanguageMngr;

using CommExchange = std::function<bool(TQVMessageManager& manager, EmmErrorCode& errorCode)>;
struct SCommStep {
    const char* text;  // the step's normal text, translated when shown
    CommExchange exchange;
};

// "Verifying Connected Panel" + `suffix` and the panel check; false after its error box.
bool VerifyConnectedPanel(IPageHost& host, TPanelOperation& operation, const TlanguageMngr* language,
                          const QString& suffix = {});
// Runs the steps in order, the first with the bold text (none: the bar's bold text stays).
// Returns how many succeeded.
size_t RunCommSteps(IPageHost& host, TPanelOperation& operation, const TlanguageMngr* language, const char* bold,
                    const std::vector<SCommStep>& steps);
