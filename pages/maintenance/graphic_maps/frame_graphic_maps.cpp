/*
 * Shows and edits an installation's graphic maps: a tree of map pages built from the
 * installation's graphic-map root, and a picture box that paints the selected page's background
 * with its points and areas. Choosing a tree item calls ShowMapPage, which resets selection and
 * drawing mode, reloads the background and refreshes the areas list and buttons. The mouse
 * handlers then add area corners, select and drag points or drop installation objects, all keyed
 * on drawingMode_. Tree items, currentNode_ and selectedItem_ hold raw pointers into the node
 * tree, so deletions drop them before the node is freed. Editing needs installer mode and no live
 * session (rtActive_), and painting goes through eventFilter into the lastDrawnMap_ pixmap.
 */
#include "pages/maintenance/graphic_maps/frame_graphic_maps.h"

#include "app/dialogs/dialog_service.h"
#include "app/dialogs/slot_guard.h"
#include "app/page_framework/page_host.h"
#include "app/pictures/graphic_map_picture.h"
#include "app/pictures/gui_shared.h"
#include "app/pictures/jpeg_loading.h"
#include "common/presentation/translated_message_dlg.h"
#include "common/text/translated.h"
#include "pages/maintenance/graphic_maps/installation_map_tree.h"
#include "pages/maintenance/graphic_maps/map_hit_test.h"
#include "pages/maintenance/graphic_maps/map_picture_choice.h"
#include "panel_model/installation/qv_installation.h"

#include <QAction>
#include <QDesktopServices>
#include <QDropEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace {

// Tree-item data roles: kNodeRole holds the page node as void*, and kStateImageRole holds the
// state picture index last drawn into the icon.
constexpr int kNodeRole = Qt::UserRole;
constexpr int kStateImageRole = Qt::UserRole + 1;
// Index of the page picture in the shared 20 x 20 image list.
constexpr int kMapPageImage = 18;

// Null for a null item; otherwise the node pointer stored by AddPageToTree, valid only while that
// node lives.
TTavrinGraphicMapNode* NodeOf(const QTreeWidgetItem* item)
{
    return item == nullptr ? nullptr : static_cast<TTavrinGraphicMapNode*>(item->data(0, kNodeRole).value<void*>());
}

// Every map page of the subtree, the page itself first, depth first.
void CollectPages(TTavrinGraphicMapNode& page, std::vector<TTavrinGraphicMapNode*>& pages)
{
    pages.push_back(&page);
    for (int i = 0; i < page.ChildCount(); ++i) {
        if (page.ChildNode(i)->ObjType == E_Gmap_Object_Type::gmotNODE)
            CollectPages(*page.ChildNode(i), pages);
    }
}

// Clamps only at the right and bottom: on an 800 x 600 picture (900, 50) becomes (800, 50), while
// negative coordinates stay.
void MovePoint(TTavrinGraphicMapNode& point, int width, int height)
{
    point.position = QPoint(std::min(point.position.x(), width), std::min(point.position.y(), height));
}

} // namespace

// The blink timer starts only after its timeout is connected in ConnectControls.
TFrameGraphicMaps::TFrameGraphicMaps(QWidget* parent) : TFramePageSimple(parent)
{
    setObjectName(u"TFrameGraphicMaps"_s);
    BuildLayout();
    ConnectControls();
    tmpBlinkingObject->start();
}

TFrameGraphicMaps::~TFrameGraphicMaps() = default;

QString TFrameGraphicMaps::Tr(const char* english) const
{
    return ::Tr(linkedLang, english);
}

// Each handler runs through GuardSlot under the name "TFrameGraphicMaps." plus where.
void TFrameGraphicMaps::Guarded(const char* where, const std::function<void()>& work)
{
    GuardSlot(u"TFrameGraphicMaps."_s + QLatin1StringView(where), work);
}

