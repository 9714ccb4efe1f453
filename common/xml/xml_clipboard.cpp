/*
 * Keeps one copied model object as UTF-8 XML bytes in FCopyPasteData. CopyToClipboard has the
 * object write itself under a root element and serialises the document; GetClipboardAsXmlNode
 * parses those bytes back into a fresh document on each call. PasteFromClipboard and
 * ClipboardPastable both go through it. Parsing damaged bytes raises a QvException out of all
 * three readers.
 */
#include "common/xml/xml_clipboard.h"

#include "common/xml/xml_document_bytes.h"
#include "common/xml/xml_taggable.h"

namespace {
const char* const kAnyObjectTag = "ClippedObj";
}

bool TXmlClipboard::CopyToClipboard(const IXmlTaggable& objToCopy, const QString& objectTag)
{
    pugi::xml_document document;
    // An empty tag falls back to kAnyObjectTag, which any later paste accepts whatever tag it asks
    // for.
    const QByteArray tag = objectTag.isEmpty() ? QByteArray(kAnyObjectTag) : objectTag.toUtf8();
    objToCopy.ToXmlNode(document.append_child(tag.constData()));
    // The assignment comes after ToXmlNode returns.
    FCopyPasteData = XmlDocumentToBytes(document);
    return true;
}

bool TXmlClipboard::PasteFromClipboard(IXmlTaggable& objToPaste, const QString& objectTag) const
{
    const auto document = GetClipboardAsXmlNode();
    if (!document) {
        return false;
    }
    // With an empty tag no element name compares equal, so only a kAnyObjectTag root is taken.
    const QByteArray tag = objectTag.toUtf8();
    // Only top-level nodes are scanned, and non-element nodes are skipped. The first matching
    // element is pasted and the scan stops.
    for (const pugi::xml_node& node : document->children()) {
        if (node.type() == pugi::node_element && (tag == node.name() || qstrcmp(node.name(), kAnyObjectTag) == 0)) {
            objToPaste.FromXmlNode(node);
            return true;
        }
    }
    return false;
}

bool TXmlClipboard::ClipboardPastable(const QString& objectTag) const
{
    const auto document = GetClipboardAsXmlNode();
    // Unlike PasteFromClipboard, this does not accept kAnyObjectTag as a wildcard.
    return document && document->child(objectTag.toUtf8().constData());
}

std::unique_ptr<pugi::xml_document> TXmlClipboard::GetClipboardAsXmlNode() const
{
    if (FCopyPasteData.isEmpty()) {
        return nullptr;
    }
    auto document = std::make_unique<pugi::xml_document>();
    XmlDocumentFromBytes(*document, FCopyPasteData);
    return document;
}
