// The message manager's attempt loop and reply time-outs on a scripted line: which failures
// are asked again, how often, with what pause, what is reported at the end, and which reply
// time-out each receive waits with. Nothing waits on a clock.
#include "panel_link/frames/qv_config_messages.h"
#include "test_support/panel_link/link_vectors_fixture.h"
#include "test_support/panel_link/message_manager_fixture.h"
#include "test_support/panel_link/scripted_transport.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace {
using enum EplexaProtocolCmd_Type;
constexpr std::uint8_t kMaster = '>';
// A number no line of the system has: the in-use list is all the scripted line touches.
constexpr int kScriptedPortNumber = 9700;

const QByteArray kVersionReply = FrameOf(PANEL_TO_PC, Hex("BE 01") + QByteArray(29, '\1'));
const QByteArray kErrorReply = FrameOf(PANEL_TO_PC, Hex("BE 5A 08"));
const QByteArray kNotAFrame = QByteArrayLiteral("noise");

// One turn of the line: a reply's bytes, or a receive result without them.
struct STurn {
    ERxResult result;
    QByteArray reply;
};
const STurn kAnswer{NoError, kVersionReply};
const STurn kPanelError{NoError, kErrorReply};
const STurn kNoise{NoError, kNotAFrame};
const STurn kTimeOut{TimedOut, {}};
const STurn kSilence{NoDataReceived, {}};
const STurn kLineError{Error, {}};

// A manager on a channel whose line is the script.
struct ScriptedRun {
    ScriptedRun()
    {
        channel.SetChannelType(cctSERIAL);
        channel.InitCanaleSeriale.portNumber = kScriptedPortNumber;
        UseScript(channel, script);
        manager.SetTiming(&timing);
    }
    ~ScriptedRun() { channel.Close(); }

    void Play(const std::vector<STurn>& turns)
    {
        for (const STurn& turn : turns)
            script->turns.push_back({turn.result, turn.reply});
    }
    bool ReadVersion(EmmErrorCode& code, const SmmRetrySets& sets = {}, EmmErrorCode refusal = mmeNONE)
    {
        return manager.PanelRequest(PcToQvMsgReadVer(kMaster), code, sets,
                                    [&](QuorVantaMessage&, EmmErrorCode& checked) { checked = refusal; });
    }

    ConsoleServices services;
    ScopedCoreServices install{services};
    std::shared_ptr<TransportScript> script = std::make_shared<TransportScript>();
    TCommunicationChannel channel;
    FakeTiming timing;
    FakePanel panel;
    ManagerUnderTest manager{QStringLiteral("MessageManager"), nullptr, &channel, &panel};
};

struct SRetryCase {
    std::string name;
    std::vector<STurn> turns;
    int attempts;
    SmmRetrySets sets;
    // What the reply check finds wrong with a reply that came.
    EmmErrorCode refusal;
    bool done;
    EmmErrorCode code;
    int requests;
};

const SmmErrorCodeSet kNone{};

std::vector<SRetryCase> RetryCases()
{
    return {
        {"FirstAnswerEndsTheAttempts", {kAnswer}, 3, {}, mmeNONE, true, mmeNONE, 1},
        {"TimeOutIsAskedAgain", {kTimeOut, kAnswer}, 3, {}, mmeNONE, true, mmeNONE, 2},
        {"EveryFailureOfTheLineIsAskedAgain", {kSilence, kLineError, kAnswer}, 3, {}, mmeNONE, true, mmeNONE, 3},
        {"NoiseIsAskedAgain", {kNoise, kAnswer}, 3, {}, mmeNONE, true, mmeNONE, 2},
        {"LastTimeOutIsReported", {kTimeOut, kTimeOut, kTimeOut, kAnswer}, 3, {}, mmeNONE, false, mmeTIMED_OUT, 3},
        {"PanelErrorIsReportedAfterTheLastAttempt", {kPanelError, kPanelError, kPanelError}, 3, {}, mmeNONE, false,
         mmeERROR_MESSAGE_RECEIVED, 3},
        {"LastFailureIsTheOneReported", {kTimeOut, kLineError}, 2, {}, mmeNONE, false, mmeRX_ERROR, 2},
        {"OneAttemptAsksOnce", {kTimeOut, kAnswer}, 1, {}, mmeNONE, false, mmeTIMED_OUT, 1},
        {"ExcludedCodeIsNotAskedAgain", {kTimeOut, kAnswer}, 3, {kNone, {mmeTIMED_OUT}}, mmeNONE, false, mmeTIMED_OUT, 1},
        {"RefusedReplyIsNotAskedAgainByDefault", {kAnswer, kAnswer}, 3, {}, mmeWRONG_DATA_RECEIVED, false,
         mmeWRONG_DATA_RECEIVED, 1},
        {"IncludedCodeIsAskedAgain", {kAnswer, kAnswer, kAnswer}, 3, {{mmeWRONG_DATA_RECEIVED}, kNone},
         mmeWRONG_DATA_RECEIVED, false, mmeWRONG_DATA_RECEIVED, 3},
    };
}

