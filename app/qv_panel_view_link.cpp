/*
 * Gives the view its handles on one panel's link, namely its channel, poller thread and message
 * manager, all taken from PanelLinkParts once at construction.
 */
#include "app/qv_panel_view_link.h"

#include "panel_link/qv_panel_link_parts.h"

TQVPanelViewLink::TQVPanelViewLink(TQVPanel& panel)
    : channel_(PanelLinkParts(panel).Channel()), poller_(PanelLinkParts(panel).PollerThread()),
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
    return channel_.ChannelType() == cctTCP;
}
