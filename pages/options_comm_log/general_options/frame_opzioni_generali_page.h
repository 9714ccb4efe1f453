#pragma once
// The general options page of a panel, in six tabs: "General" (day/night mode and switch
// times, disablings, power supply and battery, loop wiring, active language, re-activation,
// fault reminders), "Users" (installers and users with their codes), "Communicators" (PSTN and
// IP presence and events), "Network" (RS-485 devices and options), "Delays and Thresholds"
// (panel and alarm delays within the EN54 budget, the dual-detector threshold sets) and
// "General Outputs Settings" (panel-wide sounder and beacon settings, output pulses).
//
// Edits reach the model only through FormToData (tab change, start of a send, closing of the
// page), except the communicator boxes and the users' codes, which write at once. While real
// time runs the page shows the model read-only and FormToData writes nothing.
#include "app/page_framework/frame_page_simple.h"
#include "pages/options_comm_log/general_options/panel_wide_sound_events.h"

#include <QHash>
#include <array>
#include <functional>
#include <memory>
#include <vector>

class IAudioPlayer;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSlider;
class QTabWidget;
class QTimeEdit;
class QToolButton;
class TFramePanelUsers;
class TFrameThresholdSets;
class TGeneralOptionsCommands;
class TPanelWideSounderRows;
class TTspinEdit;
enum class EDelayLimitKind;

class TFrameOpzioniGeneraliPage : public TFramePageSimple
{
    Q_OBJECT

public:
    static constexpr int kPageImage = 4;
    static constexpr int kAlarmDelays = 5;
    static constexpr int kReminders = 3;
    enum ETab { tabGeneral, tabUsers, tabCommunicators, tabNetwork, tabDelays, tabGeneralOutputs };

    explicit TFrameOpzioniGeneraliPage(QWidget* parent = nullptr);
    ~TFrameOpzioniGeneraliPage() override;

    void LinkPanel(TQVPanel* PnlTolink, TQVInstallation* owner) override;
    void LinkLangMngr(const TlanguageMngr* LangToLink) override;
    void CaricaLingua() override;
    void ComputeVisibility() override;
    // An active language out of range is shown as an error and the rest of the form is still
    // filled.
    void DataToForm() override;
    void FormToData() override;
    void FrameShow(TTavrinFrame* Sender) override;
    // Also forgets the users, the threshold sets and the sound events, which point into the panel.
    void UnlinkModel() override;

    // Whether the page is read-only because the panel's polling thread runs.
    bool RealTimeRunning() const;
    // The system beep of the delay limits; tests count it.
    std::function<void()> Beep;

    QToolButton* tbtnL1Upload;
    QToolButton* tbtnL2Download;
    QTabWidget* pcTabPages;
    std::array<QWidget*, 6> tabs{};

    // "General"
    QGroupBox* gbGeneral;
    QGroupBox* rgbMode;
    std::array<QRadioButton*, 3> rbMode{};
    QButtonGroup* modeGroup;
    QCheckBox* chkNight2Day;
    QCheckBox* chkDay2Night;
    QSlider* tbSunriseTime;
    QSlider* tbSunsetTime;
    QLabel* lblNightToDayTime;
    QLabel* lblDayToNightTime;
    QLabel* imgSun;
    QLabel* imgMoon;
    QWidget* pnlHourMarks;
    QCheckBox* chkDisableNacFire;
    QCheckBox* chkDisableConvZone;
    QCheckBox* chkDisableScreenSaver;
    QComboBox* cmbPowerSupply;
    QComboBox* cmbBatteryType;
    std::array<QComboBox*, 3> cmbWiresLoop{};
    QLabel* lblActiveLanguage;
    QGroupBox* gbReactivation;
    QComboBox* cmbOutputReactivationType;
    QGroupBox* gbReminders;
    std::array<QCheckBox*, kReminders> chkReminder{};
    std::array<QTimeEdit*, kReminders> dtpReminder{};
    QLabel* imgReminderOn;
    QLabel* imgReminderOff;

    // "Users"
    TFramePanelUsers* Users;

