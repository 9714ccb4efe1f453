#pragma once
// The "Panel" tab of the panel details page: the panel's identity (ID, type, network role and
// name) and the firmware versions of its processors, plug-in boards, repeaters and MFIs, with
// the commands to read the versions from the panel, reset the panel to its factory defaults,
// open its data sheet and convert the configuration to another firmware version.
#include "pages/maintenance/panel_details/panel_details_tab.h"
#include "panel_link/message_manager/mm_error_code.h"

#include <map>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QTableWidget;
class QToolButton;
class TPanelOperation;

class TFramePanelTab : public TPanelDetailsTab
{
    Q_OBJECT

public:
    // Pictures of the shared 32 x 32 list on the command buttons.
    static constexpr int kFactoryDefaultsImage = 13;
    static constexpr int kReadVersionsImage = 4;
    static constexpr int kDataSheetImage = 14;
    static constexpr int kChangeVersionImage = 15;

    explicit TFramePanelTab(QWidget* parent = nullptr);

    void CaricaLingua() override;
    // The name is read-only and the factory reset hidden in user mode.
    void ComputeVisibility() override;
    void DataToForm() override;
    // The name, when the user edited it.
    void FormToData() override;
    void EnableByRealTime(bool realTimeRunning) override;

    void btnGetFwVersClick();
    void btnFactoryDefaultsClick();
    void btnDataSheetClick();
    void btnChangePanelFwVerClick();

    QGroupBox* gbPanDetails;
    QLabel* lblPanelID;
    QLabel* lblPanelIdValue;
    QLabel* lblPanelTypeLabel;
    QLabel* lblPanelTypeValue;
    QLabel* lblNetworkRole;
    QComboBox* cmbNetAddress;
    QLabel* lblPanelName;
    QLineEdit* ePanelName;
    QGroupBox* gbMainboardFwVersions;
    QTableWidget* sgMoboFirmwares;
    QGroupBox* gbPlugIns;
    QTableWidget* sgPlugins;
    QGroupBox* gbRepFwVersions;
    QTableWidget* sgRepeaters;
    QGroupBox* gbMfiFwVersions;
    QTableWidget* sgMfis;
    QToolButton* btnFactoryDefaults;
    QToolButton* btnGetFwVers;
    QToolButton* btnDataSheet;
    QToolButton* btnChangePanelFwVer;

private:
    void ReadVersions(TPanelOperation& operation);
    void ResetToFactoryDefaults(TPanelOperation& operation);
    // Asks whether to take the detected version or panel ID; true when the read goes on.
    bool TakeOverDetected(EmmErrorCode errorCode, bool& readPanelId);
    void ePanelNameChange();
    void FillGrids();

    bool nameTouched_ = false;
};

// The data sheet of the panel type for the language: the catalogue's file for the language, or
// the English one when it lists none; empty when neither exists.
QString DataSheetName(const std::map<QString, QString>& sheets, const QString& language);
