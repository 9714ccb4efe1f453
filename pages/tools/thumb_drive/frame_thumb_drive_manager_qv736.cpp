/*
 * Drives the USB tab. It tracks the mode, the chosen drives, the firmware package and the files
 * found on the source drive. After each click it redraws the labels through ShowDrives and the
 * enablings through ComputeEnablings. Export and import run their ticked steps inside a panel
 * operation, which must be acquired first. Files are named after the panel's own code or an
 * override: the XXXX code or a typed code padded to four digits. Changing the import code forgets
 * the source drive, because which files are found depends on that code.
 */
#include "pages/tools/thumb_drive/frame_thumb_drive_manager_qv736.h"

#include "app/dialogs/dialog_service.h"
#include "app/page_framework/control_hint.h"
#include "app/page_framework/page_host.h"
#include "app/page_framework/panel_operation.h"
#include "common/presentation/translated_message_dlg.h"
#include "app/real_time/real_time_poller.h"
#include "common/settings/qv_exception.h"
#include "common/text/translated.h"
#include "pages/tools/thumb_drive/thumb_drive_export.h"
#include "pages/tools/thumb_drive/thumb_drive_import.h"
#include "pages/tools/thumb_drive/usb_drive_selection.h"
#include "panel_model/panel/qv736p.h"

#include <QAction>
#include <QCheckBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolBar>

namespace {
// Stands for any panel; a panel whose own ID equals it counts as jolly.
const QString kJollyCode = QStringLiteral("XXXX");

QString Padded(const QString& code)
{
    // Pads on the left without cutting a longer text, so "42" gives "0042".
    return code.rightJustified(4, u'0');
}

// The code a file is named after: the override's choice when it is ticked, else the panel's.
QString ChosenCode(const QCheckBox* override, const QRadioButton* jolly, const QLineEdit* code, const TQV736P& panel)
{
    if (!override->isChecked())
        return QString::fromLatin1(panel.PanelId());
    // With the override ticked, Any Panel gives "XXXX" and Specify with "7" gives "0007".
    return jolly->isChecked() ? kJollyCode : Padded(code->text());
}

int Ticked(std::initializer_list<const QCheckBox*> boxes)
{
    // Used both to decide enablings and as the step count of an operation.
    return static_cast<int>(std::ranges::count_if(boxes, [](const QCheckBox* box) { return box->isChecked(); }));
}

void ShowError(const QString& text, const TlanguageMngr* language)
{
    TranslatedMessageDlg(MsgDlgType::Error, ::Tr(language, "Error"), text, {MsgDlgBtn::OK}, MsgDlgBtn::OK, language);
}
} // namespace

TFrameThumbDriveManagerQV736::TFrameThumbDriveManagerQV736(TFrameThumbDrive* gui)
    : TGuiManager(gui, typeid(TFrameThumbDriveManagerQV736))
{
}

QString TFrameThumbDriveManagerQV736::Tr(const char* english) const
{
    return ::Tr(TheGui()->LinkedLang(), english);
}

TQV736P* TFrameThumbDriveManagerQV736::Panel() const
{
    return dynamic_cast<TQV736P*>(TheGui()->LinkedPanel());
}

bool TFrameThumbDriveManagerQV736::PanelIsJolly() const
{
    // With no ptQV736 panel linked the panel counts as jolly, which keeps export disabled.
    return Panel() == nullptr || Panel()->PanelId() == kJollyCode.toLatin1();
}

bool TFrameThumbDriveManagerQV736::RealTimeRuns() const
{
    // Without a host there is no poller, so real time counts as stopped.
    return TheGui()->Host() != nullptr && TheGui()->Host()->Poller().ThreadStatus() == tsRUNNING;
}

