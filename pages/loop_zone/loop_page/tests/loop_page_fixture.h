#pragma once
// A loop page on loop 1 of a new installation (a QV736-E unless a test names another variant)
// whose panel talks to the simulated panel over its pty, hosted by the test page host, with
// the scripted dialog service, real widgets offscreen and the shared pictures.
#include "pages/loop_zone/loop_page/frame_loop_page.h"
#include "panel_model/enumerations/panel_types.h"
#include "test_support/app/scripted_dialogs.h"
#include "test_support/app/shared_pictures.h"
#include "test_support/app/sim_panel_fixture.h"
#include "test_support/app/test_page_host.h"
#include "test_support/panel_model/panel_fixture.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

class TQVInstallation;
class TQVLogicLoop;
class TQVLoopDevice;

// What the simulated panel was asked while one command ran: the reads and writes of the
// loop-device and label pages (the first parameter the loop as the link numbers it, the second
// the address), the block pages each writing end closed, and the version and loop-status reads.
struct SLoopAsked {
    QList<SimPageRequest> deviceReads;
    QList<SimPageRequest> labelReads;
    QList<SimPageRequest> deviceWrites;
    QList<SimPageRequest> labelWrites;
    QList<int> writingEnds;
    int versionReads = 0;
    int loopStatusReads = 0;
};
// The addresses of page requests, in order.
QList<int> Addresses(const QList<SimPageRequest>& requests);

class LoopPageTest : public ::testing::Test
{
protected:
    explicit LoopPageTest(Epanel_Variant variant = Epanel_Variant::pvQV736E);
    ~LoopPageTest() override;

    // Links and shows the page as the installation view does.
    void Open();
    // A device of the model at the address on the physical loop (within loop 1's logic loop).
    TQVLoopDevice& Add(int address, ELoopDevice_Type type = ELoopDevice_Type::dt326KM, quint8 phisicalLoop = 0);
    TQVLogicLoop& Loop() const;
    // Selects the rows of these addresses, as a user does with Ctrl and the mouse.
    void Select(const QList<int>& addresses);
    // The listed addresses in the list's order, and the texts of a column.
    QList<int> ListedAddresses() const;
    QStringList ColumnTexts(int column, int role = Qt::DisplayRole) const;
    // Everything the simulated panel was asked so far.
    SLoopAsked Asked() const;
    // The error boxes of failed panel operations the page asked for.
    std::vector<EmmErrorCode> Errors() const { return {host.errors.begin(), host.errors.end()}; }
    // Triggers the action and gives what the panel was asked meanwhile.
    SLoopAsked AskedBy(QAction& action);

    PanelTestServices services;
    SimPanels panels;
    ScriptedDialogs dialogs;
    SharedPictures pictures;
    std::unique_ptr<TQVInstallation> installation;
    TQVPanel& panel;
    TestPageHost host;
    std::unique_ptr<TFrameLoopPage> page;
};
