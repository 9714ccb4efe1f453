#pragma once
// Sets of enumeration values in the model XML: a container element with one child per member
// in ascending order, the member's ordinal in an attribute of the child.
//
//     <availAlgos num="2"><algo value="1"/><algo value="2"/></availAlgos>
#include "common/xml/xml_attr.h"
#include "panel_model/enumerations/enum_set.h"

#include <cstdint>
#include <pugixml.hpp>
#include <string_view>

struct XmlEnumListTags {
    const char* container;      // "availAlgos"
    const char* item;           // "algo"
    const char* valueAttr;      // "value"
    bool writeNum = false;      // the container carries "num" = the number of members
};

// Appends the container with one child per member and returns it.
template <class E>
pugi::xml_node WriteXmlEnumList(pugi::xml_node parent, const XmlEnumListTags& tags, const EnumSet<E>& set)
{
    pugi::xml_node container = parent.append_child(tags.container);
    if (tags.writeNum)
        WriteXmlAttrInt(container, "num", set.size());
    for (const E member : set.values())
        WriteXmlAttrInt(container.append_child(tags.item), tags.valueAttr, static_cast<std::uint8_t>(member));
    return container;
}

// Adds to the set the value (a byte) of every child element of the container that carries the
// value attribute; with an item tag only children of that name count, and values above
// maxValue are skipped.
template <class E>
void AddXmlEnumValues(const pugi::xml_node& container, const char* itemTag, const char* valueAttr, EnumSet<E>& set,
                      std::uint8_t maxValue = 255)
{
    for (const pugi::xml_node child : container.children()) {
        if (child.type() != pugi::node_element || (itemTag && std::string_view(child.name()) != itemTag))
            continue;
        if (std::uint8_t value = 0; ReadXmlAttrByte(child, valueAttr, value) && value <= maxValue)
            set.insert(static_cast<E>(value));
    }
}