void TFrameGraphicMaps::ConnectControls()
{
    connect(tvGraphicMaps, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* current, QTreeWidgetItem* previous) {
                // While the host is busy a page change is undone, with signals blocked so the
                // revert does not call back here. With no previous item the change goes through.
                if (HostBusy() && previous != nullptr) {
                    const QSignalBlocker blocker(tvGraphicMaps);
                    tvGraphicMaps->setCurrentItem(previous);
                    return;
                }
                Guarded("tvGraphicMapsChange", [&] { tvGraphicMapsChange(current); });
            });
    connect(tvGraphicMaps, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item) { tvGraphicMapsEdited(item); });
    // Each toolbar or menu action with its handler; the guard name is the action's object name
    // plus "Click".
    const std::pair<QAction*, void (TFrameGraphicMaps::*)()> actions[] = {
        {tbtnAddNode, &TFrameGraphicMaps::tbtnAddNodeClick},
        {tbtnDeleteNode, &TFrameGraphicMaps::tbtnDeleteNodeClick},
        {tbtnAddBckgroundImg, &TFrameGraphicMaps::tbtnAddBckgroundImgClick},
        {tbtnAddArea, &TFrameGraphicMaps::tbtnAddAreaClick},
        {tbtnDeleteObject, &TFrameGraphicMaps::tbtnDeleteObjectClick},
        {DeviceDetails1, &TFrameGraphicMaps::DeviceDetails1Click},
        {DeviceGraph1, &TFrameGraphicMaps::DeviceGraph1Click},
    };
    for (const auto& [action, handler] : actions) {
        connect(action, &QAction::triggered, this,
                [this, action, handler] { Guarded(qPrintable(action->objectName() + u"Click"_s), [&] { (this->*handler)(); }); });
    }
    // Enable and disable share one handler, which reads the action's data as its int argument.
    for (QAction* action : {EnableDevice1, DisableDevice1}) {
        connect(action, &QAction::triggered, this,
                [this, action] { Guarded("EnableDisablePiontClick", [&] { EnableDisablePiontClick(action->data().toInt()); }); });
    }
    connect(pumGraphicMap, &QMenu::aboutToShow, this, &TFrameGraphicMaps::pumGraphicMapPopup);
    connect(tmpBlinkingObject, &QTimer::timeout, this, &TFrameGraphicMaps::tmpBlinkingObjectTimer);
    ConnectOptionControls();
}

TTavrinGraphicMapNode* TFrameGraphicMaps::Root() const
{
    // Null until an installation is linked.
    return linkedInstallation == nullptr ? nullptr : &linkedInstallation->RtData().graphicMapRoot();
}

bool TFrameGraphicMaps::HostBusy() const
{
    return host_ != nullptr && host_->Busy();
}

bool TFrameGraphicMaps::EditingAllowed() const
{
    return !rtActive_ && linkedInstallation != nullptr && linkedInstallation->WorkingMode() == EWorkingMode::wmINSTALLER_MODE;
}

QSize TFrameGraphicMaps::MapTextSize(const QString& text) const
{
    return QFontMetrics(mapFont_).size(0, text);
}

void TFrameGraphicMaps::CaricaLingua()
{
    SetTitle(Tr("Graphic Maps"));
    CaricaLinguaControls();
    tmpBlinkingObjectTimer();
}

void TFrameGraphicMaps::FrameShow(TTavrinFrame* Sender)
{
    TFramePageSimple::FrameShow(Sender);
    // The view shows the page after filling it: the map page shown stays.
    drawingMode_ = EDrawingMode::dmNONE;
}

// The timer stops, and every raw pointer into the node tree, cached picture and tree item is
// dropped before the base class unlinks the model. Without this a later paint or timeout could
// reach a freed node.
void TFrameGraphicMaps::UnlinkModel()
{
    tmpBlinkingObject->stop();
    currentNode_ = nullptr;
    selectedItem_ = nullptr;
    pictures_.Clear();
    tvGraphicMaps->clear();
    tvInstallation->clear();
    lvAreas->clear();
    TFramePageSimple::UnlinkModel();
}

void TFrameGraphicMaps::ComputeVisibility()
{
    // rtActive_ is recomputed first because EditingAllowed reads it.
    ComputeRtActive();
    const bool editing = EditingAllowed();
    for (QWidget* widget : std::initializer_list<QWidget*>{pnlOptionsTitle, tbMapTree, tbDesignActions})
        widget->setVisible(editing);
    pcEditOptions->setTabVisible(pcEditOptions->indexOf(tsNode), editing);
    const bool userMode = linkedInstallation != nullptr && linkedInstallation->WorkingMode() != EWorkingMode::wmINSTALLER_MODE;
    // The legend tab shows in a live session or in any mode other than installer mode.
    pcEditOptions->setTabVisible(pcEditOptions->indexOf(tsLegend), rtActive_ || userMode);
    // Page names can be edited in place only while editing is allowed.
    tvGraphicMaps->setEditTriggers(editing ? QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked
                                           : QAbstractItemView::NoEditTriggers);
    UpdateButtons();
    DisegnaMappa();
}

