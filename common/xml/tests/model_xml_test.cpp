// The model XML convention on a small tree built from the base classes.
#include "common/events/global_event_mask.h"
#include "common/generic_model/processing.h"
#include "common/settings/qv_exception.h"
#include "common/xml/named_indexed.h"
#include "common/xml/xml_attr.h"
#include "common/xml/xml_collection.h"
#include "common/xml/xml_date_time.h"
#include "common/xml/xml_document_bytes.h"
#include "test_support/common/xml_bytes_fixture.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {
// Zone with one field per reader kind: a milli-scaled number, a byte string, a nested object and a
// date-time element. Each child is read only when it is present, so an absent one leaves its field
// as it was.
class TTestZone : public TNamedIndexed
{
public:
    using TNamedIndexed::TNamedIndexed;

    void FromXmlNode(const pugi::xml_node& node) override
    {
        TNamedIndexed::FromXmlNode(node);
        // The attribute holds a thousand times the field: "7000" reads as 7.
        ReadXmlAttrMilli(node, "almI_uA", AlarmCurrent_mA);
        ReadXmlAttrAnsiStr(node, "label", Label);
        if (const pugi::xml_node child = node.child("processing"))
            Processing.FromXmlNode(child);
        if (const pugi::xml_node child = node.child("changed"))
            Changed = ReadXmlDateTime(child);
    }

    void ToXmlNode(pugi::xml_node node) const override
    {
        TNamedIndexed::ToXmlNode(node);
        WriteXmlAttrMilli(node, "almI_uA", AlarmCurrent_mA);
        WriteXmlAttrAnsiStr(node, "label", Label);
        // A fresh child is appended on every write, even with default settings, so every written
        // zone carries one "processing" element.
        Processing.ToXmlNode(node.append_child("processing"));
        // Unlike the other children, the date-time writer appends its own child under the given
        // name.
        WriteXmlDateTime("changed", node, Changed);
    }

    double AlarmCurrent_mA = 0;
    QByteArray Label;
    TProcessing Processing;
    // Defaults to the zero date, which is written as 30 December 1899.
    QDateTime Changed = ZeroDateTime();
};

class TTestPanel : public TNamed
{
public:
    // Zones get the names "Zone 1", "Zone 2" and so on, this panel as owner and their position as
    // index. Tests read into panels built the same way, because reading never creates zones.
    TTestPanel(const QString& name, int zoneCount) : TNamed(name)
    {
        for (int i = 0; i < zoneCount; ++i)
            Zones.push_back(std::make_unique<TTestZone>(QStringLiteral("Zone %1").arg(i + 1), this, i));
    }

    void FromXmlNode(const pugi::xml_node& node) override
    {
        TNamed::FromXmlNode(node);
        // Zones are read by position into the items that already exist.
        ReadXmlCollection(node, "zones", Zones);
        if (const pugi::xml_node child = node.child("events"))
            Events.FromXmlNode(child);
    }

    void ToXmlNode(pugi::xml_node node) const override
    {
        TNamed::ToXmlNode(node);
        // numberItems puts each zone's vector position in its "num"; the container gets the
        // written count and the max given here.
        WriteXmlCollection(node, {.container = "zones", .item = "zone", .max = 8, .numberItems = true}, Zones);
        Events.ToXmlNode(node.append_child("events"));
    }

    std::vector<std::unique_ptr<TTestZone>> Zones;
    TGlobalEventMask Events;
};

// The root element is named "QONI" for writing and for reading alike.
QByteArray Save(const IXmlTaggable& object)
{
    return XmlBytesOf(object, "QONI");
}

void Load(IXmlTaggable& object, const QByteArray& bytes)
{
    ReadXmlBytes(object, bytes, "QONI");
}

// Builds an event set from a list, for the available-event setters.
TGeneralEventSet SetOf(std::initializer_list<EGeneralEvent_Type> events)
{
    TGeneralEventSet set;
    for (const auto event : events)
        set.Include(event);
    return set;
}
} // namespace

