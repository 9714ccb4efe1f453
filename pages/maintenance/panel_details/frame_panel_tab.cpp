/*
 * Shows and edits the panel's identity and firmware versions, and runs its panel commands: reading
 * versions, factory reset, opening the data sheet and changing the firmware version. The version
 * read and the factory reset take a TPanelOperation from the host and go on only once it is
 * acquired. Reading versions checks the connected panel first and may take over a detected
 * firmware version or panel ID after the user confirms. The name field writes to the panel on each
 * user edit, and again on FormToData if it was edited since the last DataToForm. Read-only
 * two-column grids list firmware rows; the repeater and MFI grids show only for a master panel.
 */
#include "pages/maintenance/panel_details/frame_panel_tab.h"

#include "app/dialogs/dialog_service.h"
#include "app/dialogs/slot_guard.h"
#include "app/installation_view/installation_progress.h"
#include "app/page_framework/page_host.h"
#include "app/page_framework/panel_operation.h"
#include "app/pictures/gui_shared.h"
#include "app/widgets/drawable_text.h"
#include "app/widgets/key_filtered_field.h"
#include "common/generic_model/generic_panel_types.h"
#include "common/presentation/translated_message_dlg.h"
#include "common/settings/application_configuration.h"
#include "common/settings/core_services.h"
#include "common/text/language_mngr.h"
#include "common/text/lcd_charset.h"
#include "pages/maintenance/change_fw_version/frm_change_fw_ver.h"
#include "pages/maintenance/panel_details/image_button.h"
#include "pages/maintenance/panel_details/panel_firmware_rows.h"
#include "panel_link/message_manager/message_manager.h"
#include "panel_model/catalogue/cfg_db.h"
#include "panel_model/catalogue/panel_cfg.h"
#include "panel_model/panel/qv_panel.h"

#include <QComboBox>
#include <QScopeGuard>
#include <QDesktopServices>
#include <QFile>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace {
// Length of the panel name on the display; it limits the field and sets the padded length of the
// stored name.
constexpr int kPanelNameLength = 20;
// Fixed pixel width of the first column in the repeater and MFI grids.
constexpr int kGridNumberWidth = 20;
// Language name used when no language manager is linked and as the fallback when looking up a data
// sheet.
const QString kEnglish = QStringLiteral("ENGLISH");

// Makes a read-only, unselectable, unfocusable two-column grid with both headers hidden, and gives
// it its own layout filling the group.
QTableWidget* NewGrid(QGroupBox* group, const char* name)
{
    auto* grid = new QTableWidget(0, 2, group);
    grid->setObjectName(QLatin1StringView(name));
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionMode(QAbstractItemView::NoSelection);
    grid->setFocusPolicy(Qt::NoFocus);
    grid->horizontalHeader()->hide();
    grid->verticalHeader()->hide();
    grid->horizontalHeader()->setStretchLastSection(true);
    (new QVBoxLayout(group))->addWidget(grid);
    return grid;
}

QGroupBox* NewGroup(QWidget* parent, const char* name)
{
    auto* group = new QGroupBox(parent);
    group->setObjectName(QLatin1StringView(name));
    return group;
}

// Replaces all rows with one row per entry, name in column 0 and version in column 1; an empty
// list leaves zero rows.
void ShowRows(QTableWidget& grid, const QList<SFirmwareRow>& rows)
{
    grid.clearContents();
    grid.setRowCount(static_cast<int>(rows.size()));
    for (int row = 0; row < rows.size(); ++row) {
        grid.setItem(row, 0, new QTableWidgetItem(rows[row].name));
        grid.setItem(row, 1, new QTableWidgetItem(rows[row].version));
    }
}

// Asks a Yes/No question with No as the default; true only when the user picks Yes.
bool Yes(const QString& caption, const QString& text, const TlanguageMngr* language)
{
    return TranslatedMessageDlg(MsgDlgType::Confirmation, caption, text, {MsgDlgBtn::Yes, MsgDlgBtn::No}, MsgDlgBtn::No,
                                language)
           == ModalResult::Yes;
}
} // namespace