// Rebuilds both trees and shows the root page. The first item is then made current with signals
// blocked, so tvGraphicMapsChange does not show the root a second time, and is marked by hand.
void TFrameGraphicMaps::DataToForm()
{
    if (linkedInstallation == nullptr)
        return;
    BuildMapTree();
    FillInstallationTree(*tvInstallation, *linkedInstallation, linkedLang);
    selectedItem_ = nullptr;
    ShowMapPage(Root());
    const QSignalBlocker blocker(tvGraphicMaps);
    tvGraphicMaps->setCurrentItem(tvGraphicMaps->topLevelItem(0));
    SetStateImage(tvGraphicMaps->topLevelItem(0), kCurrentPageMark);
}

// Map-page tree.

void TFrameGraphicMaps::BuildMapTree()
{
    // Blocked so clearing and refilling fire no itemChanged into tvGraphicMapsEdited.
    const QSignalBlocker blocker(tvGraphicMaps);
    tvGraphicMaps->clear();
    // The area-target list starts with a "None" entry of id 0, followed by every page in tree
    // order.
    gmPagesList_ = {{Tr("None"), 0}};
    AddPageToTree(*Root(), nullptr);
    tvGraphicMaps->topLevelItem(0)->setExpanded(true);
}

// Only gmotNODE children become tree items; points and areas under a page are skipped, and each
// page also joins gmPagesList_.
void TFrameGraphicMaps::AddPageToTree(TTavrinGraphicMapNode& page, QTreeWidgetItem* parent)
{
    auto* item = parent == nullptr ? new QTreeWidgetItem(tvGraphicMaps) : new QTreeWidgetItem(parent);
    item->setText(0, page.name);
    item->setData(0, kNodeRole, QVariant::fromValue(static_cast<void*>(&page)));
    item->setFlags(item->flags() | Qt::ItemIsEditable);
    // -1 draws the icon without a state picture; a fresh item has no stored state, so its icon is
    // always drawn.
    SetStateImage(item, -1);
    gmPagesList_.push_back({page.name, page.Id});
    for (int i = 0; i < page.ChildCount(); ++i) {
        if (page.ChildNode(i)->ObjType == E_Gmap_Object_Type::gmotNODE)
            AddPageToTree(*page.ChildNode(i), item);
    }
}

void TFrameGraphicMaps::SetStateImage(QTreeWidgetItem* item, int stateImage)
{
    // Redrawing is skipped when the stored state already equals the new one.
    if (item == nullptr || item->data(0, kStateImageRole) == QVariant(stateImage))
        return;
    const QSignalBlocker blocker(tvGraphicMaps);
    item->setData(0, kStateImageRole, stateImage);
    // Without the shared images the state is still stored, but no icon is drawn.
    const TguiShared* shared = guiShared();
    if (shared == nullptr)
        return;
    // The state picture (11 x 11) left of the page's picture, as one icon.
    QPixmap icon(11 + 20, 20);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    if (stateImage >= 0)
        shared->img11x11.Draw(painter, QPoint(0, 4), stateImage);
    shared->img20x20.Draw(painter, QPoint(11, 0), kMapPageImage);
    painter.end();
    item->setIcon(0, QIcon(icon));
}

QTreeWidgetItem* TFrameGraphicMaps::TreeItemOf(const TTavrinGraphicMapNode* page) const
{
    // Linear walk over every item, nested ones included; null when the page has no item.
    for (QTreeWidgetItemIterator it(tvGraphicMaps); *it != nullptr; ++it) {
        if (NodeOf(*it) == page)
            return *it;
    }
    return nullptr;
}

void TFrameGraphicMaps::tvGraphicMapsChange(QTreeWidgetItem* current)
{
    // The mark moves from the page shown so far to the new current item.
    SetStateImage(TreeItemOf(currentNode_), -1);
    SetStateImage(current, kCurrentPageMark);
    ShowMapPage(NodeOf(current));
}

