#pragma once
// The graphic maps page: a tree of map pages for the installation, each with a background
// picture and, placed on it, points bound to loop devices or their channels and polygonal
// areas that lead to other map pages. The installer draws the maps (outside real time, in
// installer mode); while real time runs the page shows the bound objects' live states,
// blinking once a second, and offers the device commands on a right click.
//
// The page edits the installation's map tree in place; saving the installation saves it.
// Pictures are JPEG bytes on the nodes; the background and the points' pictures are decoded
// once and kept while the page shows.
#include "app/page_framework/frame_page_simple.h"
#include "common/maps/graphic_map_node.h"
#include "common/real_time/rt_status_set.h"
#include "pages/maintenance/graphic_maps/map_drawing.h"

#include <QHash>
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QStringList>
#include <vector>

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QScrollArea;
class QSpinBox;
class QTabWidget;
class QTimer;
class QToolBar;
class QTreeWidget;
class QTreeWidgetItem;
class TClampingSpinBox;
class ILiveDeviceCommands;
class IMapLiveHost;
class TQVPanel;

// A double click needs no mode of its own: Qt delivers it in place of the second press.
enum class EDrawingMode { dmNONE, dmDRAWING_AREA, dmMOVING_SELECTION };

class TFrameGraphicMaps : public TFramePageSimple
{
    Q_OBJECT

public:
    // State pictures of the map-page tree (shared 11 x 11 list): the page shown, and a page
    // with something in a live state, in the blink's on phase.
    static constexpr int kCurrentPageMark = 1;
    static constexpr int kBlinkMark = 4;

    explicit TFrameGraphicMaps(QWidget* parent = nullptr);
    ~TFrameGraphicMaps() override;

    void CaricaLingua() override;
    void DataToForm() override;
    void FormToData() override {}
    void FrameShow(TTavrinFrame* Sender) override;
    void ComputeVisibility() override;
    void UnlinkModel() override;

    // The map page shown and the selected object (links into the installation's tree).
    TTavrinGraphicMapNode* CurrentGraphicMapNode() const { return currentNode_; }
    TTavrinGraphicMapNode* SelectedItem() const { return selectedItem_; }
    EDrawingMode DrawingMode() const { return drawingMode_; }
    // Entries of the target-page list: "None" (0), then every map page (name, Id).
    struct SPageEntry {
        QString name;
        quint32 id = 0;
    };
    const std::vector<SPageEntry>& GmPagesList() const { return gmPagesList_; }
    bool RtActive() const { return rtActive_; }
    bool HighlightSignal() const { return highlightSignal_; }
    bool EditingAllowed() const;

    // The tree item of a map page; nullptr when the page is not in the tree.
    QTreeWidgetItem* TreeItemOf(const TTavrinGraphicMapNode* page) const;
    // The blink tick (the timer's handler).
    void tmpBlinkingObjectTimer();
    // The state of a map object from the live status objects.
    S_RTStsSet_Type GetMapObjectState(const TTavrinGraphicMapNode* node) const;
    // The text size of a name written on the map.
    QSize MapTextSize(const QString& text) const;

    // Controls, named as the design names them.
    QScrollArea* sbBody;
    QWidget* pbxMappa;
    QToolBar* tbDesignActions;
    QAction* tbtnAddBckgroundImg;
    QAction* tbtnAddArea;
    QAction* tbtnDeleteObject;
    QLabel* lblCoordinates;
    QTreeWidget* tvGraphicMaps;
    QToolBar* tbMapTree;
    QAction* tbtnAddNode;
    QAction* tbtnDeleteNode;
    QLabel* pnlOptionsTitle;
    QTabWidget* pcEditOptions;
    QWidget* tsNode;
    QWidget* tsPoint;
    QWidget* tsArea;
    QWidget* tsLink;
    QWidget* tsLegend;
    QGroupBox* gbNodeElement;
    QTreeWidget* tvInstallation;
    QGroupBox* gbPointLink;
    QComboBox* cmbPanel;
    QComboBox* cmbLoop;
    QComboBox* cmbAddr;
    QComboBox* cmbChannel;
    QLabel* lblPointedDeviceLabel;
    QLabel* imgWarnPoint;
    QGroupBox* gbPointImage;
    QWidget* pbxPointImage;
    TClampingSpinBox* sePtImgSizeX;  // 10 to 100; a typed size beyond becomes the bound with a beep
    TClampingSpinBox* sePtImgSizeY;
    QCheckBox* chkKeepSquare;
    QPushButton* btnBrowsePointImage;
    QGroupBox* gbPointUrl;
    QLineEdit* eLinkedUrl;
    QGroupBox* gbAreaLink;
    QTreeWidget* lvAreas;  // one column, "Area Name"
    QWidget* pnlAreaOptions;
    QLineEdit* edtAreaName;
    QComboBox* clrbLinkColor;
    QComboBox* cmbLinkedNode;
    QGroupBox* gbLegend;
    QMenu* pumGraphicMap;
    QAction* DeviceDetails1;
    QAction* DeviceGraph1;
    QAction* EnableDevice1;
    QAction* DisableDevice1;
    QTimer* tmpBlinkingObject;

