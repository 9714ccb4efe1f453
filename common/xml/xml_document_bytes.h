#pragma once
// An XML document to and from its UTF-8 bytes (the installation file, the copy buffer).
#include <QByteArray>
#include <pugixml.hpp>

// The document as indented UTF-8 text with an XML declaration.
QByteArray XmlDocumentToBytes(const pugi::xml_document& document);

// Replaces the document's content with the parsed bytes: UTF-8, UTF-16 or UTF-32 (by their
// byte-order mark), ISO-8859-1 or Windows-1252 when the declaration names them. Damaged
// text raises a QvException with the parser's reason and the byte offset, and leaves the
// document empty.
void XmlDocumentFromBytes(pugi::xml_document& document, const QByteArray& bytes);