void TFrameGraphicMaps::tvGraphicMapsEdited(QTreeWidgetItem* item)
{
    TTavrinGraphicMapNode* page = NodeOf(item);
    if (page == nullptr || page->name == item->text(0))
        return;
    // Outside editing the old name is written back with signals blocked, since the write would
    // otherwise re-enter this handler.
    if (!EditingAllowed()) {
        const QSignalBlocker blocker(tvGraphicMaps);
        item->setText(0, page->name);
        return;
    }
    page->name = item->text(0);
    // Every area-target entry with the page's id takes the new name.
    for (SPageEntry& entry : gmPagesList_) {
        if (entry.id == page->Id)
            entry.name = page->name;
    }
}

void TFrameGraphicMaps::ShowMapPage(TTavrinGraphicMapNode* page)
{
    // The selection, drawing mode and unfinished polygon belong to the previous page and are
    // reset.
    currentNode_ = page;
    selectedItem_ = nullptr;
    drawingMode_ = EDrawingMode::dmNONE;
    areaPolygon_.clear();
    ShowOptionTabs();
    ReloadBackground();
    FillAreasList();
    UpdateButtons();
}

void TFrameGraphicMaps::ReloadBackground()
{
    // The old page's pictures and drawn states are dropped first, so nothing of it is painted if
    // the new page has no picture.
    background_ = QPixmap();
    lastDrawnMap_ = QPixmap();
    drawnStates_.clear();
    pictures_.Clear();
    // The picture is decoded only when there is data and a positive size in both directions.
    if (currentNode_ != nullptr && !currentNode_->ImgData.isEmpty() && currentNode_->ImgSize.width() > 0 &&
        currentNode_->ImgSize.height() > 0) {
        QImage picture;
        LoadJpegFromBytes(currentNode_->ImgData, &picture);
        background_ = QPixmap::fromImage(picture);
    }
    // A page without a picture shrinks the box to 1 x 1.
    pbxMappa->resize(background_.isNull() ? QSize(1, 1) : background_.size());
    pbxMappa->update();
}

void TFrameGraphicMaps::UpdateButtons()
{
    const bool page = currentNode_ != nullptr;
    tbtnAddNode->setEnabled(page);
    tbtnAddBckgroundImg->setEnabled(page);
    // The root page cannot be deleted, and areas need a background to draw on.
    tbtnDeleteNode->setEnabled(page && currentNode_ != Root());
    tbtnAddArea->setEnabled(page && !background_.isNull());
    tbtnAddArea->setChecked(drawingMode_ == EDrawingMode::dmDRAWING_AREA);
    tbtnDeleteObject->setEnabled(selectedItem_ != nullptr);
}

void TFrameGraphicMaps::tbtnAddNodeClick()
{
    if (currentNode_ == nullptr)
        return;
    // The new page goes under the page shown, which stays shown; the tree's signals are blocked
    // while its item is added.
    TTavrinGraphicMapNode& page = currentNode_->AddChildNode();
    page.ObjType = E_Gmap_Object_Type::gmotNODE;
    page.name = Tr("New Node");
    const QSignalBlocker blocker(tvGraphicMaps);
    AddPageToTree(page, TreeItemOf(currentNode_));
    tvGraphicMaps->topLevelItem(0)->setExpanded(true);
    TreeItemOf(currentNode_)->setExpanded(true);
}

void TFrameGraphicMaps::tbtnDeleteNodeClick()
{
    if (currentNode_ == nullptr)
        return;
    // Confirmation is asked even for the root, which is then refused.
    if (TranslatedMessageDlg(MsgDlgType::Confirmation, Tr("Confirmation"),
                             Tr("This operation will remove the element") + u'\n' + Tr("Are you sure you want to continue?"),
                             {MsgDlgBtn::Yes, MsgDlgBtn::No}, MsgDlgBtn::No, linkedLang) != ModalResult::Yes)
        return;
    if (currentNode_ == Root()) {
        TranslatedMessageDlg(MsgDlgType::Information, Tr("Root Node"), Tr("Impoossible to remove the root node"), {MsgDlgBtn::OK},
                             MsgDlgBtn::OK, linkedLang);
        return;
    }
    TTavrinGraphicMapNode* page = currentNode_;
    TTavrinGraphicMapNode* parent = page->parentNode();
    // The sub-pages go with the page: none of them may stay offered as an area's target.
    std::vector<TTavrinGraphicMapNode*> removed;
    CollectPages(*page, removed);
    std::erase_if(gmPagesList_, [&](const SPageEntry& entry) {
        return std::any_of(removed.begin(), removed.end(), [&](const TTavrinGraphicMapNode* gone) { return gone->Id == entry.id; });
    });
    QTreeWidgetItem* item = TreeItemOf(page);
    {
        const QSignalBlocker blocker(tvGraphicMaps);
        tvGraphicMaps->setCurrentItem(TreeItemOf(parent));
        delete item;
    }
    SetStateImage(TreeItemOf(parent), kCurrentPageMark);
    // ShowMapPage moves currentNode_ off the page before DeleteChildNode frees it, so no member
    // still points at it.
    ShowMapPage(parent);
    parent->DeleteChildNode(page);
}

