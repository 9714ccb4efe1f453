#pragma once
// The link of a panel in the pictures: real time switches on and off at once and every
// whole-panel call succeeds, with no panel at the other end. The real-time areas of the view
// then show as they do live, empty.
#include "app/installation_view/installation_progress.h"
#include "app/installation_view/panel_view_link.h"
#include "test_support/app/recording_link.h"
#include "test_support/app/scripted_poller.h"

class StillPanelLink : public IPanelViewLink
{
public:
    IRealTimePoller& Poller() override { return poller_; }
    IWholePanelLink& WholePanelLink() override { return link_; }
    void CloseChannel() override {}
    bool ReachedOverTcp() const override { return false; }
    bool SendEnaDisabLoopDeviceCommand(bool, const QString&, quint8, quint8, quint8, EmmErrorCode& errorCode) override
    {
        errorCode = mmeNONE;
        return true;
    }

private:
    ScriptedPoller poller_;
    TInstallationProgress progress_;
    RecordingLink link_{progress_};
};
