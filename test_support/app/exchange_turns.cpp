/*
 * Counts manager exchanges through the manager's hook and event-loop turns through a
 * self-reposting event, then reports the largest run of exchanges with no turn between them.
 */
#include "test_support/app/exchange_turns.h"

#include <QCoreApplication>
#include <QEvent>
#include <algorithm>

namespace {
// The type is registered once, so removePostedEvents below drops only these turn events.
const QEvent::Type kTurn = static_cast<QEvent::Type>(QEvent::registerEventType());
} // namespace

ExchangeTurns::ExchangeTurns(TQVMessageManager& manager) : manager_(manager)
{
    // The hook captures this object, so the destructor clears it before the object goes away.
    manager_.SetExchangeHook([this] { ++exchanges_; });
    PostTurn();
}

ExchangeTurns::~ExchangeTurns()
{
    manager_.SetExchangeHook({});
    // Drops the turn still queued, so it is never delivered to a destroyed object.
    QCoreApplication::removePostedEvents(this, kTurn);
}

void ExchangeTurns::PostTurn()
{
    QCoreApplication::postEvent(this, new QEvent(kTurn));
}

bool ExchangeTurns::event(QEvent* event)
{
    if (event->type() != kTurn)
        return QObject::event(event);
    turns_.push_back(exchanges_);
    PostTurn();
    return true;
}

// Turns {2, 5} with 6 exchanges give runs of 2, 3 and 1, so the result is 3.
int ExchangeTurns::MostExchangesBetweenTurns() const
{
    int most = 0;
    int previous = 0;
    for (const int at : turns_) {
        most = std::max(most, at - previous);
        previous = at;
    }
    return std::max(most, exchanges_ - previous);
}
