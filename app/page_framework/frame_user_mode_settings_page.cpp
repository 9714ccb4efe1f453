/*
 * Lays out the user-mode settings page and edits the installation's user-mode settings through an
 * IViewedInstallation. That is either the adapter built in LinkInstallation or one linked
 * directly. The six sound rows come from the kSoundRowDesign table, whose member pointers let
 * SoundPath return a reference to the matching path, so DataToForm and the browse and play
 * handlers share one lookup by row tag. The unlock code, the sound files and the working mode are
 * written straight into the settings. A change of mode first passes a confirmation or the unlock
 * keypad and then notifies the user-mode host. RefreshPlayButtons redraws each play button to show
 * whether its file exists.
 */
#include "app/page_framework/frame_user_mode_settings_page.h"

#include "app/dialogs/dialog_service.h"
#include "app/installation_view/installation_progress.h"
#include "app/installation_view/user_mode_page_host.h"
#include "app/installation_view/viewed_qv_installation.h"
#include "app/page_framework/page_host.h"
#include "app/pictures/gui_shared.h"
#include "app/real_time/audio_player.h"
#include "app/real_time/form_pwd_keypad.h"
#include "common/maps/real_time_installation.h"
#include "common/presentation/translated_message_dlg.h"
#include "common/text/language_mngr.h"
#include "common/text/translated.h"
#include "panel_model/options/qv_panel_user.h"
#include "panel_model/panel/qv_panel.h"

#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// One sound row: its English caption, a pointer to the SuserModeSounds member holding its file
// path, and the object names of its label and its edit.
struct SoundRowDesign {
    const char* caption;
    QString SuserModeSounds::*file;
    const char* labelName;
    const char* editName;
};

// Indexed by row tag, so the entries must follow the SoundRow order; entry 5 is the test row that
// the constructor hides.
constexpr SoundRowDesign kSoundRowDesign[TFrameUserModeSettingsPage::kSoundRows] = {
    {"Connection Lost", &SuserModeSounds::ConnectionLost, "lblConnLostSnd", "beSndConnLost"},
    {"Alarm", &SuserModeSounds::Alarm, "lblAlarmSnd", "beSndAlarm"},
    {"Delay to Alarm", &SuserModeSounds::PreAlarm, "lblPreAlarmSnd", "beSndPreAlm"},
    {"Warning", &SuserModeSounds::Warning, "lblWarningSnd", "beSndWarning"},
    {"Fault", &SuserModeSounds::Fault, "lblFaultSnd", "beSndFault"},
    {"Test", &SuserModeSounds::Test, "lblTestSnd", "beSndTest"},
};

// The sound files' names without their folder, as the edits show them.
QString FileNameOnly(const QString& path)
{
    // For "/snd/alarm.wav" the result is "alarm.wav"; the full path stays in the settings.
    return QFileInfo(path).fileName();
}
} // namespace