void TFrameThumbDriveManagerQV736::AttachHandlers()
{
    TFrameThumbDrive* gui = TheGui();
    Bind(gui->tbtnSaveToThumbDrive, &QAction::triggered, [this] { SaveModeClick(); });
    Bind(gui->tbtnLoadFromThumbDrive, &QAction::triggered, [this] { LoadModeClick(); });
    // The box is captured by value, so each lambda passes its own checkbox.
    for (QCheckBox* box : {gui->chkIncludePanelProgramming, gui->chkIncludeAudio, gui->chkIncludeFirmware})
        Bind(box, &QCheckBox::clicked, [this, box] { IncludeBoxClick(box); });
    Bind(gui->btnSelectThumbDriveSave, &QPushButton::clicked, [this] { SelectSaveDriveClick(); });
    Bind(gui->btnSelectThumbDriveLoad, &QPushButton::clicked, [this] { SelectLoadDriveClick(); });
    Bind(gui->btnDoThumbDriveExport, &QPushButton::clicked, [this] { ExportClick(); });
    Bind(gui->btnDoThumbDriveImport, &QPushButton::clicked, [this] { ImportClick(); });
    // These controls change only which controls are enabled.
    for (QAbstractButton* button : std::initializer_list<QAbstractButton*>{
             gui->chkOvrdPanelIdExport, gui->rdbExpCustomPanelID, gui->rdbExpJollyPanelID, gui->chkImportProgramming,
             gui->chkImportAudio, gui->chkImportLog})
        Bind(button, &QAbstractButton::clicked, [this] { ComputeEnablings(); });
    // Another import code finds other files: the source drive must be chosen again.
    for (QAbstractButton* button : std::initializer_list<QAbstractButton*>{gui->chkOvrdPanelIdImport,
                                                                           gui->rdbImpCustomPanelID, gui->rdbImpJollyPanelID})
        Bind(button, &QAbstractButton::clicked, [this] { ForgetLoadDrive(EFoundFilesShown::None); });
    // Editing the import code by hand forgets the drive as well, on every keystroke.
    Bind(gui->ePanelIdForImport, &QLineEdit::textEdited, [this] { ForgetLoadDrive(EFoundFilesShown::None); });
    for (QLineEdit* edit : {gui->ePanelIdForExport, gui->ePanelIdForImport})
        Bind(edit, &QLineEdit::editingFinished, [edit] { edit->setText(Padded(edit->text())); });
}

void TFrameThumbDriveManagerQV736::CaricaLingua()
{
    TFrameThumbDrive* gui = TheGui();
    notPresentString = Tr("Not Present");
    noneString = Tr("None");
    // If the translation gives one word for both, Not Present is wrapped in dashes so the two
    // states still read differently.
    if (noneString == notPresentString)
        notPresentString = u'-' + notPresentString + u'-';
    gui->tbtnSaveToThumbDrive->setText(Tr("Export"));
    SetControlHint(gui->tbtnSaveToThumbDrive, Tr("Export") + u'|' + Tr("Write files to a USB thumb drive") + QStringLiteral("|4"));
    gui->tbtnLoadFromThumbDrive->setText(Tr("Import"));
    SetControlHint(gui->tbtnLoadFromThumbDrive, Tr("Import") + u'|' + Tr("Read files from a USB thumb drive") + QStringLiteral("|4"));
    gui->gbExportToThumbDrive->setTitle(Tr("Export to USB Thumb Drive"));
    gui->gbSelectStuffToExport->setTitle(Tr("Files to export"));
    gui->chkIncludePanelProgramming->setText(Tr("Panel Programming"));
    gui->chkIncludeAudio->setText(Tr("Voice Messages"));
    gui->chkIncludeFirmware->setText(Tr("Panel Firmware Pack"));
    gui->gbSelectTargetDrive->setTitle(Tr("Target Drive"));
    gui->btnSelectThumbDriveSave->setText(Tr("Select Drive"));
    gui->gbOverridePanelIdExport->setTitle(Tr("Panel ID"));
    gui->chkOvrdPanelIdExport->setText(Tr("Override"));
    gui->rdbExpJollyPanelID->setText(Tr("Any Panel"));
    gui->rdbExpCustomPanelID->setText(Tr("Specify"));
    gui->btnDoThumbDriveExport->setText(Tr("Export"));
    gui->gbImportFromThumbDrive->setTitle(Tr("Import from USB Thumb Drive"));
    gui->gbSelectSourceDrive->setTitle(Tr("Source Drive"));
    gui->btnSelectThumbDriveLoad->setText(Tr("Select Drive"));
    gui->gbSelectFilesToImport->setTitle(Tr("Files to import"));
    gui->chkImportProgramming->setText(Tr("Panel Programming"));
    gui->chkImportAudio->setText(Tr("Voice Messages"));
    gui->chkImportLog->setText(Tr("Panel Log"));
    gui->gbOverridePanelIdImport->setTitle(Tr("Panel ID"));
    gui->chkOvrdPanelIdImport->setText(Tr("Override"));
    gui->rdbImpJollyPanelID->setText(Tr("Any Panel"));
    gui->rdbImpCustomPanelID->setText(Tr("Specify"));
    gui->btnDoThumbDriveImport->setText(Tr("Import"));
    // ShowDrives runs last because it uses the None and Not Present texts just translated.
    ShowDrives();
}

