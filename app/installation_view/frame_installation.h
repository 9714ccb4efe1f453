#pragma once
// The view of one open installation, one per tab of the main window. On the left: the
// installation's name and file, the panel tab, the selected panel's name, the command buttons
// (Real Time, Global Read, Global Send, Sounds), the panel tree and, while real time runs,
// the remote-control area with the connection icon. The body hosts exactly one page at a
// time (or the logo) and, while real time runs, the real-time log grid. The progress area at
// the bottom is driven by every long panel operation of the view and its pages.
//
// The view serves the pieces it hosts: every page (IPageHost, handed to the page when it is
// linked), real-time monitoring (IRealTimeHost), the whole-panel read and send
// (IWholePanelHost), the user-mode settings page's own needs (IUserModePageHost) and
// the graphic maps' live states (IMapLiveHost), the device commands of the pages in real time
// (ILiveDeviceCommands) and the loop devices' graph windows (IScopeWindowHost).
// Every handler catches what its work raises and shows it as a plain message; the view stays
// usable.
#include "app/installation_view/panel_tree_model.h"
#include "app/installation_view/sw_page_type.h"
#include "app/installation_view/user_mode_page_host.h"
#include "app/page_framework/map_live_host.h"
#include "app/page_framework/page_host.h"
#include "app/page_framework/tavrin_frame.h"
#include "app/panel_commands/whole_panel_commands.h"
#include "app/real_time/live_device_commands.h"
#include "app/real_time/real_time_monitor.h"
#include "app/real_time/scope_window.h"
#include "panel_link/message_manager/progress_event.h"

#include <memory>
#include <vector>

class IAudioPlayer;
class IPanelViewLink;
class QIcon;
class QLabel;
class QTabBar;
class QToolBar;
class QToolButton;
class TFramePageSimple;
class TInstallationProgress;
class TInstallationViewCore;
class TPanelTreeView;
class TQVInstallation;
class TRealTimeLogGrid;
class TViewedQVInstallation;

