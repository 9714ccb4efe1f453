#include "common/settings/qv_exception.h"
#include "panel_link/live/polling_thread.h"
#include "panel_link/transport/communication_channel.h"
#include "test_support/panel_link/panel_sim_fixture.h"

#include <gtest/gtest.h>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace {
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
constexpr std::uint32_t kFastPeriodMs = 100;
// A period that no machine, however loaded, comes near in answering a command: a thread that
// answers within it did not wait the period out.
constexpr std::uint32_t kLongPeriodMs = 10 * 60 * 1000;

// What a scripted poll cycle leaves on the channel, as a real cycle would.
enum class Outcome {
    Answered, // a request went out: cceNONE
    Missed,   // no answer: ccTIMED_OUT
    SendFails // the line is gone: ccSEND_FAIL
};

// A fake poll cycle that plays a script of outcomes over a real channel to the simulated
// panel (which never answers), then keeps answering. It runs on the polling thread.
class ScriptedCycle
{
public:
    ScriptedCycle(TCommunicationChannel& channel, std::vector<Outcome> script)
        : channel_(channel), script_(std::move(script))
    {
    }

    std::uint16_t operator()()
    {
        const std::size_t n = calls_++;
        const Outcome outcome = n < script_.size() ? script_[n] : Outcome::Answered;
        if (outcome == Outcome::SendFails)
            channel_.Close();
        channel_.Send(ReadVersionRequest());
        if (outcome == Outcome::Missed)
            channel_.Receive(5);
        return outcome == Outcome::Answered ? 0 : 3;
    }

    std::size_t Calls() const { return calls_; }

private:
    TCommunicationChannel& channel_;
    const std::vector<Outcome> script_;
    std::atomic<std::size_t> calls_{0};
};

// A poll cycle that, once let through, answers at once, and until then holds the thread inside
// the cycle (a panel that keeps its reply).
class GatedCycle
{
public:
    std::uint16_t operator()()
    {
        ++calls_;
        std::unique_lock lock(mutex_);
        opened_.wait(lock, [this] { return open_; });
        return 0;
    }
    void Open()
    {
        {
            const std::lock_guard lock(mutex_);
            open_ = true;
        }
        opened_.notify_all();
    }
    std::size_t Calls() const { return calls_; }

private:
    std::mutex mutex_;
    std::condition_variable opened_;
    bool open_ = false;
    std::atomic<std::size_t> calls_{0};
};

class PollingThreadTest : public testing::Test
{
protected:
    PollingThreadTest() : sim_({QStringLiteral("--no-pty"), QStringLiteral("--mode"), QStringLiteral("NoReply")})
    {
        channel_.SetChannelType(cctTCP);
        channel_.InitCanaleTcp.Host = QStringLiteral("127.0.0.1");
        channel_.InitCanaleTcp.Port = sim_.TcpPort();
        channel_.InitCanaleTcp.ConnectionTimeoutMs = 1000;
    }

    std::unique_ptr<TPollingThread> StartThread(std::uint32_t periodMs)
    {
        auto thread = std::make_unique<TPollingThread>(&channel_, QStringLiteral("Panel 1"));
        thread->SetPollPeriod_ms(periodMs);
        return thread;
    }

    // Waits for what must come; the limit only ends a test whose thread hangs.
    static bool WaitUntil(const std::function<bool()>& reached)
    {
        for (const auto guard = Clock::now() + 60s; !reached(); std::this_thread::sleep_for(5ms)) {
            if (Clock::now() >= guard)
                return false;
        }
        return true;
    }

    static bool WaitForStatus(const TPollingThread& thread, E_ThreadStatus status)
    {
        return WaitUntil([&] { return thread.ThreadStatus() == status; });
    }

    static bool WaitForCalls(const ScriptedCycle& cycle, std::size_t calls)
    {
        return WaitUntil([&] { return cycle.Calls() >= calls; });
    }

