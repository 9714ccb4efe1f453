#pragma once
// The installation view's side of a page for page tests: a real progress area, the busy
// flag, the panel's own message manager and polling thread, and a record of the error boxes
// and tree-caption refreshes the page asked for. The panel's link-layer parts must be the
// link layer's.
#include "app/installation_view/installation_progress.h"
#include "app/page_framework/page_host.h"
#include "app/real_time/real_time_poller.h"
#include "test_support/app/test_operation_host.h"

class TQVPanel;

class TestPageHost : public TestOperationHost<IPageHost>
{
public:
    explicit TestPageHost(TQVPanel& panel);

    // Raises a QvException "injected failure" while managerRaises is set.
    TQVMessageManager& Manager() override;
    void ShowErrorMessageDialog(EmmErrorCode errorCode) override { errors << errorCode; }
    void AggiornaTestoLoopSuAlbero() override { ++treeCaptionRefreshes; }
    void AggiornaTestoNomePannello() override { ++panelNameRefreshes; }
    void ShowInstallationName(const QString& name) override { installationNames << name; }
    const TlanguageMngr* Language() const override { return language; }

    TInstallationProgress progress;
    QList<EmmErrorCode> errors;
    int treeCaptionRefreshes = 0;
    int panelNameRefreshes = 0;
    QStringList installationNames;
    const TlanguageMngr* language = nullptr;
    bool managerRaises = false;

private:
    TQVPanel& panel_;
    TPollingThreadPoller poller_;
};
