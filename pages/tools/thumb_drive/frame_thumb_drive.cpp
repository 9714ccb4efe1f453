/*
 * Builds the USB tab's widgets and layout and hands everything else to a manager. The page creates
 * every control as a named child, lays out the export and import groups, and hides both until a
 * mode is chosen. The manager is created only when a ptQV736 panel is linked. Until then, the
 * language, visibility and data calls do nothing, so the tab stays an inert form. All behaviour
 * lives in the manager: the wiring, translated texts, enablings and the export and import runs.
 */
#include "pages/tools/thumb_drive/frame_thumb_drive.h"

#include "app/page_framework/named_control.h"
#include "pages/tools/thumb_drive/frame_thumb_drive_manager_qv736.h"
#include "panel_model/panel/qv_panel.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QToolBar>
#include <QVBoxLayout>

namespace {
// A four-digit panel code field, "0000" at start.
QLineEdit* PanelCodeEdit(QWidget* parent, const char* name)
{
    // The edit starts at "0000".
    auto* edit = Named(new QLineEdit(QStringLiteral("0000"), parent), name);
    edit->setMaxLength(4);
    // The validator accepts zero to four digits, so the field may be emptied while typing. The
    // manager pads it back to four digits on editingFinished.
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,4}")), edit));
    return edit;
}

// The override box, its two choices and the code field in one row.
void LayOutOverride(QGroupBox* group, QCheckBox* check, QRadioButton* jolly, QRadioButton* custom, QLineEdit* code)
{
    // Specify starts chosen. Ticking the override without touching the choices names files after
    // the typed code.
    custom->setChecked(true);
    auto* layout = new QHBoxLayout(group);
    layout->addWidget(check);
    layout->addWidget(jolly);
    layout->addWidget(custom);
    layout->addWidget(code);
    // The stretch keeps the controls packed to the left as the box widens.
    layout->addStretch(1);
}

// A drive label beside its choose button.
void LayOutDrive(QGroupBox* group, QLabel* label, QPushButton* button)
{
    auto* layout = new QHBoxLayout(group);
    // The label takes the spare width, so the button keeps its size at the right.
    layout->addWidget(label, 1);
    layout->addWidget(button);
}
} // namespace

