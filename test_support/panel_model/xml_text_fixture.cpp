/*
 * Turns model objects into compact XML text and back through a temporary pugixml document, so
 * tests compare whole elements as strings.
 */
#include "test_support/panel_model/xml_text_fixture.h"

#include "common/settings/qv_exception.h"

#include <sstream>

QString XmlText(const pugi::xml_node& node)
{
    std::ostringstream out;
    // format_raw with an empty indent prints no line breaks or spaces between elements.
    node.print(out, "", pugi::format_raw);
    return QString::fromStdString(out.str());
}

QString XmlOf(const IXmlTaggable& object, const char* tag)
{
    pugi::xml_document document;
    object.ToXmlNode(document.append_child(tag));
    return XmlText(document.document_element());
}

void ReadXml(IXmlTaggable& object, const QString& xml)
{
    pugi::xml_document document;
    if (!document.load_string(xml.toUtf8().constData()))
        throw QvException(QStringLiteral("test XML does not parse: ") + xml);
    object.FromXmlNode(document.document_element());
}