// Background.

void TFrameGraphicMaps::tbtnAddBckgroundImgClick()
{
    if (currentNode_ == nullptr)
        return;
    // A page with a picture already asks before the new one replaces it.
    if (!currentNode_->ImgData.isEmpty() &&
        TranslatedMessageDlg(MsgDlgType::Warning, Tr("Warning"),
                             Tr("Node Has already a background Image") + u".\n"_s + Tr("Choosing a new image will discard the actual one") +
                                 u".\n"_s + Tr("Are you sure you want to continue?"),
                             {MsgDlgBtn::OK, MsgDlgBtn::Cancel}, MsgDlgBtn::Cancel, linkedLang) != ModalResult::OK)
        return;
    const QString fileName = DialogService().GetOpenFileName(MapPictureRequest(Tr("Select Background Image")));
    // An empty name or a failed load leaves the page as it was.
    if (fileName.isEmpty() || !loadImageFromFile(*currentNode_, fileName))
        return;
    const QSize box = sbBody->viewport()->size();
    const QSize picture = currentNode_->ImgSize;
    // Fitting is offered only when the picture is wider or taller than the scroll area's viewport.
    if ((picture.width() > box.width() || picture.height() > box.height()) &&
        TranslatedMessageDlg(MsgDlgType::Warning, Tr("Warning"),
                             Tr("Image is bigger than the displayed area") + u".\n\n"_s +
                                 Tr("Do you want to automatic resize the image to the displayed area keeping the proportions?"),
                             {MsgDlgBtn::Yes, MsgDlgBtn::No}, MsgDlgBtn::No, linkedLang) == ModalResult::Yes)
        FitPictureInto(*currentNode_, box);
    // Points are pulled inside the new picture's bounds before it is shown.
    PullInsideBackground();
    ReloadBackground();
    UpdateButtons();
}

// Only points lying directly on the page and the corners of its areas are clamped; sub-pages keep
// theirs.
void TFrameGraphicMaps::PullInsideBackground()
{
    const int width = currentNode_->ImgSize.width();
    const int height = currentNode_->ImgSize.height();
    for (int i = 0; i < currentNode_->ChildCount(); ++i) {
        TTavrinGraphicMapNode& child = *currentNode_->ChildNode(i);
        if (child.ObjType == E_Gmap_Object_Type::gmotPOINT)
            MovePoint(child, width, height);
        if (child.ObjType != E_Gmap_Object_Type::gmotAREA)
            continue;
        for (int v = 0; v < child.ChildCount(); ++v)
            MovePoint(*child.ChildNode(v), width, height);
    }
}

// Drawing areas, selecting, moving.

void TFrameGraphicMaps::tbtnAddAreaClick()
{
    // The button toggles drawing, and entering needs a page with a background. Any corners
    // collected so far are dropped either way.
    if (drawingMode_ == EDrawingMode::dmDRAWING_AREA) {
        drawingMode_ = EDrawingMode::dmNONE;
    } else if (currentNode_ != nullptr && !background_.isNull()) {
        drawingMode_ = EDrawingMode::dmDRAWING_AREA;
    }
    areaPolygon_.clear();
    lblCoordinates->setVisible(drawingMode_ == EDrawingMode::dmDRAWING_AREA);
    UpdateButtons();
    pbxMappa->update();
}

