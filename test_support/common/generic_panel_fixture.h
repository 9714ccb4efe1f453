/*
 * TFixturePanel's constructor creates every collection at the sizes a PanelShape gives. Populate
 * then gives each item non-default values and adds the loop devices. PanelXml and ReadPanel write
 * the tree to bytes and read it back into a new panel, so two texts can be compared. Reading
 * depends on the constructor having made the items already: fixed collections are filled in place
 * by position, while loop devices and log entries are created anew from each element. ReadPanel
 * must get the shape the panel was written with, or the item counts differ.
 */
#pragma once
// A generic panel with every collection filled with non-default values, standing in for the
// fire panel: its subclasses create the parts the way the fire-panel model does, and its
// reader reads the items by position the way the fire panel reads them. Header-only so that
// the benchmarks share it with the tests.
#include "common/generic_model/tavrin_panel.h"
#include "common/xml/xml_attr.h"
#include "common/xml/xml_collection.h"
#include "common/xml/xml_document_bytes.h"

#include <memory>

namespace generic_panel_fixture {

class TFixtureAddressBookEntry : public TPnlCmmAddBkEntry
{
public:
    using TPnlCmmAddBkEntry::TPnlCmmAddBkEntry;
    // Valid only with a non-empty number; Populate fills every number, so each entry is valid
    // after it.
    bool IsValid() const override { return !number.isEmpty(); }
};

class TFixtureCommunicator : public TPanelCommunicator
{
public:
    // Populate walks all four entries; internal events take subtypes 10, 11 and 12.
    static constexpr quint8 kEntries = 4;
    static constexpr quint8 kInternalEvents = 3;
    static constexpr quint8 kFirstSubtype = 10;

    TFixtureCommunicator(TNamed* owner, int index, EPanelCommunicator_Type type)
        : TPanelCommunicator(CommunicatorTypeToText(type), owner, index, type, kEntries, kInternalEvents, 1)
    {
        for (quint8 i = 0; i < kEntries; ++i) {
            // Entries are indexed from 0 but named from 1: index 0 is "Entry 1".
            SetAddressBookEntry(i, std::make_unique<TFixtureAddressBookEntry>(QStringLiteral("Entry %1").arg(i + 1), this, i));
        }
        for (quint8 i = 0; i < kInternalEvents; ++i) {
            // The first argument is kEntries, matching the address book's size. Subtypes run from
            // kFirstSubtype, so event 2 gets 12.
            auto event = std::make_unique<TComm_Event>(kEntries, static_cast<quint8>(kFirstSubtype + i), QStringLiteral("Internal %1").arg(i), this);
            // The event is marked as internal to the communicator and carries that communicator's
            // own type.
            event->SetEvtOwner(EEventOwner_Type::evoCOMM_INTERNAL);
            event->SetCommType(type);
            SetInternalEvent(i, std::move(event));
        }
        // A single board firmware at index 0.
        AddFirmware(std::make_unique<TMcuFirmware>(QStringLiteral("Board"), this, 0, QStringLiteral("1.0.0.0")));
    }
};

class TFixtureLoopDevice : public TLoopDevice
{
public:
    TFixtureLoopDevice(TNamed* owner, quint16 address)
        : TLoopDevice(QStringLiteral("Device %1").arg(address), owner, address - 1, 1, 2, 0, 2, 2, 2)
    {
        SetAddressOnLoop(address);
        // Populate uses input and output channels 0 and 1, so each device needs at least two of
        // each.
        for (quint8 c = 0; c < MAX_INP_CHANNELS(); ++c) {
            SetInputChannel(c, std::make_unique<TInputChannel>(QStringLiteral("In %1").arg(c), this, c, 2, true));
        }
        for (quint8 c = 0; c < MAX_OUT_CHANNELS(); ++c) {
            SetOutputChannel(c, std::make_unique<TOutputChannel>(QStringLiteral("Out %1").arg(c), this, c, 2, 2, true));
        }
        auto base = std::make_unique<TLoopDeviceBase>(QStringLiteral("Base"), this, 0, 0);
        // The base's output is owned by the base, so base.get() is its owner; the base moves into
        // the device only after that.
        base->SetOutput(std::make_unique<TOutputChannel>(QStringLiteral("Base out"), base.get(), 0, 1, 1, true));
        SetRawBase(std::move(base));
        SetRemoteLedOutput(std::make_unique<TOutputChannel>(QStringLiteral("Remote LED"), this, 0, 1, 0, false));
    }
};

// Creates each stored device and places it as the fire-panel loop does through the factory.
class TFixtureLogicLoop : public TLogicLoop
{
public:
    TFixtureLogicLoop(TNamed* owner, int index, quint8 phisicalLoops, quint16 maxDevices)
        : TLogicLoop(QStringLiteral("Loop %1").arg(index + 1), owner, index, phisicalLoops, maxDevices)
    {
    }

