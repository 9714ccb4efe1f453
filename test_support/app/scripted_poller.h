#pragma once
// A polling thread for the tests: it records the commands it gets ("RUN", "PAUSE") and obeys
// them at once, or refuses them all.
#include "app/real_time/real_time_poller.h"

#include <QStringList>

class ScriptedPoller : public IRealTimePoller
{
public:
    E_ThreadStatus ThreadStatus() const override { return status; }
    bool SetCommand(E_ThreadCommand command) override
    {
        commands << (command == tcRUN ? QStringLiteral("RUN") : command == tcPAUSE ? QStringLiteral("PAUSE") : QStringLiteral("other"));
        if (!obeys)
            return false;
        status = command == tcRUN ? tsRUNNING : tsIDLING;
        return true;
    }
    std::uint32_t PollPeriod_ms() const override { return period; }
    bool LinkFailing() const override { return linkFailing; }

    E_ThreadStatus status = tsIDLING;
    QStringList commands;
    bool obeys = true;
    std::uint32_t period = TPollingThread::kDefaultPollPeriodMs;
    bool linkFailing = false;
};
