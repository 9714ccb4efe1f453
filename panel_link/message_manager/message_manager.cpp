/*
 * Implements the manager's request path. SendWithChannel readies the channel (initialise and open
 * only when needed), runs one exchange, closes the channel on failure or when asked, then calls
 * the exchange hook. The panel and IP-board exchanges frame the request with the channel's link
 * options, send it and wait for the reply (Transfer), then unwrap and parse it. Attempts repeats
 * one such exchange, pausing between tries, while CanRetry allows. AdditionalErrorInfo is shared
 * state: it is emptied at the start of each send, and every failure step writes or extends it.
 */
#include "panel_link/message_manager/message_manager.h"

#include "common/settings/qv_exception.h"
#include "common/xml/xml_attr.h"
#include "panel_link/frames/ip_board_header.h"
#include "panel_link/frames/quorvanta_msg_factory.h"
#include "panel_link/frames/qv_to_pc_msg_error.h"
#include "panel_link/message_manager/message_manager_panel.h"
#include "panel_link/message_manager/message_manager_timing.h"
#include "panel_link/message_manager/raised_reply_timeout.h"
#include "panel_link/transport/communication_channel.h"
#include "panel_link/transport/link_options.h"

#include <exception>

// Timing starts as real time; a null panel only means no IP communicator board port is passed to
// the link options.
TQVMessageManager::TQVMessageManager(const QString& name, TNamed* owner, TCommunicationChannel* channelLinked,
                                     IMessageManagerPanel* panel)
    : TNamedOwned(name, owner), FCommChnl(channelLinked), panel_(panel), timing_(&RealMessageManagerTiming())
{
}

TQVMessageManager::~TQVMessageManager()
{
    FCommChnl = nullptr; // linked, never owned: the channel lives on
}

void TQVMessageManager::SetTiming(IMessageManagerTiming* timing)
{
    timing_ = timing != nullptr ? timing : &RealMessageManagerTiming();
}

void TQVMessageManager::FromXmlNode(const pugi::xml_node& node)
{
    TNamedOwned::FromXmlNode(node);
    ReadXmlAttrStr(node, "instPwdForComms", FInstPwdForComms);
    ReadXmlAttrByte(node, "nAttempts", FNumAttempts);
}

void TQVMessageManager::ToXmlNode(pugi::xml_node node) const
{
    TNamedOwned::ToXmlNode(node);
    WriteXmlAttrStr(node, "instPwdForComms", FInstPwdForComms);
    // Written as an int but read back by ReadXmlAttrByte into the 8-bit count.
    WriteXmlAttrInt(node, "nAttempts", FNumAttempts);
}

bool TQVMessageManager::CanRetry(int attempt, EmmErrorCode errorCode, const SmmRetrySets& sets) const
{
    // FNumAttempts is the attempt limit handed to the shared retry rule.
    return ::CanRetry(attempt, FNumAttempts, errorCode, sets);
}

template <class Reply, class Exchange>
bool TQVMessageManager::SendWithChannel(std::unique_ptr<Reply>& reply, bool closeOnTermination,
                                        EmmErrorCode& errorCode, Exchange exchange)
{
    // Cleared first so that a failure never leaves a stale reply, code or detail from the previous
    // request.
    errorCode = mmeNONE;
    AdditionalErrorInfo.clear();
    reply.reset();
    // Checked in order (linked, type set, initialised, open), and each check returns before
    // anything is sent.
    if (FCommChnl == nullptr) {
        errorCode = mmeNO_COMM_CHANNEL_LINKED;
        return false;
    }
    if (FCommChnl->ChannelType() == cctNONE) {
        errorCode = mmeCHANNEL_TO_USE_NOT_SET;
        return false;
    }
    if (!FCommChnl->isInited() && !FCommChnl->Init()) {
        errorCode = mmeCHANNEL_INITIALIZATION_FAILURE;
        AdditionalErrorInfo = FCommChnl->GetErrorSring();
        return false;
    }
    if (!FCommChnl->isOpen() && !FCommChnl->Open()) {
        errorCode = mmeCHANNEL_OPEN_FAILURE;
        AdditionalErrorInfo = FCommChnl->GetErrorSring();
        return false;
    }
    bool ok = false;
    // An exception from framing or parsing becomes a code and detail here, so the caller never
    // sees it and ok stays false.
    try {
        ok = exchange();
    } catch (const std::exception& error) {
        FailOnException(error, errorCode);
    }
    // After an exception the channel was already closed by FailOnException; closing again keeps
    // one rule: a failed exchange always leaves it closed.
    if (closeOnTermination || !ok)
        FCommChnl->Close();
    // The exchange is over and its reply taken: whatever the hook lets run finds the channel idle.
    if (exchangeHook_)
        exchangeHook_();
    return ok;
}

