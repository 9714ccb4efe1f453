/*
 * Puts a toolbar of five check buttons above a table view that uses the grid model and delegate,
 * with a context menu. Each button writes its option into the model and repaints. Left presses on
 * the viewport are taken over by the event filter and routed through SelectSlot. Focus changes
 * emit cellSelected with the slot, which FocusSlot silences. Column widths are recomputed whenever
 * the view is shown or resized.
 */
#include "pages/loop_zone/loop_grid/loop_grid_panel.h"

#include "app/page_framework/control_hint.h"
#include "common/text/translated.h"
#include "pages/loop_zone/loop_grid/loop_grid_delegate.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QSignalBlocker>
#include <QItemSelectionModel>
#include <QMenu>
#include <QMouseEvent>
#include <QTableView>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>

namespace {
constexpr int kRowHeight = 72;
constexpr int kMinColumnWidth = 70;

// The option each check button switches, by the button's tag.
bool SLoopGridOptions::* OptionOf(int tag)
{
    // Tags are 1-based: tag 3 gives ShowDL. The order must match the tags given to the buttons in
    // the constructor.
    bool SLoopGridOptions::* const options[] = {&SLoopGridOptions::ShowPicture, &SLoopGridOptions::ShowLabels,
                                                &SLoopGridOptions::ShowDL, &SLoopGridOptions::ShowInputs,
                                                &SLoopGridOptions::ShowOutputs};
    return options[tag - 1];
}

QAction* AddItem(QMenu* menu, const char* name, int tag)
{
    // The text stays empty until CaricaLingua sets it; the tag goes into the action's data.
    QAction* item = menu->addAction(QString());
    item->setObjectName(QLatin1StringView(name));
    item->setData(tag);
    return item;
}
} // namespace

TLoopGridPanel::TLoopGridPanel(QWidget* parent)
    : QWidget(parent),
      tbGridOptions(new QToolBar(this)),
      sgGridView(new QTableView(this)),
      pumRtGrid(new QMenu(this))
{
    setObjectName(QStringLiteral("pnlGridView"));
    tbGridOptions->setObjectName(QStringLiteral("tbGridOptions"));
    sgGridView->setObjectName(QStringLiteral("sgGridView"));
    pumRtGrid->setObjectName(QStringLiteral("pumRtGrid"));
    const auto addOption = [this](const char* name, int tag) {
        QAction* button = tbGridOptions->addAction(QString());
        button->setObjectName(QLatin1StringView(name));
        button->setCheckable(true);
        // All buttons start checked, matching the options' defaults.
        button->setChecked(true);
        button->setData(tag);
        // The handler gets its own button, whose tag and checked state say which option to set.
        connect(button, &QAction::triggered, this, [this, button] { tbtnShowGridElementClick(button); });
        return button;
    };
    tbtnShowImages = addOption("tbtnShowImages", 1);
    tbtnShowLabels = addOption("tbtnShowLabels", 2);
    tbtnShowDirtyLevels = addOption("tbtnShowDirtyLevels", 3);
    tbtnShowInputChannels = addOption("tbtnShowInputChannels", 4);
    tbtnShowOutputChannels = addOption("tbtnShowOutputChannels", 5);
    DeviceDetails1 = AddItem(pumRtGrid, "DeviceDetails1", 0);
    DeviceGraph1 = AddItem(pumRtGrid, "DeviceGraph1", 0);
    DisableDevice1 = AddItem(pumRtGrid, "DisableDevice1", 2);
    EnableDevice1 = AddItem(pumRtGrid, "EnableDevice1", 1);
    connect(pumRtGrid, &QMenu::aboutToShow, this, &TLoopGridPanel::menuAboutToShow);

    sgGridView->setModel(&model_);
    // The delegate is parented to the view and keeps a reference to this panel's model_.
    sgGridView->setItemDelegate(new TLoopGridDelegate(model_, sgGridView));
    sgGridView->setSelectionMode(QAbstractItemView::SingleSelection);
    sgGridView->setSelectionBehavior(QAbstractItemView::SelectItems);
    sgGridView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    sgGridView->horizontalHeader()->hide();
    sgGridView->verticalHeader()->hide();
    // Rows get a fixed 72 pixels; column widths come from ApplyColumnWidths.
    sgGridView->verticalHeader()->setDefaultSectionSize(kRowHeight);
    sgGridView->horizontalHeader()->setMinimumSectionSize(kMinColumnWidth);
    sgGridView->setContextMenuPolicy(Qt::DefaultContextMenu);
    // A click or an arrow key moves the focused cell; that runs the page's select handler.
    connect(sgGridView->selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& cell) {
        if (cell.isValid())
            emit cellSelected(TLoopGridModel::SlotOf(cell));
    });
    // The viewport filter handles mouse presses and context menus; the view filter handles resize
    // and show.
    sgGridView->viewport()->installEventFilter(this);
    sgGridView->installEventFilter(this);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(tbGridOptions);
    layout->addWidget(sgGridView, 1);
}

