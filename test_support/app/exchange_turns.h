#pragma once
// Counts, in one sequence, the exchanges a message manager makes and the turns of the event
// loop, so that "how many exchanges ran between two turns" is exact whatever the clock says
// (several exchanges share one millisecond on a pty). An exchange is counted by the manager's
// exchange hook; a turn by a posted event that posts itself again when delivered, which the
// event loop delivers once per turn.
#include "panel_link/message_manager/message_manager.h"

#include <QObject>
#include <vector>

class ExchangeTurns : public QObject
{
public:
    // Sets the manager's exchange hook for its life.
    explicit ExchangeTurns(TQVMessageManager& manager);
    ~ExchangeTurns() override;
    ExchangeTurns(const ExchangeTurns&) = delete;
    ExchangeTurns& operator=(const ExchangeTurns&) = delete;

    int Exchanges() const { return exchanges_; }
    // The number of exchanges made when each turn came, in order.
    const std::vector<int>& Turns() const { return turns_; }
    // The most exchanges made with no turn between them, those since the last turn included.
    int MostExchangesBetweenTurns() const;

protected:
    bool event(QEvent* event) override;

private:
    void PostTurn();

    TQVMessageManager& manager_;
    int exchanges_ = 0;
    std::vector<int> turns_;
};
