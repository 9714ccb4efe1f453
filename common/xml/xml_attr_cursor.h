#pragma once
// Quick lookups for an element read attribute by attribute. A lookup by name walks the element's
// attributes from the first, so an element with many fields, read field by field, costs a walk
// per field. While an XmlAttrCursor for an element lives (on this thread), the readers of
// xml_attr.h look that element's attributes up from where the previous lookup ended: read in
// the order written, each field costs about one comparison. Names are compared in place, not
// through a library call: they are short.
//
// The answer is always that of the plain lookup, the first attribute of the name, also in a
// damaged element that repeats a name: the cursor marks (by a short key of each name) what it
// has passed, and a name whose key is marked is looked up from the first attribute.
//
// Declare one at the top of the FromXmlNode of objects read in bulk. An override that calls its
// parent's FromXmlNode with the same element shares the cursor of the outermost one.
#include <array>
#include <cstdint>
#include <pugixml.hpp>

class XmlAttrCursor
{
public:
    explicit XmlAttrCursor(const pugi::xml_node& element);
    ~XmlAttrCursor();
    XmlAttrCursor(const XmlAttrCursor&) = delete;
    XmlAttrCursor& operator=(const XmlAttrCursor&) = delete;

    // The value of the element's first attribute with this name (null when none): through the
    // cursor that this thread has for the element, if any.
    static const char* FindValue(const pugi::xml_node& element, const char* name);

private:
    class KeySet
    {
    public:
        bool Has(std::uint8_t key) const { return (Fbits[key / 64] >> (key % 64) & 1U) != 0; }
        void Add(std::uint8_t key) { Fbits[key / 64] |= std::uint64_t{1} << (key % 64); }

    private:
        std::array<std::uint64_t, 4> Fbits{};
    };

    const char* FindFromCursor(const char* name);

    pugi::xml_node Felement;
    pugi::xml_attribute Fnext;   // where the next search starts; null: past the last
    KeySet Fpassed;              // the keys of every name before Fnext (and maybe more)
    XmlAttrCursor* Fouter;       // the cursor this one stands in for while it lives
    bool Finstalled;             // false: an outer cursor serves the same element
};
