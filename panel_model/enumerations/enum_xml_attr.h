#pragma once
// Attributes that hold an enumeration's value name (the catalogue writes "ptQV736", not 3).
#include "common/xml/xml_attr.h"
#include "panel_model/enumerations/enum_names.h"

#include <pugixml.hpp>

// What a reader stores for a name that is no value of its enumeration: a byte that matches
// no value, so the entry stays visible but never equals a real value.
constexpr std::uint8_t kEnumNoValue = 255;

// Absent: false, target unchanged. Present: the value of that name, or kEnumNoValue.
template <class E>
bool ReadXmlAttrEnumName(const pugi::xml_node& element, const char* name, E& target)
{
    QString text;
    if (!ReadXmlAttrStr(element, name, text))
        return false;
    target = EnumFromName<E>(text).value_or(static_cast<E>(kEnumNoValue));
    return true;
}

template <class E>
void WriteXmlAttrEnumName(pugi::xml_node element, const char* name, E value)
{
    WriteXmlAttrStr(element, name, EnumValueName(value));
}
