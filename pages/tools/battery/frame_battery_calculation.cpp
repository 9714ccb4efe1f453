/*
 * Builds the battery tab's widgets and layout, and forwards the page's lifecycle calls to a
 * manager that exists only for a QV736 panel. With any other panel, or none, each forwarded call
 * does nothing and a note replaces the content. The frame owns the table model and exposes its
 * controls publicly so that the manager can read and drive them. Resizes are re-emitted as Resized
 * so the manager can re-size the grid's first column.
 */
#include "pages/tools/battery/frame_battery_calculation.h"

#include "common/text/translated.h"
#include "pages/tools/battery/battery_calculation.h"
#include "pages/tools/battery/battery_cell_delegate.h"
#include "pages/tools/battery/frame_battery_calculation_manager_qv736.h"
#include "panel_model/panel/qv_panel.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QRegularExpressionValidator>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableView>
#include <QToolBar>
#include <QVBoxLayout>

namespace {
// A spin box changed only with its arrows; values outside the range go to the nearest limit.
QSpinBox* ArrowSpin(QWidget* parent, const char* name, int maximum, int value)
{
    // With keyboard tracking off, valueChanged fires when editing ends rather than on each
    // keystroke. findChild reaches the spin box's own line edit so it can be made read-only.
    auto* spin = new QSpinBox(parent);
    spin->setObjectName(QLatin1StringView(name));
    spin->setRange(0, maximum);
    spin->setValue(value);
    spin->setKeyboardTracking(false);
    spin->setFocusPolicy(Qt::StrongFocus);
    spin->findChild<QLineEdit*>()->setReadOnly(true);
    return spin;
}

// Sets the object name and hands the same pointer back, so widgets can be created and named inside
// the constructor's initialiser list.
template <class Widget>
Widget* Named(Widget* widget, const char* name)
{
    widget->setObjectName(QLatin1StringView(name));
    return widget;
}
} // namespace

// The initialisers run in the members' declaration order, which this list follows. Each parent
// exists before its children: the tool bar before its action, each group box before its widgets,
// and sgBattery before eAddLoadInput on its viewport. Reordering the declarations would pass an
// uninitialised parent pointer.
TFrameBatteryCalculation::TFrameBatteryCalculation(QWidget* parent)
    : TToolTabPage(parent),
      tbBatteryActions(Named(new QToolBar(this), "tbBatteryActions")),
      tbtnPrintBatteryCalc(AddToolAction(tbBatteryActions, "tbtnPrintBatteryCalc", kExportImage)),
      gbParameters(Named(new QGroupBox(this), "gbParameters")),
      lblStbyHours(Named(new QLabel(gbParameters), "lblStbyHours")),
      seStandByHours(ArrowSpin(gbParameters, "seStandByHours", kMaxStandbyHours, 72)),
      lblAlarmMinutes(Named(new QLabel(gbParameters), "lblAlarmMinutes")),
      seAlarmMinutes(ArrowSpin(gbParameters, "seAlarmMinutes", kMaxAlarmMinutes, 30)),
      lblBatteryType(Named(new QLabel(gbParameters), "lblBatteryType")),
      seBatteryType(ArrowSpin(gbParameters, "seBatteryType", kMaxBatteryCapacity_Ah, 23)),
      lblAh(Named(new QLabel(QStringLiteral("Ah"), gbParameters), "lblAh")),
      gbConstraints(Named(new QGroupBox(this), "gbConstraints")),
      rdbLockStbyHours(Named(new QRadioButton(gbConstraints), "rdbLockStbyHours")),
      rdbLockBatteryType(Named(new QRadioButton(gbConstraints), "rdbLockBatteryType")),
      gbBatterySizing(Named(new QGroupBox(this), "gbBatterySizing")),
      sgBattery(Named(new QTableView(gbBatterySizing), "sgBattery")),
      eAddLoadInput(Named(new QLineEdit(QStringLiteral("0"), sgBattery->viewport()), "eAddLoadInput")),
      gbPowerSupply(Named(new QGroupBox(this), "gbPowerSupply"))
{
    tbBatteryActions->setIconSize(QSize(28, 28));
    // Lock Battery Type is the starting lock, the same as the default of SBatteryParameters.
    rdbLockBatteryType->setChecked(true);

    auto* parameters = new QGridLayout(gbParameters);
    parameters->addWidget(lblStbyHours, 0, 0);
    parameters->addWidget(seStandByHours, 0, 1);
    parameters->addWidget(lblAlarmMinutes, 1, 0);
    parameters->addWidget(seAlarmMinutes, 1, 1);
    parameters->addWidget(lblBatteryType, 2, 0);
    parameters->addWidget(seBatteryType, 2, 1);
    parameters->addWidget(lblAh, 2, 2);
    auto* constraints = new QVBoxLayout(gbConstraints);
    constraints->addWidget(rdbLockStbyHours);
    constraints->addWidget(rdbLockBatteryType);
    constraints->addStretch(1);

    // The delegate reads kMarkupRole from this model to draw every cell.
    sgBattery->setModel(&model);
    sgBattery->setItemDelegate(new TBatteryCellDelegate(sgBattery));
    sgBattery->horizontalHeader()->hide();
    sgBattery->verticalHeader()->hide();
    sgBattery->setSelectionMode(QAbstractItemView::SingleSelection);
    sgBattery->setEditTriggers(QAbstractItemView::NoEditTriggers);
    sgBattery->verticalHeader()->setDefaultSectionSize(24);
    // Columns 1 and 2 keep fixed widths, and the manager's FrameResize gives column 0 the rest of
    // the group box.
    sgBattery->setColumnWidth(1, 160);
    sgBattery->setColumnWidth(2, 160);
    // Digits only; an empty box is accepted and stores 0.
    eAddLoadInput->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,4}")), eAddLoadInput));
    eAddLoadInput->setMaxLength(4);
    // The same colour that the mark-up letter 'I' gives a cell background.
    eAddLoadInput->setStyleSheet(QStringLiteral("background-color: #D7E4F2"));
    // Hidden until a double-click on the additional load row shows it over that cell. As a child
    // of the viewport, its geometry uses the same coordinates that visualRect returns.
    eAddLoadInput->hide();
    auto* sizing = new QVBoxLayout(gbBatterySizing);
    sizing->addWidget(sgBattery);

    auto* top = new QHBoxLayout;
    top->addWidget(gbParameters);
    top->addWidget(gbConstraints);
    top->addWidget(gbPowerSupply);
    top->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tbBatteryActions);
    layout->addLayout(top);
    layout->addWidget(gbBatterySizing, 1);
    SetCaptions(nullptr);
}

