#pragma once
// One tab of the panel details page on a second-family panel of the simulated panel, hosted by
// the test page host with the scripted dialog service, linked and filled as the page does.
#include "panel_model/panel/qv_panel.h"
#include "test_support/app/scripted_dialogs.h"
#include "test_support/app/sim_panel_fixture.h"
#include "test_support/app/test_page_host.h"
#include "test_support/panel_model/panel_fixture.h"

#include <gtest/gtest.h>
#include <memory>

template <class Tab>
class TabOnSim : public ::testing::Test
{
protected:
    explicit TabOnSim(const QStringList& simArguments = {}) : panels(simArguments), panel(panels.NewPanel()), host(*panel)
    {
        tab.LinkHost(&host);
        tab.LinkPanel(panel.get());
        tab.CaricaLingua();
        tab.DataToForm();
    }

    PanelTestServices services;
    SimPanels panels;
    std::unique_ptr<TQVPanel> panel;
    ScriptedDialogs dialogs;
    TestPageHost host;
    Tab tab;
};
