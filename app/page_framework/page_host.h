#pragma once
// What a page asks of the installation view that shows it, handed to the page when it is
// linked: the busy flag, the progress area and the selected panel's polling thread (through
// the panel operations, IPanelOperationHost), the panel's message manager and its error box,
// the tree's captions and the language of the texts. The installation view implements it
// once; page tests use a test host.
#include "app/page_framework/panel_operation_host.h"
#include "panel_link/message_manager/mm_error_code.h"

#include <QString>

class TlanguageMngr;
class TQVMessageManager;

class IPageHost : public IPanelOperationHost
{
public:
    // The message manager of the selected panel.
    virtual TQVMessageManager& Manager() = 0;
    // The error box of a failed message-manager operation: the code's text and its detail.
    virtual void ShowErrorMessageDialog(EmmErrorCode errorCode) = 0;
    // Rewrites the tree's root caption and loop captions after the model changed.
    virtual void AggiornaTestoLoopSuAlbero() = 0;
    // Shows the selected panel's name again after it changed.
    virtual void AggiornaTestoNomePannello() = 0;
    // The installation's name captions (the view's and its main-window tab) show the text.
    virtual void ShowInstallationName(const QString& name) = 0;
    virtual const TlanguageMngr* Language() const = 0;
};
