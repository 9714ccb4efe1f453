#pragma once
// What the communication tab uses of the page that hosts it: the application's busy flag,
// which keeps two panel operations from overlapping, and the installation view's progress area.
class TInstallationProgress;

class ICommunicationTabHost
{
public:
    virtual ~ICommunicationTabHost() = default;

    virtual bool Busy() const = 0;
    virtual void SetBusy(bool busy) = 0;
    virtual TInstallationProgress& Progress() = 0;
};
