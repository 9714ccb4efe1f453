/*
 * The zones page shows the panel's zones in one of two views. In configuration mode it is a list
 * with an editor for the selected zones; in real time or user mode it is a grid of zone tiles. Two
 * lists show the objects assigned to a single selected zone. A change of the list selection runs
 * the main path: store the edits of the editor, refresh the toolbar, rebuild the editor through
 * editorHost_ for the new zones, then refill the assigned lists. The grid and the list share one
 * selection: a tile click selects the matching list row, and the grid marks tiles whose list rows
 * are selected. Toolbar and menu actions run through GuardSlot and hand their work to the page's
 * command objects.
 */
#include "pages/loop_zone/zones/frame_zone_page.h"

#include "app/dialogs/slot_guard.h"
#include "app/page_framework/control_hint.h"
#include "app/page_framework/page_host.h"
#include "app/page_framework/panel_operation.h"
#include "app/pictures/gui_shared.h"
#include "app/real_time/real_time_poller.h"
#include "app/widgets/drawable_text.h"
#include "common/presentation/translated_message_dlg.h"
#include "common/settings/core_services.h"
#include "common/text/translated.h"
#include "common/xml/xml_clipboard.h"
#include "pages/loop_zone/zone_editor/frame_zona.h"
#include "pages/loop_zone/zone_grid/assigned_device_delegate.h"
#include "pages/loop_zone/zone_grid/zone_tile_delegate.h"
#include "pages/loop_zone/zones/assigned_object_texts.h"
#include "pages/loop_zone/zones/zone_live_commands.h"
#include "pages/loop_zone/zones/zones_page_commands.h"
#include "panel_model/installation/qv_installation.h"
#include "panel_model/panel/qv_panel.h"
#include "panel_model/panel/qv_zone.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QListView>
#include <QMenu>
#include <QMouseEvent>
#include <QStandardItemModel>
#include <QTableView>
#include <QTreeView>
#include <QVBoxLayout>

namespace {
// Copy writes clipboard content under this tag, and both paste and the Paste enabling accept only
// content carrying it.
const QString kZoneCopyTag = QStringLiteral("CpZone");

void ShowInformation(const TlanguageMngr* language, const char* text)
{
    TranslatedMessageDlg(MsgDlgType::Information, Tr(language, "Information"), Tr(language, text), {MsgDlgBtn::OK},
                         MsgDlgBtn::OK, nullptr);
}

// A report list of one column whose rows keep the object they show.
QTreeView* NewAssignedList(QGroupBox* group, const char* name, QStandardItemModel* model)
{
    // Each row's object pointer is stored under TAssignedDeviceDelegate::kObjectRole by
    // LoadAssignedLists; the view only shows the text. The layout placed on the group makes the
    // list fill it.
    auto* list = new QTreeView(group);
    list->setObjectName(QLatin1StringView(name));
    list->setRootIsDecorated(false);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setModel(model);
    (new QVBoxLayout(group))->addWidget(list);
    return list;
}
} // namespace