bool TQVMessageManager::SendPanelMessage(const QuorVantaMessage& request, std::unique_ptr<QuorVantaMessage>& reply,
                                         bool closeOnTermination, EmmErrorCode& errorCode)
{
    return SendWithChannel(reply, closeOnTermination, errorCode,
                           [&] { return ExchangePanelMessage(request, reply, errorCode); });
}

bool TQVMessageManager::SendIpBoardMessage(const PlexaMessage& request, std::unique_ptr<PlexaMessage>& reply,
                                           bool closeOnTermination, EmmErrorCode& errorCode)
{
    return SendWithChannel(reply, closeOnTermination, errorCode,
                           [&] { return ExchangeIpBoardMessage(request, reply, errorCode); });
}

bool TQVMessageManager::Transfer(const QByteArray& frame, EmmErrorCode& errorCode)
{
    if (!FCommChnl->Send(frame)) {
        errorCode = mmeTX_ERROR;
        return false;
    }
    // Any failure code comes from the receive result; on NoError the reply is left in the
    // channel's receive buffer.
    switch (FCommChnl->Receive(-1)) {
    case NoError:
        return true;
    case TimedOut:
        errorCode = mmeTIMED_OUT;
        break;
    case NoDataReceived:
        errorCode = mmeNO_DATA_RECEIVED;
        break;
    case Error:
        errorCode = mmeRX_ERROR;
        break;
    }
    return false;
}

bool TQVMessageManager::ExchangePanelMessage(const QuorVantaMessage& request, std::unique_ptr<QuorVantaMessage>& reply,
                                             EmmErrorCode& errorCode)
{
    // Without a panel there is no board port, so the options fall back to the channel alone.
    const std::optional<int> boardPort = panel_ != nullptr ? panel_->IpCommunicatorBoardPort() : std::nullopt;
    const SLinkOptions options = PanelLinkOptions(*FCommChnl, boardPort);
    if (!Transfer(WrapPanelFrame(request.getRaw(options.stuffed), options), errorCode))
        return false;
    const QByteArray raw = UnwrapPanelFrame(FCommChnl->GetRxBuffer(), options);
    // The reply is kept even when parsing or the panel's error reply fails the exchange, so
    // callers may inspect it.
    reply = TQuorvantaMsgFactory::CreateQuorvantaMsgFromRaw(raw, options.stuffed, false);
    if (!reply->setFromRaw(raw, options.stuffed)) {
        errorCode = mmeWRONG_PLEXA_QV_MESSAGE_FORMAT;
        AdditionalErrorInfo = reply->lastError();
        return false;
    }
    // A panel error reply counts as a failure. Its code stays in FLastErrorCode until the next
    // error reply, and its text becomes the detail.
    if (const auto* panelError = dynamic_cast<const QvToPcMsgError*>(reply.get())) {
        errorCode = mmeERROR_MESSAGE_RECEIVED;
        FLastErrorCode = panelError->getErrorCode();
        AdditionalErrorInfo = PanelErrorCodeToText(EnumOrdinal(FLastErrorCode));
        return false;
    }
    return true;
}

bool TQVMessageManager::ExchangeIpBoardMessage(const PlexaMessage& request, std::unique_ptr<PlexaMessage>& reply,
                                               EmmErrorCode& errorCode)
{
    const SLinkOptions options = IpBoardLinkOptions(*FCommChnl);
    // The key is used only when the link is enciphered; otherwise an empty key is passed to the
    // board framing.
    const QString key = options.enciphered ? options.keyText : QString();
    const QByteArray raw = request.getRaw(options.stuffed);
    // With the board header the frame carries the channel's TCP board code; without it the board
    // is reached with plain panel framing.
    const QByteArray frame = options.boardHeader ? WrapIpBoardFrame(raw, FCommChnl->InitCanaleTcp.BoardCode, key)
                                                 : WrapPanelFrame(raw, options);
    if (!Transfer(frame, errorCode))
        return false;
    const QByteArray received = FCommChnl->GetRxBuffer();
    const QByteArray replyRaw = options.boardHeader ? UnwrapIpBoardFrame(received, key) : UnwrapPanelFrame(received, options);
    // The reply object is built with POLL_RQST and 0 before setFromRaw parses the received bytes
    // into it.
    reply = std::make_unique<PlexaMessage>(EplexaProtocolCmd_Type::POLL_RQST, 0);
    if (!reply->setFromRaw(replyRaw, options.stuffed)) {
        errorCode = mmeWRONG_PLEXA_QV_MESSAGE_FORMAT;
        AdditionalErrorInfo = reply->lastError();
        return false;
    }
    return true;
}