void TFrameThumbDriveManagerQV736::ComputeVisibility()
{
    // Texts are refreshed here as well, so a language change shows up on the next visibility pass.
    CaricaLingua();
    ComputeEnablings();
}

void TFrameThumbDriveManagerQV736::DataToForm()
{
    TFrameThumbDrive* gui = TheGui();
    // A jolly panel forces both overrides on, so files get a chosen code. ComputeEnablings then
    // disables the boxes so they cannot be unticked.
    if (PanelIsJolly()) {
        gui->chkOvrdPanelIdExport->setChecked(true);
        gui->chkOvrdPanelIdImport->setChecked(true);
    }
    ComputeEnablings();
}

void TFrameThumbDriveManagerQV736::ComputeEnablings()
{
    TFrameThumbDrive* gui = TheGui();
    gui->gbExportToThumbDrive->setVisible(gui->tbtnSaveToThumbDrive->isChecked());
    gui->gbImportFromThumbDrive->setVisible(gui->tbtnLoadFromThumbDrive->isChecked());
    // While real-time polling runs, the toolbar is disabled and no mode can be picked.
    gui->tbUsbKeyActions->setEnabled(!RealTimeRuns());
    const bool jolly = PanelIsJolly();
    const auto overrideRules = [jolly](QCheckBox* check, QRadioButton* jollyChoice, QRadioButton* custom, QLineEdit* code) {
        check->setEnabled(!jolly);
        jollyChoice->setEnabled(check->isChecked());
        custom->setEnabled(check->isChecked());
        // The code field is usable only with the override ticked and Specify chosen.
        code->setEnabled(check->isChecked() && custom->isChecked());
    };
    overrideRules(gui->chkOvrdPanelIdExport, gui->rdbExpJollyPanelID, gui->rdbExpCustomPanelID, gui->ePanelIdForExport);
    overrideRules(gui->chkOvrdPanelIdImport, gui->rdbImpJollyPanelID, gui->rdbImpCustomPanelID, gui->ePanelIdForImport);
    const bool anyInclude =
        Ticked({gui->chkIncludePanelProgramming, gui->chkIncludeAudio, gui->chkIncludeFirmware}) > 0;
    gui->gbSelectTargetDrive->setEnabled(anyInclude);
    // Export needs at least one item, a target drive and a panel that is not jolly.
    gui->btnDoThumbDriveExport->setEnabled(anyInclude && !saveDrive_.isEmpty() && !jolly);
    gui->gbSelectFilesToImport->setEnabled(!loadDrive_.isEmpty());
    // Each import box is enabled only when a file of its kind was found.
    gui->chkImportProgramming->setEnabled(!FoundFile(EDriveFile::Programming).isEmpty());
    gui->chkImportAudio->setEnabled(!FoundFile(EDriveFile::Audio).isEmpty());
    gui->chkImportLog->setEnabled(!FoundFile(EDriveFile::Log).isEmpty());
    gui->btnDoThumbDriveImport->setEnabled(
        !loadDrive_.isEmpty() && Ticked({gui->chkImportProgramming, gui->chkImportAudio, gui->chkImportLog}) > 0);
}

