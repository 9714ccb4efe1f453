#pragma once
// Every group of pages the console offers: each group installs the makers of its pages. The
// console calls this once at start-up, and the page-picture command calls it too, so a page
// registered by its group appears in both.
#include "pages/loop_zone/loop_zone_pages.h"
#include "pages/maintenance/maintenance_pages.h"
#include "pages/options_comm_log/options_comm_log_pages.h"
#include "pages/tools/tools_pages.h"

inline void InstallConsolePages()
{
    InstallLoopZonePages();
    InstallMaintenancePages();
    InstallOptionsCommLogPages();
    InstallToolPages();
}
