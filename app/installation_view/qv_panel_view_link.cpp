/*
 * Adapts a panel's link-layer parts to IPanelViewLink: the constructor binds references to the
 * panel's channel and message manager and builds the poller and the whole-panel link over them,
 * and each call forwards to those parts.
 */
#include "app/installation_view/qv_panel_view_link.h"

#include "panel_link/message_manager/qv_panel_link_parts.h"

TQVPanelViewLink::TQVPanelViewLink(TQVPanel& panel)
    : channel_(PanelLinkParts(panel).Channel()), manager_(PanelLinkParts(panel).MessageMngr()), poller_(PanelLinkParts(panel).PollerThread()),
      wholePanelLink_(PanelLinkParts(panel).MessageMngr())
{
}

TQVPanelViewLink::~TQVPanelViewLink() = default;

void TQVPanelViewLink::CloseChannel()
{
    channel_.Close();
}

bool TQVPanelViewLink::ReachedOverTcp() const
{
    // TCP is read from the channel's type; every other channel type counts as not over TCP.
    return channel_.ChannelType() == cctTCP;
}

bool TQVPanelViewLink::SendEnaDisabLoopDeviceCommand(bool enable, const QString& code, quint8 loopIdx, quint8 address,
                                                     quint8 channel, EmmErrorCode& errorCode)
{
    // The code is typed on the digits-only keypad.
    return manager_.SendEnaDisabLoopDeviceCommand(enable, code.toLatin1(), loopIdx, address, channel, errorCode, true);
}