    // Runs the thread over the cycle's script until the cycle was called `calls` times, pauses
    // it once the simulator logged `requests` requests and gives which connection carried each.
    void RunScript(TPollingThread& thread, ScriptedCycle& cycle, std::size_t calls, int requests,
                   std::vector<std::string>& links)
    {
        thread.SetOnPollCycle([&cycle] { return cycle(); });
        ASSERT_TRUE(WaitForStatus(thread, tsIDLING));
        ASSERT_TRUE(thread.SetCommand(tcRUN));
        ASSERT_TRUE(WaitForCalls(cycle, calls));
        ASSERT_TRUE(thread.SetCommand(tcPAUSE));
        ASSERT_TRUE(sim_.WaitForLog(QStringLiteral(" RX "), requests));
        links = RequestConnections();
    }

    // Which connection (tcp#1, tcp#2, ...) carried each request, in order.
    std::vector<std::string> RequestConnections() const
    {
        std::vector<std::string> links;
        for (const QString& line : sim_.LogLines()) {
            if (line.contains(QStringLiteral(" RX ")))
                links.push_back(line.section(QLatin1Char(' '), 1, 1).toStdString());
        }
        return links;
    }

    PanelSimFixture sim_;
    TCommunicationChannel channel_;
};

TEST_F(PollingThreadTest, NullChannelIsRefused)
{
    EXPECT_THROW(TPollingThread(nullptr, QStringLiteral("P")), QvException);
}

TEST_F(PollingThreadTest, NewThreadIdlesAndPauseIsAnsweredAtOnce)
{
    auto thread = StartThread(kFastPeriodMs);
    ASSERT_TRUE(WaitForStatus(*thread, tsIDLING));
    EXPECT_TRUE(thread->SetCommand(tcPAUSE));
    EXPECT_FALSE(thread->SetCommand(tcNONE));
    EXPECT_EQ(thread->MutexName(), QStringLiteral("RTT_Panel 1_Mtx"));
}

TEST_F(PollingThreadTest, RunPauseAndStopMoveThroughTheStatuses)
{
    auto thread = StartThread(kFastPeriodMs);
    ASSERT_TRUE(WaitForStatus(*thread, tsIDLING));
    ASSERT_TRUE(thread->SetCommand(tcRUN));
    EXPECT_EQ(thread->ThreadStatus(), tsRUNNING);
    EXPECT_TRUE(thread->SetCommand(tcRUN));
    ASSERT_TRUE(sim_.WaitForLog(QStringLiteral("connect from"), 1)); // a running thread opens the channel
    ASSERT_TRUE(thread->SetCommand(tcPAUSE));
    EXPECT_EQ(thread->ThreadStatus(), tsIDLING);
    EXPECT_FALSE(channel_.isOpen()); // pausing hands the GUI a closed channel
    ASSERT_TRUE(thread->SetCommand(tcSTOP));
    EXPECT_EQ(thread->ThreadStatus(), tsDEAD);
    EXPECT_FALSE(thread->SetCommand(tcRUN));
}

TEST_F(PollingThreadTest, ThreeMissedAnswersCloseTheChannelAndTheNextCycleReopensIt)
{
    ScriptedCycle cycle(channel_, {Outcome::Missed, Outcome::Missed, Outcome::Missed});
    auto thread = StartThread(kFastPeriodMs);
    std::vector<std::string> links;
    ASSERT_NO_FATAL_FAILURE(RunScript(*thread, cycle, 5, 5, links));
    EXPECT_EQ(std::vector<std::string>(links.begin(), links.begin() + 5),
              (std::vector<std::string>{"tcp#1", "tcp#1", "tcp#1", "tcp#2", "tcp#2"}));
}

