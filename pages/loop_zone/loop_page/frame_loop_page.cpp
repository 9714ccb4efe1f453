/*
 * Builds and drives the editing page of one physical loop: a sorted table of its devices and an
 * address grid share the left panel, the loading panel sits below, and a selection editor host
 * fills the right panel. LinkPanel resolves the logic loop and physical loop once, and the list
 * model, the grid model, the loading calculation and the toolbar all read them through lloop and
 * phiLoopRelIdx. A selection change in either view first runs FormToData to store the shown
 * editor's edits, then ShowDeviceEditor builds an editor for SelectedDevices and UpdateToolbar
 * recomputes every action's enabling. Toolbar actions hand their work to the edits_ and commands_
 * helpers, which are built from the page itself.
 */
#include "pages/loop_zone/loop_page/frame_loop_page.h"

#include "app/dialogs/slot_guard.h"
#include "app/page_framework/control_hint.h"
#include "app/page_framework/page_host.h"
#include "app/page_framework/panel_operation.h"
#include "app/pictures/gui_shared.h"
#include "app/real_time/qt_audio_player.h"
#include "app/real_time/live_channel_code.h"
#include "app/real_time/live_device_commands.h"
#include "app/real_time/real_time_poller.h"
#include "app/shell/qon_core.h"
#include "app/widgets/drawable_text.h"
#include "common/presentation/translated_message_dlg.h"
#include "common/settings/core_services.h"
#include "common/text/translated.h"
#include "common/xml/xml_clipboard.h"
#include "pages/loop_zone/loop_device_editor/frame_loop_device.h"
#include "pages/loop_zone/loop_grid/loop_grid_menu.h"
#include "pages/loop_zone/loop_grid/loop_grid_panel.h"
#include "pages/loop_zone/loop_loading/loop_loading_inputs.h"
#include "pages/loop_zone/loop_loading/loop_loading_panel.h"
#include "pages/loop_zone/loop_page/loop_page_commands.h"
#include "pages/loop_zone/loop_page/loop_page_edits.h"
#include "pages/loop_zone/loop_page/loop_toolbar_rules.h"
#include "panel_model/devices/qv_logic_loop.h"
#include "panel_model/panel/qv_panel.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMenu>
#include <QTableView>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// What a failed load or store of the page raised, in a plain message box: the class of what
// was raised, the text between, its message.
void ShowRaised(const QString& between)
{
    // Relies on running inside a catch handler: both callers are the catch blocks of DataToForm
    // and FormToData, where std::current_exception holds the exception being handled.
    const SRaised raised = DescribeRaised(std::current_exception());
    // An empty title and a single OK button, which is also the default.
    TranslatedMessageDlg(MsgDlgType::Custom, QString(), raised.className + between + raised.text, {MsgDlgBtn::OK},
                         MsgDlgBtn::OK, nullptr);
}
} // namespace