// Tries the given language first, then ENGLISH. An entry whose file name is empty counts as
// missing, and an empty result means neither entry gave a name.
QString DataSheetName(const std::map<QString, QString>& sheets, const QString& language)
{
    for (const QString& name : {language, kEnglish}) {
        const auto found = sheets.find(name);
        if (found != sheets.end() && !found->second.isEmpty())
            return found->second;
    }
    return {};
}

TFramePanelTab::TFramePanelTab(QWidget* parent)
    : TPanelDetailsTab(parent), gbPanDetails(NewGroup(this, "gbPanDetails")), lblPanelID(new QLabel(gbPanDetails)),
      lblPanelIdValue(new QLabel(gbPanDetails)), lblPanelTypeLabel(new QLabel(gbPanDetails)),
      lblPanelTypeValue(new QLabel(gbPanDetails)), lblNetworkRole(new QLabel(gbPanDetails)),
      cmbNetAddress(new QComboBox(gbPanDetails)), lblPanelName(new QLabel(gbPanDetails)), ePanelName(new QLineEdit(gbPanDetails)),
      gbMainboardFwVersions(NewGroup(gbPanDetails, "gbMainboardFwVersions")),
      sgMoboFirmwares(NewGrid(gbMainboardFwVersions, "sgMoboFirmwares")), gbPlugIns(NewGroup(gbPanDetails, "gbPlugIns")),
      sgPlugins(NewGrid(gbPlugIns, "sgPlugins")), gbRepFwVersions(NewGroup(gbPanDetails, "gbRepFwVersions")),
      sgRepeaters(NewGrid(gbRepFwVersions, "sgRepeaters")), gbMfiFwVersions(NewGroup(gbPanDetails, "gbMfiFwVersions")),
      sgMfis(NewGrid(gbMfiFwVersions, "sgMfis")),
      btnFactoryDefaults(NewImageButton(gbPanDetails, "btnFactoryDefaults", kFactoryDefaultsImage)),
      btnGetFwVers(NewImageButton(gbPanDetails, "btnGetFwVers", kReadVersionsImage)),
      btnDataSheet(NewImageButton(gbPanDetails, "btnDataSheet", kDataSheetImage)),
      btnChangePanelFwVer(NewImageButton(gbPanDetails, "btnChangePanelFwVer", kChangeVersionImage))
{
    lblPanelIdValue->setObjectName(QStringLiteral("lblPanelIdValue"));
    lblPanelTypeValue->setObjectName(QStringLiteral("lblPanelTypeValue"));
    cmbNetAddress->setObjectName(QStringLiteral("cmbNetAddress"));
    ePanelName->setObjectName(QStringLiteral("ePanelName"));
    ePanelName->setMaxLength(kPanelNameLength);
    FilterDisplayKeys(ePanelName);

    auto* identity = new QFormLayout;
    identity->addRow(lblPanelID, lblPanelIdValue);
    identity->addRow(lblPanelTypeLabel, lblPanelTypeValue);
    identity->addRow(lblNetworkRole, cmbNetAddress);
    identity->addRow(lblPanelName, ePanelName);
    auto* commands = new QHBoxLayout;
    for (QToolButton* button : {btnGetFwVers, btnFactoryDefaults, btnDataSheet, btnChangePanelFwVer})
        commands->addWidget(button);
    commands->addStretch(1);
    auto* grids = new QGridLayout;
    grids->addWidget(gbMainboardFwVersions, 0, 0);
    grids->addWidget(gbPlugIns, 0, 1);
    grids->addWidget(gbRepFwVersions, 1, 0);
    grids->addWidget(gbMfiFwVersions, 1, 1);
    auto* group = new QVBoxLayout(gbPanDetails);
    group->addLayout(commands);
    group->addLayout(identity);
    group->addLayout(grids, 1);
    (new QVBoxLayout(this))->addWidget(gbPanDetails);

    // Wraps a click handler in GuardSlot under a name; the name pointer is captured, so it must be
    // a string literal that outlives the connection.
    const auto guarded = [this](const char* where, void (TFramePanelTab::*handler)()) {
        return [this, where, handler] { GuardSlot(QLatin1StringView(where), [this, handler] { (this->*handler)(); }); };
    };
    connect(btnGetFwVers, &QToolButton::clicked, this, guarded("TFramePanelDetails.btnGetFwVersClick", &TFramePanelTab::btnGetFwVersClick));
    connect(btnFactoryDefaults, &QToolButton::clicked, this,
            guarded("TFramePanelDetails.btnFactoryDefaultsClick", &TFramePanelTab::btnFactoryDefaultsClick));
    connect(btnDataSheet, &QToolButton::clicked, this, guarded("TFramePanelDetails.btnDataSheetClick", &TFramePanelTab::btnDataSheetClick));
    connect(btnChangePanelFwVer, &QToolButton::clicked, this,
            guarded("TFramePanelDetails.btnChangePanelFwVerClick", &TFramePanelTab::btnChangePanelFwVerClick));
    // textEdited fires only on user edits, not on setText, so the fills in DataToForm and
    // ePanelNameChange do not mark the name as touched.
    connect(ePanelName, &QLineEdit::textEdited, this, &TFramePanelTab::ePanelNameChange);
}