void TFrameThumbDriveManagerQV736::ShowDrives()
{
    TFrameThumbDrive* gui = TheGui();
    const auto orNone = [this](const QString& text) { return text.isEmpty() ? noneString : text; };
    // After a mode change or a drive choice a missing file reads Not Present. After an import-code
    // change, which forgets the drive, it reads None.
    const QString& absent = foundFilesShown_ == EFoundFilesShown::None ? noneString : notPresentString;
    const auto orNotPresent = [&absent](const QString& text) { return text.isEmpty() ? absent : text; };
    gui->lblSelectedSaveDrive->setText(orNone(saveDrive_));
    gui->lblSelectedLoadDrive->setText(orNone(loadDrive_));
    // An empty path has an empty file name, which shows as None.
    gui->lblFirmwareFile->setText(orNone(QFileInfo(FSelectedFirmwareFullPath).fileName()));
    gui->lblFoundProgrammingFile->setText(orNotPresent(FoundFile(EDriveFile::Programming)));
    gui->lblFoundAudioFile->setText(orNotPresent(FoundFile(EDriveFile::Audio)));
    gui->lblFoundLogFile->setText(orNotPresent(FoundFile(EDriveFile::Log)));
}

void TFrameThumbDriveManagerQV736::SaveModeClick()
{
    TFrameThumbDrive* gui = TheGui();
    // Unchecking the other action keeps the modes exclusive; entering export mode also clears its
    // items, drive and firmware package.
    gui->tbtnSaveToThumbDrive->setChecked(true);
    gui->tbtnLoadFromThumbDrive->setChecked(false);
    for (QCheckBox* box : {gui->chkIncludePanelProgramming, gui->chkIncludeAudio, gui->chkIncludeFirmware})
        box->setChecked(false);
    saveDrive_.clear();
    FSelectedFirmwareFullPath.clear();
    ShowDrives();
    ComputeEnablings();
}

void TFrameThumbDriveManagerQV736::LoadModeClick()
{
    TFrameThumbDrive* gui = TheGui();
    gui->tbtnLoadFromThumbDrive->setChecked(true);
    gui->tbtnSaveToThumbDrive->setChecked(false);
    // Import mode starts with no drive, no ticked files and nothing found.
    ForgetLoadDrive(EFoundFilesShown::NotPresent);
}

void TFrameThumbDriveManagerQV736::ForgetLoadDrive(EFoundFilesShown shown)
{
    TFrameThumbDrive* gui = TheGui();
    for (QCheckBox* box : {gui->chkImportProgramming, gui->chkImportAudio, gui->chkImportLog})
        box->setChecked(false);
    loadDrive_.clear();
    // Clears the found names of all three kinds.
    found_ = {};
    foundFilesShown_ = shown;
    ShowDrives();
    ComputeEnablings();
}

void TFrameThumbDriveManagerQV736::IncludeBoxClick(QCheckBox* box)
{
    TFrameThumbDrive* gui = TheGui();
    if (box == gui->chkIncludeFirmware) {
        // Ticking firmware opens the chooser, which unticks the box again if nothing valid is
        // picked.
        if (box->isChecked())
            ChooseFirmwarePackage();
        else
            FSelectedFirmwareFullPath.clear();
    }
    // With nothing left to export the target drive is forgotten, so a new choice is needed after
    // ticking again.
    if (Ticked({gui->chkIncludePanelProgramming, gui->chkIncludeAudio, gui->chkIncludeFirmware}) == 0)
        saveDrive_.clear();
    ShowDrives();
    ComputeEnablings();
}

