/*
 * Drives the battery tab for a QV736 panel. It copies the panel's battery settings into the spin
 * boxes and rebuilds the grid through CalculateBattery on every parameter change. The two
 * additional-load cells are edited through an overlay line edit, and FormToData writes the
 * settings back. AttachHandlers must run once after construction, and DataToForm must run before
 * edits, since BuildTable sets the row index the double-click handler checks. The host's busy
 * flag, raised while BuildTable writes back the lock's result, stops those writes from starting
 * another rebuild.
 */
#include "pages/tools/battery/frame_battery_calculation_manager_qv736.h"

#include "app/page_framework/control_hint.h"
#include "app/page_framework/page_host.h"
#include "app/page_framework/panel_operation.h"
#include "common/text/translated.h"
#include "pages/tools/tool_export.h"
#include "panel_model/panel/qv_panel.h"

#include <QAction>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTableView>
#include <optional>

TFrameBatteryCalculationManagerQV736::TFrameBatteryCalculationManagerQV736(TFrameBatteryCalculation* gui)
    : TGuiManager(gui, typeid(TFrameBatteryCalculationManagerQV736))
{
}

QString TFrameBatteryCalculationManagerQV736::Tr(const char* english) const
{
    return ::Tr(TheGui()->LinkedLang(), english);
}

bool TFrameBatteryCalculationManagerQV736::Busy() const
{
    // False without a host, so a frame with no host still recalculates on every change.
    return TheGui()->Host() != nullptr && TheGui()->Host()->Busy();
}

void TFrameBatteryCalculationManagerQV736::AttachHandlers()
{
    TFrameBatteryCalculation* gui = TheGui();
    Bind(gui->tbtnPrintBatteryCalc, &QAction::triggered, [this] { ExportClick(); });
    for (QSpinBox* spin : {gui->seStandByHours, gui->seAlarmMinutes, gui->seBatteryType})
        Bind(spin, &QSpinBox::valueChanged, [this] { ParameterChanged(); });
    for (QRadioButton* lock : {gui->rdbLockStbyHours, gui->rdbLockBatteryType})
        Bind(lock, &QRadioButton::clicked, [this] { ParameterChanged(); });
    Bind(gui->sgBattery, &QTableView::doubleClicked, [this](const QModelIndex& index) { sgBatteryDblClick(index); });
    // Return only moves focus back to the grid, which ends the edit just as a click elsewhere
    // does.
    Bind(gui->eAddLoadInput, &QLineEdit::returnPressed, [gui] { gui->sgBattery->setFocus(); });
    Bind(gui->eAddLoadInput, &QLineEdit::editingFinished, [this] { eAddLoadInputExit(); });
    Bind(gui, &TFrameBatteryCalculation::Resized, [this] { FrameResize(); });
}

void TFrameBatteryCalculationManagerQV736::CaricaLingua()
{
    TFrameBatteryCalculation* gui = TheGui();
    SetControlHint(gui->tbtnPrintBatteryCalc, Tr("Print to file") + u'|' + Tr("Print battery calculation to file") + QStringLiteral("|4"));
    gui->SetCaptions(gui->LinkedLang());
}

void TFrameBatteryCalculationManagerQV736::ComputeVisibility()
{
    // Re-captions first, then hides the power-supply group, which this manager never fills.
    CaricaLingua();
    TheGui()->gbPowerSupply->hide();
}

void TFrameBatteryCalculationManagerQV736::ComputeEnablings()
{
    TFrameBatteryCalculation* gui = TheGui();
    // A spin box is disabled while the lock works out its quantity: Lock Battery Type computes the
    // capacity, so seBatteryType cannot be changed then, and Lock StandBy hours likewise disables
    // the hours.
    gui->seBatteryType->setEnabled(!gui->rdbLockBatteryType->isChecked());
    gui->seStandByHours->setEnabled(!gui->rdbLockStbyHours->isChecked());
}

void TFrameBatteryCalculationManagerQV736::DataToForm()
{
    TFrameBatteryCalculation* gui = TheGui();
    const TQVPanel* panel = gui->LinkedPanel();
    batteryAdditionalLoadRowIndex = -1;
    {
        // Signals are blocked while loading, so the three setValue calls do not each start a
        // rebuild. BuildTable then runs once with all three values.
        const QSignalBlocker hours(gui->seStandByHours);
        const QSignalBlocker minutes(gui->seAlarmMinutes);
        const QSignalBlocker capacity(gui->seBatteryType);
        gui->seStandByHours->setValue(panel->BatteryStbyTime_H());
        gui->seAlarmMinutes->setValue(panel->BatteryAlarmTime_M());
        gui->seBatteryType->setValue(panel->BatterySize_Ah());
    }
    BuildTable();
    ComputeEnablings();
}

void TFrameBatteryCalculationManagerQV736::FormToData()
{
    TFrameBatteryCalculation* gui = TheGui();
    TQVPanel* panel = gui->LinkedPanel();
    // The spin ranges 0 to 144, 0 to 240 and 0 to 38 all fit in 0 to 255, so the casts lose
    // nothing.
    panel->SetBatteryStbyTime_H(static_cast<quint8>(gui->seStandByHours->value()));
    panel->SetBatteryAlarmTime_M(static_cast<quint8>(gui->seAlarmMinutes->value()));
    panel->SetBatterySize_Ah(static_cast<quint8>(gui->seBatteryType->value()));
}