void TFramePanelTab::CaricaLingua()
{
    gbPanDetails->setTitle(Tr("Panel Details"));
    lblPanelID->setText(Tr("Panel ID"));
    lblPanelTypeLabel->setText(Tr("Type"));
    lblNetworkRole->setText(Tr("Role"));
    lblPanelName->setText(Tr("Name"));
    gbMainboardFwVersions->setTitle(Tr("Mainboard Firmwares"));
    gbPlugIns->setTitle(Tr("Plug-in boards Firmwares"));
    gbRepFwVersions->setTitle(Tr("Repeaters Firmwares"));
    gbMfiFwVersions->setTitle(Tr("MFIs Firmwares"));
    btnFactoryDefaults->setToolTip(Tr("Reset Panel to Factory Default"));
    btnGetFwVers->setToolTip(Tr("Read Panel Firmware versions"));
    btnDataSheet->setToolTip(Tr("Open Panel data sheet"));
    btnChangePanelFwVer->setToolTip(Tr("Change Panel version"));
}

void TFramePanelTab::ComputeVisibility()
{
    // With no linked panel the installer controls are shown and enabled.
    const bool installer = linkedPanel == nullptr || linkedPanel->InstallerMode();
    btnFactoryDefaults->setVisible(installer);
    ePanelName->setEnabled(installer);
}

void TFramePanelTab::EnableByRealTime(bool realTimeRunning)
{
    btnGetFwVers->setEnabled(!realTimeRunning);
    btnFactoryDefaults->setEnabled(!realTimeRunning);
    gbPanDetails->setEnabled(!realTimeRunning);
}

void TFramePanelTab::DataToForm()
{
    if (linkedPanel == nullptr)
        return;
    // Cleared on every fill, so FormToData writes the name back only after a user edit made since
    // this fill.
    nameTouched_ = false;
    QString name = linkedPanel->name();
    // The name is stored padded with blanks to 20 characters; for example "HALL" followed by 16
    // blanks is shown as "HALL".
    while (name.endsWith(u' '))
        name.chop(1);
    ShowDrawableText(ePanelName, name);
    lblPanelTypeValue->setText(CfgDb().AsString(linkedPanel->PanelVariant()));
    cmbNetAddress->clear();
    cmbNetAddress->addItem(PanelNetTypeToText(linkedPanel->PanelNetType()));
    cmbNetAddress->setCurrentIndex(0);
    const TPanelCfg* catalogue = CfgDb().FindPanelCfg(linkedPanel->PanelType());
    // Changing the version makes sense only when the catalogue offers more than one firmware for
    // this variant.
    btnChangePanelFwVer->setEnabled(catalogue != nullptr
                                    && catalogue->CreateStringListOfAvailableFirmwares(linkedPanel->PanelVariant()).size() > 1);
    FillGrids();
    const QByteArray id = linkedPanel->PanelId();
    // A panel with no ID shows the XXXX placeholder instead.
    lblPanelIdValue->setText(id.isEmpty() ? QStringLiteral("XXXX") : DrawableText(QString::fromLatin1(id), lblPanelIdValue->font()));
}

