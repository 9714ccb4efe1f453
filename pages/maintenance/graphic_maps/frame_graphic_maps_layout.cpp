// The graphic maps page's controls and their layout: the map with its design toolbar on the
// left; the map-page tree with its toolbar and the option tabs on the right.
#include "app/pictures/gui_shared.h"
#include "app/widgets/clamping_spin_box.h"
#include "app/widgets/drawable_text.h"
#include "pages/maintenance/graphic_maps/frame_graphic_maps.h"
#include "pages/maintenance/graphic_maps/map_state_overlays.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QSplitter>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Sets the object name and returns the same pointer with its own type, so a control can be
// created, named and stored in its member in one expression; every name given in this file matches
// the member it is stored in.
template <class Widget>
Widget* Named(Widget* widget, const char* name)
{
    widget->setObjectName(QLatin1StringView(name));
    return widget;
}

// Adds an action with empty text to the toolbar, names it and gives it the picture at the given
// index of the shared 20 x 20 list; when guiShared() gives nothing, the action has no icon.
QAction* NamedAction(QToolBar* bar, const char* name, int image)
{
    QAction* action = bar->addAction(QString());
    action->setObjectName(QLatin1StringView(name));
    if (const TguiShared* shared = guiShared())
        action->setIcon(shared->img20x20.Icon(image));
    return action;
}

// A legend's picture box: paints its overlay picture.
class TLegendPicture : public QWidget
{
public:
    // The size is fixed at 48 x 48 so every legend row gets the same picture box, whatever the
    // layout offers.
    TLegendPicture(int tag, QWidget* parent) : QWidget(parent), tag_(tag) { setFixedSize(48, 48); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        // Nothing is cached: each paint draws the overlay picture for the tag again.
        DrawOverlayPicture(painter, tag_);
    }

private:
    int tag_;
};

// Design pictures of the toolbars in the shared 20 x 20 list.
constexpr int kImgMapPage = 18;
constexpr int kImgBackground = 84;
constexpr int kImgArea = 85;
constexpr int kImgDelete = 86;
constexpr int kImgAddPage = 87;
constexpr int kImgDeletePage = 88;

} // namespace

// Builds the page in three parts: a horizontal splitter with the map side first and the options
// side second, the right-click menu of device commands, and the blink timer.
void TFrameGraphicMaps::BuildLayout()
{
    if (const TguiShared* shared = guiShared())
        SetPageIcon(shared->img20x20.Pixmap(kImgMapPage));
    auto* splitter = new QSplitter(Qt::Horizontal, pnlClient);
    splitter->addWidget(BuildMapSide());
    splitter->addWidget(BuildOptionsSide());
    // Only the map side (index 0) has a stretch factor, so when the page grows the extra width
    // goes to the map and the options side keeps its width.
    splitter->setStretchFactor(0, 1);
    auto* layout = new QVBoxLayout(pnlClient);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(splitter);

    // DeviceDetails1 is the menu's default action, which the menu shows in bold.
    pumGraphicMap = Named(new QMenu(this), "pumGraphicMap");
    DeviceDetails1 = Named(pumGraphicMap->addAction(QString()), "DeviceDetails1");
    pumGraphicMap->setDefaultAction(DeviceDetails1);
    DeviceGraph1 = Named(pumGraphicMap->addAction(QString()), "DeviceGraph1");
    EnableDevice1 = Named(pumGraphicMap->addAction(QString()), "EnableDevice1");
    // The enable and disable entries are told apart by their data, 1 and 2.
    EnableDevice1->setData(1);
    DisableDevice1 = Named(pumGraphicMap->addAction(QString()), "DisableDevice1");
    DisableDevice1->setData(2);

    // The interval is 1000 ms, one blink step per second; the timer is not started here.
    tmpBlinkingObject = Named(new QTimer(this), "tmpBlinkingObject");
    tmpBlinkingObject->setInterval(1000);
}

