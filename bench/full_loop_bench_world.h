#pragma once
// What the loop page's benchmarks share: the application (offscreen, the build's runtime
// folder), the test services, shared pictures, scripted dialogs and a bare page host; an
// installation of a variant whose first logic loop is full on its first physical loop; and
// the loop page shown on it as the installation view shows it.
#include "bench/gui_bench_runtime.h"
#include "pages/loop_zone/loop_page/frame_loop_page.h"
#include "panel_model/installation/qv_installation.h"
#include "panel_model/panel/qv_panel.h"
#include "test_support/app/bare_page_host.h"
#include "test_support/app/scripted_dialogs.h"
#include "test_support/app/shared_pictures.h"
#include "test_support/panel_model/installation_fixture.h"
#include "test_support/panel_model/panel_fixture.h"

#include <QApplication>
#include <functional>
#include <memory>

// Lives until the process ends: destroyed among the exit handlers it would outlive Qt's own
// globals (the input devices an exposed window registers).
inline QApplication& BenchApplication()
{
    static int argc = 1;
    static char programName[] = "bench";
    static char* argv[] = {programName, nullptr};
    SetRuntimeFolder();
    static QApplication* application = new QApplication(argc, argv);
    return *application;
}

struct BenchWorld {
    QApplication& application = BenchApplication();
    PanelTestServices services;
    SharedPictures pictures;
    ScriptedDialogs dialogs;
    BarePageHost host;
};

// An installation of the variant whose first logic loop the filler fills; by default every
// address in use, the catalogue's models in turn, on the first physical loop.
struct FullLoop {
    using Filler = std::function<void(TQVPanel&)>;
    static void EveryModelInTurn(TQVPanel& panel) { FillLoop(panel, 0, [](quint16) { return quint8{0}; }); }

    explicit FullLoop(Epanel_Variant variant, const Filler& fill = EveryModelInTurn) : installation(NewInstallation(variant))
    {
        fill(Panel());
    }
    TQVPanel& Panel() const { return *installation->GetPanel(EpanelNet_Type::pntMASTER); }

    std::unique_ptr<TQVInstallation> installation;
};

// The page of the first physical loop at that size, linked, filled and painted.
inline std::unique_ptr<TFrameLoopPage> ShownLoopPage(BenchWorld& world, FullLoop& full, QSize size = {1000, 700})
{
    auto page = std::make_unique<TFrameLoopPage>(nullptr, 1);
    page->resize(size);
    ShowLinkedPage(*page, world.host, &full.Panel(), full.installation.get(), &world.services.langMngr());
    return page;
}
