#pragma once
// Collections in the model XML: a container child element (for example "zones") with "num"
// (the number of items written) and, for a fixed-capacity collection, "max" (the capacity),
// holding one child element per item in index order.
//
// Reading is by position and never creates or deletes items: the i-th child element is read
// into the i-th item the object already holds, for i below both counts (the container's "num"
// is not used for that), with an attribute cursor over the child. An object's fixed parts exist from its constructor; variable parts
// (loop devices) are made by their own readers through the factory.
//
//     WriteXmlCollection(node, {.container = "zones", .item = "zone", .max = 64}, Fzones);
//     ReadXmlCollection(node, "zones", Fzones);
//
// Items may be objects or pointers (std::unique_ptr, raw) to IXmlTaggable objects; for
// anything else pass a function that writes (or reads) one item.
#include "common/xml/xml_attr.h"
#include "common/xml/xml_attr_cursor.h"
#include "common/xml/xml_taggable.h"

#include <optional>
#include <pugixml.hpp>
#include <type_traits>
#include <utility>

struct XmlCollectionTags {
    const char* container;            // the container element, e.g. "zones"
    const char* item;                 // the element of each item, e.g. "zone"
    std::optional<qint64> max = {};   // the fixed capacity, written as "max"
    bool numberItems = false;         // each item element also carries "num" = its index
};

namespace xml_collection_detail {
template <class Item>
constexpr bool kIsPointer = requires(const Item& item) {
    *item;
    static_cast<bool>(item);
};

// The item itself, or what it points to.
template <class Item>
decltype(auto) Deref(Item& item)
{
    if constexpr (kIsPointer<std::remove_const_t<Item>>)
        return *item;
    else
        return (item);
}

template <class Item>
bool Exists(const Item& item)
{
    if constexpr (kIsPointer<Item>)
        return static_cast<bool>(item);
    else
        return true;
}
} // namespace xml_collection_detail

// Appends the container with one child per existing item (null pointers are left out and not
// counted) and returns the container.
template <class Range, class WriteItem>
pugi::xml_node WriteXmlCollection(pugi::xml_node parent, const XmlCollectionTags& tags, const Range& items, WriteItem writeItem)
{
    pugi::xml_node container = parent.append_child(tags.container);
    qint64 written = 0;
    qint64 index = 0;
    for (const auto& item : items) {
        if (xml_collection_detail::Exists(item)) {
            pugi::xml_node child = container.append_child(tags.item);
            if (tags.numberItems)
                WriteXmlAttrInt(child, "num", index);
            writeItem(child, xml_collection_detail::Deref(item));
            ++written;
        }
        ++index;
    }
    WriteXmlAttrInt(container, "num", written);
    if (tags.max)
        WriteXmlAttrInt(container, "max", *tags.max);
    return container;
}

template <class Range>
pugi::xml_node WriteXmlCollection(pugi::xml_node parent, const XmlCollectionTags& tags, const Range& items)
{
    return WriteXmlCollection(parent, tags, items, [](pugi::xml_node child, const IXmlTaggable& item) { item.ToXmlNode(child); });
}

// Reads the first child element named containerTag, if any, into the items by position.
// Returns false (items unchanged) when the container is absent.
template <class Range, class ReadItem>
bool ReadXmlCollection(const pugi::xml_node& parent, const char* containerTag, Range& items, ReadItem readItem)
{
    const pugi::xml_node container = parent.child(containerTag);
    if (!container)
        return false;
    pugi::xml_node child = container.first_child();
    for (auto& item : items) {
        while (child && child.type() != pugi::node_element)
            child = child.next_sibling();
        if (!child)
            break;
        if (xml_collection_detail::Exists(item)) {
            const XmlAttrCursor attributes(child);
            readItem(child, xml_collection_detail::Deref(item));
        }
        child = child.next_sibling();
    }
    return true;
}

template <class Range>
bool ReadXmlCollection(const pugi::xml_node& parent, const char* containerTag, Range& items)
{
    return ReadXmlCollection(parent, containerTag, items, [](const pugi::xml_node& child, IXmlTaggable& item) { item.FromXmlNode(child); });
}