void TLoopGridPanel::CaricaLingua(const TlanguageMngr* language)
{
    const struct {
        QAction* button;
        const char* title;
        const char* text;
    } hints[] = {
        {tbtnShowImages, "Pictures", "Show/Hide Device pictures"},
        {tbtnShowLabels, "Labels", "Show/Hide Device labels on Tooltip"},
        {tbtnShowDirtyLevels, "Dirty level", "Show/Hide Dirty levels"},
        {tbtnShowOutputChannels, "Outputs", "Show/Hide output channels status"},
        {tbtnShowInputChannels, "Inputs", "Show/Hide input channels status"},
    };
    for (const auto& hint : hints) {
        hint.button->setText(Tr(language, hint.title));
        // The hint is the title, a '|', the text, and "|4".
        SetControlHint(hint.button, Tr(language, hint.title) + u'|' + Tr(language, hint.text) + QStringLiteral("|4"));
    }
    const std::pair<QAction*, const char*> captions[] = {
        {DeviceDetails1, "Device Details"}, {DeviceGraph1, "Device Graph"},
        {DisableDevice1, "Disable Device"}, {EnableDevice1, "Enable Device"},
    };
    for (const auto& [item, caption] : captions)
        item->setText(Tr(language, caption));
}

void TLoopGridPanel::UpdateToolbar(bool realTime)
{
    const SLoopGridOptions& options = model_.Options();
    const std::pair<QAction*, bool> states[] = {
        {tbtnShowImages, options.ShowPicture},      {tbtnShowLabels, options.ShowLabels},
        {tbtnShowDirtyLevels, options.ShowDL},      {tbtnShowInputChannels, options.ShowInputs},
        {tbtnShowOutputChannels, options.ShowOutputs},
    };
    // Sets the check states from the model, so they follow options set elsewhere.
    for (const auto& [button, down] : states)
        button->setChecked(down);
    // The channel buttons are hidden outside real time, where no boxes are drawn anyway.
    tbtnShowInputChannels->setVisible(realTime);
    tbtnShowOutputChannels->setVisible(realTime);
}

void TLoopGridPanel::tbtnShowGridElementClick(QAction* button)
{
    // The tag picks the option member, which takes the button's new checked state.
    model_.Options().*OptionOf(button->data().toInt()) = button->isChecked();
    CaricaGriglia();
}

void TLoopGridPanel::CaricaGriglia()
{
    model_.Repaint();
    // A hidden view is not painted at once; dataChanged takes care of it when shown.
    if (sgGridView->isVisible())
        sgGridView->viewport()->repaint();
}

void TLoopGridPanel::ClearGridSelection()
{
    // Only the selection is cleared; the current index stays, so CurrentSlot still returns it.
    sgGridView->selectionModel()->clearSelection();
}

int TLoopGridPanel::CurrentSlot() const
{
    const QModelIndex current = sgGridView->currentIndex();
    return current.isValid() ? TLoopGridModel::SlotOf(current) : -1;
}

void TLoopGridPanel::SelectSlot(int slot)
{
    // Slot 23 maps to row 2, column 3. Out-of-range or unselectable slots are ignored.
    const QModelIndex cell = model_.index(slot / TLoopGridModel::kColumns, slot % TLoopGridModel::kColumns);
    if (!cell.isValid() || !(model_.flags(cell) & Qt::ItemIsSelectable))
        return;
    // Making an already-current cell current emits no currentChanged, so the signal is sent here,
    // and clicking the focused cell again still runs the select handler.
    const bool focused = cell == sgGridView->currentIndex();
    sgGridView->selectionModel()->setCurrentIndex(cell, QItemSelectionModel::ClearAndSelect);
    if (focused)
        emit cellSelected(slot);
}

void TLoopGridPanel::FocusSlot(int slot)
{
    // Blocks this panel's signals, both the direct emit and the one from the currentChanged
    // handler, so moving the focus doesn't run the select handler.
    const QSignalBlocker quiet(this);
    SelectSlot(slot);
}

void TLoopGridPanel::ApplyColumnWidths()
{
    // The view's width minus 35 pixels is split over ten columns: 835 gives 80 each, and a narrow
    // view keeps 70.
    const int width = std::max(kMinColumnWidth, (sgGridView->width() - 35) / TLoopGridModel::kColumns);
    for (int column = 0; column < TLoopGridModel::kColumns; ++column)
        sgGridView->setColumnWidth(column, width);
}

bool TLoopGridPanel::eventFilter(QObject* watched, QEvent* event)
{
    // The event is not consumed here, so the view still handles its resize or show.
    if (watched == sgGridView && (event->type() == QEvent::Resize || event->type() == QEvent::Show))
        ApplyColumnWidths();
    if (watched == sgGridView->viewport()) {
        if (event->type() == QEvent::MouseButtonPress) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            const QModelIndex cell = sgGridView->indexAt(mouse->position().toPoint());
            // Left presses are consumed even on empty space, so the view's own press handling
            // never runs. Other buttons pass through.
            if (mouse->button() == Qt::LeftButton) {
                if (cell.isValid())
                    SelectSlot(TLoopGridModel::SlotOf(cell));
                return true;
            }
        } else if (event->type() == QEvent::ContextMenu) {
            // The menu opens anywhere in the viewport and the event is consumed, so the view's own
            // context menu handling doesn't run.
            pumRtGrid->popup(static_cast<QContextMenuEvent*>(event)->globalPos());
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
