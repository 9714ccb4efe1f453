#pragma once
// A command the panel guards with the level-2 code, sent while real time runs (enabling or
// disabling a device, a channel or a zone): the code is asked on the keypad (caption: the
// action, ": " and "Enter L2 Password"; five digits, shown as "*"), and when given, real time
// is paused, the command sent with the code and real time resumed, in a three-step progress.
// The busy flag is held from the keypad on (nothing happens while another command holds it).
// A cancelled keypad sends nothing and leaves real time alone; a thread that does not pause
// raises "Unable to Pause real Time" before anything is sent, and keeps polling; a refused
// command shows its error and real time resumes all the same. The panel checks the code, not
// the console.
#include "panel_link/message_manager/mm_error_code.h"

#include <QString>
#include <functional>

class IOperationHost;
class QWidget;

struct SLevel2Command {
    QString caption;           // the action, translated ("Enable Zone")
    QString enterCode;         // "Enter L2 Password", translated
    QString escapeHint;        // "Press ESC Key to abort", translated
    // Sends the command with the typed code; false with the error code when it failed.
    std::function<bool(const QString& code, EmmErrorCode& errorCode)> send;
    std::function<void(EmmErrorCode errorCode)> showError;
};

void RunLevel2Command(IOperationHost& host, QWidget* parent, const SLevel2Command& command);