// edits_ and commands_ are declared last in the class, so every other member already exists when
// they are built from *this; editorHost_ places its editors in the right panel's scroll layout.
TFrameLoopPage::TFrameLoopPage(QWidget* parent, quint8 loopNumber)
    : TFrameListPage(parent, {"SelectAll1", "InvertSelection1"}),
      lvDevices(new QTableView(pnlLeft)),
      loadingPanel(new TLoopLoadingPanel(pnlBottom)),
      pnlGridView(new TLoopGridPanel(pnlLeft)),
      tbtnListGrid(new QAction(this)),
      SelectAll1(selectAllItem_),
      InvertSelection1(invertSelectionItem_),
      phiLoopIdx(loopNumber),
      tonePreview_(std::make_unique<TQtAudioPlayer>()),
      editorHost_(*RightScrollLayout()),
      edits_(std::make_unique<TLoopPageEdits>(*this)),
      commands_(std::make_unique<TLoopPageCommands>(*this))
{
    lvDevices->setObjectName(QStringLiteral("lvDevices"));
    (new QVBoxLayout(pnlBottom))->addWidget(loadingPanel);
    pnlBottom->layout()->setContentsMargins(0, 0, 0, 0);
    // The panel's values go into the loop only outside real time, but the loading is recomputed in
    // both cases so the view follows the typed values.
    connect(loadingPanel, &TLoopLoadingPanel::valuesEdited, this, [this] {
        if (TPhisicalLoop* loop = PhisicalLoop(); loop != nullptr && !RealTimeRuns())
            loadingPanel->StoreValues(*loop);
        CalcolaLoopLoading();
    });
    // The table shows the proxy, so its selected indexes are proxy rows; SelectedDevices maps them
    // back to model_ rows.
    sorted_.setSourceModel(&model_);
    sorted_.setSortRole(TLoopDevicesModel::kSortRole);
    lvDevices->setModel(&sorted_);
    lvDevices->setItemDelegate(new TDrawableTextDelegate(lvDevices));
    lvDevices->setSortingEnabled(true);
    lvDevices->setSelectionBehavior(QAbstractItemView::SelectRows);
    lvDevices->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lvDevices->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lvDevices->verticalHeader()->hide();
    // Hidden row numbers, and every row 22 pixels high to fit the 20 x 20 icons.
    lvDevices->verticalHeader()->setDefaultSectionSize(22);
    lvDevices->setIconSize(QSize(20, 20));
    lvDevices->setWordWrap(false);
    ApplyColumnWidths();
    auto* views = new QWidget(pnlLeft);
    auto* viewsLayout = new QVBoxLayout(views);
    viewsLayout->setContentsMargins(0, 0, 0, 0);
    viewsLayout->addWidget(lvDevices);
    viewsLayout->addWidget(pnlGridView);
    // The list is shown first; SwitchView and ComputeVisibility swap the two views later.
    pnlGridView->hide();
    SetLeftContent(views);
    tbtnListGrid->setObjectName(QStringLiteral("tbtnListGrid"));
    tbActions->addAction(tbtnListGrid);
    // The grid model asks the page at each query, so a start or stop of real time needs no
    // re-link.
    pnlGridView->Model().SetRealTimeQuery([this] { return RealTimeRuns(); });
    connect(pnlGridView, &TLoopGridPanel::cellSelected, this, [this](int slot) {
        GuardSlot(QStringLiteral("TFrameLoopPage.sgGridViewSelectCell"), [this, slot] { sgGridViewSelectCell(slot); });
    });
    connect(pnlGridView, &TLoopGridPanel::menuAboutToShow, this, [this] { pumRtGridPopup(); });
    // A new editor is made for each selection; nullptr leaves the right panel with only its empty
    // text. Each editor shares the page's one tone player and asks the page whether real time
    // runs.
    editorHost_.SetEditorMaker([this](QWidget* area) -> TFrameSelectedObject* {
        if (!RowsHaveEditor())
            return nullptr;
        auto* editor = new TFrameLoopDevice(area);
        editor->realTimeRuns = [this] { return RealTimeRuns(); };
        editor->SetAudioPlayer(tonePreview_.get());
        connect(editor, &TFrameLoopDevice::labelEdited, this,
                [this](const QString& label) { model_.ShowEditedLabel(SelectedDevices(), label); });
        connect(editor, &TFrameLoopDevice::devicesChanged, this, [this] { AggiornaLista(); });
        connect(editor, &TFrameLoopDevice::editsStored, this, [this] { CalcolaLoopLoading(); });
        connect(editor, &TFrameLoopDevice::addressMoved, this,
                [this] { GuardSlot(QStringLiteral("TFrameLoopPage.DeviceMoved"), [this] { DeviceMoved(); }); });
        return editor;
    });
    // Clicks, navigation keys and Select All or Invert all reach the editor through this one
    // guarded slot.
    connect(lvDevices->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { GuardSlot(QStringLiteral("TFrameLoopPage.lvDevicesClick"), [this] { lvDevicesSelectionChanged(); }); });

    const auto bind = [this](QAction* action, const char* where, std::function<void()> work) { Bind(action, where, std::move(work)); };
    bind(tbtn1Add, "TFrameLoopPage.tbtn1AddClick", [this] { edits_->tbtn1AddClick(); });
    bind(tbtn2Remove, "TFrameLoopPage.tbtn2RemoveClick", [this] { edits_->tbtn2RemoveClick(); });
    bind(tbtn3Copy, "TFrameLoopPage.tbtn3CopyClick", [this] { edits_->tbtn3CopyClick(); });
    bind(tbtn4Paste, "TFrameLoopPage.tbtn4PasteClick", [this] { edits_->tbtn4PasteClick(); });
    // The toolbar's read button and the Read All item do the same whole-loop read.
    bind(tbtn5Upload, "TFrameLoopPage.tbtn5UploadClick", [this] { commands_->tbtn5UploadClick(ELoopReadScope::All); });
    bind(UploadAll2, "TFrameLoopPage.tbtn5UploadClick", [this] { commands_->tbtn5UploadClick(ELoopReadScope::All); });
    bind(UploadSelection1, "TFrameLoopPage.tbtn5UploadClick",
         [this] { commands_->tbtn5UploadClick(ELoopReadScope::Selection); });
    // The toolbar's send button sends only the selection; sending everything is only offered by
    // DownloadAll1.
    bind(tbtn6Download, "TFrameLoopPage.tbtn6DownloadClick",
         [this] { commands_->tbtn6DownloadClick(ELoopSendScope::Selection); });
    bind(DownloadSelection1, "TFrameLoopPage.tbtn6DownloadClick",
         [this] { commands_->tbtn6DownloadClick(ELoopSendScope::Selection); });
    bind(DownloadAll1, "TFrameLoopPage.tbtn6DownloadClick", [this] { commands_->tbtn6DownloadClick(ELoopSendScope::All); });
    bind(tbtn7Selection, "TFrameLoopPage.SelectAll", [this] { SelectAll(); });
    bind(SelectAll1, "TFrameLoopPage.SelectAll", [this] { SelectAll(); });
    bind(InvertSelection1, "TFrameLoopPage.InvertSelection", [this] { InvertSelection(); });
    bind(tbtn9Print, "TFrameLoopPage.tbtn9PrintClick", [this] { commands_->tbtn9PrintClick(); });
    bind(tbtn8Details, "TFrameLoopPage.OpenDeviceDetails", [this] { OpenDeviceDetails(); });
    // Passes the present GridShown, which SwitchView inverts, so each click toggles the view.
    bind(tbtnListGrid, "TFrameLoopPage.SwitchView", [this] { SwitchView(GridShown); });
    bind(pnlGridView->DeviceDetails1, "TFrameLoopPage.DeviceDetails1Click", [this] { OpenDeviceDetails(); });
    bind(pnlGridView->DeviceGraph1, "TFrameLoopPage.DeviceGraph1Click", [this] { DeviceGraph1Click(); });
    // Tag 2 disables and tag 1 enables, as DisableEnableDeviceClick reads them.
    bind(pnlGridView->DisableDevice1, "TFrameLoopPage.DisableEnableDeviceClick", [this] { DisableEnableDeviceClick(2); });
    bind(pnlGridView->EnableDevice1, "TFrameLoopPage.DisableEnableDeviceClick", [this] { DisableEnableDeviceClick(1); });
}

