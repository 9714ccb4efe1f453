#pragma once
// The whole-panel link over a panel's real message manager: every call of a whole-panel run
// becomes the manager's operation with the run's flags (reads close when the run asks and
// never fail on a different version or an options mismatch; writes keep the channel open,
// in block pages, without a writing end of their own; loop devices on every physical loop).
// Failures are shown in the message manager's error box (error icon, "Error", one OK button):
// the code's text, a line break and the detail of the last failure.
// During each call the event loop turns after every exchange (user input excluded), so the
// window keeps painting through an operation of many exchanges.
#include "app/panel_commands/whole_panel_link.h"

class TQVMessageManager;

class TMessageManagerWholePanelLink : public IWholePanelLink
{
public:
    // The manager is linked, not owned.
    explicit TMessageManagerWholePanelLink(TQVMessageManager& manager) : manager_(manager) {}

    bool CheckPanelAndVersion(EmmErrorCode& errorCode) override;
    bool ReadPanelId(EmmErrorCode& errorCode) override;
    bool VerifyCentrale(EmmErrorCode& errorCode, quint8& ActiveLangIdx) override;
    bool Execute(const SWholePanelCall& call, EmmErrorCode& errorCode) override;
    QString LastAdditionalErrorInfo() const override;
    void ShowErrorMessageDialog(EmmErrorCode errorCode, const QString& epilogue = {}) override;
    QList<SSkippedLoopDevice> TakeSkippedLoopDevices() override;

private:
    TQVMessageManager& manager_;
};
