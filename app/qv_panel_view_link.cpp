#include "app/qv_panel_view_link.h"

#include "app/whole_panel_link.h"
#include "panel_link/qv_panel_link_parts.h"

TQVPanelViewLink::TQVPanelViewLink(TQVPanel& panel, std::unique_ptr<IWholePanelLink> wholePanelLink)
    : channel_(PanelLinkParts(panel).Channel()), poller_(PanelLinkParts(panel).PollerThread()),
      wholePanelLink_(std::move(wholePanelLink))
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