TFrameUserModeSettingsPage::TFrameUserModeSettingsPage(QWidget* parent)
    : TFramePageSimple(parent), gbWorkingMode(new QGroupBox(pnlClient)),
      rbInstaller(new QRadioButton(gbWorkingMode)), rbUser(new QRadioButton(gbWorkingMode)), gbSounds(new QGroupBox(pnlClient)),
      lblAudioOutputDevice(new QLabel(gbSounds)), gbAdvanced(new QGroupBox(pnlClient)), lblUserModeExitPwd(new QLabel(gbAdvanced)),
      eUserModeExitPwd(new QLineEdit(gbAdvanced))
{
    rbInstaller->setObjectName(QStringLiteral("rbInstaller"));
    rbUser->setObjectName(QStringLiteral("rbUser"));
    auto* modeLayout = new QVBoxLayout(gbWorkingMode);
    modeLayout->addWidget(rbInstaller);
    modeLayout->addWidget(rbUser);

    auto* soundsLayout = new QGridLayout(gbSounds);
    for (int tag = 0; tag < kSoundRows; ++tag) {
        const auto row = static_cast<std::size_t>(tag);
        lblSnd[row] = new QLabel(gbSounds);
        lblSnd[row]->setObjectName(QLatin1StringView(kSoundRowDesign[tag].labelName));
        btnPlay[row] = new QToolButton(gbSounds);
        // Tag 0 formatted with width 2, base 10 and fill '0' gives "btn01", so the buttons are
        // named btn01 to btn06.
        btnPlay[row]->setObjectName(QStringLiteral("btn%1").arg(tag + 1, 2, 10, QLatin1Char('0')));
        beSnd[row] = new QLineEdit(gbSounds);
        beSnd[row]->setObjectName(QLatin1StringView(kSoundRowDesign[tag].editName));
        // Read-only, so a file can only be changed through the row's browse button.
        beSnd[row]->setReadOnly(true);
        btnBrowse[row] = new QToolButton(gbSounds);
        btnBrowse[row]->setText(QStringLiteral("..."));
        soundsLayout->addWidget(lblSnd[row], tag, 0);
        soundsLayout->addWidget(btnPlay[row], tag, 1);
        soundsLayout->addWidget(beSnd[row], tag, 2);
        soundsLayout->addWidget(btnBrowse[row], tag, 3);
        // tag is captured by value, so each lambda keeps its own row number after the loop has
        // moved on.
        connect(btnPlay[row], &QToolButton::clicked, this, [this, tag] { PlaySound(tag); });
        connect(btnBrowse[row], &QToolButton::clicked, this, [this, tag] { ChooseSoundFile(tag); });
    }
    // The test sound is not offered.
    for (QWidget* testRow : std::initializer_list<QWidget*>{lblSnd[srTest], btnPlay[srTest], beSnd[srTest], btnBrowse[srTest]})
        testRow->hide();
    // The device label is placed under all four columns but stays hidden; DataToForm still fills
    // its text when a user-mode host is linked.
    lblAudioOutputDevice->hide();
    soundsLayout->addWidget(lblAudioOutputDevice, kSoundRows, 0, 1, 4);

    eUserModeExitPwd->setObjectName(QStringLiteral("eUserModeExitPwd"));
    eUserModeExitPwd->setEchoMode(QLineEdit::Password);
    auto* advancedLayout = new QFormLayout(gbAdvanced);
    advancedLayout->addRow(lblUserModeExitPwd, eUserModeExitPwd);

    auto* layout = new QVBoxLayout(pnlClient);
    layout->addWidget(gbWorkingMode);
    layout->addWidget(gbSounds);
    layout->addWidget(gbAdvanced);
    layout->addStretch(1);

    connect(rbInstaller, &QRadioButton::clicked, this, &TFrameUserModeSettingsPage::rbWmChangeClick);
    connect(rbUser, &QRadioButton::clicked, this, &TFrameUserModeSettingsPage::rbWmChangeClick);
    // Each keystroke is stored in the settings at once. The lambda dereferences
    // viewedInstallation, so an installation must be linked before the user can type.
    connect(eUserModeExitPwd, &QLineEdit::textEdited, this,
            [this](const QString& text) { viewedInstallation->UserModeSettings().UserLockPwd = text; });
}

TFrameUserModeSettingsPage::~TFrameUserModeSettingsPage() = default;

void TFrameUserModeSettingsPage::LinkInstallation(TQVInstallation* InstTolink)
{
    TFramePageSimple::LinkInstallation(InstTolink);
    // Each call builds a fresh adapter and replaces the previous one; linking null leaves the page
    // with no viewed installation.
    ownViewedInstallation = InstTolink != nullptr ? std::make_unique<TViewedQVInstallation>(*InstTolink) : nullptr;
    viewedInstallation = ownViewedInstallation.get();
}

void TFrameUserModeSettingsPage::UnlinkModel()
{
    // The base clears the common links and calls LinkHost(nullptr) first; then the page's own
    // pointers are cleared.
    TFramePageSimple::UnlinkModel();
    userModeHost_ = nullptr;
    viewedInstallation = nullptr;
    // The raw pointer is cleared before the adapter it may point to is destroyed, so no dangling
    // pointer remains in between.
    ownViewedInstallation.reset();
}

QString TFrameUserModeSettingsPage::Tr(const char* english) const
{
    // The leading :: selects the free Tr function, which the member of the same name would
    // otherwise hide.
    return ::Tr(linkedLang, english);
}

void TFrameUserModeSettingsPage::CaricaLingua()
{
    // The title is translated first and only then upper-cased, so the lookup uses the English key
    // as written.
    SetTitle(Tr("User Mode Settings").toUpper());
    if (guiShared() != nullptr)
        SetPageIcon(guiShared()->img20x20.Pixmap(kPageImage));
    gbWorkingMode->setTitle(Tr("Working Mode"));
    rbInstaller->setText(Tr("Installer Mode"));
    rbUser->setText(Tr("User Mode"));
    gbSounds->setTitle(Tr("Sounds"));
    gbAdvanced->setTitle(Tr("Advanced"));
    lblUserModeExitPwd->setText(Tr("Password to unlock"));
    for (int tag = 0; tag < kSoundRows; ++tag) {
        const auto row = static_cast<std::size_t>(tag);
        const QString caption = Tr(kSoundRowDesign[tag].caption);
        lblSnd[row]->setText(caption + QStringLiteral(": "));
        // The play button shows only a picture: it is named after its row.
        btnPlay[row]->setAccessibleName(caption);
    }
}