    void FromXmlNode(const pugi::xml_node& node) override
    {
        TLogicLoop::FromXmlNode(node);
        // The base class reads the loop's own attributes first; then each device element becomes a
        // new device.
        for (const pugi::xml_node& child : node.child("devices").children("device")) {
            quint8 phisicalLoop = 0;
            quint16 address = 0;
            // A device element without onPhisicalLoop is skipped; a missing addrOnLoop leaves the
            // address at 0.
            if (!ReadXmlAttrByte(child, "onPhisicalLoop", phisicalLoop)) {
                continue;
            }
            ReadXmlAttrWord(child, "addrOnLoop", address);
            // The device is built from its address so that its name and index match, then reads
            // the rest of its element before it is placed.
            auto device = std::make_unique<TFixtureLoopDevice>(this, address);
            device->FromXmlNode(child);
            AddRawDevice(std::move(device), phisicalLoop);
        }
    }
};

class TFixtureOptions : public TNamedOwned
{
public:
    using TNamedOwned::TNamedOwned;

    void FromXmlNode(const pugi::xml_node& node) override
    {
        TNamedOwned::FromXmlNode(node);
        // The delay round-trips through the investDly attribute. Populate sets 180, so a read that
        // lost it would show the default of 300 instead.
        ReadXmlAttrInt(node, "investDly", InvestigationDelay_s);
    }
    void ToXmlNode(pugi::xml_node node) const override
    {
        TNamedOwned::ToXmlNode(node);
        WriteXmlAttrInt(node, "investDly", InvestigationDelay_s);
    }

    qint32 InvestigationDelay_s = 300;
};

// Collection sizes for TFixturePanel; a panel read back needs the same shape it was written with.
struct PanelShape {
    // Indexed by logical loop in the constructor, so LOGICAL_LOOPS_NUM() must not exceed two. Loop
    // 0 gets one physical loop and loop 1 gets two.
    quint8 phisicalLoopsOfLoop[2] = {1, 2};
    quint16 maxDevicesPerLoop = 127;
    quint16 zones = 32;
    quint8 outputs = 4;
    quint8 batteries = 2;
    quint8 users = 3;
    quint8 languages = 2;
    quint8 delays = 2;
    quint8 events = 5;
};

class TFixturePanel : public TTavrinPanel
{
public:
    static constexpr quint8 kPanelType = 3;

