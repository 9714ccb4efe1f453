#pragma once
// An XML document to and from its UTF-8 bytes (the installation file, the copy buffer).
#include <QByteArray>
#include <pugixml.hpp>

// The document as indented UTF-8 text with an XML declaration.
QByteArray XmlDocumentToBytes(const pugi::xml_document& document);

// Replaces the document's content with the parsed bytes (any encoding XML declares). Damaged
// text raises a QvException with the parser's reason and the byte offset, and leaves the
// document empty.
void XmlDocumentFromBytes(pugi::xml_document& document, const QByteArray& bytes);
