#include "common/xml/xml_attr_cursor.h"

#include <cstring>

namespace {
// The cursor that this thread reads with now, if any.
thread_local XmlAttrCursor* tActiveCursor = nullptr;

// A short key of a name, from its length and its first and last characters.
std::uint8_t KeyOf(const char* name)
{
    const std::size_t length = std::strlen(name);
    if (length == 0)
        return 0;
    return static_cast<std::uint8_t>(length * 37 + static_cast<unsigned char>(name[0]) * 5 + static_cast<unsigned char>(name[length - 1]));
}
} // namespace

XmlAttrCursor::XmlAttrCursor(const pugi::xml_node& element)
    : Felement(element), Fnext(element.first_attribute()), Fouter(tActiveCursor),
      Finstalled(!(Fouter && Fouter->Felement == element))
{
    if (Finstalled)
        tActiveCursor = this;
}

XmlAttrCursor::~XmlAttrCursor()
{
    if (Finstalled)
        tActiveCursor = Fouter;
}

pugi::xml_attribute XmlAttrCursor::Find(const pugi::xml_node& element, const char* name)
{
    XmlAttrCursor* cursor = tActiveCursor;
    return cursor && cursor->Felement == element ? cursor->FindFromCursor(name) : element.attribute(name);
}

pugi::xml_attribute XmlAttrCursor::FindFromCursor(const char* name)
{
    const std::uint8_t key = KeyOf(name);
    // The name may stand before the cursor: look it up from the first attribute.
    if (Fpassed.Has(key))
        return Felement.attribute(name);
    for (pugi::xml_attribute attribute = Fnext; attribute; attribute = attribute.next_attribute()) {
        if (std::strcmp(attribute.name(), name) == 0) {
            // Mark the names passed over on the way here, then this one.
            for (pugi::xml_attribute passed = Fnext; passed != attribute; passed = passed.next_attribute())
                Fpassed.Add(KeyOf(passed.name()));
            Fpassed.Add(key);
            Fnext = attribute.next_attribute();
            return attribute;
        }
    }
    // Not before the cursor (its key is unmarked) and not after it.
    return {};
}