void TFrameThumbDriveManagerQV736::ChooseFirmwarePackage()
{
    QString pattern = QStringLiteral("*.bin");
    try {
        // VariantLetter raises for a variant it does not handle, and the filter then stays
        // "*.bin". Variant 'U' gives "UL*.bin"; any other handled variant gives "FW*.bin".
        pattern = VariantLetter(*Panel()) == u'U' ? QStringLiteral("UL*.bin") : QStringLiteral("FW*.bin");
    } catch (const QvException&) {
        // Another variant: any package may be chosen.
    }
    FileDialogRequest request;
    request.filters = {QStringLiteral("Firmware Package (%1)").arg(pattern)};
    request.defaultSuffix = QStringLiteral("bin");
    const QString chosen = DialogService().GetOpenFileName(request);
    // The box stays ticked only for an existing file; a cancel gives empty text and unticks it.
    TheGui()->chkIncludeFirmware->setChecked(!chosen.isEmpty() && QFileInfo(chosen).isFile());
    FSelectedFirmwareFullPath = TheGui()->chkIncludeFirmware->isChecked() ? chosen : QString();
}

QString TFrameThumbDriveManagerQV736::ChooseDrive()
{
    TFrmUsbDriveSelection dialog(TheGui(), TheGui()->LinkedLang());
    // With no drive listed the user is told to insert one and the result is empty, as on a cancel.
    if (dialog.listaUsbDrives().isEmpty()) {
        TranslatedMessageDlg(MsgDlgType::Information, Tr("Information"), Tr("Insert a FAT/FAT32 USB Thumb drive to continue"),
                             {MsgDlgBtn::OK}, MsgDlgBtn::OK, TheGui()->LinkedLang());
        return {};
    }
    return DialogService().ExecModal(dialog) == QDialog::Accepted ? dialog.SelectedDrive() : QString();
}

void TFrameThumbDriveManagerQV736::SelectSaveDriveClick()
{
    saveDrive_ = ChooseDrive();
    ShowDrives();
    ComputeEnablings();
}

void TFrameThumbDriveManagerQV736::SelectLoadDriveClick()
{
    // The previous drive is forgotten first, so a cancelled choice leaves none selected.
    ForgetLoadDrive(EFoundFilesShown::NotPresent);
    loadDrive_ = ChooseDrive();
    if (!loadDrive_.isEmpty())
        SearchFiles();
    ShowDrives();
    ComputeEnablings();
}

void TFrameThumbDriveManagerQV736::SearchFiles()
{
    try {
        const QChar variant = VariantLetter(*Panel());
        for (const EDriveFile kind : {EDriveFile::Programming, EDriveFile::Audio, EDriveFile::Log}) {
            // Each kind has its own folder on the drive; a missing folder counts as no file of
            // that kind.
            const QDir folder(QDir(loadDrive_).filePath(DriveFolderName(kind)));
            found_[static_cast<std::size_t>(kind)] =
                folder.exists() ? LastNumberedFile(folder, DriveFilePrefix(kind, ImportCode(), variant)) : QString();
        }
    } catch (const QvException& error) {
        // On an error nothing counts as found, and the user sees the reason.
        found_ = {};
        ShowError(error.text(), TheGui()->LinkedLang());
    }
}

QString TFrameThumbDriveManagerQV736::ExportCode() const
{
    const TFrameThumbDrive* gui = TheGui();
    return ChosenCode(gui->chkOvrdPanelIdExport, gui->rdbExpJollyPanelID, gui->ePanelIdForExport, *Panel());
}

QString TFrameThumbDriveManagerQV736::ImportCode() const
{
    const TFrameThumbDrive* gui = TheGui();
    return ChosenCode(gui->chkOvrdPanelIdImport, gui->rdbImpJollyPanelID, gui->ePanelIdForImport, *Panel());
}

