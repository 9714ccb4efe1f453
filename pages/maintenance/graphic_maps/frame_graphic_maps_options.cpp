// The graphic maps page's option tabs: the selected point's link, picture and URL, and the
// areas of the map page with their name, colour and target page; and the captions.
#include "app/dialogs/dialog_service.h"
#include "app/pictures/graphic_map_picture.h"
#include "app/widgets/clamping_spin_box.h"
#include "app/widgets/combo_box_helpers.h"
#include "app/widgets/drawable_text.h"
#include "pages/maintenance/graphic_maps/map_picture_choice.h"
#include "pages/maintenance/graphic_maps/frame_graphic_maps.h"
#include "pages/maintenance/graphic_maps/map_drawing.h"
#include "pages/maintenance/graphic_maps/map_point_target.h"
#include "pages/maintenance/graphic_maps/map_state_overlays.h"
#include "panel_model/devices/qv_in_out_device.h"
#include "panel_model/devices/qv_logic_loop.h"
#include "panel_model/installation/qv_installation.h"
#include "panel_model/panel/qv_panel.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

namespace {

// Loaded point pictures with either side above 100 pixels are fitted into 100 x 100.
constexpr int kPointPictureMax = 100;

bool IsPoint(const TTavrinGraphicMapNode* node)
{
    return node != nullptr && node->ObjType == E_Gmap_Object_Type::gmotPOINT;
}

// Finds the QLabel paired with the field in its parent's form layout. It does nothing when that
// layout is not a QFormLayout or the field has no label.
void SetLabel(QWidget* field, const QString& text)
{
    auto* form = qobject_cast<QFormLayout*>(field->parentWidget()->layout());
    if (form == nullptr)
        return;
    if (auto* label = qobject_cast<QLabel*>(form->labelForField(field)))
        label->setText(text);
}

// Selects the item carrying the value; none when no item does.
void SelectValue(QComboBox* list, int value)
{
    // findData returns -1 when no item carries the value, and index -1 clears the selection.
    list->setCurrentIndex(list->findData(value));
}

int SelectedValue(const QComboBox* list)
{
    // A list with nothing selected reads as 0, so cmbPtRefChange writes 0 into the link for it.
    return list->currentIndex() < 0 ? 0 : list->currentData().toInt();
}

QString DeviceText(const TQVLoopDevice& device)
{
    return u"["_s + TQVLoopDevice::GetDeviceTypeString(device.DeviceType()) + u"] "_s + device.name();
}

} // namespace

// Some handlers run through Guarded with their name, while the others are connected directly.
void TFrameGraphicMaps::ConnectOptionControls()
{
    connect(lvAreas, &QTreeWidget::itemSelectionChanged, this, [this] { Guarded("lvAreasSelectItem", [this] { lvAreasSelectItem(); }); });
    connect(edtAreaName, &QLineEdit::textEdited, this, &TFrameGraphicMaps::edtAreaNameChange);
    connect(clrbLinkColor, &QComboBox::activated, this, &TFrameGraphicMaps::clrbLinkColorChange);
    connect(cmbLinkedNode, &QComboBox::activated, this, &TFrameGraphicMaps::cmbLinkedNodeChange);
    for (QComboBox* list : {cmbPanel, cmbLoop, cmbAddr, cmbChannel})
        connect(list, &QComboBox::activated, this, [this] { Guarded("cmbPtRefChange", [this] { cmbPtRefChange(); }); });
    connect(btnBrowsePointImage, &QPushButton::clicked, this,
            [this] { Guarded("btnBrowsePointImageClick", [this] { btnBrowsePointImageClick(); }); });
    for (QSpinBox* spin : {sePtImgSizeX, sePtImgSizeY})
        connect(spin, &QSpinBox::valueChanged, this, [this, spin] { sePtImgSizeChange(spin); });
    connect(chkKeepSquare, &QCheckBox::clicked, this, &TFrameGraphicMaps::chkKeepSquareClick);
    connect(eLinkedUrl, &QLineEdit::textEdited, this, &TFrameGraphicMaps::eLinkedUrlChange);
}