TFrameLoopPage::~TFrameLoopPage() = default;

// A width of 0 from the model hides its column; the others start at their width and stay
// resizable, except the label, which takes the remaining space, and the type and base columns,
// which stay fixed.
void TFrameLoopPage::ApplyColumnWidths()
{
    QHeaderView* header = lvDevices->horizontalHeader();
    // A minimum of 0 keeps narrow widths from being raised to the header's default minimum.
    header->setMinimumSectionSize(0);
    for (int column = 0; column < TLoopDevicesModel::colCount; ++column) {
        const int width = TLoopDevicesModel::ColumnWidth(column);
        lvDevices->setColumnHidden(column, width == 0);
        if (width > 0) {
            header->setSectionResizeMode(column, QHeaderView::Interactive);
            lvDevices->setColumnWidth(column, width);
        }
    }
    header->setStretchLastSection(false);
    header->setSectionResizeMode(TLoopDevicesModel::colLabel, QHeaderView::Stretch);
    for (const int fixed : {TLoopDevicesModel::colType, TLoopDevicesModel::colBase})
        header->setSectionResizeMode(fixed, QHeaderView::Fixed);
}

void TFrameLoopPage::LinkLangMngr(const TlanguageMngr* LangToLink)
{
    TFramePage::LinkLangMngr(LangToLink);
    // The model needs the language for its header and cell texts.
    model_.LinkLangMngr(LangToLink);
}

