#include "common/xml/xml_attr_cursor.h"

namespace {
// The cursor that this thread reads with now, if any.
thread_local XmlAttrCursor* tActiveCursor = nullptr;

// A short key of a name, from its length and its first and last characters.
std::uint8_t KeyOf(std::size_t length, char first, char last)
{
    return static_cast<std::uint8_t>(length * 37 + static_cast<unsigned char>(first) * 5 + static_cast<unsigned char>(last));
}

std::uint8_t KeyOf(const char* name)
{
    std::size_t length = 0;
    while (name[length] != '\0')
        ++length;
    return length == 0 ? 0 : KeyOf(length, name[0], name[length - 1]);
}

// Whether the two names are equal; when they are, `length` is theirs.
bool SameName(const char* a, const char* b, std::size_t& length)
{
    std::size_t i = 0;
    while (a[i] != '\0' && a[i] == b[i])
        ++i;
    length = i;
    return a[i] == b[i];
}

// The first attribute with this name, walked from the first.
const char* FirstValue(const pugi::xml_node& element, const char* name)
{
    std::size_t length = 0;
    for (pugi::xml_attribute attribute = element.first_attribute(); attribute; attribute = attribute.next_attribute()) {
        if (SameName(attribute.name(), name, length))
            return attribute.value();
    }
    return nullptr;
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

const char* XmlAttrCursor::FindValue(const pugi::xml_node& element, const char* name)
{
    XmlAttrCursor* cursor = tActiveCursor;
    return cursor && cursor->Felement == element ? cursor->FindFromCursor(name) : FirstValue(element, name);
}

const char* XmlAttrCursor::FindFromCursor(const char* name)
{
    std::size_t length = 0;
    // Read in the order written: the name is the one at the cursor.
    if (Fnext && SameName(Fnext.name(), name, length) && length > 0) {
        const std::uint8_t key = KeyOf(length, name[0], name[length - 1]);
        // The name may also stand before the cursor: look it up from the first attribute.
        if (Fpassed.Has(key))
            return FirstValue(Felement, name);
        Fpassed.Add(key);
        const pugi::xml_attribute found = Fnext;
        Fnext = Fnext.next_attribute();
        return found.value();
    }
    const std::uint8_t key = KeyOf(name);
    if (Fpassed.Has(key))
        return FirstValue(Felement, name);
    for (pugi::xml_attribute attribute = Fnext; attribute; attribute = attribute.next_attribute()) {
        if (SameName(attribute.name(), name, length)) {
            // Mark the names passed over on the way here, then this one.
            for (pugi::xml_attribute passed = Fnext; passed != attribute; passed = passed.next_attribute())
                Fpassed.Add(KeyOf(passed.name()));
            Fpassed.Add(key);
            Fnext = attribute.next_attribute();
            return attribute.value();
        }
    }
    // Not before the cursor (its key is unmarked) and not after it.
    return nullptr;
}
