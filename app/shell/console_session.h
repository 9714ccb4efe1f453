#pragma once
// Start-up and shut-down of the console. Start-up, in this order: only one copy per user (a
// second one says "Application Already Running" and ends), the settings, the catalogue (a
// missing or unreadable one ends the program after "Critical: Configurations.dat not found."),
// the installation country on first run, the splash while the core, the visual style, the main
// window and the shared GUI module are built. Shut-down, when the session ends: the main
// window, the core (which saves the settings and the wire database), the shared GUI module,
// the catalogue and the settings, then the single-instance lock.
#include <QStringList>
#include <QUrl>
#include <memory>

class IPortListService;
class TApplicationConfiguration;
class TCfgDb;
class THintToolTips;
class TSingleInstance;
class TfrmMain;
class TguiShared;

struct ConsoleStartup {
    QString programPath;      // the program file: its folder holds language/ and resources/
    QString dataRoot;         // the data folder's root; empty: the user's
    QString documentsFolder;  // empty: the user's documents folder
    QString lockFolder;       // folder of the single-instance lock; empty: the user's runtime folder
    QUrl mapService;          // static-map service of the country dialog
    QStringList arguments;    // the command line after the program name
    const IPortListService* ports = nullptr;  // empty: the system's port lists
};

class TConsoleSession
{
public:
    explicit TConsoleSession(ConsoleStartup startup);
    ~TConsoleSession();
    TConsoleSession(const TConsoleSession&) = delete;
    TConsoleSession& operator=(const TConsoleSession&) = delete;

    // Runs start-up up to the shown main window; false when the program must end (the reason
    // was shown).
    bool Start();
    TfrmMain* MainForm() const { return mainForm_.get(); }

private:
    ConsoleStartup startup_;
    std::unique_ptr<TSingleInstance> instance_;
    std::unique_ptr<TApplicationConfiguration> settings_;
    std::unique_ptr<TCfgDb> catalogue_;
    std::unique_ptr<TguiShared> shared_;
    std::unique_ptr<THintToolTips> hintToolTips_;  // every tool tip follows the shared hint times
    std::unique_ptr<TfrmMain> mainForm_;
};

// The whole program: start-up, the window loop, shut-down. The process's exit code.
int QuorvantaConsole(ConsoleStartup startup);
