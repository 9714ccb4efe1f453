/*
 * Builds the PSTN dialler for a given panel type and moves its settings to and from XML. The
 * internal-event table decides how many event slots the base reserves and which events fill them,
 * and the panel type decides whether there is a processor slot for firmware. The constructor fills
 * 32 address book entries, marks them alarm or fault by number range, creates 32 voice messages
 * and locks the first seven. The Has*Numbers queries scan one range of entries for a valid one.
 */
#include "panel_model/communicators/qv733_pstn.h"

#include "common/xml/xml_attr.h"
#include "common/xml/xml_collection.h"
#include "panel_model/communicators/qv733_pstn_add_bk_entry.h"
#include "panel_model/communicators/qv733_pstn_event.h"
#include "panel_model/panel/qv_mcu_firmware.h"

namespace {

// The dialler's own events per panel type; the codes and trigger bits are the subtype's defaults.
struct InternalEventRow {
    Epanel_Type panelType;
    const char* name;
    EPanelEvent_Type subtype;
    quint8 voiceMessage;
};

// The constructor adds the rows for its panel type in table order, so row order sets slot order:
// for ptQV733 that is alarm, fault, logic fault in slots 0 to 2.
constexpr InternalEventRow kInternalEvents[] = {
    {Epanel_Type::ptQV733, "PSTN_InternalAlarm", EPanelEvent_Type::peAUTO_ALARM, 2},
    {Epanel_Type::ptQV733, "PSTN_InternalFault", EPanelEvent_Type::peAUTO_FAULT, 3},
    {Epanel_Type::ptQV733, "PSTN_Logic Fault", EPanelEvent_Type::peAUTO_LOGIC_FAULT, 4},
    {Epanel_Type::ptQV736, "PSTN_Logic Fault", EPanelEvent_Type::peAUTO_LOGIC_FAULT, 4},
};

// Counts the table rows for the panel type so that the base reserves exactly the slots the
// constructor fills: 3 for ptQV733, 1 for ptQV736, 0 for any other type.
quint8 InternalEventCount(Epanel_Type panelType)
{
    quint8 count = 0;
    for (const InternalEventRow& row : kInternalEvents)
        count += row.panelType == panelType ? 1 : 0;
    return count;
}

// The second family's dialler sits on the main board and has no firmware of its own.
quint8 ProcessorSlots(Epanel_Type panelType)
{
    // ptQV736 gets 0 processor slots; every other type gets 1.
    return panelType == Epanel_Type::ptQV736 ? 0 : 1;
}

// Names and limits of the first seven messages; the header may be twice as long.
constexpr const char* kFixedMessageNames[] = {"Header",         "Alarm Message",   "Fault Message",    "Logic Fault Message",
                                              "Prealarm Message", "Warning Message", "Walk Test Message"};

// Both ends are included: {1, 8} holds 1 and 8.
struct NumberRange {
    int first;
    int last;
    bool holds(int number) const { return number >= first && number <= last; }
};

// Entry numbers start at 1; entry n sits in address book slot n - 1.
constexpr NumberRange kAlarmNumbers{1, 8};
constexpr NumberRange kFaultNumbers{9, 16};
constexpr NumberRange kGenericNumbers{17, 32};

} // namespace

TQV733Pstn::TQV733Pstn(const QString& name, TNamed* owner, int index, Epanel_Type panelType)
    : TQVCommunicator(name, owner, index, EPanelCommunicator_Type::pcPSTN, kAddressBookEntries,
                      InternalEventCount(panelType), ProcessorSlots(panelType))
{
    // Skipped when NUM_MCUS() is zero.
    if (NUM_MCUS() > 0) {
        AddFirmware(std::make_unique<TQVMcuFirmware>(QStringLiteral("PSTN Communicator Fw"), this, 0, EMcuId_Type::mfPSTN,
                                                     QStringLiteral("0.0.0.0")));
    }

    // Entry 5 is alarm-only, entry 12 is fault-only, and entry 20 is neither.
    for (int number = 1; number <= kAddressBookEntries; ++number) {
        auto entry = std::make_unique<TQV733PstnAddBkEntry>(QStringLiteral("Entry %1").arg(number), this, number - 1);
        entry->alarmsOnly = kAlarmNumbers.holds(number);
        entry->faultsOnly = kFaultNumbers.holds(number);
        SetAddressBookEntry(static_cast<quint8>(number - 1), std::move(entry));
    }

    // All 32 messages exist before the loop below picks the first seven by position.
    for (int number = 1; number <= NUM_ENTRIES_MESSAGES; ++number)
        FVoiceMessages.push_back(
            std::make_unique<TQV733PSTN_VoxMex>(QStringLiteral("Message %1").arg(number), this, number - 1));
    // The seven fixed messages cannot be renamed and must have a wave.
    for (std::size_t i = 0; i < std::size(kFixedMessageNames); ++i) {
        TQV733PSTN_VoxMex& message = *FVoiceMessages[i];
        message.SetName(QString::fromLatin1(kFixedMessageNames[i]));
        message.nameCanBeChanged = false;
        message.waveCanBeNull = false;
    }
    // Only the header, message 0, gets a limit of 12000 ms.
    FVoiceMessages[0]->maxDuration_ms = 12000;

    // 86400 s is one day.
    SupervisionPeriod_s = 86400;

    // The slot advances only for matching rows, so the slots stay contiguous from 0.
    quint8 slot = 0;
    for (const InternalEventRow& row : kInternalEvents) {
        if (row.panelType != panelType)
            continue;
        auto event = std::make_unique<TQV733PSTN_Event>(EEventOwner_Type::evoCOMM_INTERNAL, EnumOrdinal(row.subtype),
                                                        QString::fromLatin1(row.name), this);
        event->defaultTheTrigger();
        event->defaultTheSIA();
        event->defaultTheCID();
        event->Id_Vocale = row.voiceMessage;
        SetInternalEvent(slot++, std::move(event));
    }
}

