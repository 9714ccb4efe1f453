#pragma once
// Real-time monitoring of the installation view's selected panel: switching it on and off at
// the user's request (with the panel check, the one-connection rule and the user's
// confirmation), and the periodic refresh at half the poll period while it is on: the log
// grid, the user-mode alarm sounds and the connection icon.
//
// Switching acts on what the user asked: on sends RUN, off sends PAUSE, whatever state the
// thread was found in.
#include "app/page_framework/panel_operation_host.h"
#include "app/real_time/alarm_sounds.h"
#include "panel_link/live/polling_thread.h"

#include <QObject>
#include <QTimer>

class IAudioPlayer;
class IRealTimePoller;
class IViewedInstallation;
class TInstallationProgress;
class TlanguageMngr;
class TQVPanel;
class TRealTimeLogGrid;
enum EmmErrorCode : std::uint8_t;

// What the monitor asks of the installation view and the application core.
class IRealTimeHost : public IPanelOperationHost
{
public:
    // Real-time connections running in the whole program.
    virtual int ActiveRealTimeConnections() const = 0;
    virtual bool CheckPanelAndVersion(EmmErrorCode& errorCode) = 0;
    virtual void ShowErrorMessageDialog(EmmErrorCode errorCode) = 0;
    // The shown page stores what the user typed: switching on comes first, as a page stores
    // nothing while real time runs.
    virtual void StoreShownPage() = 0;
    // Real time went on or off: the view shows or hides its real-time areas, frees the scope
    // windows when off, shows its logo page and refreshes its buttons.
    virtual void RealTimeSwitched(bool on) = 0;
};

class TRealTimeMonitor : public QObject
{
    Q_OBJECT

public:
    // Pictures of the shared 20 x 20 list for the connection icon; kNoImage while the thread
    // starts.
    static constexpr int kNoImage = -1;
    static constexpr int kIdleImage = 68;
    static constexpr int kRunningImage = 66;  // and 67, alternating
    static constexpr int kLinkFailingImage = 40;
    static constexpr int kDeadImage = 69;

    // Links kept, not owned.
    TRealTimeMonitor(TQVPanel& panel, IRealTimePoller& poller, IViewedInstallation& installation, IRealTimeHost& host,
                     TRealTimeLogGrid& logGrid, IAudioPlayer& player, TInstallationProgress& progress,
                     const TlanguageMngr* language);
    ~TRealTimeMonitor() override;

    // The user asks for real time on or off; returns whether it is on afterwards (the
    // button's state). A thread that refuses the command raises "Unable to perform the
    // operation" after busy is cleared. The command line starts real time without the
    // panel check, the one-connection rule and the reminder (verify false).
    bool Switch(bool on, bool verify = true);
    bool IsOn() const { return on_; }

    // One refresh. The timer's tick runs it as a slot: what it raises is shown as a plain
    // message and real time goes on.
    void Refresh();
    void RefreshTick();

    void SetSoundsMuted(bool muted) { muted_ = muted; }
    bool SoundsMuted() const { return muted_; }
    E_RTSts_Type UserModePlayingSound() const { return sounds_.UserModePlayingSound(); }

    // The connection icon's picture now, and the blink phase (0 or 1) it alternates with.
    int ConnectionImage() const;
    int BlinkPhase() const { return blinkPhase_; }
    const QTimer& RefreshTimer() const { return timer_; }

    static int ConnectionImage(E_ThreadStatus status, bool linkFailing, int blinkPhase);

signals:
    // After each refresh; live is true when the live parts were refreshed (the thread runs
    // and the core is not busy), so the view refreshes the grid of its shown page too.
    void Refreshed(bool live);

private:
    bool MayStart();
    void ApplySwitch(bool on);
    void WarnAboutMissingSounds();
    void ReportAudioFailure(TAlarmSounds::EFailure failure);
    QString Tr(const char* english) const;
    bool UserMode() const;

    TQVPanel& panel_;
    IRealTimePoller& poller_;
    IViewedInstallation& installation_;
    IRealTimeHost& host_;
    TRealTimeLogGrid& logGrid_;
    TInstallationProgress& progress_;
    const TlanguageMngr* language_;
    TAlarmSounds sounds_;
    QTimer timer_;
    bool on_ = false;
    bool muted_ = false;
    int blinkPhase_ = 0;
    bool refreshing_ = false;
};
