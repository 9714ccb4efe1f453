#pragma once
// The "Advanced" settings dialog: how long hints stay up, whether this user may open the
// serial ports of the panels' USB adapters (with the fix when not), and the registration of
// installation files (".qvi") with the console for the current user.
#include <QDialog>

class QGroupBox;
class QLabel;
class QPushButton;
class QTabWidget;
class QToolBar;
class QAction;
class TApplicationConfiguration;
class TlanguageMngr;
class TTspinEdit;
struct TBalloonHint;

class TFormSwOptions : public QDialog
{
    Q_OBJECT

public:
    TFormSwOptions(TApplicationConfiguration& settings, const TlanguageMngr& language, TBalloonHint& hint,
                   QWidget* parent = nullptr);

    void CaricaLingua();
    void DataToForm();
    // On OK: the hint times and the settings' "Tooltips" duration follow the spin value.
    void FormToData();

    // The serial-port check: shows what blocks the ports and the fix.
    void CheckSerialPorts();
    // Asks, then registers ".qvi" files to open with this program ("-usr" and the file).
    void AssociateQviExtension();

    QTabWidget* pcTabPages;
    QWidget* tsGeneral;
    QWidget* tsRealTime;
    QGroupBox* gbTooltips;
    QLabel* lblToolTipsDuration;
    TTspinEdit* seTooltipDuration;
    QGroupBox* gbDriver;
    QLabel* lblOsArchitectureDetected;
    QLabel* lblOsArchitectureValue;
    QPushButton* btnLaunchDriverInstall;
    QGroupBox* gbFileAssociation;
    QLabel* lblAssociateFileExtension;
    QPushButton* btnAssociateQviExtension;
    QToolBar* tbSubmit;
    QAction* tbtnOk;

protected:
    void showEvent(QShowEvent* event) override;

private:
    TApplicationConfiguration& settings_;
    const TlanguageMngr& linkedLang;
    TBalloonHint& hint_;
};
