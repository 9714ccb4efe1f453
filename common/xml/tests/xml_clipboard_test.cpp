/*
 * Checks the XML clipboard. A copy stores an object's XML under a tag, paste reads it into a
 * target when the tags agree, ClipboardPastable answers by tag, and the test also shows what a
 * failed copy or Clear leaves behind. Objects are compared through the XML they write.
 */
#include "common/generic_model/output_channel.h"
#include "common/generic_model/zone.h"
#include "common/settings/qv_exception.h"
#include "common/xml/xml_clipboard.h"
#include "common/xml/xml_document_bytes.h"

#include <gtest/gtest.h>

namespace {
// Writes under a fixed root name, so comparisons ignore the clipboard's own root element.
QByteArray XmlOf(const IXmlTaggable& object)
{
    pugi::xml_document document;
    object.ToXmlNode(document.append_child("item"));
    return XmlDocumentToBytes(document);
}


// Throws when written, to make a copy fail.
class TUnwritable : public TNamed
{
public:
    void ToXmlNode(pugi::xml_node) const override { throw QvException(QStringLiteral("cannot write")); }
};
} // namespace

TEST(XmlClipboard, ZoneCopyPastesIntoAnotherZoneAndIntoANewOne)
{
    TZone copied(QStringLiteral("Plant room"), nullptr, 4);
    copied.SetEnabled(true);
    copied.PrealarmDuration_s = 45;
    copied.WalkTestMode = E_ZoneWalkTestMode_Type::zwtmALL_EXCEPT_CALL_POINTS;
    TXmlClipboard clipboard;
    ASSERT_TRUE(clipboard.CopyToClipboard(copied, QStringLiteral("CpZone")));

    TZone existing(QStringLiteral("Office"), nullptr, 4);
    existing.DoubleKnock = true;
    ASSERT_TRUE(clipboard.PasteFromClipboard(existing, QStringLiteral("CpZone")));
    // Equal XML means the paste replaced the target's name and its DoubleKnock setting.
    EXPECT_EQ(XmlOf(existing), XmlOf(copied));

    TZone fresh(QString(), nullptr, 0);
    ASSERT_TRUE(clipboard.PasteFromClipboard(fresh, QStringLiteral("CpZone")));
    // The copy is not used up by a paste; a zone with another index also ends up equal.
    EXPECT_EQ(XmlOf(fresh), XmlOf(copied)) << "one copy pastes many times";
}

TEST(XmlClipboard, RefusesToPasteIntoAnotherKindOfObject)
{
    TXmlClipboard clipboard;
    clipboard.CopyToClipboard(TZone(QStringLiteral("Plant room"), nullptr, 4), QStringLiteral("CpZone"));
    TOutputChannel output(QStringLiteral("Output 1"), nullptr, 0, 2, 2, true);
    const QByteArray before = XmlOf(output);

    EXPECT_TRUE(clipboard.ClipboardPastable(QStringLiteral("CpZone")));
    EXPECT_FALSE(clipboard.ClipboardPastable(QStringLiteral("CpPanelOut")));
    // The tag does not match the stored one, so paste refuses and the output keeps its XML.
    EXPECT_FALSE(clipboard.PasteFromClipboard(output, QStringLiteral("CpPanelOut")));
    EXPECT_EQ(XmlOf(output), before);
}

TEST(XmlClipboard, CopyWithoutTagPastesAnywhereButIsPastableNowhere)
{
    TXmlClipboard clipboard;
    clipboard.CopyToClipboard(TZone(QStringLiteral("Plant room"), nullptr, 4), QString());
    TZone target(QString(), nullptr, 0);
    EXPECT_FALSE(clipboard.ClipboardPastable(QStringLiteral("CpZone")));
    // Without a tag, no tag is pastable, yet paste still reads the object in.
    EXPECT_TRUE(clipboard.PasteFromClipboard(target, QStringLiteral("CpZone")));
    EXPECT_EQ(target.name(), QStringLiteral("Plant room"));
    // An untagged copy is stored under the root element "ClippedObj".
    EXPECT_STREQ(clipboard.GetClipboardAsXmlNode()->document_element().name(), "ClippedObj");
}

TEST(XmlClipboard, FailedCopyKeepsThePreviousCopyAndClearEmptiesIt)
{
    TXmlClipboard clipboard;
    clipboard.CopyToClipboard(TZone(QStringLiteral("Plant room"), nullptr, 4), QStringLiteral("CpZone"));
    // The throwing writer leaves the earlier zone copy in place.
    EXPECT_THROW(clipboard.CopyToClipboard(TUnwritable(), QStringLiteral("CpPanelOut")), QvException);
    EXPECT_TRUE(clipboard.ClipboardPastable(QStringLiteral("CpZone")));

    clipboard.Clear();
    TZone target(QStringLiteral("Office"), nullptr, 0);
    // After Clear there is no document; paste then fails and leaves the target unchanged.
    EXPECT_EQ(clipboard.GetClipboardAsXmlNode(), nullptr);
    EXPECT_FALSE(clipboard.PasteFromClipboard(target, QStringLiteral("CpZone")));
    EXPECT_EQ(target.name(), QStringLiteral("Office"));
}
