/*
 * Stores a voice message's wave data as base64 text in XML. Writing adds a CDATA "wav" child only
 * when there is data. Reading first runs the text through Base64Characters and only then decodes
 * it. Because the check comes before the assignment, a damaged text raises an exception and leaves
 * wavData as it was.
 */
#include "panel_model/communicators/qv733_pstn_vox_mex.h"

#include "common/codecs/base64_text.h"
#include "common/settings/qv_exception.h"
#include "common/xml/xml_attr.h"

TQV733PSTN_VoxMex::TQV733PSTN_VoxMex(const QString& name, TNamed* owner, int index) : TNamedIndexed(name, owner, index)
{
}

namespace {

// The 64 characters of the standard base64 alphabet; "=" is left out because Base64Characters
// handles it as fill.
bool IsBase64Character(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

bool IsWhiteSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// The base64 characters of the text, without white space and "=" fill; any other character
// (or anything but fill and white space after the fill) is refused.
QByteArray Base64Characters(const QByteArray& text, const QString& messageName)
{
    QByteArray characters;
    characters.reserve(text.size());
    // Once an "=" has been seen, any further alphabet character is refused, while white space and
    // more "=" are still skipped; for "UklGRg==Rg" the exception reports position 8.
    bool fillStarted = false;
    for (qsizetype position = 0; position < text.size(); ++position) {
        const char c = text[position];
        if (IsWhiteSpace(c))
            continue;
        if (c == '=') {
            fillStarted = true;
            continue;
        }
        if (!IsBase64Character(c) || fillStarted) {
            // The position counts every byte of the original text, white space and fill included.
            throw QvException(
                QStringLiteral("Voice message \"%1\": the recording is damaged (character code %2 at position %3 "
                               "of its base64 text)")
                    .arg(messageName)
                    .arg(static_cast<unsigned char>(c))
                    .arg(position));
        }
        characters.append(c);
    }
    return characters;
}

} // namespace

void TQV733PSTN_VoxMex::ToXmlNode(pugi::xml_node node) const
{
    TNamedIndexed::ToXmlNode(node);
    WriteXmlAttrBool(node, "canChangeName", nameCanBeChanged);
    WriteXmlAttrBool(node, "emptyWaveAllwd", waveCanBeNull);
    WriteXmlAttrInt(node, "maxDuration_ms", maxDuration_ms);
    // When wavData is empty, no "wav" child is written, so a reader keeps whatever data it already
    // holds for that message.
    if (!wavData.isEmpty())
        node.append_child("wav").append_child(pugi::node_cdata).set_value(Base64EncodeStr(wavData).constData());
}

void TQV733PSTN_VoxMex::FromXmlNode(const pugi::xml_node& node)
{
    TNamedIndexed::FromXmlNode(node);
    ReadXmlAttrBool(node, "canChangeName", nameCanBeChanged);
    ReadXmlAttrBool(node, "emptyWaveAllwd", waveCanBeNull);
    ReadXmlAttrInt(node, "maxDuration_ms", maxDuration_ms);
    // Without a "wav" child, wavData stays unchanged; the child's first node can be either CDATA
    // or plain text.
    if (const pugi::xml_node wav = node.child("wav"))
        wavData = Base64DecodeStr(Base64Characters(QByteArray(wav.first_child().value()), name()));
}