void TFrameGraphicMaps::CloseArea()
{
    // At least three corners make an area; with fewer nothing is added, but drawing still ends.
    if (areaPolygon_.size() > 2 && currentNode_ != nullptr) {
        const int areas = Root()->GetContainedAreasNumber();
        TTavrinGraphicMapNode& area = currentNode_->AddChildNode();
        area.ObjType = E_Gmap_Object_Type::gmotAREA;
        // The number counts the areas of the whole map before this one, zero-padded to three
        // digits: with 7 already, the name is "Area 007".
        area.name = u"Area "_s + u"%1"_s.arg(areas, 3, 10, QLatin1Char('0'));
        area.color = 255;
        area.ObjData.PanelId = 255;
        // mapNodeRef 0 is the id of the "None" entry in the area-target list.
        area.ObjData.mapNodeRef = 0;
        for (std::size_t i = 0; i < areaPolygon_.size(); ++i) {
            TTavrinGraphicMapNode& vertex = area.AddChildNode();
            vertex.ObjType = E_Gmap_Object_Type::gmotPOINT;
            vertex.name = u"pt"_s + QString::number(i);
            vertex.ObjData.PanelId = 255;
            vertex.position = areaPolygon_[i];
        }
        FillAreasList();
    }
    drawingMode_ = EDrawingMode::dmNONE;
    areaPolygon_.clear();
    lblCoordinates->setVisible(false);
    UpdateButtons();
    pbxMappa->update();
}

void TFrameGraphicMaps::pbxMappaMouseDown(Qt::MouseButton button, QPoint at)
{
    // Stored for the double-click handler and the rubber band.
    mouseCoordinates_ = at;
    if (drawingMode_ == EDrawingMode::dmDRAWING_AREA) {
        // Left adds a corner and right closes the area; other buttons do nothing while drawing.
        if (button == Qt::LeftButton) {
            areaPolygon_.push_back(at);
            pbxMappa->update();
        } else if (button == Qt::RightButton) {
            CloseArea();
        }
        return;
    }
    // A press during a point move starts nothing new.
    if (drawingMode_ != EDrawingMode::dmNONE || currentNode_ == nullptr)
        return;
    selectedItem_ = HitMapObject(*currentNode_, at, [this](const QString& text) { return MapTextSize(text); });
    const bool point = selectedItem_ != nullptr && selectedItem_->ObjType == E_Gmap_Object_Type::gmotPOINT;
    if (point && button == Qt::LeftButton && EditingAllowed()) {
        drawingMode_ = EDrawingMode::dmMOVING_SELECTION;
        pbxMappa->setCursor(Qt::ClosedHandCursor);
        // The grab offset keeps the point from jumping to the cursor: pressing 5 pixels right of a
        // point at (100, 100) stores (5, 0).
        grabOffset_ = at - selectedItem_->position;
    }
    DisegnaMappa();
    ShowOptionTabs();
    UpdateButtons();
    // The menu opens after the repaint and button update, so it reflects the new selection.
    if (point && button == Qt::RightButton)
        pumGraphicMap->popup(pbxMappa->mapToGlobal(at));
}

void TFrameGraphicMaps::pbxMappaMouseMove(QPoint at)
{
    const QPoint previous = mouseCoordinates_;
    mouseCoordinates_ = at;
    // The label shows the position in any mode but is visible only while drawing an area.
    lblCoordinates->setText(u"[x:%1 y:%2]"_s.arg(at.x()).arg(at.y()));
    if (drawingMode_ == EDrawingMode::dmDRAWING_AREA) {
        pbxMappa->setCursor(Qt::CrossCursor);
        if (!areaPolygon_.empty()) {
            // The rubber band between the last corner and the mouse, old and new.
            const QPoint last = areaPolygon_.back();
            // Only the rubber band's area is repainted: the union of the rectangles from the last
            // corner to the old and new mouse positions, grown by 3 pixels each side for the pen.
            // Corner (10, 10), old (50, 40) and new (60, 20) give about (7, 7)-(63, 43).
            pbxMappa->update(QRect(last, previous).normalized().united(QRect(last, at).normalized()).adjusted(-3, -3, 3, 3));
        }
    } else if (drawingMode_ == EDrawingMode::dmMOVING_SELECTION) {
        pbxMappa->setCursor(Qt::ClosedHandCursor);
    } else {
        pbxMappa->unsetCursor();
    }
}

void TFrameGraphicMaps::pbxMappaMouseUp(QPoint at)
{
    // Only the end of a point move does anything here.
    if (drawingMode_ != EDrawingMode::dmMOVING_SELECTION)
        return;
    if (selectedItem_ != nullptr && selectedItem_->ObjType == E_Gmap_Object_Type::gmotPOINT) {
        // The release is clamped to the picture on every side, then the grab offset is taken off.
        // Releasing at (900, 30) on an 800-wide picture with offset (5, 0) puts the point at (795,
        // 30).
        const QPoint release(std::clamp(at.x(), 0, background_.width()), std::clamp(at.y(), 0, background_.height()));
        selectedItem_->position = release - grabOffset_;
    }
    grabOffset_ = QPoint();
    drawingMode_ = EDrawingMode::dmNONE;
    pbxMappa->unsetCursor();
    DisegnaMappa();
}

