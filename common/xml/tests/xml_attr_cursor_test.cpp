#include "common/xml/xml_attr.h"
#include "common/xml/xml_attr_cursor.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {
// An element with the attributes in this order; a name may repeat (a damaged file).
pugi::xml_node ElementWith(pugi::xml_document& document, const std::vector<std::pair<const char*, const char*>>& attributes)
{
    pugi::xml_node element = document.append_child("device");
    for (const auto& [name, value] : attributes)
        element.append_attribute(name).set_value(value);
    return element;
}

// What each name reads as, in the order given: the value, or "-" when absent.
std::string ReadAll(const pugi::xml_node& element, const std::vector<const char*>& names)
{
    std::string read;
    for (const char* name : names) {
        QString value;
        read += ReadXmlAttrValue(element, name, value) ? value.toStdString() : std::string("-");
        read += ' ';
    }
    return read;
}

const std::vector<std::pair<const char*, const char*>> kAttributes = {
    {"name", "D1"}, {"idx", "0"}, {"typeCode", "22"}, {"typeVariant", "1"}, {"ldAc_mU", "1000"}, {"ldDc_mU", "1300"},
    {"enabled", "true"}, {"idx", "7"}, {"subType", "3"},
};
} // namespace

// Whatever the order of reading, a cursor gives what the plain lookup gives: the first
// attribute of the name (the repeated "idx" reads 0), nothing for an absent one.
TEST(XmlAttrCursor, ReadsWhatThePlainLookupReadsInAnyOrder)
{
    const std::vector<std::vector<const char*>> orders = {
        {"name", "idx", "typeCode", "typeVariant", "ldAc_mU", "ldDc_mU", "enabled", "subType"},
        {"subType", "name", "idx", "enabled", "typeCode"},
        {"typeVariant", "typeCode", "ldDc_mU", "ldAc_mU", "idx", "idx", "name"},
        {"enabled", "idx", "absent", "subType", "name", "nothing", "typeCode"},
        {"ldAc_mU", "ldDc_mU", "ldAc_mU", "ldDc_mU", "ldXc_mU"},
    };
    for (const auto& order : orders) {
        pugi::xml_document document;
        const pugi::xml_node element = ElementWith(document, kAttributes);
        const std::string plain = ReadAll(element, order);
        const XmlAttrCursor cursor(element);
        EXPECT_EQ(ReadAll(element, order), plain);
    }
    pugi::xml_document document;
    EXPECT_EQ(ReadAll(ElementWith(document, kAttributes), {"idx", "enabled", "absent"}), "0 true - ");
}

// A cursor serves only its own element; an inner one for the same element shares the outer's
// position; a cursor for a child does not disturb the parent's reading after it ends.
TEST(XmlAttrCursor, ServesOnlyItsElementAndNests)
{
    pugi::xml_document document;
    pugi::xml_node parent = ElementWith(document, kAttributes);
    pugi::xml_node child = parent.append_child("zone");
    child.append_attribute("idx").set_value("5");
    const XmlAttrCursor outer(parent);
    EXPECT_EQ(ReadAll(parent, {"typeCode"}), "22 ");
    {
        const XmlAttrCursor inner(parent);
        EXPECT_EQ(ReadAll(parent, {"ldAc_mU", "name"}), "1000 D1 ");
        EXPECT_EQ(ReadAll(child, {"idx"}), "5 ");
    }
    {
        const XmlAttrCursor childCursor(child);
        EXPECT_EQ(ReadAll(child, {"idx", "name"}), "5 - ");
        EXPECT_EQ(ReadAll(parent, {"idx"}), "0 ");
    }
    EXPECT_EQ(ReadAll(parent, {"subType", "idx", "enabled"}), "3 0 true ");
}