void TFrameLoopPage::LinkPanel(TQVPanel* PnlTolink, TQVInstallation* owner)
{
    TFramePage::LinkPanel(PnlTolink, owner);
    // The relative index is reset before the lookup; PhisicalLoop later uses the same index to
    // pick the physical loop inside the logic loop.
    phiLoopRelIdx = 0;
    lloop = PnlTolink != nullptr ? static_cast<TQVLogicLoop*>(PnlTolink->GetRawLogicLoop(phiLoopIdx, phiLoopRelIdx)) : nullptr;
    model_.LinkPhisicalLoop(PhisicalLoop(), PnlTolink);
    // Each link starts with the rows ordered by the picture column, ascending.
    lvDevices->sortByColumn(TLoopDevicesModel::colPic, Qt::AscendingOrder);
    pnlGridView->Model().Link(lloop, phiLoopRelIdx, PnlTolink);
    // Grid options return to their defaults for each newly linked panel.
    pnlGridView->Model().Options() = {};
}

void TFrameLoopPage::UnlinkModel()
{
    // The editor is freed first so none stays linked to devices of the panel being unlinked.
    editorHost_.Free();
    model_.LinkPhisicalLoop(nullptr, nullptr);
    pnlGridView->Model().Link(nullptr, 0, nullptr);
    lloop = nullptr;
    TFramePage::UnlinkModel();
}

TPhisicalLoop* TFrameLoopPage::PhisicalLoop() const
{
    // Null while no logic loop is linked.
    return lloop != nullptr ? lloop->GetRawPhisicalLoop(phiLoopRelIdx) : nullptr;
}

quint8 TFrameLoopPage::LogicLoopIndex() const
{
    // 0 both for the first logic loop and when none is linked.
    return lloop != nullptr ? static_cast<quint8>(lloop->Idx()) : 0;
}

void TFrameLoopPage::CaricaLingua()
{
    TFramePage::CaricaLingua();
    loadingPanel->CaricaLingua(linkedLang);
    pnlGridView->CaricaLingua(linkedLang);
    // With phiLoopIdx 3 the title is the translated "Loop" in capitals followed by " 3".
    SetTitle(Tr(linkedLang, "Loop").toUpper() + u' ' + QString::number(phiLoopIdx));
    if (guiShared() != nullptr)
        SetPageIcon(guiShared()->img20x20.Pixmap(kPageImage));
    // Makes the header re-read every column title in the new language.
    emit model_.headerDataChanged(Qt::Horizontal, 0, TLoopDevicesModel::colCount - 1);
    // The right panel's empty text depends on whether this panel's devices have an editor at all.
    editorHost_.SetEmptyText(Tr(linkedLang, RowsHaveEditor() ? "Select a device to edit it"
                                                             : "The devices of this panel have no settings to edit here"));
    CaricaToolbarTexts({
        {tbtn1Add, "Add", "Add Device(s) to the Loop"},
        {tbtn2Remove, "Remove", "Remove selected Device(s) from the Loop"},
        {tbtn3Copy, "Copy", "Copy selected element to clipboard"},
        {tbtn4Paste, "Paste", "Paste clipboard content"},
        {tbtn7Selection, "Selection", "Select all or invert selection"},
        {tbtn8Details, "Details", "Show device details"},
        {tbtn9Print, "Print to file", "Print Loop Configuration to a file"},
    });
    UpdateToolbar();
}

// Real time forces the grid, hides the bottom panel and its hider, and collapses the right panel;
// outside real time the list is shown.
void TFrameLoopPage::ComputeVisibility()
{
    ApplyColumnWidths();
    GridShown = RealTimeRuns();
    ShowView();
    if (!RealTimeRuns())
        return;
    pnlBottom->hide();
    PnlBottomHider->hide();
    // Toggled only when open, since a toggle would reopen a collapsed panel.
    if (RightPanelWidth() > 0)
        ToggleRightPanel();
}

void TFrameLoopPage::DataToForm()
{
    try {
        // CaricaLista already computes the loading, but before the panel below holds this loop's
        // alarm percentage and wire length; the second computation after LoadValues uses them.
        CaricaLista();
        if (const TPhisicalLoop* loop = PhisicalLoop())
            loadingPanel->LoadValues(*loop, lloop->MAX_WIRE_LENGTH_m());
        CalcolaLoopLoading();
        UpdateToolbar();
    } catch (...) {
        ShowRaised(QStringLiteral("Exception Occurred: with message: "));
    }
}