TQV733Pstn::~TQV733Pstn() = default;

TQV733PSTN_VoxMex& TQV733Pstn::VoiceMessage(int idx) const
{
    // at() throws std::out_of_range for an index outside 0 to 31; a negative idx becomes a huge
    // size_t and throws too.
    return *FVoiceMessages.at(static_cast<std::size_t>(idx));
}

TQV733PstnAddBkEntry* TQV733Pstn::Entry(int number) const
{
    // The number counts from 1; number 0 is cut to quint8 255.
    return dynamic_cast<TQV733PstnAddBkEntry*>(GetAddressBookEntry(static_cast<quint8>(number - 1)));
}

bool TQV733Pstn::HasValidEntry(int firstNumber, int lastNumber) const
{
    for (int number = firstNumber; number <= lastNumber; ++number) {
        // An empty slot is skipped, and the first valid entry ends the scan.
        if (const TPnlCmmAddBkEntry* entry = GetAddressBookEntry(static_cast<quint8>(number - 1)); entry && entry->IsValid())
            return true;
    }
    return false;
}

bool TQV733Pstn::HasAlarmNumbers() const
{
    return HasValidEntry(kAlarmNumbers.first, kAlarmNumbers.last);
}

bool TQV733Pstn::HasFaultNumbers() const
{
    return HasValidEntry(kFaultNumbers.first, kFaultNumbers.last);
}

bool TQV733Pstn::HasGenericNumbers() const
{
    return HasValidEntry(kGenericNumbers.first, kGenericNumbers.last);
}

void TQV733Pstn::ToXmlNode(pugi::xml_node node) const
{
    TQVCommunicator::ToXmlNode(node);
    WriteXmlAttrBool(node, "chkTonePres", CheckTonePresence);
    WriteXmlAttrEnum(node, "plyAft", PlayAfter);
    WriteXmlAttrInt(node, "plyDly", PlayDelay);
    WriteXmlAttrInt(node, "numRings", NumberOfRings);
    WriteXmlAttrInt(node, "cllAttmpts", CallAttempts);
    WriteXmlAttrInt(node, "iter", Iterations);
    WriteXmlAttrBool(node, "cllAllTm", CallAllTelemonitorings);
    WriteXmlAttrBool(node, "cllAllVox", CallAllVoiceMessages);
    WriteXmlAttrBool(node, "bypssAnswMchn", BypassAnsweringMachine);
    // Messages are written in vector order, which is the order reading relies on.
    WriteXmlCollection(node, {.container = "messages", .item = "mex"}, FVoiceMessages);
}

void TQV733Pstn::FromXmlNode(const pugi::xml_node& node)
{
    TQVCommunicator::FromXmlNode(node);
    ReadXmlAttrBool(node, "chkTonePres", CheckTonePresence);
    ReadXmlAttrEnum(node, "plyAft", PlayAfter);
    // The quint8 fields are read as bytes.
    ReadXmlAttrByte(node, "plyDly", PlayDelay);
    ReadXmlAttrByte(node, "numRings", NumberOfRings);
    ReadXmlAttrByte(node, "cllAttmpts", CallAttempts);
    ReadXmlAttrByte(node, "iter", Iterations);
    ReadXmlAttrBool(node, "cllAllTm", CallAllTelemonitorings);
    ReadXmlAttrBool(node, "cllAllVox", CallAllVoiceMessages);
    ReadXmlAttrBool(node, "bypssAnswMchn", BypassAnsweringMachine);
    // Messages are matched by position, onto the 32 already built.
    ReadXmlCollection(node, "messages", FVoiceMessages);
}