void TFramePanelTab::FillGrids()
{
    ShowRows(*sgMoboFirmwares, FirmwareRows(*linkedPanel, EFirmwareGrid::Mainboard, linkedLang));
    ShowRows(*sgPlugins, FirmwareRows(*linkedPanel, EFirmwareGrid::PlugIns, linkedLang));
    // The network devices' versions belong to the master.
    const bool master = linkedPanel->PanelNetType() == EpanelNet_Type::pntMASTER;
    gbRepFwVersions->setVisible(master);
    gbMfiFwVersions->setVisible(master);
    if (master) {
        ShowRows(*sgRepeaters, FirmwareRows(*linkedPanel, EFirmwareGrid::Repeaters, linkedLang));
        ShowRows(*sgMfis, FirmwareRows(*linkedPanel, EFirmwareGrid::Mfis, linkedLang));
    }
    // The name/version grids give their first column 65% of the group's current width: a 400 px
    // group gives 260 px. The width is read at fill time, not on resize.
    for (QTableWidget* grid : {sgMoboFirmwares, sgPlugins})
        grid->setColumnWidth(0, grid->parentWidget()->width() * 65 / 100);
    // The repeater and MFI grids get their fixed width even while hidden.
    for (QTableWidget* grid : {sgRepeaters, sgMfis})
        grid->setColumnWidth(0, kGridNumberWidth);
}

void TFramePanelTab::FormToData()
{
    // Running the change handler again validates the current text and stores it, with the same
    // result as a fresh edit.
    if (linkedPanel != nullptr && nameTouched_)
        ePanelNameChange();
}

void TFramePanelTab::ePanelNameChange()
{
    if (linkedPanel == nullptr)
        return;
    nameTouched_ = true;
    // When validation changes the text, the cursor is put back at its old position so typing
    // carries on in the same place.
    const QString shown = TguiShared::ValidateLCDString(ePanelName->text());
    if (shown != ePanelName->text()) {
        const int cursor = ePanelName->cursorPosition();
        ePanelName->setText(shown);
        ePanelName->setCursorPosition(cursor);
    }
    // The panel keeps its name as the display shows it: 20 characters, blanks after the text.
    const QByteArray bytes = LcdCodePage().ConvertUnicodeToCodePageArray(shown, kPanelNameLength);
    // The round trip through the LCD code page stores exactly the padded text the display byte
    // array holds.
    linkedPanel->SetName(LcdCodePage().ConvertCodePageToUnicode(bytes));
    if (host_ != nullptr)
        host_->AggiornaTestoNomePannello();
}

void TFramePanelTab::btnGetFwVersClick()
{
    // When the operation cannot be acquired, the click does nothing.
    TPanelOperation operation(*host_, 4);
    if (!operation.Acquired())
        return;
    ReadVersions(operation);
}

// Returns true when the caller should go on. A wrong firmware version is taken over only if the
// panel can convert to it and the user agrees, and the configuration is converted right away. A
// wrong panel ID that the user accepts sets readPanelId so the caller reads the ID. Any other
// code, or a refusal, returns false.
bool TFramePanelTab::TakeOverDetected(EmmErrorCode errorCode, bool& readPanelId)
{
    TQVMessageManager& manager = host_->Manager();
    if (errorCode == mmeWRONG_FIRMWARE_VERSION) {
        const QString detected = manager.LastAdditionalErrorInfo();
        if (!linkedPanel->CanConvertToFwVersion(detected)
            || !Yes(Tr("Confirmation"), Tr("Do you want to update the configuration to the detected firmware version?"), linkedLang))
            return false;
        linkedPanel->ConvertToFwVersion(detected);
        return true;
    }
    if (errorCode == mmeWRONG_PANEL_ID) {
        if (!Yes(Tr("Confirmation"), Tr("Do you want to update the configuration to the detected Panel ID?"), linkedLang))
            return false;
        readPanelId = true;
        return true;
    }
    return false;
}

