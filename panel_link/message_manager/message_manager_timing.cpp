/*
 * Gives the production timing as one process-wide instance that blocks the calling thread for the
 * asked milliseconds and returns raised time-outs unchanged.
 */
#include "panel_link/message_manager/message_manager_timing.h"

#include <chrono>
#include <thread>

namespace {
class RealTiming final : public IMessageManagerTiming
{
public:
    void Sleep(int ms) override { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }
    int RaisedReplyTimeoutMs(int ms) override { return ms; }
};
} // namespace

IMessageManagerTiming& RealMessageManagerTiming()
{
    static RealTiming timing;
    return timing;
}
