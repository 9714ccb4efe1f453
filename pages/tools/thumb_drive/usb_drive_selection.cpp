/*
 * A modal dialog that lists removable drives in a combo box below a placeholder first entry and
 * lets the user pick one. The drive list is kept in drives_, so combo index i maps to drives_[i -
 * 1]. Refreshing rebuilds both lists and disables OK until the user picks a real drive. OK stores
 * the chosen mount point in selectedDrive_ and accepts; Cancel rejects.
 */
#include "pages/tools/thumb_drive/usb_drive_selection.h"

#include "common/text/translated.h"

#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>

TFrmUsbDriveSelection::TFrmUsbDriveSelection(QWidget* parent, const TlanguageMngr* language)
    : QDialog(parent),
      cmbTargetUsbDrive(new QComboBox(this)),
      btnUpdateUsbDrives(new QPushButton(this)),
      tbSubmit(new QToolBar(this)),
      tbtnOk(tbSubmit->addAction(QString())),
      tbtnCancel(tbSubmit->addAction(QString())),
      linkedLang(language)
{
    setObjectName(QStringLiteral("TFrmUsbDriveSelection"));
    cmbTargetUsbDrive->setObjectName(QStringLiteral("cmbTargetUsbDrive"));
    btnUpdateUsbDrives->setObjectName(QStringLiteral("btnUpdateUsbDrives"));
    tbSubmit->setObjectName(QStringLiteral("tbSubmit"));
    tbtnOk->setObjectName(QStringLiteral("tbtnOk"));
    tbtnCancel->setObjectName(QStringLiteral("tbtnCancel"));
    auto* row = new QHBoxLayout;
    row->addWidget(cmbTargetUsbDrive, 1);
    row->addWidget(btnUpdateUsbDrives);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(tbSubmit);
    // activated fires only when the user picks an entry, not on the setCurrentIndex in
    // GetRemovableDrivesList, so the refresh disables OK itself.
    connect(cmbTargetUsbDrive, &QComboBox::activated, this, &TFrmUsbDriveSelection::cmbTargetUsbDriveChange);
    connect(btnUpdateUsbDrives, &QPushButton::clicked, this, &TFrmUsbDriveSelection::GetRemovableDrivesList);
    connect(tbtnOk, &QAction::triggered, this, &TFrmUsbDriveSelection::tbtnOkClick);
    connect(tbtnCancel, &QAction::triggered, this, &QDialog::reject);
    CaricaLingua();
    GetRemovableDrivesList();
}

void TFrmUsbDriveSelection::CaricaLingua()
{
    setWindowTitle(Tr(linkedLang, "Select USB Drive"));
    btnUpdateUsbDrives->setText(Tr(linkedLang, "Refresh"));
    tbtnOk->setText(Tr(linkedLang, "OK"));
    tbtnCancel->setText(Tr(linkedLang, "Cancel"));
}

void TFrmUsbDriveSelection::GetRemovableDrivesList()
{
    // The combo's entries are rebuilt from this new list, which keeps combo index and drives_
    // index one apart.
    drives_ = RemovableDriveLister()();
    cmbTargetUsbDrive->clear();
    cmbTargetUsbDrive->addItem(Tr(linkedLang, "Select USB Drive"));
    for (const SRemovableDrive& drive : drives_)
        cmbTargetUsbDrive->addItem(drive.ListText());
    cmbTargetUsbDrive->setCurrentIndex(0);
    tbtnOk->setEnabled(false);
}

void TFrmUsbDriveSelection::cmbTargetUsbDriveChange()
{
    // Index 0 is the placeholder, so only a real drive enables OK.
    tbtnOk->setEnabled(cmbTargetUsbDrive->currentIndex() > 0);
}

void TFrmUsbDriveSelection::tbtnOkClick()
{
    const int drive = cmbTargetUsbDrive->currentIndex() - 1;
    // The placeholder gives -1 and an index past drives_ is refused, so neither accepts the
    // dialog.
    if (drive < 0 || drive >= drives_.size())
        return;
    selectedDrive_ = drives_[drive].mountPoint;
    accept();
}
