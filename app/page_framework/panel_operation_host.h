#pragma once
// What a panel operation takes from the installation view for its run: the busy flag that
// keeps user commands from overlapping, the progress area and the selected panel's polling
// thread. Only a TPanelOperation takes and gives back the flag, so no command can leave it
// set on a way out the command did not foresee.
class IRealTimePoller;
class TInstallationProgress;

class IPanelOperationHost
{
public:
    virtual ~IPanelOperationHost() = default;

    virtual bool Busy() const = 0;
    virtual TInstallationProgress& Progress() = 0;
    virtual IRealTimePoller& Poller() = 0;

private:
    friend class TPanelOperation;
    virtual void SetBusy(bool busy) = 0;
};
