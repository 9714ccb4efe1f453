#pragma once
// A zones page of a new second-family installation whose panel talks to the simulated panel
// over its pty, hosted by the test page host, with the scripted dialog service, real widgets
// offscreen and the shared pictures; the panel's PSTN and IP communicators present and enabled.
#include "pages/loop_zone/zones/frame_zone_page.h"
#include "panel_model/enumerations/panel_types.h"
#include "test_support/app/scripted_dialogs.h"
#include "test_support/app/shared_pictures.h"
#include "test_support/app/sim_panel_fixture.h"
#include "test_support/app/test_page_host.h"
#include "test_support/panel_model/panel_fixture.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <memory>

class TFrameZona;
class TQVInstallation;
class TQVLoopDevice;
class TQVZone;

// The zone numbers of zone-page requests, in order.
QList<int> ZoneNumbers(const QList<SimPageRequest>& requests);

class ZonesPageTest : public ::testing::Test
{
protected:
    explicit ZonesPageTest(Epanel_Variant variant = Epanel_Variant::pvQV736E);
    ~ZonesPageTest() override;

    // Links and shows the page as the installation view does.
    void Open();
    // Selects the zones at once, as a user does with Ctrl and the mouse.
    void Select(const QList<int>& zoneNumbers);
    TQVZone& Zone(int number) const;
    // The editor the page shows; nullptr when none.
    TFrameZona* Editor() const;
    QStringList Captions() const;
    // A device of the type at the address of loop 1.
    TQVLoopDevice& AddDevice(int address, ELoopDevice_Type type = ELoopDevice_Type::dt326KM);
    // A device of the first type of the family the first loop takes, at the address.
    TQVLoopDevice* DeviceOfFamily(int address, ELoopDeviceFamily_Type family);

    PanelTestServices services;
    SimPanels panels;
    ScriptedDialogs dialogs;
    SharedPictures pictures;
    std::unique_ptr<TQVInstallation> installation;
    TQVPanel& panel;
    TestPageHost host;
    std::unique_ptr<TFrameZonePage> page;
};
