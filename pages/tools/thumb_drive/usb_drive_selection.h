#pragma once
// The modal list of the removable FAT drives: "Select USB Drive" first, then one line per
// drive found; OK only while a drive is selected; the refresh button searches again.
#include "pages/tools/thumb_drive/removable_drives.h"

#include <QDialog>

class QAction;
class QComboBox;
class QPushButton;
class QToolBar;
class TlanguageMngr;

class TFrmUsbDriveSelection : public QDialog
{
    Q_OBJECT

public:
    TFrmUsbDriveSelection(QWidget* parent, const TlanguageMngr* language);

    void CaricaLingua();
    // Fills the list from the installed drive lister; OK is disabled until a drive is chosen.
    void GetRemovableDrivesList();
    const QList<SRemovableDrive>& listaUsbDrives() const { return drives_; }
    // The chosen drive's root folder once closed with OK.
    const QString& SelectedDrive() const { return selectedDrive_; }

    QComboBox* cmbTargetUsbDrive;
    QPushButton* btnUpdateUsbDrives;
    QToolBar* tbSubmit;
    QAction* tbtnOk;
    QAction* tbtnCancel;

private:
    void cmbTargetUsbDriveChange();
    void tbtnOkClick();

    const TlanguageMngr* linkedLang;
    QList<SRemovableDrive> drives_;
    QString selectedDrive_;
};
