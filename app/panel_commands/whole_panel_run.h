#pragma once
// The whole-panel read and send of the installation view: every page of the selected panel
// from the panel into the model, or from the model to the panel, in a fixed order, with the
// panel check first, the user's confirmation, and a progress step for every page.
//
// Read: versions, options, threshold sets, language names, the devices of each logic loop
// with its dirty level, zones, panel outputs (from 1: output 0 is not exchanged), clock,
// daylight-saving table, then the communicators' data when a communicator is present and
// enabled. A failing language-name or dirty-level read is shown and the run goes on; any
// other failure is shown and ends the run, its error box saying at which step the read stopped
// and that the installation keeps what was read before it. Devices of models a logic loop does
// not allow are skipped (the model keeps its own there) and named once the loops are read.
//
// Send: the panel's active language is checked (and adopted), then options, threshold sets,
// loop devices, zones, outputs, daylight-saving table and the communicators' data; one
// writing end closes the pages; after PSTN data the PSTN board is told to take them (its
// failure is shown and the run goes on). Any other failure is shown and ends the run. The
// panel's clock is not written.
//
// The caller holds the busy flag, pauses real time and shows the progress area around a run.
#include <QString>
#include <QtGlobal>
#include <functional>

class IWholePanelLink;
class TInstallationProgress;
class TlanguageMngr;
class TQVPanel;
enum class EWholePanelOp : quint8;

// Waits the time while the window goes on painting (the user reads a step meanwhile).
void WaitWhilePainting(int milliseconds);

class TWholePanelRun
{
public:
    TWholePanelRun(TQVPanel& panel, IWholePanelLink& link, TInstallationProgress& progress, const TlanguageMngr* language);

    // How the run waits before it ends (1000 ms after "Done", so the user can read it); tests
    // wait for nothing.
    void SetWait(std::function<void(int milliseconds)> wait) { wait_ = std::move(wait); }

    // The whole-panel read; true when every step was reached. An exception inside is shown
    // as a plain message naming the stage reached.
    bool LeggiTuttoDallaCentrale();
    // The whole-panel send; true when every step was reached.
    bool SendAllToPanel();

    // How far the read came: 0 while the panel is checked, 1 from the question on, then 2 to
    // 24 by step (the message of an exception names it).
    int Stage() const { return stage_; }

private:
    bool ReadAll();
    bool ReadLoops(const QString& bold);
    bool ReadCommunicators(const QString& bold);
    bool SendAll();
    bool WriteCommunicators(const QString& bold, bool& pstnWritten);

    // The panel check with the offers that may let the run go on (the panel ID only on a read).
    bool CheckPanel(bool offerPanelId);
    bool Ask(const char* question) const;
    // Makes the call; a failure is shown (on a read, with where the read stopped).
    bool Call(EWholePanelOp op, int index = 0, int address = 0, bool close = false);
    // Makes a call whose failure is shown and lets the run go on.
    void CallGoingOn(EWholePanelOp op, int index = 0, bool close = false);
    // What the error box of a read that stops at the current step adds.
    QString ReadStoppedText() const;
    void ShowSkippedDevices();
    void Step(int val, const QString& bold, const QString& normal = {});
    QString Tr(const char* english) const;
    bool PstnInUse() const;
    bool IpInUse() const;

    TQVPanel& panel_;
    IWholePanelLink& link_;
    TInstallationProgress& progress_;
    const TlanguageMngr* language_;
    std::function<void(int)> wait_;
    int stage_ = 0;
    bool reading_ = false;
    // The step under way and the last step whose call succeeded (their progress texts).
    QString step_;
    QString lastDone_;
};