void TFrameUserModeSettingsPage::ComputeVisibility()
{
    // Needs a linked viewed installation; the group with the unlock code is shown in installer
    // mode only.
    gbAdvanced->setVisible(viewedInstallation->WorkingMode() == EWorkingMode::wmINSTALLER_MODE);
}

void TFrameUserModeSettingsPage::DataToForm()
{
    // The blockers keep the widgets below from emitting signals while the form is filled. They are
    // released when DataToForm returns.
    const QSignalBlocker blockInstaller(rbInstaller);
    const QSignalBlocker blockUser(rbUser);
    const QSignalBlocker blockPassword(eUserModeExitPwd);
    if (viewedInstallation->WorkingMode() == EWorkingMode::wmINSTALLER_MODE)
        rbInstaller->setChecked(true);
    else
        rbUser->setChecked(true);
    for (int tag = 0; tag < kSoundRows; ++tag)
        beSnd[static_cast<std::size_t>(tag)]->setText(FileNameOnly(SoundPath(tag)));
    // Without a user-mode host the device label keeps whatever text it had.
    if (userModeHost_ != nullptr) {
        const IAudioPlayer& player = userModeHost_->AudioPlayer();
        lblAudioOutputDevice->setText(QStringLiteral("Device :") + player.OutputDeviceName() + u'\n' +
                                      QStringLiteral("Aternative Device count :") +
                                      QString::number(player.AlternativeDeviceCount()));
    }
    eUserModeExitPwd->setText(viewedInstallation->UserModeSettings().UserLockPwd);
    RefreshPlayButtons();
}

QString& TFrameUserModeSettingsPage::SoundPath(int tag) const
{
    // The member pointer picks the field: tag 2 reaches Sounds.PreAlarm. tag must be 0 to 5. The
    // returned reference lets ChooseSoundFile assign the new path directly.
    return viewedInstallation->UserModeSettings().Sounds.*(kSoundRowDesign[tag].file);
}

void TFrameUserModeSettingsPage::RefreshPlayButtons()
{
    for (int tag = 0; tag < kSoundRows; ++tag) {
        QToolButton* button = btnPlay[static_cast<std::size_t>(tag)];
        // isFile is false for an empty path, a missing file or a folder, and all of these show the
        // missing-file picture.
        const int image = QFileInfo(SoundPath(tag)).isFile() ? kSoundFileFoundImage : kSoundFileMissingImage;
        // The picture index is also stored as a property, so it is set even when no shared picture
        // list exists and no icon can be drawn.
        button->setProperty("imageIndex", image);
        if (guiShared() != nullptr)
            button->setIcon(guiShared()->img20x20.Icon(image));
    }
}

void TFrameUserModeSettingsPage::ChooseSoundFile(int tag)
{
    FileDialogRequest request;
    request.caption = Tr("Open Audio File");
    request.filters = {Tr("Audio File") + QStringLiteral(" (*.wav *.mp3 *.wma)")};
    // The dialog starts from the row's current file path.
    request.directory = SoundPath(tag);
    request.defaultSuffix = QStringLiteral("wav");
    const QString chosen = DialogService().GetOpenFileName(request);
    // A cancelled dialog returns an empty name and the stored path is kept. The buttons are
    // refreshed in either case.
    if (!chosen.isEmpty()) {
        SoundPath(tag) = chosen;
        beSnd[static_cast<std::size_t>(tag)]->setText(FileNameOnly(chosen));
    }
    RefreshPlayButtons();
}

void TFrameUserModeSettingsPage::PlaySound(int tag)
{
    // Unlike DataToForm, this does not check userModeHost_, so a host must be linked before any
    // play button is pressed.
    IAudioPlayer& player = userModeHost_->AudioPlayer();
    const QString path = SoundPath(tag);
    bool played = true;
    // Pressed while its own file is playing, the button stops it. played takes the result of Stop,
    // so a failed stop is reported too.
    if (player.IsPlaying() && player.FileName() == path) {
        // A second press of the row's button stops its sound.
        played = player.Stop();
        player.Close();
    } else if (QFileInfo(path).isFile()) {
        player.Stop();
        player.Close();
        played = player.Open(path) && player.Start();
    }
    // The failure is shown in the host's progress area, reset to 0 before the message; with no
    // host linked it is not shown at all.
    if (!played && host_ != nullptr) {
        TInstallationProgress& progress = host_->Progress();
        progress.ResetPb(0);
        progress.IncrementPb(0, Tr("Unable to play sound"), Tr("Please ensure to have speakers connected"));
        progress.ShowPb();
    }
    RefreshPlayButtons();
}

