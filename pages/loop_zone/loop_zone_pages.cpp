/*
 * Registers the makers for the loop, zone and outputs pages in the installation view's factory
 * table; only the loop maker uses the physical-loop index, the other two ignore it.
 */
#include "pages/loop_zone/loop_zone_pages.h"

#include "app/installation_view/installation_page_factories.h"
#include "pages/loop_zone/loop_page/frame_loop_page.h"
#include "pages/loop_zone/outputs/frame_uscite.h"
#include "pages/loop_zone/zones/frame_zone_page.h"

void InstallLoopZonePages()
{
    PageFactoryOf(EswPage_Type::ptLOOP) = [](QWidget* parent, quint8 phiLoopIdx) { return new TFrameLoopPage(parent, phiLoopIdx); };
    PageFactoryOf(EswPage_Type::ptZONE) = [](QWidget* parent, quint8) { return new TFrameZonePage(parent); };
    PageFactoryOf(EswPage_Type::ptOUTPUTS) = [](QWidget* parent, quint8) { return new TFrameUscite(parent); };
}
