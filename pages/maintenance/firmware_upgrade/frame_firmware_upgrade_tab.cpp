/*
 * Browse takes a panel operation, reads every processor's version into tmpFirmwaresList, asks for
 * a package file and, once it loads, records its path and rebuilds both lists. The loaded package
 * object is dropped after the lists are filled; Upgrade hands the run only packagePath_ and the
 * ticked rows. Each checkable row keeps its kind and index as a QPoint under kRowRole, which
 * TickedRows turns back into SUpgradeRow values. coupling_ is raised whenever the tab changes tick
 * states itself, so the itemChanged handler does not react to them. UpdateUpgradeButton enables
 * Upgrade only with real time off, the button visible and at least one row ticked.
 */
#include "pages/maintenance/firmware_upgrade/frame_firmware_upgrade_tab.h"

#include "app/dialogs/dialog_service.h"
#include "app/dialogs/slot_guard.h"
#include "app/page_framework/page_host.h"
#include "app/page_framework/panel_operation.h"
#include "app/panel_commands/whole_panel_run.h"
#include "app/pictures/gui_shared.h"
#include "common/generic_model/mcu_firmware.h"
#include "common/presentation/translated_message_dlg.h"
#include "common/text/translated.h"
#include "panel_link/files/fw_package.h"
#include "panel_link/files/panel_files_key.h"
#include "panel_link/message_manager/message_manager.h"
#include "panel_model/panel/qv_panel.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace {
using enum EMcuId_Type;

// Holds QPoint(Mcu_Id, index) for each checkable row.
constexpr int kRowRole = Qt::UserRole;
// Default widths; CaricaLingua only widens them.
constexpr int kColumnWidths[] = {120, 100, 100};

// A flat three-column list with the default widths.
QTreeWidget* NewList(QWidget* parent, const char* name)
{
    auto* list = new QTreeWidget(parent);
    list->setObjectName(QLatin1StringView(name));
    list->setRootIsDecorated(false);
    list->setColumnCount(3);
    for (int column = 0; column < 3; ++column)
        list->setColumnWidth(column, kColumnWidths[column]);
    return list;
}

// The first package entry for the panel's product and the processor kind; none when the
// package has no image for it.
std::optional<SFirmwarePackageEntry> FirstEntry(const TFWPackage& package, const TQVPanel& panel, EMcuId_Type kind)
{
    // Only the first match is shown, whereas BuildFlashTable flashes every matching entry.
    const QList<std::uint8_t> found = package.FindFws(panel.ProductCode(), TQVPanel::GetQVFwIdentifier(kind));
    if (found.isEmpty())
        return std::nullopt;
    return package.Entry(found.front());
}

// A missing device counts as not present.
bool PresentAndEnabled(const TQVNetwork_485_Device* device)
{
    return device != nullptr && device->Presence == Epresence_Type::prtPRESENT_AND_ENABLED;
}
} // namespace