// Members are built in header declaration order, not the order written here. Each group box must
// be declared before the children it parents, and the toolbar before its actions.
TFrameThumbDrive::TFrameThumbDrive(QWidget* parent)
    : TToolTabPage(parent),
      tbUsbKeyActions(Named(new QToolBar(this), "tbUsbKeyActions")),
      tbtnSaveToThumbDrive(AddToolAction(tbUsbKeyActions, "tbtnSaveToThumbDrive", kSaveImage)),
      tbtnLoadFromThumbDrive(AddToolAction(tbUsbKeyActions, "tbtnLoadFromThumbDrive", kLoadImage)),
      gbExportToThumbDrive(Named(new QGroupBox(this), "gbExportToThumbDrive")),
      gbSelectStuffToExport(Named(new QGroupBox(gbExportToThumbDrive), "gbSelectStuffToExport")),
      chkIncludePanelProgramming(Named(new QCheckBox(gbSelectStuffToExport), "chkIncludePanelProgramming")),
      chkIncludeAudio(Named(new QCheckBox(gbSelectStuffToExport), "chkIncludeAudio")),
      chkIncludeFirmware(Named(new QCheckBox(gbSelectStuffToExport), "chkIncludeFirmware")),
      lblFirmwareFile(Named(new QLabel(gbSelectStuffToExport), "lblFirmwareFile")),
      gbSelectTargetDrive(Named(new QGroupBox(gbExportToThumbDrive), "gbSelectTargetDrive")),
      lblSelectedSaveDrive(Named(new QLabel(gbSelectTargetDrive), "lblSelectedSaveDrive")),
      btnSelectThumbDriveSave(Named(new QPushButton(gbSelectTargetDrive), "btnSelectThumbDriveSave")),
      gbOverridePanelIdExport(Named(new QGroupBox(gbExportToThumbDrive), "gbOverridePanelIdExport")),
      chkOvrdPanelIdExport(Named(new QCheckBox(gbOverridePanelIdExport), "chkOvrdPanelIdExport")),
      rdbExpJollyPanelID(Named(new QRadioButton(gbOverridePanelIdExport), "rdbExpJollyPanelID")),
      rdbExpCustomPanelID(Named(new QRadioButton(gbOverridePanelIdExport), "rdbExpCustomPanelID")),
      ePanelIdForExport(PanelCodeEdit(gbOverridePanelIdExport, "ePanelIdForExport")),
      btnDoThumbDriveExport(Named(new QPushButton(gbExportToThumbDrive), "btnDoThumbDriveExport")),
      gbImportFromThumbDrive(Named(new QGroupBox(this), "gbImportFromThumbDrive")),
      gbSelectSourceDrive(Named(new QGroupBox(gbImportFromThumbDrive), "gbSelectSourceDrive")),
      lblSelectedLoadDrive(Named(new QLabel(gbSelectSourceDrive), "lblSelectedLoadDrive")),
      btnSelectThumbDriveLoad(Named(new QPushButton(gbSelectSourceDrive), "btnSelectThumbDriveLoad")),
      gbSelectFilesToImport(Named(new QGroupBox(gbImportFromThumbDrive), "gbSelectFilesToImport")),
      lblFoundProgrammingFile(Named(new QLabel(gbSelectFilesToImport), "lblFoundProgrammingFile")),
      lblFoundAudioFile(Named(new QLabel(gbSelectFilesToImport), "lblFoundAudioFile")),
      lblFoundLogFile(Named(new QLabel(gbSelectFilesToImport), "lblFoundLogFile")),
      chkImportProgramming(Named(new QCheckBox(gbSelectFilesToImport), "chkImportProgramming")),
      chkImportAudio(Named(new QCheckBox(gbSelectFilesToImport), "chkImportAudio")),
      chkImportLog(Named(new QCheckBox(gbSelectFilesToImport), "chkImportLog")),
      gbOverridePanelIdImport(Named(new QGroupBox(gbImportFromThumbDrive), "gbOverridePanelIdImport")),
      chkOvrdPanelIdImport(Named(new QCheckBox(gbOverridePanelIdImport), "chkOvrdPanelIdImport")),
      rdbImpJollyPanelID(Named(new QRadioButton(gbOverridePanelIdImport), "rdbImpJollyPanelID")),
      rdbImpCustomPanelID(Named(new QRadioButton(gbOverridePanelIdImport), "rdbImpCustomPanelID")),
      ePanelIdForImport(PanelCodeEdit(gbOverridePanelIdImport, "ePanelIdForImport")),
      btnDoThumbDriveImport(Named(new QPushButton(gbImportFromThumbDrive), "btnDoThumbDriveImport"))
{
    tbUsbKeyActions->setIconSize(QSize(28, 28));
    tbUsbKeyActions->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // The two actions are checkable so they show the current mode; the manager keeps only one
    // checked.
    tbtnSaveToThumbDrive->setCheckable(true);
    tbtnLoadFromThumbDrive->setCheckable(true);
    // The include boxes keep the design's tags: firmware 0, audio 1, programming 3.
    chkIncludeFirmware->setProperty("tag", 0);
    chkIncludeAudio->setProperty("tag", 1);
    chkIncludePanelProgramming->setProperty("tag", 3);

    // The firmware file name sits beside its box in column 1, which takes the spare width.
    auto* stuff = new QGridLayout(gbSelectStuffToExport);
    stuff->addWidget(chkIncludePanelProgramming, 0, 0);
    stuff->addWidget(chkIncludeAudio, 1, 0);
    stuff->addWidget(chkIncludeFirmware, 2, 0);
    stuff->addWidget(lblFirmwareFile, 2, 1);
    stuff->setColumnStretch(1, 1);
    LayOutDrive(gbSelectTargetDrive, lblSelectedSaveDrive, btnSelectThumbDriveSave);
    LayOutOverride(gbOverridePanelIdExport, chkOvrdPanelIdExport, rdbExpJollyPanelID, rdbExpCustomPanelID, ePanelIdForExport);
    auto* exportLayout = new QVBoxLayout(gbExportToThumbDrive);
    exportLayout->addWidget(gbSelectStuffToExport);
    exportLayout->addWidget(gbSelectTargetDrive);
    exportLayout->addWidget(gbOverridePanelIdExport);
    // The export button goes to the right, below the three groups.
    exportLayout->addWidget(btnDoThumbDriveExport, 0, Qt::AlignRight);

    LayOutDrive(gbSelectSourceDrive, lblSelectedLoadDrive, btnSelectThumbDriveLoad);
    // Each import box has the name of the file found for it in the next column.
    auto* files = new QGridLayout(gbSelectFilesToImport);
    files->addWidget(chkImportProgramming, 0, 0);
    files->addWidget(lblFoundProgrammingFile, 0, 1);
    files->addWidget(chkImportAudio, 1, 0);
    files->addWidget(lblFoundAudioFile, 1, 1);
    files->addWidget(chkImportLog, 2, 0);
    files->addWidget(lblFoundLogFile, 2, 1);
    files->setColumnStretch(1, 1);
    LayOutOverride(gbOverridePanelIdImport, chkOvrdPanelIdImport, rdbImpJollyPanelID, rdbImpCustomPanelID, ePanelIdForImport);
    auto* importLayout = new QVBoxLayout(gbImportFromThumbDrive);
    importLayout->addWidget(gbSelectSourceDrive);
    importLayout->addWidget(gbOverridePanelIdImport);
    importLayout->addWidget(gbSelectFilesToImport);
    importLayout->addWidget(btnDoThumbDriveImport, 0, Qt::AlignRight);

    // The final stretch keeps the toolbar and groups at the top of the page.
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tbUsbKeyActions);
    layout->addWidget(gbExportToThumbDrive);
    layout->addWidget(gbImportFromThumbDrive);
    layout->addStretch(1);
    // Each group shows once its mode is chosen.
    gbExportToThumbDrive->hide();
    gbImportFromThumbDrive->hide();
}

// Defined here, where the manager's full type is known, because the header only forward-declares
// it and unique_ptr needs it complete to delete.
TFrameThumbDrive::~TFrameThumbDrive() = default;

void TFrameThumbDrive::LinkPanel(TQVPanel* PnlTolink, IViewedInstallation* owner)
{
    TToolTabPage::LinkPanel(PnlTolink, owner);
    // The manager is made once, on the first link to a ptQV736 panel; linking another type later
    // keeps an existing manager. Without a manager, every form call below does nothing.
    if (!manager_ && PnlTolink != nullptr && PnlTolink->PanelType() == Epanel_Type::ptQV736) {
        manager_ = std::make_unique<TFrameThumbDriveManagerQV736>(this);
        // Handlers are attached right after creation, so each control is bound once.
        manager_->AttachHandlers();
    }
}

void TFrameThumbDrive::CaricaLingua()
{
    // Each of these form calls goes to the manager when there is one.
    if (manager_)
        manager_->CaricaLingua();
}

void TFrameThumbDrive::ComputeVisibility()
{
    if (manager_)
        manager_->ComputeVisibility();
}

void TFrameThumbDrive::DataToForm()
{
    if (manager_)
        manager_->DataToForm();
}

void TFrameThumbDrive::FormToData()
{
    if (manager_)
        manager_->FormToData();
}