TFrameZonePage::TFrameZonePage(QWidget* parent)
    : TFrameListPage(parent, {"SelectAll1", "InvertSelection1"}),
      lvZones(new QListView(pnlLeft)),
      gbAssDevices(new QGroupBox(pnlBottom)),
      lvAssDevices(nullptr),
      gbAssOutputs(new QGroupBox(pnlBottom)),
      lvAssOutputs(nullptr),
      sgGridView(new QTableView(pnlLeft)),
      SelectAll1(selectAllItem_),
      InvertSelection1(invertSelectionItem_),
      pumRtZones(new QMenu(this)),
      mniDisableZone(pumRtZones->addAction(QString())),
      mniEnableZone(pumRtZones->addAction(QString())),
      pumAssignedDevicesList(new QMenu(this)),
      DeviceDetails1(pumAssignedDevicesList->addAction(QString())),
      DeviceGraph1(pumAssignedDevicesList->addAction(QString())),
      DisableDevice1(pumAssignedDevicesList->addAction(QString())),
      EnableDevice1(pumAssignedDevicesList->addAction(QString())),
      assignedDevices_(new QStandardItemModel(0, 1, this)),
      assignedOutputs_(new QStandardItemModel(0, 1, this)),
      editorHost_(*RightScrollLayout()),
      commands_(std::make_unique<TZonesPageCommands>(*this)),
      liveCommands_(std::make_unique<TZoneLiveCommands>(*this))
{
    // The assigned lists start as null in the initializer list and are built further down, once
    // their models exist.
    lvZones->setObjectName(QStringLiteral("lvZones"));
    lvZones->setModel(&model_);
    lvZones->setItemDelegate(new TDrawableTextDelegate(lvZones));
    // The list style of the zones: top to bottom, then the next column.
    lvZones->setFlow(QListView::TopToBottom);
    lvZones->setWrapping(true);
    lvZones->setResizeMode(QListView::Adjust);
    lvZones->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lvZones->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lvZones->setUniformItemSizes(true);
    sgGridView->setObjectName(QStringLiteral("sgGridView"));
    sgGridView->setModel(&gridModel_);
    sgGridView->setItemDelegate(new TZoneTileDelegate(sgGridView));
    sgGridView->horizontalHeader()->hide();
    sgGridView->verticalHeader()->hide();
    sgGridView->verticalHeader()->setDefaultSectionSize(TZoneTileDelegate::kRowHeight);
    sgGridView->setShowGrid(false);
    sgGridView->setSelectionMode(QAbstractItemView::SingleSelection);
    sgGridView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    sgGridView->setContextMenuPolicy(Qt::CustomContextMenu);
    // The filter on the grid handles resizes and the filter on its viewport handles left clicks;
    // see eventFilter.
    sgGridView->installEventFilter(this);
    sgGridView->viewport()->installEventFilter(this);
    // The grid stays hidden until ComputeVisibility chooses it.
    sgGridView->hide();
    // A tile is marked when the list row with the zone's Idx is selected. This relies on list rows
    // and zone indexes being equal, as sgGridViewClick also assumes.
    gridModel_.SetMarkedZone([this](const TZone& zone) { return lvZones->selectionModel()->isRowSelected(zone.Idx(), {}); });
    auto* left = new QWidget(pnlLeft);
    auto* leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    leftLayout->addWidget(lvZones);
    leftLayout->addWidget(sgGridView);
    SetLeftContent(left);

    gbAssDevices->setObjectName(QStringLiteral("gbAssDevices"));
    gbAssOutputs->setObjectName(QStringLiteral("gbAssOutputs"));
    lvAssDevices = NewAssignedList(gbAssDevices, "lvAssDevices", assignedDevices_);
    lvAssOutputs = NewAssignedList(gbAssOutputs, "lvAssOutputs", assignedOutputs_);
    // The delegate asks at paint time whether real time runs, so the rows follow the live state
    // without being rebuilt.
    lvAssDevices->setItemDelegate(new TAssignedDeviceDelegate([this] { return RealTimeRuns(); }, lvAssDevices));
    lvAssDevices->setContextMenuPolicy(Qt::CustomContextMenu);
    auto* bottom = new QHBoxLayout(pnlBottom);
    bottom->setContentsMargins(2, 2, 2, 2);
    // The devices list takes three parts of the width and the outputs list two.
    bottom->addWidget(gbAssDevices, 3);
    bottom->addWidget(gbAssOutputs, 2);

    // When the rows have no editor, the maker returns null and the host shows only the empty text
    // set in CaricaLingua. A typed label is shown at once on the selected rows, and caption
    // changes refresh the whole list.
    editorHost_.SetEditorMaker([this](QWidget* area) -> TFrameSelectedObject* {
        if (!RowsHaveEditor())
            return nullptr;
        auto* editor = new TFrameZona(area);
        editor->InitBehaviour(true, 0, false);
        connect(editor, &TFrameZona::LabelTyped, this, [this](const QString& label) { model_.ShowTypedLabel(SelectedRows(), label); });
        connect(editor, &TFrameZona::ZoneCaptionsChanged, this, [this] { AggiornaLista(); });
        return editor;
    });
    // The linker casts every object to TQVZone, which holds because ShowZoneEditor passes only
    // zones it got from SelectedZones.
    editorHost_.SetObjectLinker([](TFrameSelectedObject& editor, TNamed* zone) {
        auto& zoneEditor = static_cast<TFrameZona&>(editor);
        zoneEditor.LinkZone(static_cast<TQVZone*>(zone));
        zoneEditor.ComputeVisibility();
    });

    // Selection changes run through GuardSlot under this name, not as a direct slot.
    connect(lvZones->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { GuardSlot(QStringLiteral("TFrameZonePage.lvZonesClick"), [this] { lvZonesSelectionChanged(); }); });
    // Several actions share one guard name. The three read actions all use the tbtn5 name and
    // differ only in the scope they pass.
    const auto bind = [this](QAction* action, const char* where, std::function<void()> work) { Bind(action, where, std::move(work)); };
    bind(tbtn3Copy, "TFrameZonePage.tbtn3CopyClick", [this] { tbtn3CopyClick(); });
    bind(tbtn4Paste, "TFrameZonePage.tbtn4PasteClick", [this] { tbtn4PasteClick(); });
    bind(tbtn5Upload, "TFrameZonePage.tbtn5UploadClick", [this] { commands_->tbtn5UploadClick(EZonesScope::All); });
    bind(UploadAll2, "TFrameZonePage.tbtn5UploadClick", [this] { commands_->tbtn5UploadClick(EZonesScope::All); });
    bind(UploadSelection1, "TFrameZonePage.tbtn5UploadClick", [this] { commands_->tbtn5UploadClick(EZonesScope::Selection); });
    // The send toolbar button sends only the selection; DownloadAll1 is the one that sends all
    // zones.
    bind(tbtn6Download, "TFrameZonePage.tbtn6DownloadClick", [this] { commands_->tbtn6DownloadClick(EZonesScope::Selection); });
    bind(DownloadSelection1, "TFrameZonePage.tbtn6DownloadClick",
         [this] { commands_->tbtn6DownloadClick(EZonesScope::Selection); });
    bind(DownloadAll1, "TFrameZonePage.tbtn6DownloadClick", [this] { commands_->tbtn6DownloadClick(EZonesScope::All); });
    bind(tbtn7Selection, "TFrameZonePage.SelectAll", [this] { SelectAll(); });
    bind(SelectAll1, "TFrameZonePage.SelectAll", [this] { SelectAll(); });
    bind(InvertSelection1, "TFrameZonePage.InvertSelection", [this] { InvertSelection(); });
    bind(tbtn9Print, "TFrameZonePage.tbtn9PrintClick", [this] { commands_->tbtn9PrintClick(); });
    BuildLiveMenus();
}

