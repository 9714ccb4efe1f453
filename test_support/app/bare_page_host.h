#pragma once
// The installation view's side of a page that never talks to the panel, for page tests: a real
// progress area, the busy flag and a scripted poller; asking for the message manager raises.
#include "app/installation_view/installation_progress.h"
#include "app/page_framework/page_host.h"
#include "common/settings/qv_exception.h"
#include "test_support/app/scripted_poller.h"
#include "test_support/app/test_operation_host.h"

class BarePageHost : public TestOperationHost<IPageHost>
{
public:
    BarePageHost() : TestOperationHost(progress, poller) {}

    TQVMessageManager& Manager() override { throw QvException(QStringLiteral("no panel link")); }
    void ShowErrorMessageDialog(EmmErrorCode) override {}
    void AggiornaTestoLoopSuAlbero() override {}
    void AggiornaTestoNomePannello() override {}
    void ShowInstallationName(const QString&) override {}
    const TlanguageMngr* Language() const override { return nullptr; }

    TInstallationProgress progress;
    ScriptedPoller poller;
};