void TFrameGraphicMaps::CaricaLinguaControls()
{
    tbtnAddBckgroundImg->setToolTip(Tr("Add background image"));
    tbtnAddArea->setToolTip(Tr("Add area"));
    tbtnDeleteObject->setToolTip(Tr("Delete object"));
    tbtnAddNode->setToolTip(Tr("Add map"));
    tbtnDeleteNode->setToolTip(Tr("Delete map"));
    pnlOptionsTitle->setText(Tr("Options"));
    // Tabs are found by widget, not by position, so the captions follow the tabs in any order.
    const std::pair<QWidget*, const char*> tabs[] = {
        {tsNode, "Installation"}, {tsPoint, "Point"}, {tsArea, "Area"}, {tsLink, "Ext. Link"}, {tsLegend, "Legend"}};
    for (const auto& [tab, caption] : tabs)
        pcEditOptions->setTabText(pcEditOptions->indexOf(tab), Tr(caption));
    gbNodeElement->setTitle(Tr("Current Installation"));
    gbPointLink->setTitle(Tr("Point linked to"));
    const std::pair<QWidget*, const char*> labels[] = {{cmbPanel, "Panel"},       {cmbLoop, "Loop"},          {cmbAddr, "Address"},
                                                       {cmbChannel, "Channel"},   {eLinkedUrl, "URL or Path"}, {edtAreaName, "Name"},
                                                       {clrbLinkColor, "Color"}, {cmbLinkedNode, "Target node"}};
    for (const auto& [field, caption] : labels)
        SetLabel(field, Tr(caption));
    gbPointImage->setTitle(Tr("Point image"));
    chkKeepSquare->setText(Tr("Keep square"));
    btnBrowsePointImage->setText(Tr("Load Image"));
    gbPointUrl->setTitle(Tr("External Link"));
    gbAreaLink->setTitle(Tr("Area Options"));
    lvAreas->setHeaderLabels({Tr("Area Name")});
    gbLegend->setTitle(Tr("Legend"));
    for (auto* label : gbLegend->findChildren<QLabel*>())
        label->setText(Tr(qPrintable(label->property("english").toString())));
    DeviceDetails1->setText(Tr("Device Details"));
    DeviceGraph1->setText(Tr("Device Graph"));
    EnableDevice1->setText(Tr("Enable"));
    DisableDevice1->setText(Tr("Disable"));
}

// A point shows the Point and Ext. Link tabs, an area shows the Area tab, and no selection shows
// the Installation tab only while editing is allowed. The Legend tab is never hidden here.
void TFrameGraphicMaps::ShowOptionTabs()
{
    const bool point = IsPoint(selectedItem_);
    const bool area = selectedItem_ != nullptr && selectedItem_->ObjType == E_Gmap_Object_Type::gmotAREA;
    const bool editing = EditingAllowed();
    pcEditOptions->setTabVisible(pcEditOptions->indexOf(tsNode), !point && !area && editing);
    pcEditOptions->setTabVisible(pcEditOptions->indexOf(tsPoint), point);
    pcEditOptions->setTabVisible(pcEditOptions->indexOf(tsLink), point);
    pcEditOptions->setTabVisible(pcEditOptions->indexOf(tsArea), area);
    if (point) {
        for (QWidget* group : std::initializer_list<QWidget*>{gbPointImage, gbPointUrl, gbPointLink})
            group->setEnabled(editing);
        // Blocked so that showing the stored size does not run sePtImgSizeChange, which would
        // write the size back and redraw.
        const QSignalBlocker blockX(sePtImgSizeX);
        const QSignalBlocker blockY(sePtImgSizeY);
        sePtImgSizeX->setValue(selectedItem_->ImgSize.width());
        sePtImgSizeY->setValue(selectedItem_->ImgSize.height());
        FillPointLinkLists();
        eLinkedUrl->setText(selectedItem_->Url);
        pbxPointImage->update();
        pcEditOptions->setCurrentWidget(tsPoint);
    } else if (area) {
        ShowAreaOptions(selectedItem_);
        pcEditOptions->setCurrentWidget(tsArea);
    } else if (editing) {
        pcEditOptions->setCurrentWidget(tsNode);
    }
}