void TFrameZonePage::BuildLiveMenus()
{
    // Each menu item gets its object name here, and its handler runs under GuardSlot with the
    // given name.
    const auto bind = [this](QAction* action, const char* name, const char* where, auto work) {
        action->setObjectName(QLatin1StringView(name));
        connect(action, &QAction::triggered, this, [where, work] { GuardSlot(QLatin1StringView(where), work); });
    };
    TZoneLiveCommands& live = *liveCommands_;
    pumRtZones->setObjectName(QStringLiteral("pumRtZones"));
    // One live handler serves both zone items, and the argument alone tells them apart; the device
    // items work the same way.
    bind(mniDisableZone, "mniDisableZone", "TFrameZonePage.mniEnableDisableZoneClick", [&live] { live.mniEnableDisableZoneClick(2); });
    bind(mniEnableZone, "mniEnableZone", "TFrameZonePage.mniEnableDisableZoneClick", [&live] { live.mniEnableDisableZoneClick(1); });
    pumAssignedDevicesList->setObjectName(QStringLiteral("pumAssignedDevicesList"));
    bind(DeviceDetails1, "DeviceDetails1", "TFrameZonePage.DeviceDetails1Click", [&live] { live.DeviceDetails1Click(); });
    bind(DeviceGraph1, "DeviceGraph1", "TFrameZonePage.DeviceGraph1Click", [&live] { live.DeviceGraph1Click(); });
    bind(DisableDevice1, "DisableDevice1", "TFrameZonePage.EnableDisableDeviceClick", [&live] { live.EnableDisableDeviceClick(2); });
    bind(EnableDevice1, "EnableDevice1", "TFrameZonePage.EnableDisableDeviceClick", [&live] { live.EnableDisableDeviceClick(1); });
    // The live commands prepare the menu first, then it pops up at the click point, mapped from
    // viewport to screen coordinates.
    connect(sgGridView, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        liveCommands_->pumRtZonesPopup();
        pumRtZones->popup(sgGridView->viewport()->mapToGlobal(at));
    });
    connect(lvAssDevices, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        liveCommands_->pumAssignedDevicesListPopup();
        pumAssignedDevicesList->popup(lvAssDevices->viewport()->mapToGlobal(at));
    });
}

