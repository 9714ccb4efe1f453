/*
 * Drives real time for one panel of the view. Switch checks the busy flag and, when asked to
 * verify, MayStart, then takes a panel operation; ApplySwitch commands the poller, clears the
 * panel's live data and starts or stops the refresh timer. Each tick runs Refresh through
 * GuardSlot, which refreshes the log grid and the alarm sounds only while the thread runs and the
 * host is not busy, flips the blink phase and emits Refreshed. on_ comes from the thread's status
 * after the command, not from the request, and the host hears the outcome through
 * RealTimeSwitched.
 */
#include "app/real_time/real_time_monitor.h"

#include "app/dialogs/slot_guard.h"
#include "app/installation_view/installation_progress.h"
#include "app/installation_view/viewed_installation.h"
#include "app/page_framework/panel_operation.h"
#include "app/real_time/real_time_log_grid.h"
#include "app/real_time/real_time_poller.h"
#include "common/presentation/translated_message_dlg.h"
#include "common/settings/qv_exception.h"
#include "common/text/language_mngr.h"
#include "common/text/translated.h"
#include "panel_link/message_manager/mm_error_code.h"
#include "panel_model/panel/qv_panel.h"

#include <QFileInfo>
#include <QScopeGuard>

TRealTimeMonitor::TRealTimeMonitor(TQVPanel& panel, IRealTimePoller& poller, IViewedInstallation& installation,
                                   IRealTimeHost& host, TRealTimeLogGrid& logGrid, IAudioPlayer& player,
                                   TInstallationProgress& progress, const TlanguageMngr* language)
    : panel_(panel), poller_(poller), installation_(installation), host_(host), logGrid_(logGrid), progress_(progress),
      language_(language), sounds_(player)
{
    // The timer fires only once ApplySwitch has set its interval and started it.
    connect(&timer_, &QTimer::timeout, this, &TRealTimeMonitor::RefreshTick);
}

TRealTimeMonitor::~TRealTimeMonitor() = default;

QString TRealTimeMonitor::Tr(const char* english) const
{
    return ::Tr(language_, english);
}

bool TRealTimeMonitor::UserMode() const
{
    return installation_.WorkingMode() == EWorkingMode::wmUSER_MODE;
}

bool TRealTimeMonitor::Switch(bool on, bool verify)
{
    // A busy host leaves the state as it is, without any question or notice to the view.
    if (host_.Busy())
        return on_;
    // A failed check, another connection or a cancelled reminder returns before the guard exists,
    // so RealTimeSwitched is not called.
    if (on && verify && !MayStart())
        return on_;
    // Declared first: the view shows the outcome once the operation gave back the flag, also
    // when the switch raised.
    auto switched = qScopeGuard([this] { host_.RealTimeSwitched(on_); });
    TPanelOperation operation(host_, -1);
    if (!operation.Acquired()) {
        // No switch happened, so the view is not told.
        switched.dismiss();
        return on_;
    }
    // Only a change from off to on stores the page; asking for on while on does not.
    if (on && !on_)
        host_.StoreShownPage();
    ApplySwitch(on);
    return on_;
}

bool TRealTimeMonitor::MayStart()
{
    progress_.IncrementPb(0, Tr("Verifying Connected Panel") + QStringLiteral("..."));
    EmmErrorCode errorCode = mmeNONE;
    // The error code the check fills in is the one shown.
    if (!host_.CheckPanelAndVersion(errorCode)) {
        host_.ShowErrorMessageDialog(errorCode);
        progress_.ResetPb(100);
        return false;
    }
    // Even one active connection refuses the start.
    if (host_.ActiveRealTimeConnections() > 0) {
        TranslatedMessageDlg(MsgDlgType::Warning, Tr("Warning"),
                             QStringLiteral("Maximum number of active real time connection already reached."), {MsgDlgBtn::OK},
                             MsgDlgBtn::OK, language_);
        return false;
    }
    const QString reminder = Tr("Be sure to update the console to the latest panel configuration") + QStringLiteral(", \n") +
                             Tr("before entering real-time mode");
    // Any result but OK keeps real time off.
    return TranslatedMessageDlg(MsgDlgType::Information, Tr("Information"), reminder, {MsgDlgBtn::OK, MsgDlgBtn::Cancel},
                                MsgDlgBtn::OK, nullptr) == ModalResult::OK;
}