void PrintTo(const SRetryCase& c, std::ostream* out)
{
    *out << c.name;
}

class RetryRules : public testing::TestWithParam<SRetryCase>
{
};
std::string CaseName(const testing::TestParamInfo<SRetryCase>& info)
{
    return info.param.name;
}
INSTANTIATE_TEST_SUITE_P(MessageManager, RetryRules, testing::ValuesIn(RetryCases()), CaseName);
} // namespace

// Each attempt sends the request once and waits with the line's own reply time-out; attempts
// are a pause apart; a failed exchange leaves the line closed, an answered one (refused by the
// check or not) open for the operation to close.
TEST_P(RetryRules, AttemptsFollowTheTable)
{
    const SRetryCase& c = GetParam();
    ScriptedRun run;
    run.manager.SetNumAttempts(static_cast<std::uint8_t>(c.attempts));
    run.Play(c.turns);
    EmmErrorCode code = mmeNONE;
    EXPECT_EQ(run.ReadVersion(code, c.sets, c.refusal), c.done);
    EXPECT_EQ(code, c.code);
    ASSERT_EQ(run.script->sent.size(), static_cast<std::size_t>(c.requests));
    for (const QByteArray& request : run.script->sent)
        EXPECT_EQ(request, PcToQvMsgReadVer(kMaster).getRaw(true));
    EXPECT_EQ(run.script->receiveTimeouts, std::vector<int>(c.requests, SSerialInit{}.MsgTo));
    EXPECT_EQ(run.timing.sleeps, std::vector<int>(c.requests - 1, TQVMessageManager::kDefaultPauseMs));
    EXPECT_EQ(run.channel.isOpen(), c.done || c.refusal != mmeNONE);
}

TEST(MessageManagerRetry, LineThatWillNotOpenIsAskedAgainAndReported)
{
    ScriptedRun run;
    run.script->refuseOpen = true;
    EmmErrorCode code = mmeNONE;
    EXPECT_FALSE(run.ReadVersion(code));
    EXPECT_EQ(code, mmeCHANNEL_OPEN_FAILURE);
    EXPECT_EQ(run.manager.LastAdditionalErrorInfo(), run.channel.GetErrorSring());
    EXPECT_TRUE(run.script->sent.empty());
    EXPECT_EQ(run.timing.sleeps.size(), 2U);
}

TEST(MessageManagerRetry, RefusedSendIsATransmitError)
{
    ScriptedRun run;
    run.script->refuseSend = true;
    EmmErrorCode code = mmeNONE;
    EXPECT_FALSE(run.ReadVersion(code));
    EXPECT_EQ(code, mmeTX_ERROR);
    EXPECT_TRUE(run.script->receiveTimeouts.empty());
    EXPECT_EQ(run.script->opens, 3);
    EXPECT_EQ(run.script->closes, 3);
}

// A raised reply time-out holds for the requests inside its scope, then the line's own returns.
TEST(MessageManagerRetry, RaisedReplyTimeoutHoldsForItsScope)
{
    ScriptedRun run;
    run.Play({kAnswer, kAnswer, kAnswer});
    EmmErrorCode code = mmeNONE;
    const int own = SSerialInit{}.MsgTo;
    EXPECT_TRUE(run.ReadVersion(code));
    {
        const auto raised = run.manager.RaiseReplyTimeout(30000);
        EXPECT_TRUE(run.ReadVersion(code));
    }
    EXPECT_TRUE(run.ReadVersion(code));
    EXPECT_EQ(run.script->receiveTimeouts, (std::vector<int>{own, 30000 / FakeTiming::kTimeoutDivisor, own}));
    EXPECT_EQ(run.channel.InitCanaleSeriale.MsgTo, own);
}
