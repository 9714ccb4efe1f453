#pragma once
// The user-mode settings page: switches the installation between installer mode and user
// mode (leaving user mode needs the unlock code, or the master panel's first installer
// code), keeps the unlock code, and chooses and tries the alarm sound files. Every change is
// stored in the installation at once; the page exchanges nothing with the panel.
//
// The installation view shows it as one of its pages: its progress area through the page host
// (IPageHost), its sound player and its update after a change of the working mode through
// IUserModePageHost.
#include "app/page_framework/frame_page_simple.h"

#include <array>
#include <memory>
#include <optional>

class IUserModePageHost;
class IViewedInstallation;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QToolButton;
class TlanguageMngr;
class TViewedQVInstallation;

class TFrameUserModeSettingsPage : public TFramePageSimple
{
    Q_OBJECT

public:
    static constexpr int kSoundRows = 6;
    // Row order (the rows' tags): connection lost, alarm, prealarm, warning, fault, test.
    enum SoundRow { srConnLost, srAlarm, srPreAlarm, srWarning, srFault, srTest };
    // Pictures of the shared 20 x 20 list.
    static constexpr int kPageImage = 16;
    static constexpr int kSoundFileFoundImage = 46;
    static constexpr int kSoundFileMissingImage = 40;

    explicit TFrameUserModeSettingsPage(QWidget* parent = nullptr);
    ~TFrameUserModeSettingsPage() override;

    // The page edits the installation's user-mode settings through the view's adapter.
    void LinkInstallation(TQVInstallation* InstTolink) override;
    // The installation as the view sees it (tests link their own).
    void LinkViewedInstallation(IViewedInstallation* InstTolink) { viewedInstallation = InstTolink; }
    void LinkUserModeHost(IUserModePageHost* host) { userModeHost_ = host; }
    IUserModePageHost* UserModeHost() const { return userModeHost_; }
    // Also forgets the view's sound player and the installation as the view sees it.
    void UnlinkModel() override;

    void CaricaLingua() override;
    // The advanced group (the unlock code) only in installer mode.
    void ComputeVisibility() override;
    void DataToForm() override;
    // Nothing: every change is stored at once.
    void FormToData() override {}

    QGroupBox* gbWorkingMode;
    QRadioButton* rbInstaller;
    QRadioButton* rbUser;
    QGroupBox* gbSounds;
    std::array<QLabel*, kSoundRows> lblSnd{};
    std::array<QToolButton*, kSoundRows> btnPlay{};
    std::array<QLineEdit*, kSoundRows> beSnd{};
    std::array<QToolButton*, kSoundRows> btnBrowse{};
    QLabel* lblAudioOutputDevice;
    QGroupBox* gbAdvanced;
    QLabel* lblUserModeExitPwd;
    QLineEdit* eUserModeExitPwd;

private:
    QString Tr(const char* english) const;
    QString& SoundPath(int tag) const;
    void RefreshPlayButtons();
    void ChooseSoundFile(int tag);
    void PlaySound(int tag);
    void rbWmChangeClick();
    void SwitchToUserMode();
    void UnlockInstallerMode();
    // The code the user types on the masked keypad; nothing when the keypad is left without OK.
    std::optional<QString> EnterUnlockCode();
    bool IsUnlockCode(const QString& typed) const;

    std::unique_ptr<TViewedQVInstallation> ownViewedInstallation;
    IViewedInstallation* viewedInstallation = nullptr;
    IUserModePageHost* userModeHost_ = nullptr;
};
