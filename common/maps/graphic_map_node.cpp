/*
 * Keeps a tree of map nodes, each owning its children through unique pointers and carrying an id
 * from a process-wide counter. FromXmlNode starts ReadTree at depth 0. ReadTree reads a node's
 * attributes, image and linked object, then replaces the children with one new child per "node"
 * element and recurses into each. ToXmlNode writes the same layout back, descending the children
 * in order.
 */
#include "common/maps/graphic_map_node.h"

#include "common/codecs/base64_text.h"
#include "common/settings/qv_exception.h"
#include "common/xml/xml_attr.h"

#include <algorithm>
#include <atomic>

namespace {
// Maps nest a few levels; a file nested deeper than this is damaged, and reading it must not
// exhaust the stack.
constexpr int kMaxTreeDepth = 256;

// Atomic, so nodes made on different threads still get distinct ids; the pre-increment makes the
// first id 1.
std::atomic<quint32> gLastNodeId{0};

quint32 NextNodeId()
{
    return ++gLastNodeId;
}

// Moves the counter past an id read from a file.
void ReserveNodeId(quint32 id)
{
    quint32 last = gLastNodeId.load();
    // A failed exchange reloads last, so the loop retries until the counter is already at least id
    // or has been set to it. Counter 5 and id 12 give 12, so the next new node is 13; counter 20
    // stays 20.
    while (last < id && !gLastNodeId.compare_exchange_weak(last, id)) {
    }
}
} // namespace

TTavrinGraphicMapNode::TTavrinGraphicMapNode(TTavrinGraphicMapNode* theParentNode) : Id(NextNodeId()), FparentNode(theParentNode) {}

TTavrinGraphicMapNode::~TTavrinGraphicMapNode() = default;

TTavrinGraphicMapNode* TTavrinGraphicMapNode::ChildNode(int idx) const
{
    return idx >= 0 && idx < ChildCount() ? FChildNodes[idx].get() : nullptr;
}

TTavrinGraphicMapNode& TTavrinGraphicMapNode::AddChildNode()
{
    // The vector holds pointers, so the returned reference and the children's parent links stay
    // valid when it grows.
    return *FChildNodes.emplace_back(std::make_unique<TTavrinGraphicMapNode>(this));
}

bool TTavrinGraphicMapNode::DeleteChildNode(const TTavrinGraphicMapNode* child)
{
    const auto found = std::find_if(FChildNodes.begin(), FChildNodes.end(), [child](const auto& node) { return node.get() == child; });
    if (found == FChildNodes.end()) {
        return false;
    }
    // Destroying the owning pointer frees the whole subtree; pointers into it held elsewhere no
    // longer point at live nodes.
    FChildNodes.erase(found);
    return true;
}

QList<QPoint> TTavrinGraphicMapNode::GetPolygon() const
{
    QList<QPoint> corners;
    if (ObjType == E_Gmap_Object_Type::gmotAREA) {
        for (const auto& child : FChildNodes) {
            if (child->ObjType == E_Gmap_Object_Type::gmotPOINT) {
                corners.append(child->position);
            }
        }
    }
    return corners;
}

QPoint TTavrinGraphicMapNode::GetCenterPoint() const
{
    const QList<QPoint> corners = GetPolygon();
    if (corners.isEmpty()) {
        return {0, 0};
    }
    // 64-bit sums keep many large coordinates from overflowing int. Corners (0,0), (1,0), (1,1)
    // sum to x 2 and y 1, and dividing by 3 truncates both to 0.
    qint64 sumX = 0;
    qint64 sumY = 0;
    for (const QPoint& corner : corners) {
        sumX += corner.x();
        sumY += corner.y();
    }
    return {static_cast<int>(sumX / corners.size()), static_cast<int>(sumY / corners.size())};
}

SMapRect TTavrinGraphicMapNode::GetRectangle() const
{
    if (ObjType != E_Gmap_Object_Type::gmotPOINT) {
        return {};
    }
    // A 31 x 20 picture at (100, 50) gives left 85, top 40, right 116, bottom 60; for odd sizes
    // the extra pixel lands on the right or bottom side.
    const int left = position.x() - ImgSize.width() / 2;
    const int top = position.y() - ImgSize.height() / 2;
    return {left, top, left + ImgSize.width(), top + ImgSize.height()};
}

int TTavrinGraphicMapNode::GetContainedAreasNumber() const
{
    // An area ends the count; points beneath it are not searched.
    if (ObjType == E_Gmap_Object_Type::gmotAREA) {
        return 1;
    }
    int areas = 0;
    for (const auto& child : FChildNodes) {
        areas += child->GetContainedAreasNumber();
    }
    return areas;
}

void TTavrinGraphicMapNode::AssignTo(TTavrinGraphicMapNode& dest) const
{
    dest.name = name;
    dest.ObjType = ObjType;
    dest.ImgData = ImgData;
    dest.ImgFmt = ImgFmt;
    dest.position = position;
    dest.ImgSize = ImgSize;
    dest.color = color;
    // The destination takes this node's id as well, so both nodes then carry the same number.
    dest.Id = Id;
    dest.ObjData = ObjData;
}