// wait_ starts as WaitWhilePainting; SetWait replaces it.
TFrameFirmwareUpgradeTab::TFrameFirmwareUpgradeTab(QWidget* parent)
    : TPanelDetailsTab(parent), gbFwUpgrade(new QGroupBox(this)), lblFirmwarePackageFile(new QLabel(gbFwUpgrade)),
      eFirmwarePackageFile(new QLineEdit(gbFwUpgrade)), btnBrowseFwFile(new QPushButton(gbFwUpgrade)),
      lvFwToUpgrade(NewList(gbFwUpgrade, "lvFwToUpgrade")), lvFirmwareUpgradeList(NewList(gbFwUpgrade, "lvFirmwareUpgradeList")),
      btnUpgradeFirmware(new QPushButton(gbFwUpgrade)), wait_(WaitWhilePainting)
{
    gbFwUpgrade->setObjectName(QStringLiteral("gbFwUpgrade"));
    eFirmwarePackageFile->setObjectName(QStringLiteral("eFirmwarePackageFile"));
    // The path field changes only after a package loads successfully.
    eFirmwarePackageFile->setReadOnly(true);
    btnBrowseFwFile->setObjectName(QStringLiteral("btnBrowseFwFile"));
    btnUpgradeFirmware->setObjectName(QStringLiteral("btnUpgradeFirmware"));
    // Hidden until a Browse whose version read succeeds, and disabled until a row is ticked.
    btnUpgradeFirmware->setVisible(false);
    btnUpgradeFirmware->setEnabled(false);
    lvFwToUpgrade->setSelectionMode(QAbstractItemView::NoSelection);
    lvFirmwareUpgradeList->setSelectionBehavior(QAbstractItemView::SelectRows);

    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(lblFirmwarePackageFile);
    fileRow->addWidget(eFirmwarePackageFile, 1);
    fileRow->addWidget(btnBrowseFwFile);
    auto* group = new QVBoxLayout(gbFwUpgrade);
    group->addLayout(fileRow);
    group->addWidget(lvFwToUpgrade, 1);
    group->addWidget(lvFirmwareUpgradeList, 1);
    group->addWidget(btnUpgradeFirmware, 0, Qt::AlignRight);
    (new QVBoxLayout(this))->addWidget(gbFwUpgrade);

    connect(btnBrowseFwFile, &QPushButton::clicked, this,
            [this] { GuardSlot(QStringLiteral("TFramePanelDetails.btnBrowseFwFileClick"), [this] { btnBrowseFwFileClick(); }); });
    connect(btnUpgradeFirmware, &QPushButton::clicked, this, [this] {
        GuardSlot(QStringLiteral("TFramePanelDetails.btnUpgradeFirmwareClick"), [this] { btnUpgradeFirmwareClick(); });
    });
    // Only changes to the tick column, and not the tab's own changes made under coupling_.
    connect(lvFirmwareUpgradeList, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item, int column) {
        if (column == 0 && !coupling_)
            lvFirmwareUpgradeListItemChecked(item);
    });
}

TFrameFirmwareUpgradeTab::~TFrameFirmwareUpgradeTab() = default;

void TFrameFirmwareUpgradeTab::CaricaLingua()
{
    gbFwUpgrade->setTitle(Tr("Firmware Update"));
    lblFirmwarePackageFile->setText(Tr("Firmware File"));
    btnBrowseFwFile->setText(Tr("Browse"));
    btnUpgradeFirmware->setText(Tr("Upgrade"));
    const QStringList headers{Tr("Processor"), Tr("Detected Version"), Tr("Version on File")};
    for (QTreeWidget* list : {lvFwToUpgrade, lvFirmwareUpgradeList}) {
        list->setHeaderLabels(headers);
        // A translated caption longer than its column widens it.
        for (int column = 0; column < 3; ++column) {
            // The caption's width plus two average characters of padding; a column never shrinks
            // below its default.
            const int caption = list->header()->fontMetrics().horizontalAdvance(headers[column]) + 2 * list->header()->fontMetrics().averageCharWidth();
            list->setColumnWidth(column, std::max(kColumnWidths[column], caption));
        }
    }
}

void TFrameFirmwareUpgradeTab::EnableByRealTime(bool realTimeRunning)
{
    // Stored so that UpdateUpgradeButton honours it again when ticks change later.
    realTimeRunning_ = realTimeRunning;
    btnBrowseFwFile->setEnabled(!realTimeRunning);
    UpdateUpgradeButton();
}

void TFrameFirmwareUpgradeTab::btnBrowseFwFileClick()
{
    if (host_ == nullptr || linkedPanel == nullptr)
        return;
    // Browse does nothing when the panel operation is not acquired.
    TPanelOperation operation(*host_, -1);
    if (!operation.Acquired())
        return;
    BrowseAndLoad();
}

