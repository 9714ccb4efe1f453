#pragma once
// The files that replace a language slot of the panel, in the order the panel takes them, by
// family: the main controller's strings, then the first family's user-interface display file,
// or the second family's user-interface strings, its guide texts and the repeaters' display
// file. The first failure ends the files; the writing end follows whenever the main
// controller's file went through; the names are read back after every attempt, so the tab
// shows what the panel holds.
#include "panel_link/message_manager/mm_error_code.h"
#include "panel_model/enumerations/panel_types.h"

#include <QString>

class ILanguageFiles
{
public:
    virtual ~ILanguageFiles() = default;
    enum class EFile { MainController, UserInterface, Guide, Repeaters };
    // Sends one file; false with the code on failure.
    virtual bool Send(EFile file, EmmErrorCode& errorCode) = 0;
    virtual void SendEndWriting() = 0;
    virtual bool ReadNames(EmmErrorCode& errorCode) = 0;
    // A failed operation's error box.
    virtual void ShowError(EmmErrorCode errorCode) = 0;
    // The progress text of the step about to run.
    virtual void Step(const QString& text) = 0;
};

// Raises "Unmanaged Panel Type" for a panel of neither family.
void SendLanguageFiles(Epanel_Type family, ILanguageFiles& files);