    // Handlers, as the controls call them; public so tests drive them as the user would.
    void tbtnAddNodeClick();
    void tbtnDeleteNodeClick();
    void tbtnAddBckgroundImgClick();
    void tbtnAddAreaClick();
    void tbtnDeleteObjectClick();
    void btnBrowsePointImageClick();
    void pbxMappaMouseDown(Qt::MouseButton button, QPoint at);
    void pbxMappaMouseMove(QPoint at);
    void pbxMappaMouseUp(QPoint at);
    void pbxMappaDblClick();
    // Drops the installation tree's selected object at the point; false when nothing is dropped.
    bool pbxMappaDragDrop(QPoint at);
    bool pbxMappaDragOver() const;
    void pumGraphicMapPopup();
    void DeviceDetails1Click();
    void DeviceGraph1Click();
    void EnableDisablePiontClick(int tag);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildLayout();
    QWidget* BuildMapSide();
    QWidget* BuildOptionsSide();
    QWidget* BuildPointTab();
    QWidget* BuildLinkTab();
    QWidget* BuildAreaTab();
    QWidget* BuildLegendTab();
    void ConnectControls();
    void ConnectOptionControls();
    void CaricaLinguaControls();

    QString Tr(const char* english) const;
    void Guarded(const char* where, const std::function<void()>& work);

    void BuildMapTree();
    void AddPageToTree(TTavrinGraphicMapNode& page, QTreeWidgetItem* parent);
    // The tree item's state picture (shared 11 x 11 list; -1 none) beside the page picture.
    void SetStateImage(QTreeWidgetItem* item, int stateImage);
    void tvGraphicMapsChange(QTreeWidgetItem* current);
    void tvGraphicMapsEdited(QTreeWidgetItem* item);
    void ShowMapPage(TTavrinGraphicMapNode* page);
    void ReloadBackground();
    void PullInsideBackground();
    void UpdateButtons();
    void SelectMapObject(TTavrinGraphicMapNode* object);

    // Drawing.
    void PaintMap(QPainter& painter, const QRegion& dirty);
    // Draws the region of the map into the last drawn map.
    void DrawMap(const QRegion& region, const SMapDrawContext& context,
                 const QHash<const TTavrinGraphicMapNode*, S_RTStsSet_Type>& drawn);
    void DisegnaMappa();
    SMapDrawContext DrawContext(bool statesShown);
    void CloseArea();

    // Option tabs.
    void ShowOptionTabs();
    void FillAreasList();
    void ShowAreaOptions(TTavrinGraphicMapNode* area);
    void lvAreasSelectItem();
    void edtAreaNameChange(const QString& text);
    void clrbLinkColorChange();
    void cmbLinkedNodeChange();
    void FillPointLinkLists();
    void cmbPtRefChange();
    void sePtImgSizeChange(QSpinBox* spin);
    void chkKeepSquareClick();
    void eLinkedUrlChange(const QString& text);
    void PaintPointPreview(QPainter& painter);
    void ShowPointLinkCheck();

    // Live states.
    bool PanelPolling(const TQVPanel* panel) const;
    void ComputeRtActive();
    void AggiornaAlberoMappa();
    void UpdateBlinkingObjects();
    // Where the objects of the page shown would look other than last drawn.
    QRegion ChangedLookRegion(const SMapDrawContext& context) const;
    // Notes the state each object of the page shown was drawn with, for those the paint
    // covered whole (the states read while drawing, by object).
    void NoteDrawnStates(const QRegion& dirty, const QHash<const TTavrinGraphicMapNode*, S_RTStsSet_Type>& drawn);
    IMapLiveHost* LiveHost() const;
    ILiveDeviceCommands* DeviceCommands() const;

    TTavrinGraphicMapNode* Root() const;
    // Another command holds the busy flag.
    bool HostBusy() const;

    TTavrinGraphicMapNode* currentNode_ = nullptr;
    TTavrinGraphicMapNode* selectedItem_ = nullptr;
    QPixmap background_;
    // The map as last drawn, kept on screen while another command holds the busy flag.
    QPixmap lastDrawnMap_;
    EDrawingMode drawingMode_ = EDrawingMode::dmNONE;
    QPoint mouseCoordinates_;
    std::vector<QPoint> areaPolygon_;
    QRect rubberBand_;
    std::vector<SPageEntry> gmPagesList_;
    bool highlightSignal_ = false;
    bool rtActive_ = false;
    QPoint grabOffset_;
    TMapPictureCache pictures_;
    QFont mapFont_;
    // The live state each object of the page shown was last drawn with (ShownState); an
    // object not here is repainted by the next tick.
    QHash<const TTavrinGraphicMapNode*, S_RTStsSet_Type> drawnStates_;
};
