/*
 * Raises the channel's reply time-out for one scope. The constructor saves the current value,
 * closes an open channel, writes the new value and calls Init; the destructor writes the saved
 * value back and calls Init again.
 */
#include "panel_link/message_manager/raised_reply_timeout.h"

#include "panel_link/transport/communication_channel.h"

TRaisedReplyTimeout::TRaisedReplyTimeout(TCommunicationChannel* channel, int timeoutMs) : channel_(channel)
{
    if (channel_ == nullptr)
        return;
    saved_ = Setting();
    if (channel_->isOpen())
        channel_->Close();
    Setting() = timeoutMs;
    channel_->Init();
}

TRaisedReplyTimeout::~TRaisedReplyTimeout()
{
    if (channel_ == nullptr)
        return;
    Setting() = saved_;
    channel_->Init();
}

int& TRaisedReplyTimeout::Setting() const
{
    return channel_->ChannelType() == cctTCP ? channel_->InitCanaleTcp.ReadTimeout : channel_->InitCanaleSeriale.MsgTo;
}