// Lays the design toolbar and the coordinate label in one row, with a stretch between them, above
// the scroll area that holds the map.
QWidget* TFrameGraphicMaps::BuildMapSide()
{
    auto* side = new QWidget(pnlClient);
    tbDesignActions = Named(new QToolBar(side), "tbDesignActions");
    tbtnAddBckgroundImg = NamedAction(tbDesignActions, "tbtnAddBckgroundImg", kImgBackground);
    tbtnAddArea = NamedAction(tbDesignActions, "tbtnAddArea", kImgArea);
    // Add Area is checkable, so its button stays down while it is on.
    tbtnAddArea->setCheckable(true);
    tbtnDeleteObject = NamedAction(tbDesignActions, "tbtnDeleteObject", kImgDelete);
    lblCoordinates = Named(new QLabel(side), "lblCoordinates");
    // The coordinate label starts hidden.
    lblCoordinates->setVisible(false);
    sbBody = Named(new QScrollArea(side), "sbBody");
    // The map is created without a parent; setWidget gives it to the scroll area, which then owns
    // it.
    pbxMappa = Named(new QWidget(), "pbxMappa");
    // Mouse tracking delivers move events with no button held, so pointer moves reach the map even
    // when nothing is pressed.
    pbxMappa->setMouseTracking(true);
    pbxMappa->setAcceptDrops(true);
    // Qt raises no context-menu event for the map, so a right click arrives only as a mouse press.
    pbxMappa->setContextMenuPolicy(Qt::PreventContextMenu);
    // The page's eventFilter receives the map's events.
    pbxMappa->installEventFilter(this);
    sbBody->setWidget(pbxMappa);
    // With a fixed, non-resizable widget the map keeps its own size and the scroll bars appear
    // once it is larger than the viewport.
    sbBody->setWidgetResizable(false);

    auto* bar = new QHBoxLayout();
    bar->addWidget(tbDesignActions);
    bar->addStretch(1);
    bar->addWidget(lblCoordinates);
    auto* layout = new QVBoxLayout(side);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(bar);
    layout->addWidget(sbBody, 1);
    return side;
}

QWidget* TFrameGraphicMaps::BuildOptionsSide()
{
    auto* side = new QWidget(pnlClient);
    tvGraphicMaps = Named(new QTreeWidget(side), "tvGraphicMaps");
    tvGraphicMaps->setHeaderHidden(true);
    tvGraphicMaps->setItemDelegate(new TDrawableTextDelegate(tvGraphicMaps));
    // Each icon is 31 x 20: an 11-pixel-wide state picture beside a 20-pixel page picture.
    tvGraphicMaps->setIconSize(QSize(11 + 20, 20)); // the state picture beside the page picture
    // A page is renamed with the platform edit key or by clicking an item already selected; a
    // double click does not start editing.
    tvGraphicMaps->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
    tbMapTree = Named(new QToolBar(side), "tbMapTree");
    tbtnAddNode = NamedAction(tbMapTree, "tbtnAddNode", kImgAddPage);
    tbtnDeleteNode = NamedAction(tbMapTree, "tbtnDeleteNode", kImgDeletePage);
    pnlOptionsTitle = Named(new QLabel(side), "pnlOptionsTitle");

    pcEditOptions = Named(new QTabWidget(side), "pcEditOptions");
    tsNode = Named(new QWidget(pcEditOptions), "tsNode");
    gbNodeElement = Named(new QGroupBox(tsNode), "gbNodeElement");
    tvInstallation = Named(new QTreeWidget(gbNodeElement), "tvInstallation");
    tvInstallation->setHeaderHidden(true);
    tvInstallation->setItemDelegate(new TDrawableTextDelegate(tvInstallation));
    // Objects can only be dragged out of the installation tree, onto the map; the tree accepts no
    // drops.
    tvInstallation->setDragEnabled(true);
    tvInstallation->setDragDropMode(QAbstractItemView::DragOnly);
    (new QVBoxLayout(gbNodeElement))->addWidget(tvInstallation);
    (new QVBoxLayout(tsNode))->addWidget(gbNodeElement);
    tsPoint = BuildPointTab();
    tsArea = BuildAreaTab();
    tsLink = BuildLinkTab();
    tsLegend = BuildLegendTab();
    // The tabs take indexes 0 to 4 in the order Node, Point, Area, Link, Legend, which differs
    // from the order the tabs were built in; their captions start empty.
    for (QWidget* tab : {tsNode, tsPoint, tsArea, tsLink, tsLegend})
        pcEditOptions->addTab(tab, QString());

    auto* layout = new QVBoxLayout(side);
    layout->setContentsMargins(0, 0, 0, 0);
    // The map-page tree and the tabs split any extra height equally; the toolbar and the title
    // keep their natural height.
    layout->addWidget(tvGraphicMaps, 1);
    layout->addWidget(tbMapTree);
    layout->addWidget(pnlOptionsTitle);
    layout->addWidget(pcEditOptions, 1);
    return side;
}