void TFrameThumbDriveManagerQV736::ExportClick()
{
    TFrameThumbDrive* gui = TheGui();
    // One step per ticked item. The voice step runs only when the panel has voice to export, so
    // fewer steps than counted may run.
    const int steps = Ticked({gui->chkIncludePanelProgramming, gui->chkIncludeAudio, gui->chkIncludeFirmware});
    RunOperation(steps, [this, gui](TPanelOperation& operation, TQV736P* panel) {
        const TlanguageMngr* language = gui->LinkedLang();
        try {
            (void)VariantLetter(*panel);
        } catch (const QvException& error) {
            ShowError(error.text(), language);
            return;
        }
        if (gui->chkIncludePanelProgramming->isChecked()) {
            operation.Step(QStringLiteral("Exporting to USB Thumb Drive..."), QStringLiteral("Panel Programming"));
            ExportProgrammingFile(*panel, saveDrive_, ExportCode(), language);
        }
        if (gui->chkIncludeFirmware->isChecked()) {
            operation.Step({}, QStringLiteral("Panel Firmware Pack"));
            ExportFirmwarePackage(FSelectedFirmwareFullPath, saveDrive_, language);
        }
        if (gui->chkIncludeAudio->isChecked() && HasVoiceToExport(*panel, language)) {
            operation.Step({}, QStringLiteral("Voice Messages"));
            ExportVoiceFile(*panel, saveDrive_, language);
        }
    });
}

void TFrameThumbDriveManagerQV736::ImportClick()
{
    TFrameThumbDrive* gui = TheGui();
    const int steps = Ticked({gui->chkImportProgramming, gui->chkImportAudio, gui->chkImportLog});
    RunOperation(steps, [this, gui](TPanelOperation& operation, TQV736P* panel) {
        // Builds the drive, the kind's folder and the name found there by the last search.
        const auto path = [this](EDriveFile kind) {
            return QDir(QDir(loadDrive_).filePath(DriveFolderName(kind))).filePath(FoundFile(kind));
        };
        if (gui->chkImportProgramming->isChecked()) {
            operation.Step(QStringLiteral("Importing from USB Thumb Drive..."), QStringLiteral("Panel Programming"));
            // When ImportProgrammingFile returns true, the host's AggiornaTestoLoopSuAlbero is
            // called.
            if (ImportProgrammingFile(*panel, path(EDriveFile::Programming), gui->chkOvrdPanelIdImport->isChecked()))
                gui->Host()->AggiornaTestoLoopSuAlbero();
        }
        if (gui->chkImportAudio->isChecked()) {
            operation.Step({}, QStringLiteral("Voice Messages"));
            ImportVoiceFile(*panel, path(EDriveFile::Audio));
        }
        if (gui->chkImportLog->isChecked()) {
            operation.Step({}, QStringLiteral("Panel Log"));
            // A log read without programming may not match the console's configuration, so the
            // user is warned first.
            if (!gui->chkImportProgramming->isChecked()) {
                TranslatedMessageDlg(MsgDlgType::Information, Tr("Information"),
                                     Tr("Be sure to update the console to the latest panel configuration") + QStringLiteral(", \n")
                                         + Tr("otherwise visualized data can be incomplete"),
                                     {MsgDlgBtn::OK}, MsgDlgBtn::OK, gui->LinkedLang());
            }
            ImportLogFile(*panel, path(EDriveFile::Log));
        }
    });
}

void TFrameThumbDriveManagerQV736::RunOperation(int steps, const std::function<void(TPanelOperation&, TQV736P*)>& body)
{
    TFrameThumbDrive* gui = TheGui();
    // Without a host or a ptQV736 panel nothing runs, and the enablings are left unchanged.
    if (gui->Host() == nullptr || Panel() == nullptr)
        return;
    {
        // The operation has its own scope, so it ends before the enablings are recomputed. If it
        // is not acquired, the body never runs and the enablings are not recomputed.
        TPanelOperation operation(*gui->Host(), steps);
        if (!operation.Acquired())
            return;
        body(operation, Panel());
    }
    ComputeEnablings();
}
