#pragma once
// A model object's element as the bytes a saved file holds, and back: for tests that write an
// object, read the bytes into another and compare.
#include "common/xml/xml_document_bytes.h"
#include "common/xml/xml_taggable.h"

// The object written onto a fresh element of the tag, as a whole document.
inline QByteArray XmlBytesOf(const IXmlTaggable& object, const char* tag)
{
    pugi::xml_document document;
    object.ToXmlNode(document.append_child(tag));
    return XmlDocumentToBytes(document);
}

// The document's top element of the tag read into the object; a top element of another tag
// reads as an empty one.
inline void ReadXmlBytes(IXmlTaggable& object, const QByteArray& xml, const char* tag)
{
    pugi::xml_document document;
    XmlDocumentFromBytes(document, xml);
    object.FromXmlNode(document.child(tag));
}
