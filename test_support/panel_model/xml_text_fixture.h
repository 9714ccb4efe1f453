#pragma once
// Model objects to XML text and back, for tests that compare whole elements.
#include "common/xml/xml_taggable.h"

#include <QString>
#include <pugixml.hpp>

// The object written on an element of the tag, as compact text.
QString XmlOf(const IXmlTaggable& object, const char* tag);
// The element as compact text.
QString XmlText(const pugi::xml_node& node);
// Reads the object from the document element of the text.
void ReadXml(IXmlTaggable& object, const QString& xml);
