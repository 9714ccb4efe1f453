#pragma once
// What a command's operation (TPanelOperation) takes from the window it runs in: the busy flag
// that keeps user commands from overlapping, a progress area and, where real time runs, the
// polling thread to pause. Only a TPanelOperation takes and gives back the flag, so no command
// can leave it set on a way out the command did not foresee.
class IProgressArea;
class IRealTimePoller;

class IOperationHost
{
public:
    virtual ~IOperationHost() = default;

    virtual bool Busy() const = 0;
    virtual IProgressArea& ProgressArea() = 0;
    // The polling thread of real time; nullptr where real time never runs (the main window).
    virtual IRealTimePoller* RealTimePoller() = 0;

private:
    friend class TPanelOperation;
    virtual void SetBusy(bool busy) = 0;
};