void TFrameBatteryCalculation::SetCaptions(const TlanguageMngr* language)
{
    gbParameters->setTitle(Tr(language, "Parameters"));
    gbConstraints->setTitle(Tr(language, "Constraints"));
    gbBatterySizing->setTitle(Tr(language, "Battery Sizing"));
    gbPowerSupply->setTitle(Tr(language, "Power Supply"));
    lblStbyHours->setText(Tr(language, "StandBy hours"));
    lblAlarmMinutes->setText(Tr(language, "Alarm minutes"));
    lblBatteryType->setText(Tr(language, "Battery Type"));
    rdbLockStbyHours->setText(Tr(language, "Lock StandBy hours"));
    rdbLockBatteryType->setText(Tr(language, "Lock Battery Type"));
}

TFrameBatteryCalculation::~TFrameBatteryCalculation() = default;

void TFrameBatteryCalculation::LinkPanel(TQVPanel* PnlTolink, IViewedInstallation* owner)
{
    TToolTabPage::LinkPanel(PnlTolink, owner);
    // Dropping the manager first leaves manager_ null for a panel of another type or none. That
    // null both shows the note and makes the forwarding methods below do nothing.
    manager_.reset();
    if (PnlTolink != nullptr && PnlTolink->PanelType() == Epanel_Type::ptQV736) {
        manager_ = std::make_unique<TFrameBatteryCalculationManagerQV736>(this);
        manager_->AttachHandlers();
    }
    ShowNoteInPlaceOfContent(manager_ == nullptr, "The batteries of this panel are not sized here");
}

// Each forwarder below does nothing while no manager exists.
void TFrameBatteryCalculation::CaricaLingua()
{
    if (manager_)
        manager_->CaricaLingua();
}

void TFrameBatteryCalculation::ComputeVisibility()
{
    if (manager_)
        manager_->ComputeVisibility();
}

void TFrameBatteryCalculation::DataToForm()
{
    if (manager_)
        manager_->DataToForm();
}

void TFrameBatteryCalculation::FormToData()
{
    if (manager_)
        manager_->FormToData();
}

void TFrameBatteryCalculation::resizeEvent(QResizeEvent* event)
{
    // The base class handles the event first, then Resized lets the manager re-size the grid for
    // the new width.
    TToolTabPage::resizeEvent(event);
    emit Resized();
}
