#pragma once
// The console's own copy-and-paste buffer for model objects (not the system clipboard):
// copying stores an object's XML as text under a root element named by a tag ("CpLoopDevice",
// "CpZone", "CpPanelOut", or "ClippedObj" when none is given); pasting reads that XML into
// another object of the same kind. Used from the GUI thread only; it never frees the objects.
#include <QByteArray>
#include <QString>
#include <memory>
#include <pugixml.hpp>

class IXmlTaggable;

class TXmlClipboard
{
public:
    // Replaces the buffer with the object's XML under the tag; true. When the object raises
    // while writing itself, the exception passes and the buffer keeps what it held.
    bool CopyToClipboard(const IXmlTaggable& objToCopy, const QString& objectTag);
    // Reads the copy into the object when its root is named by the tag or "ClippedObj"; false
    // for an empty buffer or another root. The buffer stays, so one copy pastes many times.
    bool PasteFromClipboard(IXmlTaggable& objToPaste, const QString& objectTag) const;
    // Whether the buffer holds a copy whose root is named exactly by the tag.
    bool ClipboardPastable(const QString& objectTag) const;
    // A new document holding the copy (its root element as copied); nullptr when empty.
    std::unique_ptr<pugi::xml_document> GetClipboardAsXmlNode() const;
    void Clear() { FCopyPasteData.clear(); }
    bool IsEmpty() const { return FCopyPasteData.isEmpty(); }

private:
    QByteArray FCopyPasteData;
};