// The event is always passed on to the base class, so the grid still gets its own press and resize
// handling.
bool TFrameZonePage::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == sgGridView && event->type() == QEvent::Resize)
        pnlGridViewResize();
    if (watched == sgGridView->viewport() && event->type() == QEvent::MouseButtonPress) {
        const auto* press = static_cast<QMouseEvent*>(event);
        if (press->button() == Qt::LeftButton) {
            // A press outside any cell gives an invalid index, which sgGridViewClick treats as a
            // click on no zone.
            const QModelIndex index = sgGridView->indexAt(press->position().toPoint());
            GuardSlot(QStringLiteral("TFrameZonePage.sgGridViewClick"), [this, index] { sgGridViewClick(index); });
        }
    }
    return TFramePage::eventFilter(watched, event);
}

TFrameZonePage::~TFrameZonePage() = default;

void TFrameZonePage::LinkPanel(TQVPanel* PnlTolink, TQVInstallation* owner)
{
    TFramePage::LinkPanel(PnlTolink, owner);
    model_.LinkPanel(PnlTolink);
}

// The editor is freed and the assigned rows removed before the models drop the panel, so nothing
// keeps pointing into the unlinked panel.
void TFrameZonePage::UnlinkModel()
{
    editorHost_.Free();
    assignedDevices_->removeRows(0, assignedDevices_->rowCount());
    assignedOutputs_->removeRows(0, assignedOutputs_->rowCount());
    model_.LinkPanel(nullptr);
    gridModel_.LinkPanel(nullptr, {});
    TFramePage::UnlinkModel();
}

void TFrameZonePage::CaricaLingua()
{
    TFramePage::CaricaLingua();
    SetTitle(Tr(linkedLang, "PANEL ZONES"));
    if (guiShared() != nullptr)
        SetPageIcon(guiShared()->img20x20.Pixmap(kPageImage));
    gbAssDevices->setTitle(Tr(linkedLang, "Assigned devices"));
    gbAssOutputs->setTitle(Tr(linkedLang, "Assigned panel outputs"));
    assignedDevices_->setHorizontalHeaderLabels({Tr(linkedLang, "Devices")});
    assignedOutputs_->setHorizontalHeaderLabels({Tr(linkedLang, "Outputs")});
    // The empty text tells whether this panel's zones can be edited at all, matching the editor
    // maker's RowsHaveEditor check.
    editorHost_.SetEmptyText(Tr(linkedLang, RowsHaveEditor() ? "Select a zone to edit it"
                                                             : "The zones of this panel have no settings to edit here"));
    const std::pair<QAction*, const char*> menuItems[] = {
        {mniDisableZone, "Disable Zone"}, {mniEnableZone, "Enable Zone"}, {DeviceDetails1, "Device Details"},
        {DeviceGraph1, "Device Graph"},   {DisableDevice1, "Disable"},    {EnableDevice1, "Enable"},
    };
    for (const auto& [item, caption] : menuItems)
        item->setText(Tr(linkedLang, caption));
    CaricaToolbarTexts({
        {tbtn3Copy, "Copy", "Copy selected element to clipboard"},
        {tbtn4Paste, "Paste", "Paste clipboard content"},
        {tbtn7Selection, "Selection", "Select all or invert selection"},
        {tbtn8Details, "Details", "Show details"},
        {tbtn9Print, "Print to file", "Print Zones Configuration to a file"},
    });
    // Enablings are refreshed after the texts so the read and send hints match the current mode.
    UpdateToolbar();
}

void TFrameZonePage::ComputeVisibility()
{
    // The grid replaces the list and the editor panel while real time runs or the installation is
    // in user mode. In that case the open editor is freed.
    gridShown_ = RealTimeRuns()
                 || (linkedInstallation != nullptr && linkedInstallation->WorkingMode() == EWorkingMode::wmUSER_MODE);
    lvZones->setVisible(!gridShown_);
    sgGridView->setVisible(gridShown_);
    pnlRight->setVisible(!gridShown_);
    if (gridShown_)
        FreeZoneEditor();
    LoadZoneGrid();
}

void TFrameZonePage::LoadZoneGrid()
{
    // The grid model gets the panel only while the grid is shown, but the zone names are passed
    // whenever a panel is linked.
    gridModel_.LinkPanel(gridShown_ ? linkedPanel : nullptr, linkedPanel != nullptr ? linkedPanel->CreateZonesList() : QStringList());
    pnlGridViewResize();
}

void TFrameZonePage::pnlGridViewResize()
{
    // Every column gets the same width, computed from the grid's width and its column count; with
    // no columns nothing is set.
    const int columns = gridModel_.Shape().columns;
    const int width = ZoneGridColumnWidth(sgGridView->width(), columns);
    for (int column = 0; column < columns; ++column)
        sgGridView->setColumnWidth(column, width);
}

