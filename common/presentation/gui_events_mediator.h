#pragma once
// What a dialog's presenter offers its form: the form hands every event to HandleTheEvent with
// the control that raised it (a QObject here, so this layer needs no widget header).
class QObject;

class IGuiEventsMediator
{
public:
    virtual void HandleTheEvent(QObject* sender) = 0;

protected:
    ~IGuiEventsMediator() = default;
};