QWidget* TFrameGraphicMaps::BuildPointTab()
{
    auto* tab = Named(new QWidget(pcEditOptions), "tsPoint");
    gbPointLink = Named(new QGroupBox(tab), "gbPointLink");
    cmbPanel = Named(new QComboBox(gbPointLink), "cmbPanel");
    cmbLoop = Named(new QComboBox(gbPointLink), "cmbLoop");
    cmbAddr = Named(new QComboBox(gbPointLink), "cmbAddr");
    cmbChannel = Named(new QComboBox(gbPointLink), "cmbChannel");
    lblPointedDeviceLabel = Named(new QLabel(gbPointLink), "lblPointedDeviceLabel");
    imgWarnPoint = Named(new QLabel(gbPointLink), "imgWarnPoint");
    if (const TguiShared* shared = guiShared())
        imgWarnPoint->setPixmap(shared->img16x16.Pixmap(12));
    auto* links = new QFormLayout(gbPointLink);
    for (QComboBox* list : {cmbPanel, cmbLoop, cmbAddr, cmbChannel})
        links->addRow(new QLabel(gbPointLink), list);
    auto* check = new QHBoxLayout();
    check->addWidget(imgWarnPoint);
    check->addWidget(lblPointedDeviceLabel, 1);
    links->addRow(check);

    gbPointImage = Named(new QGroupBox(tab), "gbPointImage");
    pbxPointImage = Named(new QWidget(gbPointImage), "pbxPointImage");
    // The preview box is fixed at 100 x 100, the same as the spin boxes' upper bound.
    pbxPointImage->setFixedSize(100, 100);
    // The page's eventFilter also receives the preview box's events.
    pbxPointImage->installEventFilter(this);
    sePtImgSizeX = Named(new TClampingSpinBox(gbPointImage), "sePtImgSizeX");
    sePtImgSizeY = Named(new TClampingSpinBox(gbPointImage), "sePtImgSizeY");
    for (QSpinBox* spin : {sePtImgSizeX, sePtImgSizeY})
        spin->setRange(10, 100);
    chkKeepSquare = Named(new QCheckBox(gbPointImage), "chkKeepSquare");
    btnBrowsePointImage = Named(new QPushButton(gbPointImage), "btnBrowsePointImage");
    auto* sizes = new QVBoxLayout();
    sizes->addWidget(sePtImgSizeX);
    sizes->addWidget(sePtImgSizeY);
    sizes->addWidget(chkKeepSquare);
    sizes->addWidget(btnBrowsePointImage);
    auto* image = new QHBoxLayout(gbPointImage);
    image->addWidget(pbxPointImage);
    image->addLayout(sizes);

    auto* layout = new QVBoxLayout(tab);
    layout->addWidget(gbPointLink);
    layout->addWidget(gbPointImage);
    layout->addStretch(1);
    return tab;
}