    // "Communicators"
    QCheckBox* chkPSTNEnable;
    QCheckBox* chkPSTNAlarms;
    QCheckBox* chkPSTNFaults;
    QCheckBox* chkIPEnable;
    QCheckBox* chkIPAlarms;
    QCheckBox* chkIPFaults;

    // "Network"
    QCheckBox* chkNetworkEnable;
    QListWidget* clbRepeaters;
    QListWidget* clbMfis;
    QListWidget* clbSlaves;
    QCheckBox* chkNetworkCommands;
    QCheckBox* chkNetworkSilenceBuzzer;

    // "Delays and Thresholds"
    QGroupBox* gbPanelDelays;
    TTspinEdit* seInvestigationTime;
    TTspinEdit* seMainsFaultDelay;
    TTspinEdit* sePreAlarmDuration;
    TTspinEdit* seSilenceDuration;
    QCheckBox* chkSilenceDuration;
    TTspinEdit* seResetTime;
    TTspinEdit* seMonostableOutputsTime;
    TTspinEdit* seTimedWarningDuration;
    QGroupBox* gbAlarmDelays;
    std::array<TTspinEdit*, kAlarmDelays> sePanelDelay{};
    std::array<QLineEdit*, kAlarmDelays> ePanelDelayName{};
    QPushButton* btnResetAlarmDelays;
    QPushButton* btnResetPanelDelays;
    TFrameThresholdSets* Thresholds;

    // "General Outputs Settings"
    QGroupBox* gbWallSounders;
    QGroupBox* gbBaseSounders;
    QGroupBox* gbPulseOn;
    QCheckBox* chkPulseOnDetectorAlarm;
    QCheckBox* chkPulseOnPrealarm;
    QCheckBox* chkPulseOnWarning;
    QGroupBox* gbNotes;

    // The six panel-wide sound events and their rows when the "General Outputs Settings" tab
    // is shown; none otherwise.
    const std::vector<SPanelWideSoundEvent>& SoundEvents() const;
    const TPanelWideSounderRows* SounderRows() const { return sounderRows_.get(); }

    void tbtnL1UploadClick();
    void tbtnL2DownloadClick();
    void btnResetDelaysClick(int tag);

private:
    struct SDelaySpin;
    QWidget* BuildGeneralTab();
    QWidget* BuildCommunicatorsTab();
    QWidget* BuildNetworkTab();
    QWidget* BuildDelaysTab();
    QWidget* BuildGeneralOutputsTab();
    TTspinEdit* AddDelaySpin(const SDelaySpin& row);
    // The elements a visibility rule shows or hides, under the rule's name.
    void RegisterElement(const QString& name, QList<QWidget*> widgets);

    void pcTabPagesChange();
    void UpdateDayNight();
    void UpdateReminderStatus();
    void UpdateSilenceEnabling();
    void chkCommunicatorEnableClick(int tag);
    void UpdateCommunicatorEnablings();
    void UpdateNetworkEnablings();
    void seDelayTimeChange(TTspinEdit* spin);
    // False for an index that is neither a language of the panel nor "not chosen".
    bool FillActiveLanguage();
    void FillWiring();
    void FillPowerSupply();
    void FillBattery();
    void FillReactivation();
    void FillNetworkList(QListWidget* list, int count, const char* caption);
    void ShowToolbarHints();

    std::unique_ptr<TGeneralOptionsCommands> commands_;
    QHash<QString, QList<QWidget*>> elements_;
    QHash<TTspinEdit*, EDelayLimitKind> delayKinds_;
    std::array<QLabel*, 3> lblWiresLoop{};
    // Every fixed caption with its English text, relabelled by CaricaLingua.
    std::vector<std::pair<QWidget*, const char*>> captions_;
    QWidget* Caption(QWidget* widget, const char* english);
    bool generalOutputsShown_ = false;
    // Plays the tone previews of the sounder rows; it outlives them.
    std::unique_ptr<IAudioPlayer> tonePreview_;
    std::unique_ptr<TPanelWideSounderRows> sounderRows_;
    QList<QWidget*> silenceParts_;
    bool filling_ = false;
};