// Point link.

void TFrameGraphicMaps::FillPointLinkLists()
{
    // Needs a selected point and a linked installation. Signals are blocked so rebuilding does not
    // fire cmbPtRefChange, which calls back into this method.
    const QSignalBlocker blockPanel(cmbPanel);
    const QSignalBlocker blockLoop(cmbLoop);
    const QSignalBlocker blockAddr(cmbAddr);
    const QSignalBlocker blockChannel(cmbChannel);
    for (QComboBox* list : {cmbPanel, cmbLoop, cmbAddr, cmbChannel})
        list->clear();
    const SLinkedObject& link = selectedItem_->ObjData;
    // Only net types that have a panel are listed, each carrying its net type, so SelectValue
    // finds it by PanelId.
    for (quint8 net = 0; net <= 7; ++net) {
        if (linkedInstallation->GetPanel(static_cast<EpanelNet_Type>(net)) != nullptr)
            cmbPanel->addItem(PanelNetTypeToText(static_cast<EpanelNet_Type>(net)), net);
    }
    const SMapPointTarget target = ResolvePointTarget(*linkedInstallation, link);
    if (target.panel != nullptr) {
        SelectValue(cmbPanel, link.PanelId);
        // Loop items carry their 1-based number and are selected by PLoopIdx. The loop list stays
        // empty when the link resolves to no panel.
        for (int n = 1; n <= target.panel->TOTAL_PHISICAL_LOOPS_NUM(); ++n)
            cmbLoop->addItem(u"Loop "_s + QString::number(n), n);
        SelectValue(cmbLoop, link.PLoopIdx);
    }
    if (target.loop != nullptr) {
        // Address items carry the 0-based slot but show slot + 1: DevIdx 0 shows as "1".
        for (int slot = 0; slot < target.loop->MAX_DEVICES_NUM(); ++slot)
            cmbAddr->addItem(QString::number(slot + 1), slot);
        SelectValue(cmbAddr, link.DevIdx);
    }
    // The "-" item (0) is always present. Inputs carry 1-4 and outputs 5-8, so output 2 shows
    // "Out.2" and carries 6.
    cmbChannel->addItem(u"-"_s, 0);
    if (dynamic_cast<const TQVInOutDevice*>(target.device) != nullptr) {
        for (int n = 1; n <= 4; ++n) {
            if (target.device->GetInputChannel(n - 1) != nullptr)
                cmbChannel->addItem(u"Inp."_s + QString::number(n), n);
        }
        for (int n = 1; n <= 4; ++n) {
            if (target.device->GetOutputChannel(n - 1) != nullptr)
                cmbChannel->addItem(u"Out."_s + QString::number(n), n + 4);
        }
    }
    // Without a resolved device the channel always falls back to "-".
    SelectValue(cmbChannel, target.device != nullptr ? link.ChanIdx : 0);
    ShowPointLinkCheck();
}

// A device counts as present only if the link resolves to it and it is in its panel's raw list for
// the linked physical loop. A present device without the linked channel shows "No Channel" with
// the warning.
void TFrameGraphicMaps::ShowPointLinkCheck()
{
    const SLinkedObject& link = selectedItem_->ObjData;
    const SMapPointTarget target = ResolvePointTarget(*linkedInstallation, link);
    const QList<TLoopDevice*>* listed =
        target.panel == nullptr ? nullptr : target.panel->GetRawAbsolutePhisicalLoop(link.PLoopIdx);
    const bool present = target.device != nullptr && listed != nullptr && listed->contains(target.device);
    QString label = present ? DeviceText(*target.device) : Tr("Device not present in configuration");
    bool warning = !present;
    if (present && link.ChanIdx != 0 && !DeviceHasPointChannel(*target.device, link.ChanIdx)) {
        warning = true;
        label = Tr("No Channel");
    }
    imgWarnPoint->setVisible(warning);
    lblPointedDeviceLabel->setText(label);
}

