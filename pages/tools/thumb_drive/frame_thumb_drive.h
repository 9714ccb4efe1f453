/*
 * Declares the tab's controls as public members so its manager can wire, translate and fill them
 * directly. The page itself only builds them and passes its form calls on to the manager it owns.
 */
#pragma once
// The "USB I/O" tab of the utilities page: writes the programming file, the voice-message file
// and a firmware package to a removable drive the second-family panel reads, and reads
// programming, voice-message and event-log files from one back into the model.
#include "pages/tools/tool_tab_page.h"

#include <memory>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolBar;
class TFrameThumbDriveManagerQV736;

class TFrameThumbDrive : public TToolTabPage
{
    Q_OBJECT

public:
    // Image indices that the constructor passes to AddToolAction for the two toolbar actions.
    static constexpr int kSaveImage = 18;
    static constexpr int kLoadImage = 4;

    explicit TFrameThumbDrive(QWidget* parent = nullptr);
    ~TFrameThumbDrive() override;

    void LinkPanel(TQVPanel* PnlTolink, IViewedInstallation* owner) override;
    // Not an override, unlike the calls around it; it is called directly.
    void CaricaLingua();
    void ComputeVisibility() override;
    void DataToForm() override;
    void FormToData() override;

    // nullptr until a ptQV736 panel has been linked.
    TFrameThumbDriveManagerQV736* TheManager() const { return manager_.get(); }

    // The order of these members is also their construction order, so each parent is declared
    // before its children.
    QToolBar* tbUsbKeyActions;
    QAction* tbtnSaveToThumbDrive;
    QAction* tbtnLoadFromThumbDrive;

    QGroupBox* gbExportToThumbDrive;
    QGroupBox* gbSelectStuffToExport;
    QCheckBox* chkIncludePanelProgramming;
    QCheckBox* chkIncludeAudio;
    QCheckBox* chkIncludeFirmware;
    QLabel* lblFirmwareFile;
    QGroupBox* gbSelectTargetDrive;
    QLabel* lblSelectedSaveDrive;
    QPushButton* btnSelectThumbDriveSave;
    QGroupBox* gbOverridePanelIdExport;
    QCheckBox* chkOvrdPanelIdExport;
    QRadioButton* rdbExpJollyPanelID;
    QRadioButton* rdbExpCustomPanelID;
    QLineEdit* ePanelIdForExport;
    QPushButton* btnDoThumbDriveExport;

    QGroupBox* gbImportFromThumbDrive;
    QGroupBox* gbSelectSourceDrive;
    QLabel* lblSelectedLoadDrive;
    QPushButton* btnSelectThumbDriveLoad;
    QGroupBox* gbSelectFilesToImport;
    QLabel* lblFoundProgrammingFile;
    QLabel* lblFoundAudioFile;
    QLabel* lblFoundLogFile;
    QCheckBox* chkImportProgramming;
    QCheckBox* chkImportAudio;
    QCheckBox* chkImportLog;
    QGroupBox* gbOverridePanelIdImport;
    QCheckBox* chkOvrdPanelIdImport;
    QRadioButton* rdbImpJollyPanelID;
    QRadioButton* rdbImpCustomPanelID;
    QLineEdit* ePanelIdForImport;
    QPushButton* btnDoThumbDriveImport;

private:
    // Owned by the page and created by LinkPanel.
    std::unique_ptr<TFrameThumbDriveManagerQV736> manager_;
};