class TFrameInstallation : public TTavrinFrame,
                           public IPageHost,
                           public IRealTimeHost,
                           public IWholePanelHost,
                           public IUserModePageHost,
                           public IMapLiveHost,
                           public ILiveDeviceCommands,
                           public IScopeWindowHost
{
    Q_OBJECT

public:
    // Pictures of the shared 20 x 20 list on the sounds button.
    static constexpr int kSoundsOnImage = 50;
    static constexpr int kSoundsOffImage = 51;
    // Pictures of the add and remove panel buttons in the shared 32 x 32 list.
    static constexpr int kAddPanelImage = 11;
    static constexpr int kRemovePanelImage = 12;

    // The core is shared by every view of the program (not owned).
    explicit TFrameInstallation(TInstallationViewCore& core, QWidget* parent = nullptr);
    ~TFrameInstallation() override;

    // Links the installation (not owned), once: later calls change nothing.
    void LinkInstall(TQVInstallation* InstTolink);
    void LinkLangMngr(const TlanguageMngr* LangToLink);
    // Captions, hints and the log grid's headers in the active language; rebuilds the tree.
    void CaricaLingua();
    // Stores the shown page's edits.
    void FormToData();
    // Sounds only in user mode, Global Send only in installer mode.
    void ComputeVisibility();
    // Real Time and Global Read enabled while the core is not busy; Global Send also needs
    // real time off; the sounds button shows whether sounds are muted.
    void AggiornaPulsanti();

    // The page host: closes the shown page (storing its edits) and shows the page of the kind
    // in the body; the logo for the kinds without a page.
    void ApriPagina(EswPage_Type pageToShow, quint8 parameter = 0);
    void ChiudiPaginaCorrente();
    // Brings forward that tab of the shown page's own tabs, for the pages that have them.
    void SelectTabOnChildPage(quint8 TabIdx);

    // The panel tab changed (and once after linking): closes the shown page, rebuilds the tree
    // and links real time and the whole-panel commands to the selected panel.
    void tabPanelChange();
    void AggiornaTestoNomePannello() override;
    void RemoveSelectedNodePicture();

    // The progress area.
    void ResetPb(int max);
    void IncrementPb(int val, const QString& BoldInfo = {}, const QString& NormalInfo = {});
    void ShowPb();
    void HidePb();
    // The handler pages give long message-manager operations.
    TProgressEvent ProgressEvent();

    // The command buttons' handlers. The real-time button has already toggled.
    void tbtnRealTimeClick();
    void actReadAllExecute();
    void tbtnDownloadAllClick();
    void tbtnSndsClick();
    // Enables or disables a loop device (channel 255) or one channel of it on the panel, as the
    // pages' real-time commands ask: the level-2 code is typed on the keypad, real time is
    // paused around the command. Not held back by the busy flag: the pages call it.
    void EnableDisableLoopElement(bool Enable, quint8 loopIdx, quint8 Address, quint8 channel) override;
    // Whether the panel's polling thread runs: the selected panel's through its link, any other
    // through the link layer's parts it was made with.
    bool PanelPolling(const TQVPanel& panel) const override;
    // The loop devices' details and graph windows: at most kMaxRtGraphs graph windows, each
    // device's once; every one freed when real time stops and with the view. A window the
    // maker refuses is reported as a plain message.
    static constexpr int kMaxRtGraphs = 4;
    bool OpenRtGraph(EpanelNet_Type panel, quint8 lloop, quint8 addr) override;
    bool CloseRtGraph(TScopeWindow* window) override;
    void OpenDeviceDetailsModalPage(TLoopDevice* device) override;
    const std::vector<TScopeWindow*>& RealTimeGraphs() const { return FRealTimeGraphs; }
    // The command line's start in real time: real time on without the panel check, the
    // one-connection rule and the reminder; the whole tree expanded; the graphic maps shown.
    void GoLive();
    // Moves the tree's selection to the node (as the user would): refused while busy and for
    // a communicator node the panel cannot open. True when it moved.
    bool SelectNode(int position);

    TQVInstallation* LinkedInstallation() const { return linkedInstallation; }
    TQVPanel* SelectedPanel() const { return selPanel; }
    EswPage_Type PageShown() const { return pageShown; }
    TFramePageSimple* FrameShown() const { return frameShown; }
    // The remote keypad of the selected panel; nullptr when none is installed.
    TFramePageSimple* FrameRemUi() const { return frameRemUi; }
    const TPanelTreeModel& TreeModel() const { return treeModel_; }
    // Real time of the selected panel; nullptr while the panel has no link.
    TRealTimeMonitor* Monitor() const { return monitor_.get(); }
    int ConnectionImage() const { return connectionImage_; }

    // IPageHost, IRealTimeHost and IWholePanelHost. The poller and the message manager are
    // those of the selected panel, which must have its link.
    bool Busy() const override;
    TInstallationProgress& Progress() override { return *gPnlProgress; }
    IRealTimePoller& Poller() override;
    TQVMessageManager& Manager() override;
    const TlanguageMngr* Language() const override { return linkedLang; }
    int ActiveRealTimeConnections() const override;
    bool CheckPanelAndVersion(EmmErrorCode& errorCode) override;
    void ShowErrorMessageDialog(EmmErrorCode errorCode) override;
    void StoreShownPage() override { FormToData(); }
    void RealTimeSwitched(bool on) override;
    void ShowLogoPage() override;
    void AggiornaTestoLoopSuAlbero() override;
    void ShowInstallationName(const QString& name) override;
    void CloseChannel() override;

    // IUserModePageHost
    IAudioPlayer& AudioPlayer() override { return *player_; }
    void WorkingModeChanged() override;

    QToolBar* tbMain;
    QToolButton* tbtnAccount;
    QToolButton* tbtnAddSlave;
    QToolButton* tbtnRemoveSlave;
    QLabel* pnlInstallationName;
    QLabel* pnlInstFilePath;
    QTabBar* tabPanel;
    QLabel* pnlName;
    QToolBar* ToolBar1;
    QToolButton* tbtnRealTime;
    QToolButton* tbtnUplloadAll;
    QToolButton* tbtnDownloadAll;
    QToolButton* tbtnSnds;
    TPanelTreeView* tvPanel;
    QWidget* pnlRealTimeUi;
    QLabel* pnlRemUITitle;
    QLabel* pbxConnSts;
    QLabel* pbxRemUiTitle;
    QWidget* pnlRemoteUiBody;
    QWidget* pnlBody;
    QLabel* imgLogo;
    QWidget* pnlRealTimeLog;
    QLabel* pbxRealTimeLogTitle;
    QLabel* pnlRealTimeLogTitle;
    QLabel* pbxRealTimeLogSts;
    TRealTimeLogGrid* sgRealTimeLog;
    TInstallationProgress* gPnlProgress;

protected:
    // A click on a real-time area's title, arrow or connection icon folds or unfolds it.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SetBusy(bool busy) override;
    void BuildLayout();
    // Holds the command bar at the width of its shown buttons, so none is ever hidden.
    void KeepCommandsShown();
    // Collapses the area to its title when it is taller, expands it to its full height
    // otherwise; the arrow shows which.
    void ToggleFold(QWidget* area, QWidget* title, QLabel* arrow);
    void ShowFoldArrow(QLabel* arrow, bool expanded);
    void BuildPanelTree();
    void LinkSelectedPanel();
    void CreateRemoteUi();
    void UnlinkSelectedPanel();
    bool tvPanelChanging(const QModelIndex& index) const;
    void tvPanelChange(const QModelIndex& index);
    TFramePageSimple* CreatePage(EswPage_Type kind, quint8 parameter);
    void ShowLogo();
    void RefreshConnectionIcon();
    void RealTimeRefreshed(bool live);
    void FreeRtGraphs();
    SScopeWindowLinks ScopeLinks(const SDeviceKey& device);
    QString Tr(const char* english) const;
    // The picture at that position of the shared 20 x 20 list.
    QIcon Image20(int index) const;
    // Runs a handler; what it raises is shown as a plain message naming the handler.
    template <class Handler>
    void Guarded(const char* where, Handler&& handler);

    TInstallationViewCore& core_;
    TQVInstallation* linkedInstallation = nullptr;
    std::unique_ptr<TViewedQVInstallation> viewed_;
    const TlanguageMngr* linkedLang = nullptr;
    std::vector<EpanelNet_Type> tabToPanelNetTypeMap;
    TQVPanel* selPanel = nullptr;
    TFramePageSimple* frameShown = nullptr;
    TFramePageSimple* frameRemUi = nullptr;
    EswPage_Type pageShown = EswPage_Type::ptNONE;
    int connectionImage_ = TRealTimeMonitor::kNoImage;

    TPanelTreeModel treeModel_;
    // Declared in the order of need: the monitor and the commands use the player and the link.
    std::unique_ptr<IAudioPlayer> player_;
    std::unique_ptr<IPanelViewLink> panelLink_;
    std::unique_ptr<TRealTimeMonitor> monitor_;
    std::unique_ptr<TWholePanelCommands> commands_;
    // The open graph windows, owned.
    std::vector<TScopeWindow*> FRealTimeGraphs;
};