    explicit TFixturePanel(const PanelShape& shape = {})
        : TTavrinPanel(QStringLiteral("Panel"), nullptr, 0, 2, shape.zones, shape.outputs, 2, 2, shape.batteries, shape.users,
                       shape.languages, shape.delays, shape.events)
    {
        SetPanelTypeRaw(kPanelType);
        // Every fixture panel is a second slave on the network.
        SetPanelNetType(EpanelNet_Type::pntSLAVE_2);
        for (quint8 l = 0; l < LOGICAL_LOOPS_NUM(); ++l) {
            SetRawLoop(std::make_unique<TFixtureLogicLoop>(this, l, shape.phisicalLoopsOfLoop[l], shape.maxDevicesPerLoop), l);
        }
        for (quint8 i = 0; i < OUTPUTS_NUM(); ++i) {
            // Names start at 1 ("Output 1" is index 0), and only output 0 gets false as the last
            // argument.
            auto output = std::make_unique<TOutputChannel>(QStringLiteral("Output %1").arg(i + 1), this, i, 4, 4, i != 0);
            // Output 0 gets type 1 and output 3 gets type 4.
            output->SetRawType(static_cast<quint8>(i + 1)); // the kind is fixed by the fire panel's class, not read back
            SetRawOutput(i, std::move(output));
        }
        for (quint16 i = 0; i < ZONES_NUM(); ++i) {
            SetRawZone(i, std::make_unique<TZone>(QStringLiteral("Zone %1").arg(i + 1), this, i));
        }
        for (quint8 i = 0; i < NUM_BATTERIES(); ++i) {
            SetRawBattery(i, std::make_unique<TBattery>(QStringLiteral("Battery %1").arg(i + 1), this, i));
        }
        for (quint8 i = 0; i < NUM_USERS(); ++i) {
            SetRawUser(i, std::make_unique<TPanelUser>(QStringLiteral("User %1").arg(i + 1), this, i, EPanelUser_Type::puNORMAL, QString()));
        }
        for (quint8 i = 0; i < NUM_ALARM_DELAYS(); ++i) {
            SetRawDelay(i, std::make_unique<TAlarmDelay>(QStringLiteral("Delay %1").arg(i + 1), this, i, 0));
        }
        for (quint8 i = 0; i < NUM_EVENTS(); ++i) {
            // Even-indexed events use PSTN and odd ones use IP: of five events, 0, 2 and 4 are
            // PSTN.
            auto event = std::make_unique<TComm_Event>(4, i, QStringLiteral("Event %1").arg(i + 1), this);
            event->SetEvtOwner(EEventOwner_Type::evoPANEL);
            event->SetCommType(i % 2 == 0 ? EPanelCommunicator_Type::pcPSTN : EPanelCommunicator_Type::pcIP);
            SetRawEvent(i, std::move(event));
        }
        // One communicator of each type; FromXmlNode later reads them back by position.
        SetRawCommunicator(0, std::make_unique<TFixtureCommunicator>(this, 0, EPanelCommunicator_Type::pcPSTN));
        SetRawCommunicator(1, std::make_unique<TFixtureCommunicator>(this, 1, EPanelCommunicator_Type::pcIP));
        for (quint8 i = 0; i < NUM_LANGUAGES(); ++i) {
            // Placeholder names "LANGUAGE0" and "LANGUAGE1", which Populate replaces with real
            // ones.
            Languages().append(QStringLiteral("LANGUAGE%1").arg(i));
        }
        SetRawPowerSupply(std::make_unique<TPowerSupply>(QStringLiteral("Supply")));
        SetRawOptions(std::make_unique<TFixtureOptions>(QStringLiteral("Options"), this));
        // Two firmwares at indices 0 and 1, whose MCU ids Populate sets to 1 and 2.
        AddFirmware(std::make_unique<TMcuFirmware>(QStringLiteral("Main"), this, 0, QStringLiteral("1.0.31.0")));
        AddFirmware(std::make_unique<TMcuFirmware>(QStringLiteral("Loop"), this, 1, QStringLiteral("2.1")));
        // Populate overwrites this ID with another brand and another code, so the value written
        // differs from this default.
        SetRawPanelId(EBrand_Type::pbQUORVANTA, "0000");
    }