void TFrameLoopPage::FormToData()
{
    try {
        // In real time the edits are dropped, but the editor is still freed and the rows
        // refreshed.
        if (!SelectedSlots().isEmpty() && editorHost_.Editor() != nullptr) {
            if (!RealTimeRuns())
                editorHost_.StoreEdits();
            FreeDeviceEditor();
            AggiornaLista();
        }
        if (TPhisicalLoop* loop = PhisicalLoop(); loop != nullptr && !RealTimeRuns())
            loadingPanel->StoreValues(*loop);
    } catch (...) {
        ShowRaised(QStringLiteral("TFrameLoopPage.FormToData Exception Occurred: with message : "));
    }
}

void TFrameLoopPage::CaricaLista()
{
    // The editor goes before the rows are rebuilt under it; ClearSelection also drops the grid's
    // slot.
    editorHost_.Free();
    model_.LinkPhisicalLoop(PhisicalLoop(), linkedPanel);
    ClearSelection();
    CaricaGriglia();
    CalcolaLoopLoading();
}

void TFrameLoopPage::CalcolaLoopLoading()
{
    // Without a loop the panel keeps its last shown loading.
    if (lloop == nullptr || PhisicalLoop() == nullptr)
        return;
    // Uses the alarm percentage and wire length shown in the loading panel, not stored values.
    const SLoopLoadingView view = CalculateLoopLoading(
        LoopLoadingInputs(*lloop, phiLoopRelIdx, loadingPanel->AlarmPercentage(), loadingPanel->WireLength()), linkedLang);
    PhiLoopLoadCalculation = view.phisicalResult;
    LloopLoadCalculation = view.logicResult;
    TQONCore* core = QONCore();
    // Without the core there is no wire list, and the suggestion reads a translated "None".
    loadingPanel->Show(view, core != nullptr ? SuggestedWireName(core->WireDb(), view.maxWireRes_Ohm_Km, linkedLang)
                                             : Tr(linkedLang, "None"));
}

void TFrameLoopPage::CaricaGriglia()
{
    pnlGridView->CaricaGriglia();
}

void TFrameLoopPage::ShowView()
{
    lvDevices->setVisible(!GridShown);
    pnlGridView->setVisible(GridShown);
}

void TFrameLoopPage::SwitchView(bool gridShown)
{
    // The shown editor's edits are stored before the selection goes with the view.
    FormToData();
    // Callers pass the current state, so this flips it.
    GridShown = !gridShown;
    ShowView();
    ClearSelection();
    // CaricaLista clears the selection again and relinks the model, so both views start from fresh
    // rows.
    CaricaLista();
    // With nothing selected this stores and frees any remaining editor.
    ShowDeviceEditor();
    UpdateToolbar();
    // The bottom panel is only shown while editing is possible.
    const bool editing = !RealTimeRuns();
    pnlBottom->setVisible(editing);
    PnlBottomHider->setVisible(editing);
}

int TFrameLoopPage::GridCurrentAddress() const
{
    // Grid slots count from 0 and addresses from 1: a focused slot 4 gives address 5.
    return GridShown ? pnlGridView->CurrentSlot() + 1 : 0;
}

void TFrameLoopPage::sgGridViewSelectCell(int slot)
{
    // The previous device's edits are stored before the selection moves.
    FormToData();
    ClearSelection();
    // Only a cell holding a device of this loop selects it; any other leaves gridSelectedSlot_ at
    // -1, so the editor is freed.
    if (pnlGridView->Model().OwnDevice(slot) != nullptr)
        gridSelectedSlot_ = slot;
    UpdateToolbar();
    ShowDeviceEditor();
}

void TFrameLoopPage::OpenDeviceDetails()
{
    const QList<TQVLoopDevice*> selected = SelectedDevices();
    // Details open only for exactly one device and only when the host offers live device commands.
    if (ILiveDeviceCommands* commands = LiveDeviceCommandsOf(*this); commands != nullptr && selected.size() == 1)
        commands->OpenDeviceDetailsModalPage(selected.first());
}

SLoopGridMenuItems TFrameLoopPage::GridMenuItems() const
{
    const QList<TQVLoopDevice*> selected = SelectedDevices();
    const bool one = selected.size() == 1;
    // The NAC fire and channel code checks are made only for a single selection; with two devices
    // both pass false.
    return LoopGridMenuItems(RealTimeRuns(), static_cast<int>(selected.size()), one && selected.first()->SetAsNacFire(),
                             one && LiveChannelCode(*selected.first()).has_value());
}

