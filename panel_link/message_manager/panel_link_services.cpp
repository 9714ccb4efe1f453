/*
 * Gives the running program its clock, rebuilt from the current local date and time as a
 * wall-clock value, and for each panel new link parts that share the stored port service.
 */
#include "panel_link/message_manager/panel_link_services.h"

#include "common/xml/xml_date_time.h"
#include "panel_link/message_manager/qv_panel_link_parts.h"

QDateTime TPanelLinkServices::Now() const
{
    const QDateTime local = QDateTime::currentDateTime();
    return WallClockDateTime(local.date(), local.time());
}

std::unique_ptr<IPanelLinkParts> TPanelLinkServices::CreateLinkParts(TQVPanel& panel) const
{
    return std::make_unique<TQVPanelLinkParts>(panel, ports_);
}