    // The generic part, then the items by position (the fire panel reads the same elements).
    void FromXmlNode(const pugi::xml_node& node) override
    {
        TTavrinPanel::FromXmlNode(node);
        ReadFixedCollections(node);
        // The supply is read only when both the psu element and the supply object exist.
        if (const pugi::xml_node supply = node.child("psu"); supply && RawPowerSupply()) {
            RawPowerSupply()->FromXmlNode(supply);
        }
        // The vectors hold the items the constructor made, in index order, so each element fills
        // the item at its position.
        std::vector<TBattery*> batteries;
        std::vector<TComm_Event*> events;
        std::vector<TPanelCommunicator*> communicators;
        for (quint8 i = 0; i < NUM_BATTERIES(); ++i) {
            batteries.push_back(GetRawBattery(i));
        }
        for (quint8 i = 0; i < NUM_EVENTS(); ++i) {
            events.push_back(GetRawEvent(i));
        }
        for (quint8 i = 0; i < NUM_COMMUNICATORS(); ++i) {
            communicators.push_back(GetRawCommunicator(i));
        }
        ReadXmlCollection(node, "batteries", batteries);
        ReadXmlCollection(node, "events", events);
        ReadXmlCollection(node, "communicators", communicators);
        // Each log element becomes a new entry appended at the current end. On a fresh panel,
        // Populate's three entries land at 0, 1 and 2.
        for (const pugi::xml_node& child : node.child("log").children("entry")) {
            auto entry = std::make_unique<TLogEntry>(QString(), this, static_cast<int>(PanelLog().size()), QByteArray());
            entry->FromXmlNode(child);
            InsertLogEntry(static_cast<qsizetype>(PanelLog().size()), std::move(entry));
        }
    }
};

// Gives every part of the panel values that differ from the defaults, and places the devices.
inline void Populate(TFixturePanel& panel, quint16 devicesPerLoop)
{
    // Every value here differs from a new panel's, so a field lost on a round trip changes the
    // text.
    panel.SetName(QStringLiteral("Main building"));
    panel.SetPanelBrand(EBrand_Type::pbCORVANE);
    panel.SetRawPanelId(EBrand_Type::pbCORVANE, "4821");
    panel.SetActiveLanguage(1);
    panel.SetHasOwnPwrSupply(true);
    panel.SetAlarmCurrent_mA(412.5);
    panel.SetStbyCurrent_mA(0.0025);
    panel.SetAuxStbyLoad_mA(120.25);
    panel.SetAuxAlarmLoad_mA(480);
    panel.SetBatteryStbyTime_H(72);
    panel.SetBatteryAlarmTime_M(30);
    panel.SetBatterySize_Ah(17);
    panel.GetFirmware(0).SetMcu_Id(1);
    panel.GetFirmware(1).SetMcu_Id(2);
    // Replaces the placeholder names the constructor added.
    panel.Languages() = QStringList{QStringLiteral("ENGLISH"), QStringLiteral("ITALIANO")};

    for (quint8 l = 0; l < panel.LOGICAL_LOOPS_NUM(); ++l) {
        TLogicLoop& loop = *panel.GetRawLoop(l);
        // Wire length is 1500 m for loop 0 and 1501 m for loop 1.
        loop.SetMAX_WIRE_LENGTH_m(static_cast<quint16>(1500 + l));
        for (quint8 p = 0; p < loop.PHISICAL_LOOPS_NUM(); ++p) {
            TPhisicalLoop& wires = *loop.GetRawPhisicalLoop(p);
            // Physical loop 0 cannot be disabled while the others can. Loop 1's second wire gets 4
            // remote LEDs and 710 m.
            wires.CanBeDisabled = p > 0;
            wires.WiringMode = EPhisicalLoopWiringMode_Type::lwmTWO_WIRES;
            wires.RemoteLedsNumber = static_cast<quint8>(3 + p);
            wires.RemoteLedCurrent_mA = 5;
            wires.WireLength_m = static_cast<quint16>(700 + 10 * p);
            wires.AlarmPercentage = 80;
        }
        // Addresses run from 1 to devicesPerLoop; with 0, no devices are added.
        for (quint16 address = 1; address <= devicesPerLoop; ++address) {
            auto device = std::make_unique<TFixtureLoopDevice>(&loop, address);
            // The variant cycles 1, 2, 0 from address 1. Even addresses get an isolator, and each
            // fifth address blinks.
            device->SetRawTypeVariant(static_cast<quint8>(address % 3));
            device->SetRawBaseType(4);
            device->SetIntegratedIsolator(address % 2 == 0);
            device->SetHasALed(true);
            device->SetNeedsAbase(true);
            device->SetLedBlinking(address % 5 == 0);
            device->SetNumActivationPoints(2);
            device->SetLoadingUnitsAc(1.25);
            device->SetLoadingUnitsDc(0.5);
            device->SetAlarmCurrent_mA(0.6);
            device->SetStbyCurrent_mA(0.3);
            // With 32 zones, address 1 gets zone 2 and address 32 gets zone 1.
            device->zones().SetZone(0, static_cast<quint16>(1 + address % panel.ZONES_NUM()));
            device->GetInputChannel(0)->SetRawType(1);
            device->GetInputChannel(1)->SetEnabled(false);
            device->GetInputChannel(1)->zones().SetZone(1, 3);
            device->GetOutputChannel(0)->SetEnabled(true);
            // Output 1 triggers on the device itself: its 1-based logical loop number, its address
            // and 0.
            device->GetOutputChannel(1)->SetTriggerDevice(0, {static_cast<quint8>(l + 1), address, 0});
            device->RawBase()->Output()->zones().SetZone(0, 2);
            device->RemoteLedOutput()->SetEnabled(true);
            // Placed on physical loop address % count. With two physical loops, odd addresses go
            // to 1 and even ones to 0; with one, all go to 0.
            loop.AddRawDevice(std::move(device), static_cast<quint8>(address % loop.PHISICAL_LOOPS_NUM()));
        }
    }
    for (quint8 i = 0; i < panel.OUTPUTS_NUM(); ++i) {
        TOutputChannel& output = *panel.GetRawOutput(i);
        // Even outputs are enabled; output i takes zone i + 1 and a trigger on address i + 10.
        output.SetEnabled(i % 2 == 0);
        output.zones().SetZone(0, static_cast<quint16>(i + 1));
        output.SetTriggerDevice(1, {1, static_cast<quint16>(i + 10), 1});
    }
    for (quint16 i = 0; i < panel.ZONES_NUM(); ++i) {
        TZone& zone = *panel.GetRawZone(i);
        zone.SetEnabled(true);
        zone.WalkTest = i % 2 == 0;
        zone.Prealarm = true;
        // Prealarm runs from 30 s for zone 0 to 61 s for zone 31 with the default shape.
        zone.PrealarmDuration_s = 30 + i;
        zone.DoubleKnock = i % 3 == 0;
        zone.WalkTestMode = E_ZoneWalkTestMode_Type::zwtmCALL_POINTS_ONLY;
        zone.SoundersOn = true;
    }
    for (quint8 i = 0; i < panel.NUM_BATTERIES(); ++i) {
        TBattery& battery = *panel.GetRawBattery(i);
        battery.SetRawType(7);
        battery.SetCapacity_Ah(7.2);
        battery.SetVoltage_V(12);
        battery.SetMaxChargeCurrent_A(0.35);
    }
    for (quint8 i = 0; i < panel.NUM_USERS(); ++i) {
        panel.GetRawUser(i)->SetPrivileges(EPanelUser_Type::puSUPER);
        // Each user's password differs, built from the user's index.
        panel.GetRawUser(i)->Password = QStringLiteral("%1234").arg(i);
    }
    for (quint8 i = 0; i < panel.NUM_ALARM_DELAYS(); ++i) {
        // Delays of 60 s, 120 s and so on.
        panel.GetDelay(i)->DelayValue = 60 * (i + 1);
    }
    for (quint8 i = 0; i < panel.NUM_EVENTS(); ++i) {
        TComm_Event& event = *panel.GetRawEvent(i);
        event.Id_Vocale = static_cast<quint8>(i + 2);
        // Event 0 gets "FA" and event 4 gets "FE"; CID codes run from 0x110 upward.
        event.SiaCode = {'F', static_cast<char>('A' + i)};
        event.CidCode = static_cast<quint16>(0x110 + i);
        event.SetTarget(0, true);
        event.SetTarget(2, i % 2 == 0);
        event.Trigger_Mask.Zone().Alarm = true;
        event.Trigger_Mask.Panel().Fault_220V = i % 2 == 1;
    }
    for (quint8 c = 0; c < panel.NUM_COMMUNICATORS(); ++c) {
        TPanelCommunicator& communicator = *panel.GetRawCommunicator(c);
        communicator.Presence = Epresence_Type::prtPRESENT_AND_ENABLED;
        communicator.AlarmEventsEnabled = true;
        communicator.SupervisionEnabled = true;
        communicator.SupervisionPeriod_s = 86400;
        communicator.SupervisionStartTime = QDateTime(QDate(2024, 2, 29), QTime(23, 59, 58, 999), Qt::UTC);
        // Number, customer code and behaviour differ per entry; behaviour cycles 0, 1, 2, 0.
        for (quint8 e = 0; e < communicator.NUM_ENTRIES_ADDRESS_BOOK(); ++e) {
            TPnlCmmAddBkEntry& entry = *communicator.GetAddressBookEntry(e);
            entry.number = QStringLiteral("+39 02 555 01%1").arg(e);
            entry.customerCode = QStringLiteral("%1").arg(4000 + e);
            entry.SetRawBehaviour(static_cast<quint8>(e % 3));
        }
        // Internal event 1 of each communicator also gets target 3.
        communicator.GetRawEvent(1)->SetTarget(3, true);
    }
    panel.RawPowerSupply()->SetRawType(2);
    panel.RawPowerSupply()->SetMaxOutputCurrent_mA(3000);
    panel.RawPowerSupply()->SetInputVoltage_V(230);
    panel.RawPowerSupply()->SetOutputVoltage_V(27.6);
    // The cast holds because the constructor always installs TFixtureOptions as the options.
    static_cast<TFixtureOptions*>(panel.Options())->InvestigationDelay_s = 180;
    for (int i = 0; i < 3; ++i) {
        // Seven bytes per entry, with only the last byte differing between entries.
        panel.InsertLogEntry(i, std::make_unique<TLogEntry>(QString(), &panel, i, QByteArray::fromHex("01020304050f") + char(0x15 + i)));
    }
}

inline std::unique_ptr<TFixturePanel> MakePopulatedPanel(quint16 devicesPerLoop, const PanelShape& shape = {})
{
    auto panel = std::make_unique<TFixturePanel>(shape);
    Populate(*panel, devicesPerLoop);
    return panel;
}

// The panel written on a "panel" element, as a document.
inline std::unique_ptr<pugi::xml_document> PanelDocument(const TTavrinPanel& panel)
{
    auto document = std::make_unique<pugi::xml_document>();
    // The panel writes into a child named "panel", which ReadPanel looks up by that name.
    panel.ToXmlNode(document->append_child("panel"));
    return document;
}

inline QByteArray PanelXml(const TTavrinPanel& panel)
{
    return XmlDocumentToBytes(*PanelDocument(panel));
}

// A panel of the same shape as read from the text.
inline std::unique_ptr<TFixturePanel> ReadPanel(const QByteArray& xml, const PanelShape& shape = {})
{
    pugi::xml_document document;
    XmlDocumentFromBytes(document, xml);
    // The new panel of the given shape supplies the fixed items that FromXmlNode fills in place.
    auto panel = std::make_unique<TFixturePanel>(shape);
    panel->FromXmlNode(document.child("panel"));
    return panel;
}

} // namespace generic_panel_fixture
