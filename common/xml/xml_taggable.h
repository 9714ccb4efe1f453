#pragma once
// The persistence interface of the model objects. An object never creates its own element:
// its owner appends a child element (with a tag of the owner's choosing) and hands it to
// ToXmlNode, which writes attributes and child elements onto it; reading hands the same
// element to FromXmlNode. Overrides call their parent's method first, then do their own part.
//
// Whoever holds an object only through this interface never frees it: the destructor is not
// reachable through it.
#include <QString>
#include <pugixml.hpp>

class IXmlTaggable
{
public:
    // Reads what the element holds; an absent attribute or child leaves its field unchanged.
    // A value that does not convert raises a QvException and ends the reading (fields read
    // before it keep their new values).
    virtual void FromXmlNode(const pugi::xml_node& node) = 0;
    // Writes onto the element the owner made. A node is a handle: pass
    // parent.append_child("tag") straight in.
    virtual void ToXmlNode(pugi::xml_node node) const = 0;
    // The actual class's name, written as "dt".
    virtual QString ClassName() const;

protected:
    IXmlTaggable() = default;
    IXmlTaggable(const IXmlTaggable&) = default;
    IXmlTaggable& operator=(const IXmlTaggable&) = default;
    virtual ~IXmlTaggable() = default;
    // Writes "dt".
    void WriteClassName(pugi::xml_node node) const;
};