void TFrameLoopPage::pumRtGridPopup()
{
    const SLoopGridMenuItems items = GridMenuItems();
    // Enablings are refreshed each time, just before the menu shows, from the current selection
    // and real time state.
    pnlGridView->DeviceDetails1->setEnabled(items.details);
    pnlGridView->DeviceGraph1->setEnabled(items.graph);
    pnlGridView->DisableDevice1->setEnabled(items.disable);
    pnlGridView->EnableDevice1->setEnabled(items.enable);
}

void TFrameLoopPage::DeviceGraph1Click()
{
    const QList<TQVLoopDevice*> selected = SelectedDevices();
    ILiveDeviceCommands* commands = LiveDeviceCommandsOf(*this);
    if (commands == nullptr || !RealTimeRuns() || selected.size() != 1)
        return;
    // The graph takes the logic loop index from 0, while the enable/disable command below takes it
    // plus 1.
    commands->OpenRtGraph(linkedPanel->PanelNetType(), LogicLoopIndex(), static_cast<quint8>(selected.first()->addressOnLoop()));
}

// The view's command takes the level-2 code, holds the busy flag and pauses real time around
// the exchange itself; the page only declines to start one while another command runs.
void TFrameLoopPage::DisableEnableDeviceClick(int tag)
{
    const QList<TQVLoopDevice*> selected = SelectedDevices();
    ILiveDeviceCommands* commands = LiveDeviceCommandsOf(*this);
    // Any tag other than 1 or 2 is ignored, as is a call while the host is busy or outside real
    // time.
    if (commands == nullptr || host_->Busy() || !RealTimeRuns() || selected.size() != 1 || (tag != 1 && tag != 2))
        return;
    const SLoopGridMenuItems items = GridMenuItems();
    // The same rules as the menu decide, so an action the menu would grey out does nothing.
    if (!(tag == 1 ? items.enable : items.disable))
        return;
    commands->EnableDisableLoopElement(tag == 1, static_cast<quint8>(LogicLoopIndex() + 1),
                                       static_cast<quint8>(selected.first()->addressOnLoop()), *LiveChannelCode(*selected.first()));
    // Repaints the grid so the device's new state shows.
    CaricaGriglia();
}

void TFrameLoopPage::DetachList()
{
    // Frees the editor before the rows go, like UnlinkModel does, but keeps the grid linked.
    editorHost_.Free();
    model_.LinkPhisicalLoop(nullptr, nullptr);
}

void TFrameLoopPage::AggiornaLista()
{
    // Rows keep their order and selection; only texts are rewritten, and the loading is
    // recomputed.
    model_.AggiornaLista();
    CalcolaLoopLoading();
}

void TFrameLoopPage::ClearSelection()
{
    // -1 means no grid device is selected.
    gridSelectedSlot_ = -1;
    pnlGridView->ClearGridSelection();
    {
        // Blocking the selection model's signals keeps the clear from reaching
        // lvDevicesSelectionChanged, which would store and rebuild the editor again.
        const QSignalBlocker quiet(lvDevices->selectionModel());
        lvDevices->clearSelection();
    }
    // With the signals blocked the view gets no notice, so it is repainted by hand.
    lvDevices->viewport()->update();
    UpdateToolbar();
}

void TFrameLoopPage::FreeDeviceEditor()
{
    editorHost_.Free();
}

void TFrameLoopPage::DeviceMoved()
{
    // In the grid the selection follows the device to its new address.
    const auto* editor = dynamic_cast<const TFrameLoopDevice*>(editorHost_.Editor());
    // Only a single device edited in the grid is followed: moved to address 12 it becomes slot 11
    // and that cell is focused.
    if (GridShown && editor != nullptr && editor->LinkedDevices().size() == 1) {
        gridSelectedSlot_ = editor->LinkedDevices().first()->addressOnLoop() - 1;
        pnlGridView->FocusSlot(gridSelectedSlot_);
    }
    // Stores the edits under the new address before the list, the grid and the editor are rebuilt
    // for it.
    editorHost_.StoreEdits();
    AggiornaLista();
    CaricaGriglia();
    ShowDeviceEditor();
    UpdateToolbar();
}

QList<quint16> TFrameLoopPage::SelectedSlots() const
{
    QList<quint16> chosen;
    for (const TQVLoopDevice* device : SelectedDevices())
        chosen << static_cast<quint16>(device->addressOnLoop() - 1);
    return chosen;
}