void TFrameFirmwareUpgradeTab::BrowseAndLoad()
{
    EmmErrorCode errorCode = mmeNONE;
    const bool read = host_->Manager().SpecialReadVersioniTotale(errorCode, tmpFirmwaresList);
    // A failed read shows its error but Browse goes on: versions are then shown between " ? "
    // markers (2.1 becomes " ? 2.1 ? ") and Upgrade stays hidden.
    if (!read)
        host_->ShowErrorMessageDialog(errorCode);
    const QString marker = read ? QString() : QStringLiteral(" ? ");
    btnUpgradeFirmware->setVisible(read);
    btnUpgradeFirmware->setEnabled(false);

    FileDialogRequest request = TguiShared::odFwPackfile();
    request.caption = Tr("Load Firmwares Pack File");
    request.filters = {QStringLiteral("Firmware Package (*.bin)")};
    const QString chosen = DialogService().GetOpenFileName(request);
    // A cancelled dialog keeps the previous path and lists.
    if (chosen.isEmpty())
        return;
    TFWPackage package;
    // On failure the package's ErrorInfo is shown and packagePath_ keeps the earlier package.
    if (!package.LoadPackFile(chosen, PanelFilesKey())) {
        TranslatedMessageDlg(MsgDlgType::Error, Tr("Error"), Tr("Failed Loading Firmware File") + u'\n' + package.ErrorInfo(),
                             {MsgDlgBtn::OK}, MsgDlgBtn::OK, linkedLang);
        return;
    }
    TranslatedMessageDlg(MsgDlgType::Information, Tr("Information"), Tr("Firmware File Loaded Correctly"), {MsgDlgBtn::OK},
                         MsgDlgBtn::OK, linkedLang);
    // The path is recorded only here, after a successful load, so Upgrade reloads the package that
    // the lists show.
    packagePath_ = chosen;
    eFirmwarePackageFile->setText(chosen);
    FillVersions(package, marker);
    FillUpgradeList(package, marker);
}

void TFrameFirmwareUpgradeTab::FillVersions(const TFWPackage& package, const QString& marker)
{
    lvFwToUpgrade->clear();
    // Kinds are walked in enum order from mfNONE to mfIP, and only kinds the panel reported get a
    // row; for a kind reported more than once, only its first record is shown.
    for (int ordinal = EnumOrdinal(mfNONE); ordinal <= EnumOrdinal(mfIP); ++ordinal) {
        const auto kind = static_cast<EMcuId_Type>(ordinal);
        const auto record = std::ranges::find_if(tmpFirmwaresList, [kind](const auto& firmware) {
            return firmware->Mcu_Id() == EnumOrdinal(kind);
        });
        if (record == tmpFirmwaresList.end())
            continue;
        const std::optional<SFirmwarePackageEntry> entry = FirstEntry(package, *linkedPanel, kind);
        new QTreeWidgetItem(lvFwToUpgrade, {McuIdAsString(kind), marker + (*record)->Version().AsString() + marker,
                                            entry ? entry->VersionText() : Tr("Not present")});
    }
}