void TFrameZonePage::CaricaGriglia()
{
    sgGridView->clearSelection();
    // Painted now, so the live states show at once.
    sgGridView->viewport()->repaint();
    lvAssDevices->viewport()->repaint();
    lvAssOutputs->viewport()->repaint();
}

void TFrameZonePage::sgGridViewClick(const QModelIndex& index)
{
    if (host_ == nullptr)
        return;
    // The click is dropped, with the selection unchanged, when the panel operation cannot be
    // acquired.
    TPanelOperation operation(*host_, -1);
    if (!operation.Acquired())
        return;
    {
        // Signals are blocked so that selecting the row does not run lvZonesSelectionChanged and
        // open an editor, which the grid view never shows. The assigned lists and toolbar are
        // refreshed directly below instead. A click on no zone clears the selection.
        const QSignalBlocker quiet(lvZones->selectionModel());
        if (const TQVZone* zone = gridModel_.ZoneAt(index))
            lvZones->selectionModel()->select(model_.index(zone->Idx()), QItemSelectionModel::ClearAndSelect);
        else
            lvZones->clearSelection();
    }
    LoadAssignedLists();
    UpdateToolbar();
    sgGridView->viewport()->update();
    pnlTop->setFocus();
}

TNamedIndexed* TFrameZonePage::SelectedAssignedObject() const
{
    // An object is returned only when exactly one device row is selected. The pointer is the one
    // LoadAssignedLists stored, and the outputs list is never read here.
    const QModelIndexList rows = lvAssDevices->selectionModel()->selectedRows();
    if (rows.size() != 1)
        return nullptr;
    return static_cast<TNamedIndexed*>(rows.first().data(TAssignedDeviceDelegate::kObjectRole).value<void*>());
}

void TFrameZonePage::DataToForm()
{
    LoadZoneList();
    LoadZoneGrid();
    // The selection is cleared after the models are reloaded, so no stale row stays selected.
    ClearSelection();
    UpdateToolbar();
}

void TFrameZonePage::FormToData()
{
    // Nothing is stored without a selection or an editor. In real time the edits are dropped and
    // the editor is only freed.
    if (SelectedRows().isEmpty() || editorHost_.Editor() == nullptr)
        return;
    if (!RealTimeRuns())
        editorHost_.StoreEdits();
    FreeZoneEditor();
}

void TFrameZonePage::LoadZoneList()
{
    editorHost_.Free();
    model_.LinkPanel(linkedPanel);
}

void TFrameZonePage::AggiornaLista()
{
    // The list is disabled while the model rebuilds its rows and enabled again after.
    lvZones->setEnabled(false);
    model_.AggiornaLista();
    lvZones->setEnabled(true);
    lvZones->viewport()->update();
}

void TFrameZonePage::ClearSelection()
{
    {
        // Blocked so that clearing skips lvZonesSelectionChanged's store-and-rebuild path. The
        // dependent views are refreshed directly below.
        const QSignalBlocker quiet(lvZones->selectionModel());
        lvZones->clearSelection();
    }
    sgGridView->clearSelection();
    lvZones->viewport()->update();
    LoadAssignedLists();
    UpdateToolbar();
}

void TFrameZonePage::FreeZoneEditor()
{
    editorHost_.Free();
}

QList<int> TFrameZonePage::SelectedRows() const
{
    QList<int> rows;
    for (const QModelIndex& index : lvZones->selectionModel()->selectedIndexes())
        rows << index.row();
    // Sorted so that rows, and the zones taken from them, follow model order whatever order they
    // were selected in.
    std::ranges::sort(rows);
    return rows;
}

QList<TQVZone*> TFrameZonePage::SelectedZones() const
{
    QList<TQVZone*> zones;
    for (const int row : SelectedRows()) {
        // Rows whose item is not a TQVZone are skipped, so the result can be shorter than
        // SelectedRows.
        if (auto* zone = dynamic_cast<TQVZone*>(model_.ZoneAt(row)))
            zones << zone;
    }
    return zones;
}

void TFrameZonePage::SelectAll()
{
    SelectAllRows(*lvZones);
}

void TFrameZonePage::InvertSelection()
{
    InvertRows(*lvZones);
}

