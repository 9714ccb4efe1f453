#pragma once
// The console as start-up builds it, offscreen, in scratch folders: settings, the shipped
// catalogue, the core, the shared GUI module, every page group the console installs, and the
// main window at a fixed size, in DejaVu Sans 9 pt (the application's font while it lives). Installations open as files the user opens; real time runs on
// a still link (see still_panel_link.h). Message boxes are answered with their default button
// and kept for the index.
#include "app/installation_view/qon_installation_view_core.h"
#include "test_support/app/console_fixture.h"
#include "test_support/app/scripted_dialogs.h"

#include <QFont>
#include <QSize>
#include <QStringList>
#include <memory>

class IInstallationView;
class TQVInstallation;
class TfrmMain;
class TguiShared;

class PictureConsole
{
public:
    explicit PictureConsole(QSize windowSize);
    ~PictureConsole();
    PictureConsole(const PictureConsole&) = delete;
    PictureConsole& operator=(const PictureConsole&) = delete;

    // The country the console is set to.
    int Country() const;
    TfrmMain& Window() const { return *window_; }
    // Saves the installation to a scratch file and opens that file in a new tab, as File Open
    // does; the view of the new tab. Raises a QvException when the tab does not open.
    IInstallationView& Open(const TQVInstallation& installation, const QString& fileName);
    // The texts of the message boxes shown so far.
    QStringList Messages() const { return dialogs_.Messages(); }

private:
    QFont previousFont_;
    ScriptedDialogs dialogs_;
    ScratchConsole console_;
    std::unique_ptr<TguiShared> shared_;
    TQonInstallationViewCore viewCore_;
    std::unique_ptr<TfrmMain> window_;
};
