/*
 * Fills the screen-saver lines from the panel's default strings and carries them to and from XML.
 * Among these methods, only SetDefaultLines sizes Lines. FromXmlNode fills the existing lines by
 * element position, and ToXmlNode writes one child per line. A file therefore reads into lines
 * that were set up beforehand. Texts are held as single-byte Windows-1252 strings.
 */
#include "panel_model/options/screen_saver_msg.h"

#include "common/settings/qv_exception.h"
#include "common/text/windows1252.h"
#include "common/xml/xml_attr.h"
#include "panel_model/panel/qv_data_default_mapper.h"


namespace {
constexpr qint32 kFirstMainLineString = 20541;
constexpr qint32 kStringsPerLine = 3;
constexpr int kExtraLineChars = 20;
constexpr int kEffectPosition = 21; // the 22nd character

// The text in the system code page; a character it cannot hold becomes '?', as the system's
// own conversion does, so a panel string in any language gives a line.
QByteArray ToSystemCodePage(const QString& text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    // Converts one character at a time, so an exception replaces only that character with '?' and
    // the rest of the line is kept.
    for (const QChar c : text) {
        try {
            bytes.append(TextToWindows1252(QString(c)));
        } catch (const QvException&) {
            bytes.append('?');
        }
    }
    return bytes;
}
} // namespace

void TScreenSaverMsg::SetDefaultLines(const TQvDataDefaultMapper& mapper, int numLines, int numCharMainLine,
                                      int numCharExtraLine)
{
    num_lines = numLines;
    num_char_Main_line = numCharMainLine;
    num_char_Extra_line = numCharExtraLine;
    // Replaces every line with empty texts and effect 0 before filling.
    Lines.assign(static_cast<std::size_t>(numLines), {});
    for (int i = 0; i < numLines; ++i) {
        const qint32 code = kFirstMainLineString + kStringsPerLine * i;
        const QString extra = mapper.CaricaStringaPannelloNoTrim(code + 1);
        SScreenSaverMsgLine& line = Lines[static_cast<std::size_t>(i)];
        line.MainLine = ToSystemCodePage(mapper.CaricaStringaPannelloNoTrim(code));
        // The extra string carries more than the text: its first 20 characters are the line, and
        // index 21 holds the effect.
        line.ExtraLine = ToSystemCodePage(extra.left(kExtraLineChars));
        // Keeps the low two bits of that character's code, so the effect is 0 to 3; for example,
        // '1' (code 49) gives 1. A string of 21 characters or fewer gives 0.
        line.Effects = extra.size() > kEffectPosition ? static_cast<quint8>(extra[kEffectPosition].unicode() & 3) : 0;
    }
}

void TScreenSaverMsg::FromXmlNode(const pugi::xml_node& node)
{
    if (!node)
        return;
    TNamedOwned::FromXmlNode(node);
    ReadXmlAttrInt(node, "nLines", num_lines);
    ReadXmlAttrInt(node, "nChrsMainLine", num_char_Main_line);
    ReadXmlAttrInt(node, "nChrsXtraLine", num_char_Extra_line);
    std::vector<pugi::xml_node> children;
    for (const pugi::xml_node child : node.children()) {
        if (child.type() == pugi::node_element)
            children.push_back(child);
    }
    // With more element children than lines, no line is read, though the three counts read above
    // stay changed. Fewer children fill only the first lines and leave the rest.
    if (children.size() > Lines.size())
        return;
    for (std::size_t i = 0; i < children.size(); ++i) {
        SScreenSaverMsgLine& line = Lines[i];
        // Children are matched by position, whatever their names. A missing attribute keeps that
        // field.
        ReadXmlAttrAnsiStr(children[i], "main", line.MainLine);
        ReadXmlAttrAnsiStr(children[i], "xtra", line.ExtraLine);
        ReadXmlAttrByte(children[i], "fx", line.Effects);
    }
}

void TScreenSaverMsg::ToXmlNode(pugi::xml_node node) const
{
    TNamedOwned::ToXmlNode(node);
    WriteXmlAttrInt(node, "nLines", num_lines);
    WriteXmlAttrInt(node, "nChrsMainLine", num_char_Main_line);
    WriteXmlAttrInt(node, "nChrsXtraLine", num_char_Extra_line);
    for (const SScreenSaverMsgLine& line : Lines) {
        pugi::xml_node child = node.append_child("line");
        WriteXmlAttrAnsiStr(child, "main", line.MainLine);
        WriteXmlAttrAnsiStr(child, "xtra", line.ExtraLine);
        WriteXmlAttrInt(child, "fx", line.Effects);
    }
}
