/*
 * Casts the page's host to ILiveDeviceCommands; a host that does not implement it yields nullptr.
 */
#include "app/real_time/live_device_commands.h"

#include "app/page_framework/frame_page_simple.h"
#include "app/page_framework/page_host.h"

ILiveDeviceCommands* LiveDeviceCommandsOf(const TFramePageSimple& page)
{
    return dynamic_cast<ILiveDeviceCommands*>(page.Host());
}
