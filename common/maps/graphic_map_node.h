#pragma once
// One node of an installation's tree of graphic maps: a map (a picture with children placed on
// it), a point (a placed symbol) or an area (a polygon whose corners are its point children),
// each linked to the panel object it stands for. The GUI builds, edits and draws the tree.
//
// Ids come from a process-wide counter: a new node takes the next number, and reading a node
// from a file moves the counter past the id read, so a node made afterwards never reuses an
// id of the file (areas link to maps by id).
//
// XML: "id", "name" (when not empty), "type", "pos_x", "pos_y", "width", "height", "color",
// "url" (when not empty), "wndw_width", "wndw_height"; a child "image" with "fmt" and the
// picture as base64 text in a CDATA section; a child "ref" with the linked object; and,
// when there are children, "childNodes" with one "node" per child.
#include "common/xml/xml_taggable.h"

#include <QByteArray>
#include <QList>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QtGlobal>
#include <memory>
#include <vector>

enum class E_Gmap_Object_Type : quint8 { gmotNONE, gmotNODE, gmotPOINT, gmotAREA };

// The panel object a map node stands for.
struct SLinkedObject {
    quint8 PanelId = 0;
    quint8 PLoopIdx = 0;  // logical loop index
    quint8 DevIdx = 0;    // device index
    quint8 ChanIdx = 0;   // channel index
    quint16 ZoneIdx = 0;
    quint8 PanOutIdx = 0; // panel output index
    quint32 mapNodeRef = 0; // id of another map node

    friend bool operator==(const SLinkedObject&, const SLinkedObject&) = default;
};

// A rectangle by its four edges; Right = Left + width, Bottom = Top + height.
struct SMapRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    friend bool operator==(const SMapRect&, const SMapRect&) = default;
};

class TTavrinGraphicMapNode : public IXmlTaggable
{
public:
    // The next id, the given parent (a link), no children, window 640 x 480.
    explicit TTavrinGraphicMapNode(TTavrinGraphicMapNode* theParentNode = nullptr);
    ~TTavrinGraphicMapNode() override;
    TTavrinGraphicMapNode(const TTavrinGraphicMapNode&) = delete;
    TTavrinGraphicMapNode& operator=(const TTavrinGraphicMapNode&) = delete;

    TTavrinGraphicMapNode* parentNode() const { return FparentNode; }
    int ChildCount() const { return static_cast<int>(FChildNodes.size()); }
    // nullptr for a position outside the children.
    TTavrinGraphicMapNode* ChildNode(int idx) const;
    // A new child at the end, with this node as parent.
    TTavrinGraphicMapNode& AddChildNode();
    // Frees the child and its subtree; false when it is not a child of this node.
    bool DeleteChildNode(const TTavrinGraphicMapNode* child);

    // An area's corners: the positions of its point children, in order; empty for other types.
    QList<QPoint> GetPolygon() const;
    // An area's corners averaged (truncating); (0, 0) for an area without corners or another type.
    QPoint GetCenterPoint() const;
    // A point's picture centred on its position; all 0 for other types.
    SMapRect GetRectangle() const;
    // 1 for an area, otherwise the sum over the children.
    int GetContainedAreasNumber() const;

    // Copies the node's own data (name, type, picture, position, picture size, colour, id,
    // linked object) to another node; URL, window, children and parent are not copied.
    void AssignTo(TTavrinGraphicMapNode& dest) const;

    void FromXmlNode(const pugi::xml_node& node) override;
    void ToXmlNode(pugi::xml_node node) const override;

    quint32 Id;
    QString name;
    E_Gmap_Object_Type ObjType = E_Gmap_Object_Type::gmotNONE;
    QByteArray ImgData;      // the picture as JPEG bytes, empty when none
    quint8 ImgFmt = 0;       // stored and restored, not interpreted here
    QPoint position;
    QSize ImgSize{0, 0};
    quint32 color = 0;
    QString Url;
    QSize WindowSize{640, 480};
    SLinkedObject ObjData;

private:
    void ReadTree(const pugi::xml_node& node, int depth);

    std::vector<std::unique_ptr<TTavrinGraphicMapNode>> FChildNodes;
    TTavrinGraphicMapNode* FparentNode;
};