void TFrameBatteryCalculationManagerQV736::BuildTable()
{
    TFrameBatteryCalculation* gui = TheGui();
    SBatteryParameters parameters;
    // The parameters are read from the controls, not from the panel, so values not yet stored are
    // used.
    parameters.standbyHours = gui->seStandByHours->value();
    parameters.alarmMinutes = gui->seAlarmMinutes->value();
    parameters.capacity_Ah = gui->seBatteryType->value();
    parameters.lock = gui->rdbLockStbyHours->isChecked() ? EBatteryLock::StandbyHours : EBatteryLock::BatteryType;
    const SBatteryCalculation calculation = CalculateBattery(*gui->LinkedPanel(), parameters, gui->LinkedLang());
    gui->model.SetRows(calculation.rows);
    batteryAdditionalLoadRowIndex = calculation.additionalLoadRow;
    // The hours or capacity the lock worked out are shown under the busy flag, so that their
    // change does not rebuild the table.
    std::optional<TPanelOperation> busy;
    // Without a host no busy flag is raised, and only the signal blockers stop a rebuild.
    if (gui->Host() != nullptr)
        busy.emplace(*gui->Host(), -1);
    const QSignalBlocker hours(gui->seStandByHours);
    const QSignalBlocker capacity(gui->seBatteryType);
    // Shows the lock's result. With Lock Battery Type and a need of 17.4 Ah, the capacity becomes
    // 17 + 1 = 18. Alarm minutes are not written back, because the sizing never changes them.
    gui->seStandByHours->setValue(calculation.sizing.standbyHours);
    gui->seBatteryType->setValue(calculation.sizing.capacity_Ah);
}

void TFrameBatteryCalculationManagerQV736::ParameterChanged()
{
    if (Busy())
        return;
    BuildTable();
    ComputeEnablings();
}

void TFrameBatteryCalculationManagerQV736::sgBatteryDblClick(const QModelIndex& index)
{
    TFrameBatteryCalculation* gui = TheGui();
    // Only the two current cells of the additional load row are editable, and any other
    // double-click just returns focus to the grid. While the index is -1, no valid row matches.
    if (index.row() != batteryAdditionalLoadRowIndex || (index.column() != 1 && index.column() != 2)) {
        gui->sgBattery->setFocus();
        return;
    }
    editedColumn_ = index.column();
    const TQVPanel* panel = gui->LinkedPanel();
    // Column 1 edits the standby load and column 2 the alarm load. The same editedColumn_ picks
    // the setter when editing ends.
    const double load = editedColumn_ == 1 ? panel->AuxStbyLoad_mA() : panel->AuxAlarmLoad_mA();
    gui->eAddLoadInput->setText(QString::number(load));
    PlaceEditBox();
    gui->eAddLoadInput->show();
    gui->eAddLoadInput->setFocus();
    gui->eAddLoadInput->selectAll();
}

void TFrameBatteryCalculationManagerQV736::PlaceEditBox()
{
    TFrameBatteryCalculation* gui = TheGui();
    // The box covers the edited cell exactly. FrameResize calls this again while the box is shown,
    // so the box follows column width changes.
    gui->eAddLoadInput->setGeometry(gui->sgBattery->visualRect(gui->model.index(batteryAdditionalLoadRowIndex, editedColumn_)));
}

void TFrameBatteryCalculationManagerQV736::eAddLoadInputExit()
{
    TFrameBatteryCalculation* gui = TheGui();
    // Return and the loss of focus can both end the edit. The first call hides the box, and any
    // later one returns here without storing again.
    if (gui->eAddLoadInput->isHidden())
        return;
    // An empty or unreadable text stores 0.
    const double load = gui->eAddLoadInput->text().toDouble();
    TQVPanel* panel = gui->LinkedPanel();
    if (editedColumn_ == 1)
        panel->SetAuxStbyLoad_mA(load);
    else
        panel->SetAuxAlarmLoad_mA(load);
    gui->eAddLoadInput->hide();
    // Rebuilding brings the new load into the totals and into the lock's result.
    BuildTable();
}

void TFrameBatteryCalculationManagerQV736::FrameResize()
{
    TFrameBatteryCalculation* gui = TheGui();
    QTableView* grid = gui->sgBattery;
    const int columns = gui->model.columnCount();
    // Column 1's width stands for every column after the first. For example, a 600-pixel group box
    // gives 600 - 160 × 2 - 35 = 245, and below 555 pixels column 0 stays at 200.
    grid->setColumnWidth(0, std::max(200, gui->gbBatterySizing->width() - grid->columnWidth(1) * (columns - 1) - 35));
    if (gui->eAddLoadInput->isVisible())
        PlaceEditBox();
}

void TFrameBatteryCalculationManagerQV736::ExportClick()
{
    TFrameBatteryCalculation* gui = TheGui();
    if (gui->Host() == nullptr)
        return;
    // The rows are passed as a callback that reads the model when ExportCsv calls it. Nothing is
    // exported without a host.
    ExportCsv(*gui->Host(), gui->LinkedLang(),
              {"Print battery calculation to file", "Exporting Battery Calculation",
               "Battery Calculation Save failed, with message : "},
              [gui] { return gui->model.ExportRows(); });
}
