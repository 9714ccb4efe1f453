#pragma once
// The controls of the loop-device editor's Options tab: twelve option groups stacked top to
// bottom (standard, door control, dual-detector module, base, processing, Dori interface,
// heat, smoke, carbon monoxide, Korvexalon, beacon mode, sounder options). Each control carries
// its component name. Which groups and controls show, and what they hold, is the business of
// TLoopDeviceOptionGroups.
#include <QList>

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QRadioButton;
class QTableWidget;
class QVBoxLayout;
class QWidget;
class TTspinEdit;
class TlanguageMngr;

class TOptionGroupsForm
{
public:
    // Builds the groups inside `page`, at the top of its layout.
    TOptionGroupsForm(QWidget* page, QVBoxLayout* layout);

    // Captions in the language (English without one).
    void CaricaLingua(const TlanguageMngr* language);
    // Every group, top to bottom.
    QList<QGroupBox*> Groups() const;

    QGroupBox* gbStandard;
    QCheckBox* chkBlinkingLed;
    QLabel* lblZone;
    QComboBox* cmbZone;
    QCheckBox* chkExtPowre;
    QLabel* lblSubtype;
    QComboBox* cmbSubtype;
    QCheckBox* chkSetAsNacFire;
    QCheckBox* chkUsePanelSettings;

    QGroupBox* gbVKH;
    QComboBox* cmbInputFunction;
    QCheckBox* chkLoopMonitoring;
    QLabel* lblDoorMonitoringEvent;
    QComboBox* cmbDoorMonitoringEvent;
    QLabel* lblDoorMonitoringTime;
    TTspinEdit* seDoorMonitoringTime;
    QLabel* lblTolerance;

    QGroupBox* gbNXB;
    QLabel* lblConnectedDeviceType;
    QComboBox* cmbConnectedDeviceType;
    QLabel* lblThresholdSet;
    QComboBox* cmbThresholdsSet;
    QLabel* lblThresholds;
    QTableWidget* gridThresholds;
    QGroupBox* gbNXBAlarmVerification;
    QCheckBox* chkAlarmVerification;
    QLabel* lblResetPeriod;
    QComboBox* cmbResetPeriod;
    QGroupBox* gbNXBInhibit;
    QCheckBox* chkInhibitCh1;
    QCheckBox* chkInhibitCh2;

    QGroupBox* gbBase;
    QComboBox* cmbBase;
    QLabel* pbxBase;

    QGroupBox* gbProcessing;
    QCheckBox* chkUseZoneSettings;
    QCheckBox* chkWarning;
    QCheckBox* chkPrealarm;

    QGroupBox* gbDoriIf;
    QCheckBox* chkActUnitKeySafe;

    // The detection groups: algorithm lists (and sensitivity lists) for day and night.
    QGroupBox* gbHeat;
    QComboBox* cmbHeatDayAlg;
    QComboBox* cmbHeatNightAlg;
    QGroupBox* gbSmoke;
    QComboBox* cmbSmkDayAlg;
    QComboBox* cmbSmkNightAlg;
    QComboBox* cmbSmkSensDay;
    QComboBox* cmbSmkSensNight;
    QCheckBox* chkDriftCompensation;
    QGroupBox* gbCarbonMonoxide;
    QComboBox* cmbCoDayAlg;
    QComboBox* cmbCoNightAlg;
    QComboBox* cmbCoSensDay;
    QComboBox* cmbCoSensNight;
    QGroupBox* gbKorvexalon;
    QComboBox* cmbKorvexalonDayAlg;
    QComboBox* cmbKorvexalonNightAlg;

    QGroupBox* gbBeaconMode;
    QRadioButton* rdbBlinking;
    QRadioButton* rdbSteady_on;

    // The header of the sounder event rows, and the panel that holds the rows.
    QGroupBox* gbSounder;
    QLabel* lblSounder;
    QLabel* lblTone;
    QLabel* lblVolume;
    QFrame* lineBeacon;
    QLabel* lblBeacon;
    QWidget* pnlSounderBeaconEvents;

private:
    // The captions of the detection groups' rows and day and night columns.
    QList<QLabel*> algorithmCaptions_;
    QList<QLabel*> sensitivityCaptions_;
    QList<QLabel*> dayCaptions_;
    QList<QLabel*> nightCaptions_;
};