// Only points take a link. All four values are read from the lists, so changing the panel can
// leave a loop value the new panel lacks; the refill then shows no loop selected.
void TFrameGraphicMaps::cmbPtRefChange()
{
    if (!IsPoint(selectedItem_))
        return;
    SLinkedObject& link = selectedItem_->ObjData;
    link.PanelId = static_cast<quint8>(SelectedValue(cmbPanel));
    link.PLoopIdx = static_cast<quint8>(SelectedValue(cmbLoop));
    link.DevIdx = static_cast<quint8>(SelectedValue(cmbAddr));
    link.ChanIdx = static_cast<quint8>(SelectedValue(cmbChannel));
    // The lists follow the new panel, loop and device.
    FillPointLinkLists();
    DisegnaMappa();
}

// Point picture and URL.

void TFrameGraphicMaps::btnBrowsePointImageClick()
{
    if (!IsPoint(selectedItem_))
        return;
    // An empty name means the dialog was cancelled. The method also stops when loadImageFromFile
    // reports failure.
    const QString fileName = DialogService().GetOpenFileName(MapPictureRequest(Tr("Select Point Image File")));
    if (fileName.isEmpty() || !loadImageFromFile(*selectedItem_, fileName))
        return;
    const QSize size = selectedItem_->ImgSize;
    // A side above 100 triggers the fit; for example, 300 x 80 is fitted into 100 x 100.
    if (size.width() > kPointPictureMax || size.height() > kPointPictureMax)
        FitPictureInto(*selectedItem_, QSize(kPointPictureMax, kPointPictureMax));
    // ShowOptionTabs shows the possibly fitted size in the spin boxes.
    ShowOptionTabs();
    DisegnaMappa();
}

void TFrameGraphicMaps::sePtImgSizeChange(QSpinBox* spin)
{
    if (!IsPoint(selectedItem_))
        return;
    // A change to X sets the width and, with Keep square, copies X into Y with Y's signal blocked
    // so this method does not run twice. The height is then taken from Y. With Keep square, X = 64
    // gives 64 x 64.
    const bool square = chkKeepSquare->isChecked();
    if (spin == sePtImgSizeX) {
        selectedItem_->ImgSize.setWidth(spin->value());
        if (square) {
            const QSignalBlocker blocker(sePtImgSizeY);
            sePtImgSizeY->setValue(spin->value());
        }
    }
    if (spin == sePtImgSizeY || square)
        selectedItem_->ImgSize.setHeight(sePtImgSizeY->value());
    pbxPointImage->update();
    DisegnaMappa();
}

void TFrameGraphicMaps::chkKeepSquareClick()
{
    // Y is not blocked here, so the copy runs sePtImgSizeChange for Y, which writes the height and
    // redraws.
    const bool square = chkKeepSquare->isChecked();
    sePtImgSizeY->setEnabled(!square);
    if (square)
        sePtImgSizeY->setValue(sePtImgSizeX->value());
}

void TFrameGraphicMaps::eLinkedUrlChange(const QString& text)
{
    // Unlike the other point handlers, this one sets the URL on any selected object, not only on
    // points.
    if (selectedItem_ == nullptr)
        return;
    selectedItem_->Url = text;
    DisegnaMappa();
}

void TFrameGraphicMaps::PaintPointPreview(QPainter& painter)
{
    // The preview draws the picture at its set size from the top-left corner, and nothing when the
    // picture is missing or unreadable.
    if (!IsPoint(selectedItem_))
        return;
    const QImage& picture = pictures_.Picture(*selectedItem_);
    if (!picture.isNull())
        painter.drawImage(QRect(QPoint(0, 0), selectedItem_->ImgSize), picture);
}

// Areas.