void TFrameGraphicMaps::pbxMappaDblClick()
{
    if (drawingMode_ != EDrawingMode::dmNONE || currentNode_ == nullptr)
        return;
    // The target is looked up at the position of the last press or move.
    TTavrinGraphicMapNode* target = DoubleClickTarget(*currentNode_, mouseCoordinates_);
    if (target == nullptr)
        return;
    if (target->ObjType == E_Gmap_Object_Type::gmotPOINT) {
        // A point's double-click opens its Url with the desktop services.
        QDesktopServices::openUrl(QUrl::fromUserInput(target->Url));
        return;
    }
    // An area leads to the page whose id is its mapNodeRef, and making that page's item current
    // runs the usual page change through the tree's signal. With no such page, only the areas
    // list's selection is cleared.
    std::vector<TTavrinGraphicMapNode*> pages;
    CollectPages(*Root(), pages);
    const auto page = std::find_if(pages.begin(), pages.end(),
                                   [&](const TTavrinGraphicMapNode* node) { return node->Id == target->ObjData.mapNodeRef; });
    lvAreas->clearSelection();
    if (page != pages.end())
        tvGraphicMaps->setCurrentItem(TreeItemOf(*page));
}

void TFrameGraphicMaps::tbtnDeleteObjectClick()
{
    // A node without a parent cannot be deleted here.
    if (selectedItem_ == nullptr || selectedItem_->parentNode() == nullptr)
        return;
    TTavrinGraphicMapNode* object = selectedItem_;
    // The selection is cleared before the node is freed, so no repaint draws it.
    selectedItem_ = nullptr;
    object->parentNode()->DeleteChildNode(object);
    FillAreasList();
    ShowOptionTabs();
    DisegnaMappa();
    UpdateButtons();
}

// Dropping installation objects.

bool TFrameGraphicMaps::pbxMappaDragOver() const
{
    // Accepted only while editing and when the installation tree's current item stands for a
    // droppable object.
    return EditingAllowed() && DroppedObjectOf(tvInstallation->currentItem()).has_value();
}

bool TFrameGraphicMaps::pbxMappaDragDrop(QPoint at)
{
    // The dropped object comes from the installation tree's current item, not from the drag data.
    const std::optional<SDroppedObject> object = DroppedObjectOf(tvInstallation->currentItem());
    if (!object || currentNode_ == nullptr)
        return false;
    if (background_.isNull()) {
        TranslatedMessageDlg(MsgDlgType::Information, Tr("Information"), Tr("Add a background to the map nod before dropping objects"),
                             {MsgDlgBtn::OK}, MsgDlgBtn::OK, linkedLang);
        return false;
    }
    // The point is kept within the picture at the right and bottom edges.
    AddDroppedPoint(*currentNode_, *object, QPoint(std::min(at.x(), background_.width()), std::min(at.y(), background_.height())));
    DisegnaMappa();
    return true;
}

// Painting and the map's events.

SMapDrawContext TFrameGraphicMaps::DrawContext(bool statesShown)
{
    // This state callback reads each state live; PaintMap replaces it with a cached one.
    SMapDrawContext context;
    context.installation = linkedInstallation;
    context.font = &mapFont_;
    context.statesShown = statesShown;
    context.state = [this](const TTavrinGraphicMapNode& node) { return GetMapObjectState(&node); };
    context.pictures = &pictures_;
    return context;
}

void TFrameGraphicMaps::DisegnaMappa()
{
    pbxMappa->update();
}