void TTavrinGraphicMapNode::FromXmlNode(const pugi::xml_node& node)
{
    ReadTree(node, 0);
}

void TTavrinGraphicMapNode::ReadTree(const pugi::xml_node& node, int depth)
{
    // Checked before anything is read, so the node one level past the limit throws untouched; the
    // root is depth 0.
    if (depth > kMaxTreeDepth) {
        throw QvException(QStringLiteral("Graphic map nodes nested too deeply"));
    }
    if (ReadXmlAttrInteger(node, "id", Id)) {
        // Without an "id" attribute, the node keeps the id its constructor drew from the counter.
        ReserveNodeId(Id);
    }
    ReadXmlAttrNonEmptyStr(node, "name", name);
    ReadXmlAttrEnum(node, "type", ObjType);
    // One scratch value serves all integer reads; each store is made only when its own read
    // reports success.
    int value = 0;
    if (ReadXmlAttrInt(node, "pos_x", value)) {
        position.setX(value);
    }
    if (ReadXmlAttrInt(node, "pos_y", value)) {
        position.setY(value);
    }
    if (ReadXmlAttrInt(node, "width", value)) {
        ImgSize.setWidth(value);
    }
    if (ReadXmlAttrInt(node, "height", value)) {
        ImgSize.setHeight(value);
    }
    ReadXmlAttrInteger(node, "color", color);
    ReadXmlAttrNonEmptyStr(node, "url", Url);
    if (ReadXmlAttrInt(node, "wndw_width", value)) {
        WindowSize.setWidth(value);
    }
    if (ReadXmlAttrInt(node, "wndw_height", value)) {
        WindowSize.setHeight(value);
    }
    if (const pugi::xml_node image = node.child("image")) {
        ReadXmlAttrByte(image, "fmt", ImgFmt);
        if (const pugi::xml_node data = image.first_child()) {
            // The picture is the first child's text, the base64 CDATA that ToXmlNode writes.
            ImgData = Base64DecodeStr(QByteArray(data.value()));
        }
    }
    if (const pugi::xml_node ref = node.child("ref")) {
        ReadXmlAttrByte(ref, "pnlId", ObjData.PanelId);
        ReadXmlAttrByte(ref, "plIdx", ObjData.PLoopIdx);
        ReadXmlAttrByte(ref, "dIdx", ObjData.DevIdx);
        ReadXmlAttrByte(ref, "chIdx", ObjData.ChanIdx);
        ReadXmlAttrWord(ref, "zIdx", ObjData.ZoneIdx);
        ReadXmlAttrByte(ref, "oIdx", ObjData.PanOutIdx);
        ReadXmlAttrInteger(ref, "mnIdx", ObjData.mapNodeRef);
    }
    // Clearing here makes a reread replace the children instead of appending to them.
    FChildNodes.clear();
    for (const pugi::xml_node& child : node.child("childNodes").children("node")) {
        // The new child draws a fresh id first, then takes the file's id if the file gives one.
        AddChildNode().ReadTree(child, depth + 1);
    }
}

void TTavrinGraphicMapNode::ToXmlNode(pugi::xml_node node) const
{
    WriteXmlAttrInt(node, "id", Id);
    WriteXmlAttrNonEmptyStr(node, "name", name);
    WriteXmlAttrEnum(node, "type", ObjType);
    WriteXmlAttrInt(node, "pos_x", position.x());
    WriteXmlAttrInt(node, "pos_y", position.y());
    WriteXmlAttrInt(node, "width", ImgSize.width());
    WriteXmlAttrInt(node, "height", ImgSize.height());
    WriteXmlAttrInt(node, "color", color);
    WriteXmlAttrNonEmptyStr(node, "url", Url);
    WriteXmlAttrInt(node, "wndw_width", WindowSize.width());
    WriteXmlAttrInt(node, "wndw_height", WindowSize.height());
    // "image" and "ref" are always written, even with no picture or link, while "childNodes"
    // appears only when there are children.
    pugi::xml_node image = node.append_child("image");
    WriteXmlAttrInt(image, "fmt", ImgFmt);
    if (!ImgData.isEmpty()) {
        image.append_child(pugi::node_cdata).set_value(Base64EncodeStr(ImgData).constData());
    }
    pugi::xml_node ref = node.append_child("ref");
    WriteXmlAttrInt(ref, "pnlId", ObjData.PanelId);
    WriteXmlAttrInt(ref, "plIdx", ObjData.PLoopIdx);
    WriteXmlAttrInt(ref, "dIdx", ObjData.DevIdx);
    WriteXmlAttrInt(ref, "chIdx", ObjData.ChanIdx);
    WriteXmlAttrInt(ref, "zIdx", ObjData.ZoneIdx);
    WriteXmlAttrInt(ref, "oIdx", ObjData.PanOutIdx);
    WriteXmlAttrInt(ref, "mnIdx", ObjData.mapNodeRef);
    if (!FChildNodes.empty()) {
        pugi::xml_node children = node.append_child("childNodes");
        for (const auto& child : FChildNodes) {
            child->ToXmlNode(children.append_child("node"));
        }
    }
}