// A selection change takes no busy flag: the editor always follows the list.
void TFrameZonePage::lvZonesSelectionChanged()
{
    // Without a host the page is not shown and the selection change is ignored.
    if (host_ == nullptr)
        return;
    // FormToData runs while the editor is still linked to the previous zones, so their edits are
    // stored before the editor is rebuilt for the new selection.
    FormToData();
    UpdateToolbar();
    ShowZoneEditor();
    LoadAssignedLists();
}

void TFrameZonePage::ShowZoneEditor()
{
    QList<TNamed*> zones;
    for (TQVZone* zone : SelectedZones())
        zones << zone;
    // With an empty selection FormToData returned early, so the edits are stored here. That is how
    // emptying the selection saves. The same store-then-free path runs while the grid is shown.
    if (zones.isEmpty() || gridShown_) {
        editorHost_.StoreEdits();
        FreeZoneEditor();
        return;
    }
    editorHost_.Show(zones, linkedLang, this);
}

void TFrameZonePage::LoadAssignedLists()
{
    // The lists are emptied on every call and filled only when exactly one zone is selected. With
    // several zones selected they stay empty.
    assignedDevices_->removeRows(0, assignedDevices_->rowCount());
    assignedOutputs_->removeRows(0, assignedOutputs_->rowCount());
    const QList<TQVZone*> zones = SelectedZones();
    if (zones.size() != 1)
        return;
    for (const SAssignedObject& assigned : AssignedObjects(*zones.first(), linkedLang)) {
        auto* item = new QStandardItem(assigned.text);
        // The object travels as a void pointer under kObjectRole, and SelectedAssignedObject casts
        // it back to TNamedIndexed.
        item->setData(QVariant::fromValue(static_cast<void*>(assigned.object)), TAssignedDeviceDelegate::kObjectRole);
        (assigned.panelOutput ? assignedOutputs_ : assignedDevices_)->appendRow(item);
    }
}

void TFrameZonePage::UpdateToolbar()
{
    // Copy needs exactly one selected zone and paste at least one. Both are off in real time, like
    // the read and send actions, except that sending the selection also needs one. The selection
    // actions are off while the grid is shown.
    const bool realTime = RealTimeRuns();
    const int selected = static_cast<int>(SelectedRows().size());
    const bool pastable = CoreServices().AppClipboard().ClipboardPastable(kZoneCopyTag);
    const std::pair<QAction*, bool> enablings[] = {
        {tbtn3Copy, selected == 1 && !realTime},
        {tbtn4Paste, pastable && selected > 0 && !realTime},
        {tbtn5Upload, !realTime},
        {UploadAll2, !realTime},
        {UploadSelection1, !realTime},
        {tbtn6Download, !realTime},
        {DownloadAll1, !realTime},
        {DownloadSelection1, selected > 0 && !realTime},
        {tbtn7Selection, !gridShown_},
        {SelectAll1, !gridShown_},
        {InvertSelection1, !gridShown_},
    };
    for (const auto& [action, enabled] : enablings)
        action->setEnabled(enabled);
    ShowReadSendHints(realTime, {tbtn5Upload, "Read Zones", "Reads Zones configuration from Panel"},
                      {tbtn6Download, "Send Zone(s)", "Sends selected zone(s) to Panel"});
}

void TFrameZonePage::tbtn3CopyClick()
{
    // Only the first selected zone is copied, which matches Copy being enabled for exactly one
    // zone.
    const QList<TQVZone*> zones = SelectedZones();
    if (zones.isEmpty())
        return;
    // Pending edits are stored first so the clipboard gets them. FormToData also frees the editor,
    // so lvZonesSelectionChanged below builds it again.
    FormToData();
    if (!CoreServices().AppClipboard().CopyToClipboard(*zones.first(), kZoneCopyTag))
        ShowInformation(linkedLang, "Copy Failed");
    UpdateToolbar();
    lvZonesSelectionChanged();
}

void TFrameZonePage::tbtn4PasteClick()
{
    // Every selected zone receives the paste. A failure shows a message for that zone and the loop
    // goes on with the next.
    const QList<TQVZone*> zones = SelectedZones();
    if (zones.isEmpty())
        return;
    FormToData();
    for (TQVZone* zone : zones) {
        const int own = zone->Idx();
        if (!CoreServices().AppClipboard().PasteFromClipboard(*zone, kZoneCopyTag))
            ShowInformation(linkedLang, "Paste Failed");
        // The copy carries the copied zone's index: each zone keeps its own number.
        zone->SetIdx(own);
    }
    // The list is refreshed for the pasted names and the editor rebuilt, since FormToData freed
    // it.
    AggiornaLista();
    lvZonesSelectionChanged();
}