// The map is drawn into the last drawn map, which the widget then shows. While another command
// holds the busy flag the full repaint waits: the last drawn map stays on screen and only the
// objects whose look changed are drawn again over it, so live states keep blinking.
void TFrameGraphicMaps::PaintMap(QPainter& painter, const QRegion& dirty)
{
    if (currentNode_ == nullptr || background_.isNull())
        return;
    if (lastDrawnMap_.size() != background_.size()) {
        // Clear until drawn: a part never drawn shows nothing while busy.
        lastDrawnMap_ = QPixmap(background_.size());
        lastDrawnMap_.fill(Qt::transparent);
    }
    // States are shown only in a live session and while highlightSignal_ is set.
    SMapDrawContext context = DrawContext(rtActive_ && highlightSignal_);
    // The states as drawn, read once: the poller may change them meanwhile.
    QHash<const TTavrinGraphicMapNode*, S_RTStsSet_Type> drawn;
    // Each node's state is read at most once per paint, and the same hash then goes to DrawMap, so
    // the states it notes are the ones drawn.
    context.state = [this, &drawn](const TTavrinGraphicMapNode& node) {
        const auto known = drawn.constFind(&node);
        return known != drawn.cend() ? *known : (drawn[&node] = GetMapObjectState(&node));
    };
    // While busy, only the dirty parts whose look changed are redrawn; otherwise the whole dirty
    // region is.
    const QRegion redrawn = HostBusy() ? dirty.intersected(ChangedLookRegion(context)) : dirty;
    if (!redrawn.isEmpty())
        DrawMap(redrawn, context, drawn);
    // The widget always gets the dirty rectangle from the cache, whether redrawn or not.
    painter.drawPixmap(dirty.boundingRect(), lastDrawnMap_, dirty.boundingRect());
}

void TFrameGraphicMaps::DrawMap(const QRegion& region, const SMapDrawContext& context,
                                const QHash<const TTavrinGraphicMapNode*, S_RTStsSet_Type>& drawn)
{
    QPainter painter(&lastDrawnMap_);
    // Clipping keeps every drawing step below inside the region being redrawn.
    painter.setClipRegion(region);
    // The background replaces what was drawn there, also where the picture is see-through.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawPixmap(region.boundingRect(), background_, region.boundingRect());
    // Objects are then blended over the background.
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    DrawMapObjects(painter, *currentNode_, context);
    NoteDrawnStates(region, drawn);
    // The selection highlight is drawn only while editing is allowed.
    if (EditingAllowed() && selectedItem_ != nullptr)
        DrawSelectionHighlight(painter, *selectedItem_, context);
    // While an area is being drawn, the corners so far appear as a thick red polyline, with a
    // dashed line from the last corner to the mouse.
    if (drawingMode_ == EDrawingMode::dmDRAWING_AREA && !areaPolygon_.empty()) {
        painter.setPen(QPen(Qt::red, 5));
        painter.drawPolyline(areaPolygon_.data(), int(areaPolygon_.size()));
        painter.setPen(QPen(Qt::blue, 1, Qt::DashDotDotLine));
        painter.drawLine(areaPolygon_.back(), mouseCoordinates_);
    }
}

bool TFrameGraphicMaps::eventFilter(QObject* watched, QEvent* event)
{
    // The point preview is painted here and its paint event consumed.
    if (watched == pbxPointImage && event->type() == QEvent::Paint) {
        QPainter painter(pbxPointImage);
        PaintPointPreview(painter);
        return true;
    }
    if (watched != pbxMappa)
        return TFramePageSimple::eventFilter(watched, event);
    // Every map event handled below is consumed; others go to the base class.
    switch (event->type()) {
    case QEvent::Paint: {
        QPainter painter(pbxMappa);
        Guarded("DisegnaMappa", [&] { PaintMap(painter, static_cast<QPaintEvent*>(event)->region()); });
        return true;
    }
    case QEvent::MouseButtonPress: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        Guarded("pbxMappaMouseDown", [&] { pbxMappaMouseDown(mouse->button(), mouse->position().toPoint()); });
        return true;
    }
    case QEvent::MouseMove:
        pbxMappaMouseMove(static_cast<QMouseEvent*>(event)->position().toPoint());
        return true;
    case QEvent::MouseButtonRelease:
        Guarded("pbxMappaMouseUp", [&] { pbxMappaMouseUp(static_cast<QMouseEvent*>(event)->position().toPoint()); });
        return true;
    case QEvent::MouseButtonDblClick:
        Guarded("pbxMappaDblClick", [&] { pbxMappaDblClick(); });
        return true;
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        // Dragging is accepted or refused at each move, so a drop arrives only where
        // pbxMappaDragOver allows.
        auto* drag = static_cast<QDropEvent*>(event);
        drag->setAccepted(pbxMappaDragOver());
        return true;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        // The drop's acceptance is the result of pbxMappaDragDrop.
        Guarded("pbxMappaDragDrop", [&] { drop->setAccepted(pbxMappaDragDrop(drop->position().toPoint())); });
        return true;
    }
    default:
        return TFramePageSimple::eventFilter(watched, event);
    }
}