void TFramePanelTab::ReadVersions(TPanelOperation& operation)
{
    TQVMessageManager& manager = host_->Manager();
    operation.Step(Tr("Verifying Connected Panel.."));
    EmmErrorCode errorCode = mmeNONE;
    bool readPanelId = false;
    // A failed check shows its error but may still go on through a takeover. A passing check that
    // reports a wrong panel ID asks about the takeover too.
    if (!manager.CheckPanelAndVersion(errorCode)) {
        host_->ShowErrorMessageDialog(errorCode);
        if (!TakeOverDetected(errorCode, readPanelId))
            return;
    } else if (errorCode == mmeWRONG_PANEL_ID && !TakeOverDetected(errorCode, readPanelId)) {
        // The check passed but names another panel ID: declining leaves the configuration's.
        return;
    }
    if (readPanelId) {
        operation.Step(Tr("Reading Panel ID"));
        // A failed ID read is shown, but reading the versions still goes ahead.
        if (!manager.ReadPanelId(errorCode))
            host_->ShowErrorMessageDialog(errorCode);
    }
    operation.Step(Tr("Reading Versions from Panel.."));
    if (!manager.ReadVersioniTotale(errorCode, false))
        host_->ShowErrorMessageDialog(errorCode);
    // The page and the tree's loop text are refreshed even when the reads failed.
    operation.Step(QString(), Tr("Updating data on form.."));
    RefreshPage();
    host_->AggiornaTestoLoopSuAlbero();
}

void TFramePanelTab::btnFactoryDefaultsClick()
{
    TPanelOperation operation(*host_, -1);
    if (!operation.Acquired())
        return;
    // The confirmation is asked only after the operation has been acquired.
    if (!Yes(Tr("Reset Panel to Factory Default"),
             Tr("This operation will reset the panel to its factory default data.") + u'\n' + Tr("Do you want to continue?"),
             linkedLang))
        return;
    ResetToFactoryDefaults(operation);
}

void TFramePanelTab::ResetToFactoryDefaults(TPanelOperation& operation)
{
    // The bar shows only once the user confirmed.
    const auto hide = qScopeGuard([this] { host_->Progress().HidePb(); });
    // The scope guard above hides the bar on every return, including when the panel check fails.
    host_->Progress().ResetPb(3);
    host_->Progress().ShowPb();
    // When the panel check fails, the reset command is not sent.
    if (!PanelChecked(operation))
        return;
    TQVMessageManager& manager = host_->Manager();
    EmmErrorCode errorCode = mmeNONE;
    operation.Step(Tr("Sending Factory Defaults Command to Panel.."));
    // The panel goes back to its defaults; the configuration in the console stays as it is.
    if (manager.SendResetToFactoryDefault(errorCode, true))
        operation.Step(QString(), Tr("Updating data on form.."));
    else
        host_->ShowErrorMessageDialog(errorCode);
    // The final step runs whether the reset succeeded or not.
    operation.Step(Tr("Done"));
}

void TFramePanelTab::btnDataSheetClick()
{
    const TPanelCfg* catalogue = CfgDb().FindPanelCfg(linkedPanel->PanelType());
    // With no language manager, the ENGLISH data sheet is looked up.
    const QString language = linkedLang != nullptr ? linkedLang->GetActiveLanguageName() : kEnglish;
    const QString name = catalogue != nullptr ? DataSheetName(catalogue->AvailableDataSheets(), language) : QString();
    // Data sheets are files in the ds folder of the common application data path.
    const QString path = CoreServices().AppData().config.CommonAppDataPath + QStringLiteral("ds/") + name;
    // A missing catalogue entry, an empty name and a file that does not exist all give the same
    // "Not Available" notice.
    if (name.isEmpty() || !QFile::exists(path)) {
        TranslatedMessageDlg(MsgDlgType::Information, Tr("Information"), Tr("Not Available"), {MsgDlgBtn::OK}, MsgDlgBtn::OK,
                             linkedLang);
        return;
    }
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void TFramePanelTab::btnChangePanelFwVerClick()
{
    TFrmChangeFwVer dialog(window(), linkedLang, *linkedPanel);
    // The conversion is applied only when the dialog is accepted, a firmware was chosen and the
    // panel is a ptQV736; in every other case nothing changes.
    if (DialogService().ExecModal(dialog) != QDialog::Accepted || !dialog.ChosenFirmware()
        || linkedPanel->PanelType() != Epanel_Type::ptQV736)
        return;
    linkedPanel->ConvertToFwVersion(dialog.ChosenFirmware()->AsString());
    host_->AggiornaTestoLoopSuAlbero();
    // After a conversion, the tree's loop text and the page are both refreshed.
    RefreshPage();
}
