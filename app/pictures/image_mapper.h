#pragma once
// One entry of the picture library's index ("Picture" element of CONTENT_XML): which picture
// resource shows which kind of object, at which size, and, once the shared GUI module has
// placed it, where it sits in an image list.
//
// <Picture resourceId="PNL_QV736">
//   <Properties width="250" height="250" format="svg"/>
//   <MappedTo objtype="panel" types="[3]" subtypes="[1,2]"/>
// </Picture>
#include "common/xml/xml_taggable.h"

#include <QImage>
#include <QString>
#include <bitset>
#include <cstdint>

class TImageList;

// A set text "[3,7,259]": only a text longer than two characters in brackets counts; each
// comma-separated piece that reads as an integer sets the bit of its value modulo 256, other
// pieces are skipped. Any other text gives the empty set.
std::bitset<256> ParsePictureSetText(const QString& text);

class TImageMapper : public IXmlTaggable
{
public:
    QString ResourceId;
    QString ObjType;     // "loopDevice", "loopDeviceBase", "panel"
    QString Dimensions;  // width "x" height, e.g. "250x250"
    QString Format;      // "png", "bmp", or "svg" for the pictures drawn as vectors
    std::bitset<256> OTypes;
    std::bitset<256> OSubtypes;  // empty: every subtype
    std::uint8_t ImageIdx = 0;
    TImageList* ImageList = nullptr;
    QImage Graphic;  // the decoded picture; null when none

    // Whether the entry shows this kind, size, type and subtype.
    bool Matches(const QString& objType, const QString& dimensions, int aType, int aSubtype) const;

    void FromXmlNode(const pugi::xml_node& Source) override;
    // The index is only read: raises "Not Implemented TImageMapper.ToXmlNode".
    void ToXmlNode(pugi::xml_node node) const override;
};