void TQVMessageManager::FailOnException(const std::exception& error, EmmErrorCode& errorCode)
{
    // Every exception is reported as the wrong-format code, with its what() text as the detail.
    errorCode = mmeWRONG_PLEXA_QV_MESSAGE_FORMAT;
    AdditionalErrorInfo = QString::fromUtf8(error.what());
    if (FCommChnl != nullptr)
        FCommChnl->Close();
}

// With FNumAttempts 0 the loop never runs, and the call returns false while errorCode is still
// mmeNONE.
bool TQVMessageManager::Attempts(EmmErrorCode& errorCode, const SmmRetrySets& sets, const Attempt& attempt)
{
    errorCode = mmeNONE;
    for (int number = 1; number <= FNumAttempts; ++number) {
        try {
            attempt(errorCode);
        } catch (const std::exception& error) {
            FailOnException(error, errorCode);
        }
        // Both a success and a failure that CanRetry will not repeat end here, and the result is
        // true only for mmeNONE.
        if (!CanRetry(number, errorCode, sets))
            return errorCode == mmeNONE;
        // The pause follows any attempt that CanRetry lets repeat, even the last one; running out
        // of attempts returns false with the last code.
        timing_->Sleep(FPauseTimeBetweenAttempts_ms);
    }
    return false;
}

bool TQVMessageManager::PanelRequest(const QuorVantaMessage& request, EmmErrorCode& errorCode,
                                     const SmmRetrySets& sets, const PanelReplyCheck& check, bool closeOnTermination,
                                     const QString& exchangeFailureText)
{
    // The check runs only after a successful send, and it writes into the same code the loop
    // tests.
    return Attempts(errorCode, sets, [&](EmmErrorCode& code) {
        std::unique_ptr<QuorVantaMessage> reply;
        if (!SendPanelMessage(request, reply, closeOnTermination, code))
            AppendExchangeFailureText(exchangeFailureText);
        else if (check)
            check(*reply, code);
    });
}

bool TQVMessageManager::IpBoardRequest(const PlexaMessage& request, EmmErrorCode& errorCode, const SmmRetrySets& sets,
                                       const BoardReplyCheck& check, bool closeOnTermination,
                                       const QString& exchangeFailureText)
{
    return Attempts(errorCode, sets, [&](EmmErrorCode& code) {
        std::unique_ptr<PlexaMessage> reply;
        if (!SendIpBoardMessage(request, reply, closeOnTermination, code))
            AppendExchangeFailureText(exchangeFailureText);
        else if (check)
            check(*reply, code);
    });
}

// For example, the detail "timeout" and the text "zone 3" give "timeout zone 3"; an empty detail
// takes the text alone.
void TQVMessageManager::AppendExchangeFailureText(const QString& text)
{
    // The exchange's own detail (the channel's, the frame's or the panel's error) stays in front.
    if (!text.isEmpty())
        AdditionalErrorInfo += (AdditionalErrorInfo.isEmpty() ? QString() : QStringLiteral(" ")) + text;
}

bool TQVMessageManager::EndOperation(bool result, bool closeOnTermination)
{
    // Same rule as SendWithChannel, applied once more at the end of a whole operation; a null
    // channel is skipped.
    if ((closeOnTermination || !result) && FCommChnl != nullptr)
        FCommChnl->Close();
    return result;
}

std::unique_ptr<TRaisedReplyTimeout> TQVMessageManager::RaiseReplyTimeout(int timeoutMs)
{
    // The timing object decides the actual value passed on, so tests can shorten it.
    return std::make_unique<TRaisedReplyTimeout>(FCommChnl, timing_->RaisedReplyTimeoutMs(timeoutMs));
}
