/*
 * Keeps the one installed dialog service in a file-scope pointer, and hands each newly installed
 * service to the message-dialog presenter as well.
 */
#include "app/dialogs/dialog_service.h"

#include "common/settings/qv_exception.h"

namespace {
IDialogService* gDialogService = nullptr;
}

IDialogService& DialogService()
{
    if (gDialogService == nullptr)
        throw QvException(QStringLiteral("No dialog service installed"));
    return *gDialogService;
}

void SetDialogService(IDialogService* service)
{
    gDialogService = service;
    SetMessageDialogPresenter(service);
}