TEST(ModelXml, WritesTheConventionsAttributesInOrder)
{
    // An empty panel name leaves "name" out, so the root element starts with "dt".
    TTestPanel panel(QString(), 1);
    // Scaled by 1000 this is written as the integer 2.
    panel.Zones[0]->AlarmCurrent_mA = 0.0025;
    // Byte 0xE9 of the single-byte text comes out as é in the UTF-8 file.
    panel.Zones[0]->Label = "Caf\xE9";
    // Only available events get an "evt" child, with "set" telling whether each one is set. The
    // boolean attributes such as "alarm" are separate fields and stay false.
    panel.Zones[0]->Processing.EventDriven().SetAvaialableEvents(SetOf({etALARM, etFAULT}));
    panel.Zones[0]->Processing.EventDriven().SetEvent(etFAULT, true);
    panel.Zones[0]->Processing.Fast = true;
    // Only the panel mask's earthFault turns true in the output.
    panel.Events.Panel().EarthFault = true;
    // Attribute order inside each element is part of the convention, so the whole text is
    // compared.
    EXPECT_EQ(Save(panel).toStdString(), R"(<?xml version="1.0"?>
<QONI dt="TTestPanel">
  <zones num="1" max="8">
    <zone num="0" name="Zone 1" dt="TTestZone" idx="0" almI_uA="2" label="Café">
      <processing dt="TProcessing" useZoneSettings="false" restorableWarning="false" fast="true">
        <eventDriven dt="TGeneralEventMask" alarm="false" pralm="false" warng="false" fault="false" wktst="false">
          <evt id="1" set="false" />
          <evt id="4" set="true" />
        </eventDriven>
      </processing>
      <changed d="30" m="12" y="1899" hh="0" mm="0" ss="0" ms="0" />
    </zone>
  </zones>
  <events dt="TGlobalEventMask">
    <general dt="TGeneralEventMask" alarm="false" pralm="false" warng="false" fault="false" wktst="false" />
    <zone dt="TZoneEventMask" alarm="false" pralm="false" warng="false" fault="false" wktst="false" dbknk="false" />
    <point dt="TGeneralEventMask" alarm="false" pralm="false" warng="false" fault="false" wktst="false" />
    <network dt="TGeneralEventMask" alarm="false" pralm="false" warng="false" fault="false" wktst="false" />
    <panel dt="TPanelEventMask" alarm="false" pralm="false" warng="false" fault="false" wktst="false" fault_220V="false" lowBattery="false" noBattery="false" outputFlt="false" loopFault="false" earthFault="true" rs485Fault="false" />
    <commInternal dt="TCommInternalEventMask" internalAlarm="false" internalFault="false" internalLogicFault="false" periodicTest="false" />
  </events>
</QONI>
)");
}

TEST(ModelXml, TreeRoundTripGivesIdenticalText)
{
    // Characters that XML must escape in the panel name, and a supplementary-plane character in a
    // zone name, must survive the trip.
    TTestPanel panel(QStringLiteral("Main & <hall> \"A\""), 3);
    panel.Zones[0]->AlarmCurrent_mA = 12.5;
    panel.Zones[1]->SetName(QStringLiteral("Sala \u00e8 \U0001F525"));
    // Bytes above 0x7F, including 0xFF, must come back as the same bytes.
    panel.Zones[1]->Label = QByteArray("\x80\x81 \xFF", 4);
    // A leap day at its last millisecond.
    panel.Zones[1]->Changed = WallClockDateTime(QDate(2024, 2, 29), QTime(23, 59, 59, 999));
    panel.Zones[2]->Processing.UseZoneSettings = true;
    panel.Zones[2]->Processing.EventDriven().SetAvaialableEvents(SetOf({etNONE, etPERIODIC_REPORT, etWARNING}));
    panel.Zones[2]->Processing.EventDriven().SetEvent(etPERIODIC_REPORT, true);
    panel.Zones[2]->Processing.EventDriven().WalkTest = true;
    panel.Events.Zone().DoubleKnock = true;
    panel.Events.Panel().Rs485Fault = true;
    panel.Events.CommInternal().PeriodicTest = true;
    panel.Events.Network().SetAvaialableEvents(SetOf({etNETWORK_FAULT}));
    panel.Events.Network().SetEvent(etNETWORK_FAULT, true);
    const QByteArray written = Save(panel);

    // The name differs from the source's, so reading must replace it.
    TTestPanel read(QStringLiteral("other"), 3);
    Load(read, written);
    // Writing the read tree again gives the same bytes, so nothing was lost or reordered.
    EXPECT_EQ(Save(read).toStdString(), written.toStdString());
    EXPECT_EQ(read.name(), panel.name());
    EXPECT_EQ(read.Zones[1]->name(), panel.Zones[1]->name());
    EXPECT_EQ(read.Zones[1]->Label, panel.Zones[1]->Label);
    EXPECT_EQ(read.Zones[1]->Changed, panel.Zones[1]->Changed);
    EXPECT_EQ(read.Zones[0]->AlarmCurrent_mA, 12.5);
    // Zones are kept, not replaced, so their owner link still points at the reading panel.
    EXPECT_EQ(read.Zones[2]->Parent(), &read);
}

