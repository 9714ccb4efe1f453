#pragma once
// The main window: one tab per open installation (its installation view on the tab, tabs on
// the left), the file commands (New, Open, Save, Save as, Close, Exit), the language and
// style menus, the software options, help and About, a progress bar with its texts in the
// status bar for the long file steps, files dropped on the window and the command line
// ("-usr <file>" opens an installation, "-pnl <n>" then goes live on panel n).
#include "app/installation_view/installation_view.h"
#include "app/page_framework/progress_area.h"
#include "app/shell/main_window_operation_host.h"
#include "common/presentation/msg_dlg_types.h"
#include "panel_model/enumerations/panel_types.h"

#include <QMainWindow>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QAction;
class QActionGroup;
class QLabel;
class QMenu;
class QProgressBar;
class QStackedWidget;
class QTabWidget;
class QTimer;
class TNewPanelPresenter;
class TQONCore;
class TQVInstallation;

class TfrmMain : public QMainWindow, public IProgressArea
{
    Q_OBJECT

public:
    // `arguments` are the program's command-line arguments after the program name.
    explicit TfrmMain(TQONCore& core, QStringList arguments = {}, QWidget* parent = nullptr);
    ~TfrmMain() override;

    // Menu captions by their English texts, then every view's captions.
    void CaricaLingua();
    // Top-level menus enabled exactly while the core is not busy; every view recomputes its
    // commands.
    void RefreshBusyState();

    // The status-bar progress of the long file steps.
    void ResetPb(int maximum) override;
    void IncrementPb(int val, const QString& BoldInfo, const QString& NormalInfo = {}) override;
    void ShowPb() override;
    void HidePb() override;
    // The busy flag and that progress, for the operations of the file commands.
    IOperationHost& Operations() { return operations_; }

    // New installation through the new-installation dialog; returns at once while the core
    // is busy. Once made, its view shows its start page.
    void NewInstallation();
    // Opens FDroppedFileName, or a file the user picks when it is empty; returns at once while
    // the core is busy. Once opened, its view shows its start page.
    void ActOpenInstallationFile();
    // True when the installation was written (or there was none to write).
    bool SaveInstallation();
    bool SaveInstallationAs();
    // Closes the active installation; with `ask` the user is asked whether to save it first.
    // False when the user cancelled or the save failed: the installation then stays open.
    bool CloseInstallation(bool ask);

    // Reads an installation file into a new installation appended to the core's list. False
    // when nothing was added; `failure` then holds why the file could not be read, if it was.
    bool LoadFromXml(const QString& fileName, int& InstIdx, QString& failure);
    // Writes installation InstIdx of the core's list to the file (".qvi" zlib, ".xml" plain).
    bool SaveToXml(int InstIdx, const QString& fileName);

    // The file to open next (command line, dropped file).
    QString FDroppedFileName;

    // Handles the command line once the window is visible (the timer calls it).
    void ParseCommandLine();

    IInstallationView* ViewAt(int tab) const;
    IInstallationView* CurrentView() const;

    QStackedWidget* clientArea;
    QLabel* Image1;
    QTabWidget* pcInstallations;
    QProgressBar* FpbMainProgressBar;
    QLabel* stsStatusData;
    QTimer* tmrCmdLineParse;

    QMenu* Filr1;
    QAction* Ne1;
    QAction* Open1;
    QAction* Save1;
    QAction* SaveAs1;
    QAction* Close1;
    QAction* Exit1;
    QMenu* Tools1;
    QMenu* Language1;
    QAction* Import1;
    QMenu* Skin1;
    QAction* Settings1;
    QMenu* mniDevelop;
    QAction* mniConvertQVItoXML;
    QAction* mniConvertXMLtoQVI;
    QMenu* Help1;
    QAction* mniGuide1;
    QAction* About1;

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // The menu commands: each runs only while the core is not busy, and keeps it busy (one
    // TPanelOperation each).
    void SaveCommand();
    void SaveAsCommand();
    void CloseCommand();
    // The steps of New and Open that run under the busy flag. Open gives the working mode of
    // the installation it opened; nothing when it opened none.
    void CreateInstallation(const TNewPanelPresenter& presenter);
    std::optional<EWorkingMode> OpenInstallationFile(QString fileName);
    // Moves the bar one step, turning at either end (the swing while a worker runs).
    void SwingPb();
    // A slot that runs the work and shows what it raises as a plain message naming the slot.
    static std::function<void()> Guarded(const char* name, std::function<void()> work);
    void BuildMenus();
    void BuildLanguageMenu();
    void BuildSkinMenu();
    void UpdateFileMenu();
    void SetLanguageClick(QAction* item);
    void SetStyleClick(QAction* item);
    void ShowSettings();
    void ShowAbout();
    void GetHelp();
    void ConvertFile(bool toXml);
    void tmrCmdLineParseTimer();
    void tabChanged(int index);
    // Puts the installation at the core's index InstIdx on a new tab with its view.
    void AddInstallationTab(int InstIdx, const QString& caption);
    void RemoveInstallationTab(int tab);
    // Stores the active view's edits and asks whether to save; Cancel, or a save that did not
    // succeed after Yes, keeps the installation open.
    bool AskSaveBeforeClosing(MsgDlgBtn defaultButton);

    TQONCore& core_;
    TMainWindowOperationHost operations_{core_, *this};
    QStringList arguments_;
    bool FFirstRun = true;
    std::vector<std::unique_ptr<IInstallationView>> views_;
    QActionGroup* languageGroup_;
    QActionGroup* skinGroup_;
    int swingStep_ = 1;
};