void TRealTimeMonitor::ApplySwitch(bool on)
{
    const E_ThreadStatus found = poller_.ThreadStatus();
    // A thread still initialising cannot take a command either way.
    if (found == tsINITIALISING)
        throw QvException(QStringLiteral("Unable to perform the operation"));
    // A paused thread stays paused when off is asked; a dead one can only be started again.
    const bool needed = on ? found != tsRUNNING : found == tsRUNNING;
    // Off with the thread idle sends nothing; on with it idle or dead sends RUN.
    if (needed && !poller_.SetCommand(on ? tcRUN : tcPAUSE))
        throw QvException(QStringLiteral("Unable to perform the operation"));
    // Live data is cleared on every switch that gets this far, on or off.
    panel_.ClearRTData();
    // on_ follows the status read after the command, not the request.
    on_ = poller_.ThreadStatus() == tsRUNNING;
    if (on_ && UserMode())
        WarnAboutMissingSounds();
    // Half the poll period: 1000 ms polling refreshes every 500 ms. The interval is set even when
    // the timer then stops.
    timer_.setInterval(static_cast<int>(poller_.PollPeriod_ms() / 2));
    if (on_)
        timer_.start();
    else
        timer_.stop();
}

void TRealTimeMonitor::WarnAboutMissingSounds()
{
    const SuserModeSounds& sounds = installation_.UserModeSettings().Sounds;
    // Files are checked in a fixed order and the first missing one ends the loop, so each switch
    // gives at most one warning.
    for (const QString* file : {&sounds.ConnectionLost, &sounds.Alarm, &sounds.PreAlarm, &sounds.Warning, &sounds.Fault}) {
        if (!QFileInfo(*file).isFile()) {
            TranslatedMessageDlg(MsgDlgType::Warning, Tr("Warning"),
                                 Tr("At least one User Mode audio file is missing") + QStringLiteral(".\n") +
                                     Tr("Check the audio files in User Mode Page") + u'.',
                                 {MsgDlgBtn::OK}, MsgDlgBtn::OK, language_);
            return;
        }
    }
}

void TRealTimeMonitor::RefreshTick()
{
    // A tick that comes while an earlier one is still running (its failure box is open, or a
    // refresh lets events through) is skipped.
    if (refreshing_)
        return;
    refreshing_ = true;
    // GuardSlot shows what Refresh raises, so refreshing_ is reset after a failed refresh too.
    GuardSlot(QStringLiteral("TFrameInstallation.tmrRealTimeUpdateTimer"), [this] { Refresh(); });
    refreshing_ = false;
}

void TRealTimeMonitor::Refresh()
{
    const E_ThreadStatus status = poller_.ThreadStatus();
    // With a busy host the grid and sounds are skipped, but the blink and the signal still run.
    const bool live = status == tsRUNNING && !host_.Busy();
    if (live) {
        const bool userMode = UserMode();
        logGrid_.RefreshRealTimeLog(panel_, userMode);
        // Each live tick gives the sounds the mute flag, the panel's live status, the link state
        // and the configured files.
        ReportAudioFailure(sounds_.Refresh(userMode, muted_, panel_.RtStatus().Status(), poller_.LinkFailing(),
                                           installation_.UserModeSettings().Sounds));
    }
    // A dead thread freezes the blink phase; other statuses keep alternating it between 0 and 1.
    if (status != tsDEAD)
        blinkPhase_ = 1 - blinkPhase_;
    emit Refreshed(live);
}

void TRealTimeMonitor::ReportAudioFailure(TAlarmSounds::EFailure failure)
{
    if (failure == TAlarmSounds::EFailure::None)
        return;
    // The progress bar is reset to 0 before the message is added, then shown.
    progress_.ResetPb(0);
    progress_.IncrementPb(0,
                          failure == TAlarmSounds::EFailure::StopFailed ? Tr("Unable to check open/stop player")
                                                                        : Tr("Unable to play sound"),
                          Tr("Please ensure to have speakers connected"));
    progress_.ShowPb();
}

int TRealTimeMonitor::ConnectionImage() const
{
    return ConnectionImage(poller_.ThreadStatus(), poller_.LinkFailing(), blinkPhase_);
}

int TRealTimeMonitor::ConnectionImage(E_ThreadStatus status, bool linkFailing, int blinkPhase)
{
    switch (status) {
    case tsIDLING:
        return kIdleImage;
    case tsRUNNING:
        // A failing link shows picture 40 steadily, overriding the blink.
        return linkFailing ? kLinkFailingImage : kRunningImage + blinkPhase;
    case tsDEAD:
        return kDeadImage;
    default:
        // Any other status, such as tsINITIALISING, has no picture.
        return kNoImage;
    }
}