TEST(ModelXml, CollectionsAreReadByPositionWithoutCreatingItems)
{
    TTestPanel source(QString(), 3);
    for (int i = 0; i < 3; ++i)
        source.Zones[i]->AlarmCurrent_mA = i + 1;
    const QByteArray written = Save(source);

    // The third written zone has no item to go into and is skipped.
    TTestPanel fewer(QString(), 2);
    Load(fewer, written);
    ASSERT_EQ(fewer.Zones.size(), 2u);
    EXPECT_EQ(fewer.Zones[1]->AlarmCurrent_mA, 2);

    TTestPanel more(QString(), 4);
    // The fourth zone is absent from the text and keeps 9.
    more.Zones[3]->AlarmCurrent_mA = 9;
    Load(more, written);
    ASSERT_EQ(more.Zones.size(), 4u);
    EXPECT_EQ(more.Zones[2]->AlarmCurrent_mA, 3);
    EXPECT_EQ(more.Zones[3]->AlarmCurrent_mA, 9);
}

TEST(ModelXml, NullItemsAreLeftOutAndNotCounted)
{
    std::vector<std::unique_ptr<TTestZone>> zones;
    // A null item is skipped on writing.
    zones.push_back(nullptr);
    zones.push_back(std::make_unique<TTestZone>(QString(), nullptr, 1));
    pugi::xml_document document;
    const pugi::xml_node container = WriteXmlCollection(document.append_child("p"), {.container = "zones", .item = "zone", .numberItems = true}, zones);
    // The count covers only the one real item, and no "max" appears when none was given.
    EXPECT_STREQ(container.attribute("num").value(), "1");
    EXPECT_FALSE(container.attribute("max"));
    // Its "num" is its vector position 1, not its rank among the written items.
    EXPECT_STREQ(container.first_child().attribute("num").value(), "1");
}

TEST(ModelXml, AbsentAttributesAndChildrenLeaveFieldsUnchanged)
{
    TTestPanel panel(QStringLiteral("Kept"), 1);
    panel.Zones[0]->AlarmCurrent_mA = 4;
    panel.Zones[0]->SetIdx(5);
    panel.Events.Panel().LoopFault = true;
    // Only "label" and one "general" mask attribute are given; "1" reads as true.
    Load(panel, R"(<QONI><zones><zone label="x"/></zones><events><general alarm="1"/></events></QONI>)");
    EXPECT_EQ(panel.name(), QStringLiteral("Kept"));
    EXPECT_EQ(panel.Zones[0]->AlarmCurrent_mA, 4);
    EXPECT_EQ(panel.Zones[0]->Idx(), 5);
    EXPECT_EQ(panel.Zones[0]->Label, "x");
    EXPECT_TRUE(panel.Events.General().Alarm);
    EXPECT_TRUE(panel.Events.Panel().LoopFault); // no "panel" child: the panel mask stays
}

TEST(ModelXml, ABadNumberEndsTheReadingKeepingWhatWasRead)
{
    TTestPanel panel(QStringLiteral("Kept"), 2);
    // The name and the first zone's value are read before the second zone's "7mA" throws.
    EXPECT_THROW(Load(panel, R"(<QONI name="New"><zones><zone almI_uA="7000"/><zone almI_uA="7mA"/></zones></QONI>)"), QvException);
    EXPECT_EQ(panel.name(), QStringLiteral("New"));
    EXPECT_EQ(panel.Zones[0]->AlarmCurrent_mA, 7);
    // The zone that failed keeps its constructed 0.
    EXPECT_EQ(panel.Zones[1]->AlarmCurrent_mA, 0);
}

TEST(EventMask, SetEventChangesOnlyAvailableEvents)
{
    TGeneralEventMask mask;
    // No event is available yet, so setting one changes nothing.
    mask.SetEvent(etALARM, true);
    EXPECT_FALSE(mask.isEventSet(etALARM));
    mask.SetAvaialableEvents(SetOf({etALARM}));
    mask.SetEvent(etALARM, true);
    mask.SetEvent(etFAULT, true);
    // etFAULT is not available, so only etALARM ends up set.
    EXPECT_EQ(mask.Events(), SetOf({etALARM}));
}

TEST(EventMask, EventsAreRebuiltFromTheEvtChildrenAlone)
{
    TGeneralEventMask mask;
    mask.SetAvaialableEvents(SetOf({etALARM, etFAULT}));
    mask.SetEvent(etALARM, true);
    pugi::xml_document document;
    // Reading takes the available events from each evt child with a usable id, and the set events
    // from those whose set is true. Ids 18 and -1, the evt without an id and the "other" element
    // add nothing.
    XmlDocumentFromBytes(document, R"(<m><evt id="4" set="true"/><evt id="3"/><evt id="18" set="true"/><evt id="-1"/><evt set="true"/><other id="5"/></m>)");
    mask.FromXmlNode(document.child("m"));
    // The available and set events from before reading are replaced, not merged: etALARM is gone.
    EXPECT_EQ(mask.AvaialableEvents(), SetOf({etFAULT, etWARNING}));
    // The evt with id 3 has no "set", so its event is available but not set.
    EXPECT_EQ(mask.Events(), SetOf({etFAULT}));
}
