#pragma once
// The battery tab of the utilities page: sizes the standby batteries of a second-family panel
// (see battery_calculation.h) and exports the table as CSV. The behaviour lives in
// TFrameBatteryCalculationManagerQV736, made when a second-family panel is linked; a
// first-family panel's tab shows only a note that its batteries are not sized here.
#include "pages/tools/battery/battery_table_model.h"
#include "pages/tools/tool_tab_page.h"

#include <memory>

class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSpinBox;
class QTableView;
class TFrameBatteryCalculationManagerQV736;

class TFrameBatteryCalculation : public TToolTabPage
{
    Q_OBJECT

public:
    // Picture of the export button in the shared 32 x 32 list.
    static constexpr int kExportImage = 18;

    explicit TFrameBatteryCalculation(QWidget* parent = nullptr);
    ~TFrameBatteryCalculation() override;

    void LinkPanel(TQVPanel* PnlTolink, IViewedInstallation* owner) override;
    void CaricaLingua();
    // The captions of the controls in the manager's language; English without one, as the
    // page is built, so that no control is ever shown without its caption.
    void SetCaptions(const TlanguageMngr* language);
    void ComputeVisibility() override;
    void DataToForm() override;
    void FormToData() override;

    TFrameBatteryCalculationManagerQV736* TheManager() const { return manager_.get(); }

    QToolBar* tbBatteryActions;
    QAction* tbtnPrintBatteryCalc;
    QGroupBox* gbParameters;
    QLabel* lblStbyHours;
    QSpinBox* seStandByHours;
    QLabel* lblAlarmMinutes;
    QSpinBox* seAlarmMinutes;
    QLabel* lblBatteryType;
    QSpinBox* seBatteryType;
    QLabel* lblAh;
    QGroupBox* gbConstraints;
    QRadioButton* rdbLockStbyHours;
    QRadioButton* rdbLockBatteryType;
    QGroupBox* gbBatterySizing;
    QTableView* sgBattery;
    QLineEdit* eAddLoadInput;
    QGroupBox* gbPowerSupply;
    TBatteryTableModel model;

signals:
    void Resized();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    std::unique_ptr<TFrameBatteryCalculationManagerQV736> manager_;
};