void TFrameUserModeSettingsPage::rbWmChangeClick()
{
    // Both buttons stay disabled while the change is handled and are enabled again afterwards,
    // whatever the outcome.
    rbInstaller->setEnabled(false);
    rbUser->setEnabled(false);
    const EWorkingMode mode = viewedInstallation->WorkingMode();
    // Only a real change acts. Clicking the button of the mode already stored, such as rbInstaller
    // in installer mode, matches neither branch.
    if (mode == EWorkingMode::wmINSTALLER_MODE && rbUser->isChecked())
        SwitchToUserMode();
    else if (mode == EWorkingMode::wmUSER_MODE && rbInstaller->isChecked())
        UnlockInstallerMode();
    rbInstaller->setEnabled(true);
    rbUser->setEnabled(true);
}

void TFrameUserModeSettingsPage::SwitchToUserMode()
{
    const QString question = Tr("Are you sure you want to switch to User Mode?") + u'\n' + u'(' +
                             Tr("In order to return to \"Installer Mode\" the \"Password to unlock\" shall be entered") + u')';
    // No is the default button, so confirming without choosing keeps installer mode.
    const ModalResult answer = TranslatedMessageDlg(MsgDlgType::Confirmation, Tr("Confirmation"), question,
                                                    {MsgDlgBtn::Yes, MsgDlgBtn::No}, MsgDlgBtn::No, linkedLang);
    if (answer == ModalResult::Yes) {
        viewedInstallation->SetWorkingMode(EWorkingMode::wmUSER_MODE);
        // The host updates the view after the mode change; userModeHost_ must be linked here.
        userModeHost_->WorkingModeChanged();
    } else {
        // On refusal the installer button is checked again, so the radio buttons match the stored
        // mode.
        rbInstaller->setChecked(true);
    }
    // Runs whatever the answer, so after a switch the advanced group with the unlock code is
    // hidden.
    ComputeVisibility();
}

void TFrameUserModeSettingsPage::UnlockInstallerMode()
{
    const std::optional<QString> typed = EnterUnlockCode();
    // typed is empty when the keypad was left without OK. Only a code accepted by IsUnlockCode
    // changes the mode.
    if (typed && IsUnlockCode(*typed)) {
        viewedInstallation->SetWorkingMode(EWorkingMode::wmINSTALLER_MODE);
        userModeHost_->WorkingModeChanged();
        ComputeVisibility();
        return;
    }
    // A wrong code gets a warning; leaving the keypad without OK gets none.
    if (typed) {
        TranslatedMessageDlg(MsgDlgType::Warning, Tr("Warning"),
                             Tr("Password to unlock") + u':' + u'\n' + Tr("Password is not valid") + QStringLiteral("\n\n") +
                                 Tr("Impossible to leave User Mode"),
                             {MsgDlgBtn::OK}, MsgDlgBtn::OK, linkedLang);
    }
    // Every failed or abandoned unlock re-checks the user button, which matches the mode still
    // stored.
    rbUser->setChecked(true);
}

std::optional<QString> TFrameUserModeSettingsPage::EnterUnlockCode()
{
    TFormPwdKeypad keypad(this);
    keypad.setWindowTitle(Tr("Password to unlock"));
    keypad.SetPasswordMask(QString());
    keypad.SetPasswordLength(0);
    keypad.SetPasswordValue(QString());
    keypad.SetPasswordChar(u'*');
    keypad.SetEscapeLabel(Tr("Press ESC Key to abort"));
    if (DialogService().ExecModal(keypad) != QDialog::Accepted)
        return std::nullopt;
    // The value is returned exactly as typed; IsUnlockCode decides whether it is accepted.
    return keypad.PasswordValue();
}

bool TFrameUserModeSettingsPage::IsUnlockCode(const QString& typed) const
{
    // The page's own unlock code is compared first.
    if (typed == viewedInstallation->UserModeSettings().UserLockPwd)
        return true;
    // As a fallback, the code of the master panel's first installer is compared; with no master
    // panel or no installer the code is refused.
    const TQVPanel* master = viewedInstallation->GetPanel(EpanelNet_Type::pntMASTER);
    const TQVPanelUser* installer = master != nullptr ? master->GetInstaller(0) : nullptr;
    return installer != nullptr && typed == installer->Password;
}
