/*
 * Parses one picture index entry from XML and tests it against a lookup's kind, size, type and
 * subtype. The type and subtype lists are held as 256-bit sets.
 */
#include "app/pictures/image_mapper.h"

#include "common/codecs/decimal_text.h"
#include "common/settings/qv_exception.h"
#include "common/xml/xml_attr.h"

std::bitset<256> ParsePictureSetText(const QString& text)
{
    std::bitset<256> set;
    if (text.size() <= 2 || !text.startsWith(u'[') || !text.endsWith(u']'))
        return set;
    // Example: "[3, 259,x]" splits into "3", " 259" and "x"; 3 and 259 both set bit 3, and "x" is
    // skipped. "[]" is too short and gives the empty set.
    for (const QStringView piece : QStringView(text).mid(1, text.size() - 2).split(u',')) {
        if (const auto value = ParseDecimalInt32(piece.trimmed()))
            set.set(static_cast<std::size_t>(static_cast<std::uint32_t>(*value) % 256u));
    }
    return set;
}

bool TImageMapper::Matches(const QString& objType, const QString& dimensions, int aType, int aSubtype) const
{
    const auto inRange = [](int value) { return value >= 0 && value < 256; };
    // An empty OTypes matches nothing, while an empty OSubtypes accepts any subtype, even one
    // outside 0..255.
    return ObjType == objType && Dimensions == dimensions && inRange(aType) && OTypes.test(static_cast<std::size_t>(aType))
           && (OSubtypes.none() || (inRange(aSubtype) && OSubtypes.test(static_cast<std::size_t>(aSubtype))));
}

void TImageMapper::FromXmlNode(const pugi::xml_node& Source)
{
    ReadXmlAttrStr(Source, "resourceId", ResourceId);
    if (const pugi::xml_node properties = Source.child("Properties")) {
        std::int32_t width = 0;
        std::int32_t height = 0;
        ReadXmlAttrInt(properties, "width", width);
        ReadXmlAttrInt(properties, "height", height);
        // Built as width "x" height, so 170 and 90 give "170x90", the same text the lookups pass.
        Dimensions = QStringLiteral("%1x%2").arg(width).arg(height);
        ReadXmlAttrStr(properties, "format", Format);
    }
    if (const pugi::xml_node mappedTo = Source.child("MappedTo")) {
        ReadXmlAttrStr(mappedTo, "objtype", ObjType);
        QString types;
        // Each set is replaced only when its attribute is present.
        if (ReadXmlAttrStr(mappedTo, "types", types))
            OTypes = ParsePictureSetText(types);
        QString subtypes;
        if (ReadXmlAttrStr(mappedTo, "subtypes", subtypes))
            OSubtypes = ParsePictureSetText(subtypes);
    }
}

void TImageMapper::ToXmlNode(pugi::xml_node /*node*/) const
{
    throw QvException(QStringLiteral("Not Implemented TImageMapper.ToXmlNode"));
}