QList<TQVLoopDevice*> TFrameLoopPage::SelectedDevices() const
{
    QList<TQVLoopDevice*> devices;
    // The grid selects at most one device, so no sort is needed.
    if (GridShown) {
        if (TQVLoopDevice* device = pnlGridView->Model().OwnDevice(gridSelectedSlot_))
            devices << device;
        return devices;
    }
    for (const QModelIndex& row : lvDevices->selectionModel()->selectedRows()) {
        // Rows that map to no device are skipped.
        if (TQVLoopDevice* device = model_.DeviceAt(sorted_.mapToSource(row).row()))
            devices << device;
    }
    // selectedRows follows no address order, so the devices are sorted by address on the loop.
    std::ranges::sort(devices, {}, [](const TQVLoopDevice* device) { return device->addressOnLoop(); });
    return devices;
}

bool TFrameLoopPage::AllRowsSelected() const
{
    // Counts the model's rows, not the proxy's; an empty list gives 0 == 0.
    return lvDevices->selectionModel()->selectedRows().size() == model_.rowCount();
}

void TFrameLoopPage::SelectAll()
{
    // Acts on the list only; the grid has its own single selection.
    SelectAllRows(*lvDevices);
}

void TFrameLoopPage::InvertSelection()
{
    InvertRows(*lvDevices);
}

void TFrameLoopPage::lvDevicesSelectionChanged()
{
    // Before the page is hosted there is nothing to store or show.
    if (host_ == nullptr)
        return;
    TPanelOperation operation(*host_, -1);
    // While another panel operation holds the host, the change is ignored and the current editor
    // stays.
    if (!operation.Acquired())
        return;
    FormToData();
    UpdateToolbar();
    ShowDeviceEditor();
}

// With no selection the editor's edits are stored and the editor freed; otherwise the host shows
// an editor for the devices, in address order.
void TFrameLoopPage::ShowDeviceEditor()
{
    QList<TNamed*> objects;
    for (TQVLoopDevice* device : SelectedDevices())
        objects << device;
    if (objects.isEmpty()) {
        editorHost_.StoreEdits();
        FreeDeviceEditor();
        return;
    }
    editorHost_.Show(objects, linkedLang, this);
}

void TFrameLoopPage::UpdateToolbar()
{
    const TPhisicalLoop* phisical = PhisicalLoop();
    const bool realTime = RealTimeRuns();
    SLoopPageState state;
    // Each flag is a fact about the page; LoopToolbarEnablings alone turns them into enablings.
    state.freeSlot = lloop != nullptr && lloop->AvailableSlots() > 0;
    // A loop counts as wired only when its wiring mode is something other than lwNONE.
    state.wired = phisical != nullptr && phisical->WiringMode != EPhisicalLoopWiringMode_Type::lwNONE;
    state.selected = static_cast<int>(SelectedDevices().size());
    state.realTime = realTime;
    state.listView = !GridShown;
    // Paste needs clipboard content tagged as copied loop devices.
    state.pastable = CoreServices().AppClipboard().ClipboardPastable(kLoopDeviceCopyTag);
    const SLoopToolbarEnablings on = LoopToolbarEnablings(state);
    // Menu items share the flag of their toolbar button, so both always agree.
    const std::pair<QAction*, bool> enablings[] = {
        {tbtn1Add, on.add},           {tbtn2Remove, on.remove},         {tbtn3Copy, on.copy},
        {tbtn4Paste, on.paste},       {tbtn5Upload, on.read},           {UploadAll2, on.read},
        {UploadSelection1, on.readSelection}, {tbtn6Download, on.send}, {DownloadAll1, on.send},
        {DownloadSelection1, on.sendSelection}, {tbtn7Selection, on.selection}, {SelectAll1, on.selection},
        {InvertSelection1, on.selection}, {tbtn8Details, on.details},   {tbtn9Print, on.print},
    };
    for (const auto& [action, enabled] : enablings)
        action->setEnabled(enabled);
    ShowReadSendHints(realTime, {tbtn5Upload, "Read Loop", "Reads loop configuration from Panel"},
                      {tbtn6Download, "Send Element(s)", "Sends selected elements to Panel"});
    if (guiShared() != nullptr)
        tbtnListGrid->setIcon(guiShared()->img32x32.Icon(GridShown ? kToListImage : kToGridImage));
    SetControlHint(tbtnListGrid, Hint(GridShown ? "Switch to List view" : "Switch to Grid view", "Switch between List and Grid views"));
    pnlGridView->UpdateToolbar(realTime);
}