void TFrameFirmwareUpgradeTab::FillUpgradeList(const TFWPackage& package, const QString& marker)
{
    // setCheckState during the fill raises itemChanged, which coupling_ keeps from reaching the
    // tick handler.
    coupling_ = true;
    lvFirmwareUpgradeList->clear();
    for (const auto& record : tmpFirmwaresList) {
        const auto kind = static_cast<EMcuId_Type>(record->Mcu_Id());
        const std::optional<SFirmwarePackageEntry> entry = FirstEntry(package, *linkedPanel, kind);
        // Only what this family's upgrade can flash is offered.
        if (!entry || FlashPathOf(linkedPanel->PanelType(), kind) == EFlashPath::None)
            continue;
        const int index = record->Idx();
        QString caption = McuIdAsString(kind);
        // Repeaters and MFIs are offered only when their index lies within the panel's count and
        // the device is present and enabled; the caption gets a 1-based number, so index 0 is
        // "#1".
        if (kind == mfREPEATER || kind == mfMFI) {
            const bool repeater = kind == mfREPEATER;
            const int count = repeater ? linkedPanel->Num_Repeaters() : linkedPanel->Num_Mfis();
            const auto slot = static_cast<quint8>(index);
            if (index < 0 || index >= count
                || !PresentAndEnabled(repeater ? linkedPanel->GetRepeater(slot) : linkedPanel->GetMfi(slot)))
                continue;
            caption = (repeater ? caption : QStringLiteral("MFI")) + u'#' + QString::number(index + 1);
        }
        auto* row = new QTreeWidgetItem(lvFirmwareUpgradeList,
                                        {caption, marker + record->Version().AsString() + marker, entry->VersionText()});
        row->setFlags(row->flags() | Qt::ItemIsUserCheckable);
        row->setCheckState(0, Qt::Unchecked);
        // A negative index is stored as 0.
        row->setData(0, kRowRole, QVariant::fromValue(QPoint(record->Mcu_Id(), std::max(index, 0))));
    }
    coupling_ = false;
    UpdateUpgradeButton();
}

void TFrameFirmwareUpgradeTab::lvFirmwareUpgradeListItemChecked(QTreeWidgetItem* item)
{
    // The second family's main and auxiliary controllers are upgraded together.
    if (linkedPanel != nullptr && linkedPanel->PanelType() == Epanel_Type::ptQV736) {
        const QString main = McuIdAsString(mfMAIN_CTRL);
        const QString aux = McuIdAsString(mfAUX);
        const QString partner = item->text(0) == main ? aux : item->text(0) == aux ? main : QString();
        const QList<QTreeWidgetItem*> found =
            partner.isEmpty() ? QList<QTreeWidgetItem*>() : lvFirmwareUpgradeList->findItems(partner, Qt::MatchExactly, 0);
        if (!found.isEmpty()) {
            // Raised so the partner's change does not come back here and tick the first row again.
            coupling_ = true;
            found.front()->setCheckState(0, item->checkState(0));
            coupling_ = false;
        }
    }
    UpdateUpgradeButton();
}

QList<SUpgradeRow> TFrameFirmwareUpgradeTab::TickedRows() const
{
    QList<SUpgradeRow> rows;
    for (int i = 0; i < lvFirmwareUpgradeList->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = lvFirmwareUpgradeList->topLevelItem(i);
        // Only fully checked rows count.
        if (item->checkState(0) != Qt::Checked)
            continue;
        const QPoint row = item->data(0, kRowRole).toPoint();
        rows.append({static_cast<EMcuId_Type>(row.x()), static_cast<std::uint8_t>(row.y())});
    }
    return rows;
}

void TFrameFirmwareUpgradeTab::UpdateUpgradeButton()
{
    // isHidden covers a Browse whose version read failed.
    btnUpgradeFirmware->setEnabled(!realTimeRunning_ && !btnUpgradeFirmware->isHidden() && !TickedRows().isEmpty());
}

void TFrameFirmwareUpgradeTab::btnUpgradeFirmwareClick()
{
    if (host_ == nullptr || linkedPanel == nullptr)
        return;
    TFirmwareUpgradeRun run(*host_, *linkedPanel, wait_);
    // A failed or refused run leaves the ticks as they were.
    if (!run.Run(packagePath_, TickedRows()))
        return;
    // After a successful run every row is unticked without triggering the tick handler, which then
    // leaves Upgrade disabled.
    coupling_ = true;
    for (int i = 0; i < lvFirmwareUpgradeList->topLevelItemCount(); ++i)
        lvFirmwareUpgradeList->topLevelItem(i)->setCheckState(0, Qt::Unchecked);
    coupling_ = false;
    UpdateUpgradeButton();
}
