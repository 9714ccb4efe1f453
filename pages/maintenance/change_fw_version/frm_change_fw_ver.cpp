/*
 * Builds the firmware-version dialog and its three handlers. The constructor lays out the widgets
 * and shows the main controller's current version. It fills the combo with the catalogue versions,
 * for the panel's type and variant, that the panel accepts for conversion, leaving nothing
 * selected and OK disabled. Choosing an item enables OK and sets or clears the downgrade warning;
 * OK stores the chosen version and accepts, and Cancel rejects.
 */
#include "pages/maintenance/change_fw_version/frm_change_fw_ver.h"

#include "common/generic_model/mcu_firmware.h"
#include "common/text/translated.h"
#include "pages/maintenance/panel_details/image_button.h"
#include "panel_model/catalogue/cfg_db.h"
#include "panel_model/catalogue/panel_cfg.h"
#include "panel_model/panel/qv_panel.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// The dialogs' pictures of OK and Cancel.
constexpr int kOkImage = 9;
constexpr int kCancelImage = 10;
} // namespace

TFrmChangeFwVer::TFrmChangeFwVer(QWidget* owner, const TlanguageMngr* language, const TQVPanel& pCurrPanel)
    : QDialog(owner, Qt::Tool | Qt::WindowStaysOnTopHint), lblCurrentFwVersion(new QLabel(this)),
      eCurrentFwVersion(new QLineEdit(this)), lblNewFwVersion(new QLabel(this)), cbNewFwVersion(new QComboBox(this)),
      lblInfo(new QLabel(this)), tbtnOk(NewImageButton(this, "tbtnOk", kOkImage)),
      tbtnCancel(NewImageButton(this, "tbtnCancel", kCancelImage)), lang(language)
{
    setObjectName(QStringLiteral("FrmChangeFwVer"));
    eCurrentFwVersion->setObjectName(QStringLiteral("eCurrentFwVersion"));
    eCurrentFwVersion->setReadOnly(true);
    cbNewFwVersion->setObjectName(QStringLiteral("cbNewFwVersion"));
    lblInfo->setObjectName(QStringLiteral("lblInfo"));
    lblInfo->setAlignment(Qt::AlignCenter);
    lblInfo->setWordWrap(true);
    // OK stays off until cbNewFwVersionChange sees a selected item.
    tbtnOk->setEnabled(false);

    auto* form = new QFormLayout;
    form->addRow(lblCurrentFwVersion, eCurrentFwVersion);
    form->addRow(lblNewFwVersion, cbNewFwVersion);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(tbtnOk);
    buttons->addWidget(tbtnCancel);
    auto* layout = new QVBoxLayout(this);
    // The button row sits above the two form rows, and the warning label sits below them.
    layout->addLayout(buttons);
    layout->addLayout(form);
    layout->addWidget(lblInfo);

    const TQVMcuFirmware* main = pCurrPanel.GetQVFirmware(EMcuId_Type::mfMAIN_CTRL);
    // Without a main-controller firmware entry the current version stays empty, and that also
    // keeps the downgrade warning off.
    eCurrentFwVersion->setText(main != nullptr ? main->Version().AsString() : QString());
    // A panel type missing from the catalogue leaves the combo empty, so OK can never be enabled.
    if (const TPanelCfg* catalogue = CfgDb().FindPanelCfg(pCurrPanel.PanelType())) {
        for (const SFirmwareListItem& item : catalogue->CreateStringListOfAvailableFirmwares(pCurrPanel.PanelVariant())) {
            // Each catalogue text is passed through TVersionNumber and back, so the combo items
            // have the same AsString form as the current version field.
            const QString version = TVersionNumber(item.VersionText).AsString();
            if (pCurrPanel.CanConvertToFwVersion(version))
                cbNewFwVersion->addItem(version);
        }
    }
    // With index -1 the placeholder shows, and currentIndex stays -1 until an item is chosen.
    cbNewFwVersion->setCurrentIndex(-1);
    // With no language manager the title, labels and placeholder are left unset.
    if (lang != nullptr) {
        setWindowTitle(Tr(lang, "Define Panel Version"));
        lblNewFwVersion->setText(Tr(lang, "New Firmware Version"));
        lblCurrentFwVersion->setText(Tr(lang, "Current Firmware Version"));
        cbNewFwVersion->setPlaceholderText(Tr(lang, "Select"));
    }

    // activated is emitted only for a user's choice, not for setCurrentIndex, so code that changes
    // the index must call cbNewFwVersionChange itself.
    connect(cbNewFwVersion, &QComboBox::activated, this, &TFrmChangeFwVer::cbNewFwVersionChange);
    connect(tbtnOk, &QToolButton::clicked, this, &TFrmChangeFwVer::tbtnOkClick);
    connect(tbtnCancel, &QToolButton::clicked, this, &TFrmChangeFwVer::tbtnCancelClick);
}

void TFrmChangeFwVer::cbNewFwVersionChange()
{
    const bool selected = cbNewFwVersion->currentIndex() >= 0;
    tbtnOk->setEnabled(selected);
    const bool lower = selected && !eCurrentFwVersion->text().isEmpty() && TVersionNumber(cbNewFwVersion->currentText()).compareTo(eCurrentFwVersion->text()) < 0;
    lblInfo->setText(lower ? Tr(lang, "Warning") + QStringLiteral("!\n")
                                 + Tr(lang, "Selecting a lower firmware version could remove unmanaged items from the existing configuration")
                           : QString());
}

void TFrmChangeFwVer::tbtnOkClick()
{
    // The selection is checked again here because the handler can also be called directly while
    // nothing is selected.
    if (cbNewFwVersion->currentIndex() < 0)
        return;
    chosenFirmware = TVersionNumber(cbNewFwVersion->currentText());
    accept();
}

void TFrmChangeFwVer::tbtnCancelClick()
{
    reject();
}