TEST_F(PollingThreadTest, AnAnswerBetweenMissesResetsTheCount)
{
    ScriptedCycle cycle(channel_, {Outcome::Missed, Outcome::Missed, Outcome::Answered, Outcome::Missed,
                                   Outcome::Missed, Outcome::Answered});
    auto thread = StartThread(kFastPeriodMs);
    std::vector<std::string> links;
    ASSERT_NO_FATAL_FAILURE(RunScript(*thread, cycle, 6, 6, links));
    for (const auto& link : links)
        EXPECT_EQ(link, "tcp#1");
}

TEST_F(PollingThreadTest, AFailedSendClosesTheChannelAtOnce)
{
    ScriptedCycle cycle(channel_, {Outcome::Missed, Outcome::Missed, Outcome::SendFails, Outcome::Missed,
                                   Outcome::Missed});
    auto thread = StartThread(kFastPeriodMs);
    std::vector<std::string> links;
    ASSERT_NO_FATAL_FAILURE(RunScript(*thread, cycle, 6, 5, links));
    // The failed send reset the count: two later misses would otherwise close the line again.
    EXPECT_EQ(std::vector<std::string>(links.begin(), links.begin() + 5),
              (std::vector<std::string>{"tcp#1", "tcp#1", "tcp#2", "tcp#2", "tcp#2"}));
    EXPECT_EQ(thread->PollingErrorCode(), 0);
}

// The caller is told the pause failed and goes on with real time running: the pause must not
// take effect once the held cycle ends.
TEST_F(PollingThreadTest, APauseNotTakenWithinTheWaitIsWithdrawnAndPollingGoesOn)
{
    GatedCycle cycle;
    auto thread = StartThread(kFastPeriodMs);
    thread->SetOnPollCycle([&cycle] { return cycle(); });
    ASSERT_TRUE(WaitForStatus(*thread, tsIDLING));
    ASSERT_TRUE(thread->SetCommand(tcRUN));
    ASSERT_TRUE(WaitUntil([&] { return cycle.Calls() >= 1; }));  // held inside the cycle
    EXPECT_FALSE(thread->SetCommand(tcPAUSE));
    EXPECT_EQ(thread->ThreadStatus(), tsRUNNING);

    cycle.Open();
    const std::size_t held = cycle.Calls();
    EXPECT_TRUE(WaitUntil([&] { return cycle.Calls() > held; })) << "polling stopped";
    EXPECT_EQ(thread->ThreadStatus(), tsRUNNING);
    EXPECT_TRUE(thread->SetCommand(tcPAUSE));
}

TEST_F(PollingThreadTest, PauseDoesNotWaitOutALongPeriod)
{
    auto thread = StartThread(kLongPeriodMs);
    ASSERT_TRUE(WaitForStatus(*thread, tsIDLING));
    const auto start = Clock::now();
    ASSERT_TRUE(thread->SetCommand(tcRUN));
    ASSERT_TRUE(thread->SetCommand(tcPAUSE));
    EXPECT_LT(Clock::now() - start, std::chrono::milliseconds(kLongPeriodMs));
}

TEST_F(PollingThreadTest, DestroyOfARunningThreadReturnsWithinOnePeriodAndClosesTheChannel)
{
    auto thread = StartThread(kLongPeriodMs);
    ASSERT_TRUE(WaitForStatus(*thread, tsIDLING));
    ASSERT_TRUE(thread->SetCommand(tcRUN));
    ASSERT_TRUE(sim_.WaitForLog(QStringLiteral("connect from"), 1));
    const auto start = Clock::now();
    thread.reset();
    EXPECT_LT(Clock::now() - start, std::chrono::milliseconds(kLongPeriodMs));
    EXPECT_FALSE(channel_.isOpen());
    EXPECT_TRUE(sim_.WaitForLog(QStringLiteral("disconnect"), 1));
}

TEST_F(PollingThreadTest, PeriodIsAtLeast100Ms)
{
    auto thread = StartThread(10);
    EXPECT_EQ(thread->PollPeriod_ms(), 100u);
}
} // namespace