// The stretch below the group box keeps the URL field at the top of the tab.
QWidget* TFrameGraphicMaps::BuildLinkTab()
{
    auto* tab = Named(new QWidget(pcEditOptions), "tsLink");
    gbPointUrl = Named(new QGroupBox(tab), "gbPointUrl");
    eLinkedUrl = Named(new QLineEdit(gbPointUrl), "eLinkedUrl");
    (new QFormLayout(gbPointUrl))->addRow(new QLabel(gbPointUrl), eLinkedUrl);
    auto* layout = new QVBoxLayout(tab);
    layout->addWidget(gbPointUrl);
    layout->addStretch(1);
    return tab;
}

QWidget* TFrameGraphicMaps::BuildAreaTab()
{
    auto* tab = Named(new QWidget(pcEditOptions), "tsArea");
    gbAreaLink = Named(new QGroupBox(tab), "gbAreaLink");
    lvAreas = Named(new QTreeWidget(gbAreaLink), "lvAreas");
    lvAreas->setColumnCount(1);
    lvAreas->setItemDelegate(new TDrawableTextDelegate(lvAreas));
    // The list is flat, so no room is kept for expand markers.
    lvAreas->setRootIsDecorated(false);
    pnlAreaOptions = Named(new QWidget(gbAreaLink), "pnlAreaOptions");
    edtAreaName = Named(new QLineEdit(pnlAreaOptions), "edtAreaName");
    clrbLinkColor = Named(new QComboBox(pnlAreaOptions), "clrbLinkColor");
    // Thirteen fixed colours; each entry shows a 16 x 16 swatch, its text is the colour's #rrggbb
    // name (red gives "#ff0000") and its data holds the QColor itself.
    for (const Qt::GlobalColor colour : {Qt::red, Qt::darkRed, Qt::green, Qt::darkGreen, Qt::blue, Qt::darkBlue, Qt::cyan,
                                         Qt::magenta, Qt::yellow, Qt::darkYellow, Qt::black, Qt::gray, Qt::white}) {
        QPixmap swatch(16, 16);
        swatch.fill(colour);
        clrbLinkColor->addItem(QIcon(swatch), QColor(colour).name(), QColor(colour));
    }
    cmbLinkedNode = Named(new QComboBox(pnlAreaOptions), "cmbLinkedNode");
    auto* options = new QFormLayout(pnlAreaOptions);
    options->addRow(new QLabel(pnlAreaOptions), edtAreaName);
    options->addRow(new QLabel(pnlAreaOptions), clrbLinkColor);
    options->addRow(new QLabel(pnlAreaOptions), cmbLinkedNode);
    // The area options start hidden.
    pnlAreaOptions->setVisible(false);
    auto* group = new QVBoxLayout(gbAreaLink);
    group->addWidget(lvAreas, 1);
    group->addWidget(pnlAreaOptions);
    (new QVBoxLayout(tab))->addWidget(gbAreaLink);
    return tab;
}

// One row per entry of MapOverlays(): a picture box named after the overlay's legendBox and a
// label whose text starts empty, with its English source kept in the "english" property.
QWidget* TFrameGraphicMaps::BuildLegendTab()
{
    auto* tab = Named(new QWidget(pcEditOptions), "tsLegend");
    gbLegend = Named(new QGroupBox(tab), "gbLegend");
    auto* rows = new QFormLayout(gbLegend);
    for (const SMapOverlay& overlay : MapOverlays()) {
        auto* picture = Named(new TLegendPicture(overlay.tag, gbLegend), overlay.legendBox);
        auto* label = new QLabel(gbLegend);
        label->setProperty("english", QLatin1StringView(overlay.legendLabel));
        rows->addRow(picture, label);
    }
    // A short options panel scrolls the legend rather than laying its pictures over each other.
    auto* scroller = new QScrollArea(tab);
    // The group box takes the scroller's width, so only a legend taller than the tab scrolls, and
    // only vertically.
    scroller->setWidgetResizable(true);
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setWidget(gbLegend);
    auto* column = new QVBoxLayout(tab);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(scroller);
    return tab;
}