void TFrameGraphicMaps::FillAreasList()
{
    // Blocked so that clearing and refilling does not fire lvAreasSelectItem. The options panel
    // stays hidden until an area is shown.
    const QSignalBlocker blocker(lvAreas);
    lvAreas->clear();
    pnlAreaOptions->setVisible(false);
    if (currentNode_ == nullptr)
        return;
    for (int i = 0; i < currentNode_->ChildCount(); ++i) {
        TTavrinGraphicMapNode* child = currentNode_->ChildNode(i);
        if (child->ObjType != E_Gmap_Object_Type::gmotAREA)
            continue;
        // Each item carries its area's pointer, which ShowAreaOptions and lvAreasSelectItem match
        // against.
        auto* item = new QTreeWidgetItem(lvAreas, {child->name});
        item->setData(0, Qt::UserRole, QVariant::fromValue(static_cast<void*>(child)));
    }
}

void TFrameGraphicMaps::ShowAreaOptions(TTavrinGraphicMapNode* area)
{
    // Selects the row of the area (none for null) and fills the fields with their signals blocked,
    // so the handlers do not write the shown values back.
    const QSignalBlocker blockList(lvAreas);
    for (int row = 0; row < lvAreas->topLevelItemCount(); ++row) {
        QTreeWidgetItem* item = lvAreas->topLevelItem(row);
        item->setSelected(item->data(0, Qt::UserRole).value<void*>() == area);
    }
    pnlAreaOptions->setVisible(area != nullptr);
    if (area == nullptr)
        return;
    pnlAreaOptions->setEnabled(EditingAllowed());
    const QSignalBlocker blockName(edtAreaName);
    ShowDrawableText(edtAreaName, area->name);
    const QSignalBlocker blockColour(clrbLinkColor);
    const QColor colour = MapNodeColor(area->color);
    // A colour missing from the list is added first, so any stored colour can be shown.
    if (clrbLinkColor->findData(colour) < 0)
        clrbLinkColor->addItem(colour.name(), colour);
    clrbLinkColor->setCurrentIndex(clrbLinkColor->findData(colour));
    const QSignalBlocker blockTarget(cmbLinkedNode);
    cmbLinkedNode->clear();
    for (const SPageEntry& entry : gmPagesList_)
        AddDrawableItem(cmbLinkedNode, entry.name, entry.id);
    // The target list is rebuilt from gmPagesList_; a mapNodeRef not in the list leaves it
    // unselected.
    cmbLinkedNode->setCurrentIndex(cmbLinkedNode->findData(area->ObjData.mapNodeRef));
}

void TFrameGraphicMaps::lvAreasSelectItem()
{
    // The selection change is ignored while the host is busy.
    if (HostBusy())
        return;
    const QList<QTreeWidgetItem*> chosen = lvAreas->selectedItems();
    // The first selected row's area becomes the selection, or none when nothing is selected.
    selectedItem_ = chosen.isEmpty() ? nullptr : static_cast<TTavrinGraphicMapNode*>(chosen.first()->data(0, Qt::UserRole).value<void*>());
    ShowAreaOptions(selectedItem_);
    UpdateButtons();
    DisegnaMappa();
}

void TFrameGraphicMaps::edtAreaNameChange(const QString& text)
{
    if (HostBusy() || selectedItem_ == nullptr)
        return;
    selectedItem_->name = text;
    const QList<QTreeWidgetItem*> chosen = lvAreas->selectedItems();
    if (!chosen.isEmpty())
        chosen.first()->setText(0, text);
    DisegnaMappa();
}

void TFrameGraphicMaps::clrbLinkColorChange()
{
    if (HostBusy() || selectedItem_ == nullptr)
        return;
    // The colour is stored packed with red in the low byte.
    selectedItem_->color = MapNodeColorValue(clrbLinkColor->currentData().value<QColor>());
    DisegnaMappa();
}

void TFrameGraphicMaps::cmbLinkedNodeChange()
{
    if (HostBusy() || selectedItem_ == nullptr)
        return;
    // With no page selected, mapNodeRef becomes 0, which the map draws with no target marker.
    selectedItem_->ObjData.mapNodeRef = static_cast<quint32>(SelectedValue(cmbLinkedNode));
    // Linking the area to a page drops its zone: PanelId 255 makes DrawArea skip the zone marker.
    selectedItem_->ObjData.PanelId = 255;
    selectedItem_->ObjData.ZoneIdx = 0;
    DisegnaMappa();
}
