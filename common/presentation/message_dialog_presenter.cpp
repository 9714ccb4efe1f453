/*
 * Stores the installed presenter in one atomic pointer; null uninstalls it and nothing is owned.
 */
#include "common/presentation/message_dialog_presenter.h"

#include <atomic>

namespace {
std::atomic<IMessageDialogPresenter*> gPresenter{nullptr};
}

IMessageDialogPresenter* MessageDialogPresenter()
{
    return gPresenter.load();
}

void SetMessageDialogPresenter(IMessageDialogPresenter* presenter)
{
    gPresenter.store(presenter);
}
