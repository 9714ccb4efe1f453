/*
 * Models a panel as fixed-size slot vectors of loops, outputs, zones, batteries, users, delays,
 * events and communicators. The constructor sizes each vector, and the SetRaw setters fill the
 * slots. Index lookups return nullptr for empty or out-of-range slots. Physical loops are numbered
 * from 1 across the whole panel, using the total that SetRawLoop keeps up to date. FromXmlNode
 * reads the scalar settings and checks collection counts, while ReadFixedCollections reads the
 * items.
 */
#include "common/generic_model/tavrin_panel.h"

#include "common/settings/qv_exception.h"
#include "common/xml/xml_attr.h"
#include "common/xml/xml_collection.h"

#include <algorithm>

namespace {
// Returns nullptr both for an index past the end and for a slot that is still empty, so callers
// need only one null check.
template <class Item, class Index>
Item* ItemAt(const std::vector<std::unique_ptr<Item>>& items, Index idx)
{
    return static_cast<std::size_t>(idx) < items.size() ? items[idx].get() : nullptr;
}

// Throws for an index past the end, e.g. "Zone index out of range (300)" on a panel with 256
// zones. A null item is accepted and empties the slot.
template <class Item, class Index>
void PutItem(std::vector<std::unique_ptr<Item>>& items, Index idx, std::unique_ptr<Item> item, const char* what)
{
    if (static_cast<std::size_t>(idx) >= items.size()) {
        throw QvException(QStringLiteral("%1 index out of range (%2)").arg(QLatin1String(what)).arg(idx));
    }
    items[idx] = std::move(item);
}

// The panel's own collections number their items: "num" on the container and on each item.
template <class Range>
pugi::xml_node WriteNumbered(pugi::xml_node parent, const char* container, const char* item, const Range& items)
{
    return WriteXmlCollection(parent, {.container = container, .item = item, .numberItems = true}, items);
}

// Raises the text when the container is present with a "num" that differs from the count.
void CheckCount(const pugi::xml_node& container, const char* attribute, qint64 count, const char* text)
{
    // A missing "num" attribute also passes, so files that omit the counts still load.
    if (qint64 num = 0; ReadXmlAttrInt64(container, attribute, num) && num != count) {
        throw QvException(QString::fromLatin1(text));
    }
}

// The brand code carried in the raw panel ID's bit 7s.
int BrandCode(EBrand_Type brand)
{
    // Brands not listed fall through the switch to the exception, so CreateRawPanelId and
    // SetPanelId throw for them.
    switch (brand) {
    case EBrand_Type::pbQUORVANTA:
        return 0;
    case EBrand_Type::pbCORVANE:
        return 2;
    case EBrand_Type::pbPELLWIN:
        return 1;
    }
    throw QvException(QStringLiteral("Panel ID not Managed for current brand"));
}

QString CodeText(const QByteArray& code)
{
    return QString::fromLatin1(code);
}
} // namespace

// Each collection starts as that many empty slots. Languages start as an empty list with only
// their capacity reserved.
TTavrinPanel::TTavrinPanel(const QString& name, TNamed* owner, int index, quint8 numLogicLoops, quint16 numZones, quint8 numOutputs,
                           quint8 numComms, quint8 numFws, quint8 numBatteries, quint8 numUsers, quint8 numLanguages, quint8 numDelays,
                           quint16 numEvents)
    : TElectronicDevice(name, owner, index, numFws), FLANGUAGES_NUM(numLanguages), FLoops(numLogicLoops), FOutputs(numOutputs),
      Fzones(numZones), FBatteryPack(numBatteries), FUsers(numUsers), FEventsList(static_cast<quint8>(numEvents)),
      FCommunicators(numComms), FAlarmDelays_s(numDelays)
{
    FLanguages.reserve(numLanguages);
}

TTavrinPanel::~TTavrinPanel() = default;

TLogicLoop* TTavrinPanel::GetRawLoop(quint8 idx) const
{
    return ItemAt(FLoops, idx);
}

TOutputChannel* TTavrinPanel::GetRawOutput(quint8 idx) const
{
    return ItemAt(FOutputs, idx);
}

TZone* TTavrinPanel::GetRawZone(quint16 idx) const
{
    return ItemAt(Fzones, idx);
}

TBattery* TTavrinPanel::GetRawBattery(quint8 idx) const
{
    return ItemAt(FBatteryPack, idx);
}

TPanelUser* TTavrinPanel::GetRawUser(quint8 idx) const
{
    return ItemAt(FUsers, idx);
}

TAlarmDelay* TTavrinPanel::GetDelay(quint8 idx) const
{
    return ItemAt(FAlarmDelays_s, idx);
}

TComm_Event* TTavrinPanel::GetRawEvent(quint16 idx) const
{
    return ItemAt(FEventsList, idx);
}

TPanelCommunicator* TTavrinPanel::GetRawCommunicator(quint8 idx) const
{
    return ItemAt(FCommunicators, idx);
}

void TTavrinPanel::SetRawLoop(std::unique_ptr<TLogicLoop> loop, quint8 idx)
{
    // Unlike the setters that use PutItem, a null loop or an index past the end is ignored here
    // without an error.
    if (!loop || idx >= FLoops.size()) {
        return;
    }
    // Replacing a loop first removes the old loop's physical-loop count, so
    // FTOTAL_PHISICAL_LOOPS_NUM stays equal to the sum over filled slots. For example, with a
    // total of 5, swapping a 2-loop for a 3-loop gives 6.
    if (FLoops[idx]) {
        FTOTAL_PHISICAL_LOOPS_NUM = static_cast<quint8>(FTOTAL_PHISICAL_LOOPS_NUM - FLoops[idx]->PHISICAL_LOOPS_NUM());
    }
    FTOTAL_PHISICAL_LOOPS_NUM = static_cast<quint8>(FTOTAL_PHISICAL_LOOPS_NUM + loop->PHISICAL_LOOPS_NUM());
    FLoops[idx] = std::move(loop);
}

void TTavrinPanel::SetRawBattery(quint8 idx, std::unique_ptr<TBattery> battery)
{
    if (!battery || idx >= FBatteryPack.size()) {
        return;
    }
    // The battery's own index is set to match its slot before it is stored.
    battery->SetIdx(idx);
    FBatteryPack[idx] = std::move(battery);
}

void TTavrinPanel::SetRawOutput(quint8 idx, std::unique_ptr<TOutputChannel> output)
{
    PutItem(FOutputs, idx, std::move(output), "Output");
}

void TTavrinPanel::SetRawZone(quint16 idx, std::unique_ptr<TZone> zone)
{
    PutItem(Fzones, idx, std::move(zone), "Zone");
}

void TTavrinPanel::SetRawUser(quint8 idx, std::unique_ptr<TPanelUser> user)
{
    PutItem(FUsers, idx, std::move(user), "User");
}

void TTavrinPanel::SetRawDelay(quint8 idx, std::unique_ptr<TAlarmDelay> delay)
{
    PutItem(FAlarmDelays_s, idx, std::move(delay), "Alarm delay");
}

void TTavrinPanel::SetRawEvent(quint16 idx, std::unique_ptr<TComm_Event> event)
{
    PutItem(FEventsList, idx, std::move(event), "Event");
}

void TTavrinPanel::SetRawCommunicator(quint8 idx, std::unique_ptr<TPanelCommunicator> communicator)
{
    PutItem(FCommunicators, idx, std::move(communicator), "Communicator");
}

EpanelNet_Type TTavrinPanel::PanelNetType() const
{
    // Raw values above pntSLAVE_7 are reported as pntMASTER; values up to it pass through
    // unchanged.
    return PanelNetTypeRaw() <= static_cast<quint8>(EpanelNet_Type::pntSLAVE_7) ? FpanelNetType : EpanelNet_Type::pntMASTER;
}

void TTavrinPanel::InsertLogEntry(qsizetype position, std::unique_ptr<TLogEntry> entry)
{
    // A position equal to the log size appends. With 3 entries, 3 appends, while 4 or -1 throws.
    if (position < 0 || static_cast<std::size_t>(position) > FPanelLog.size()) {
        throw QvException(QStringLiteral("List index out of bounds (%1)").arg(position));
    }
    FPanelLog.insert(FPanelLog.begin() + position, std::move(entry));
}

QByteArray TTavrinPanel::CreateRawPanelId(EBrand_Type brand, const QByteArray& code)
{
    // BrandCode runs first, so an unmanaged brand throws before any byte is touched.
    const int brandCode = BrandCode(brand);
    QByteArray raw = code;
    for (qsizetype i = 0; i < raw.size(); ++i) {
        const qsizetype fromEnd = raw.size() - 1 - i;
        // Bit n of the brand code goes into bit 7 of the n-th byte from the end, and the low seven
        // bits keep the code. For example, code 2 sets 0x80 only on the second-to-last byte, and
        // bytes before the last eight always get bit 7 cleared.
        const bool brandBit = fromEnd < 8 && ((brandCode >> fromEnd) & 1) != 0;
        raw[i] = static_cast<char>((static_cast<quint8>(raw[i]) & 0x7F) | (brandBit ? 0x80 : 0));
    }
    return raw;
}

EBrand_Type TTavrinPanel::ExtractBrandFromRawPanelId(const QByteArray& fullRawPanelId)
{
    int code = 0;
    // Reads back the top bits of up to the last eight bytes, in the same bit order; a shorter ID
    // simply yields fewer bits.
    for (qsizetype fromEnd = 0; fromEnd < 8 && fromEnd < fullRawPanelId.size(); ++fromEnd) {
        if ((static_cast<quint8>(fullRawPanelId[fullRawPanelId.size() - 1 - fromEnd]) & 0x80) != 0) {
            code |= 1 << fromEnd;
        }
    }
    // Codes 1 and 2 map to their brands, and every other value, including 0, maps to pbQUORVANTA.
    return code == 1 ? EBrand_Type::pbPELLWIN : code == 2 ? EBrand_Type::pbCORVANE : EBrand_Type::pbQUORVANTA;
}

QByteArray TTavrinPanel::ExtractCodeFromRawPanelId(const QByteArray& fullRawPanelId)
{
    QByteArray code = fullRawPanelId;
    // Clearing bit 7 of every byte removes the brand bits and leaves only the code.
    for (char& c : code) {
        c = static_cast<char>(static_cast<quint8>(c) & 0x7F);
    }
    return code;
}

void TTavrinPanel::SetRawPanelId(EBrand_Type brand, const QByteArray& code)
{
    // Unlike SetPanelId, this stores the result with the brand the caller gives and without the
    // round-trip check.
    FPanelID = CreateRawPanelId(brand, code);
}

void TTavrinPanel::SetPanelId(const QByteArray& code)
{
    const EBrand_Type brand = PanelIdVariant();
    const QByteArray raw = CreateRawPanelId(brand, code);
    const QByteArray codeBack = ExtractCodeFromRawPanelId(raw);
    // Both sides are masked to seven bits, so the input's own top bits play no part in the
    // comparison.
    if (codeBack != ExtractCodeFromRawPanelId(code)) {
        throw QvException(QStringLiteral("SetPanelIdCode failed: new code: [%1] result [%2]").arg(CodeText(code), CodeText(codeBack)));
    }
    // This catches codes too short to hold the brand bits. With brand code 2 and a one-byte code,
    // bit 1 has no byte, extraction yields 0 and the check throws.
    if (const EBrand_Type brandBack = ExtractBrandFromRawPanelId(raw); brandBack != brand) {
        throw QvException(QStringLiteral("SetPanelIdCode failed: new brand: [%1] result [%2]")
                              .arg(static_cast<int>(brand))
                              .arg(static_cast<int>(brandBack)));
    }
    FPanelID = raw;
}

TLogicLoop* TTavrinPanel::GetRawLogicLoop(quint8 phisicalLoopAbsIndex, quint8& relativePhisicalLoopIdx) const
{
    // Absolute physical-loop numbers start at 1; 0 or anything beyond the running total means no
    // loop.
    if (phisicalLoopAbsIndex == 0 || phisicalLoopAbsIndex > FTOTAL_PHISICAL_LOOPS_NUM) {
        return nullptr;
    }
    // Walks the loops subtracting each one's count. For counts 2, 1, 2 and absolute 4: 4>2 leaves
    // 2, 2>1 leaves 1, and 1<=2 picks the third loop with relative index 0. Empty slots count as
    // 0.
    int remaining = phisicalLoopAbsIndex;
    for (const auto& loop : FLoops) {
        const int count = loop ? loop->PHISICAL_LOOPS_NUM() : 0;
        if (remaining <= count) {
            relativePhisicalLoopIdx = static_cast<quint8>(remaining - 1);
            return loop.get();
        }
        remaining -= count;
    }
    return nullptr;
}

const QList<TLoopDevice*>* TTavrinPanel::GetRawAbsolutePhisicalLoop(quint8 idx) const
{
    quint8 relative = 0;
    const TLogicLoop* loop = GetRawLogicLoop(idx, relative);
    return loop ? loop->GetRawPhisicalLoopDevices(relative) : nullptr;
}

TPhisicalLoop* TTavrinPanel::GetRawAbsolutePhisicalLoop2(quint8 idx) const
{
    quint8 relative = 0;
    const TLogicLoop* loop = GetRawLogicLoop(idx, relative);
    return loop ? loop->GetRawPhisicalLoop(relative) : nullptr;
}

quint8 TTavrinPanel::GetAbsolutePhisicalLoopIndex(quint8 loopIdx, quint8 phisLoopRelIdx) const
{
    const TLogicLoop* target = GetRawLoop(loopIdx);
    // Returns 0, the "no loop" number, for an empty slot, for a relative index past that loop's
    // physical loops, or for a negative panel index.
    if (!target || phisLoopRelIdx >= target->PHISICAL_LOOPS_NUM() || Idx() < 0) {
        return 0;
    }
    // This is the inverse of GetRawLogicLoop: with counts 2, 1, 2, loop 2 with relative index 0
    // gives 1 + 2 + 1 = 4.
    int number = phisLoopRelIdx + 1;
    for (quint8 l = 0; l < loopIdx; ++l) {
        number += FLoops[l] ? FLoops[l]->PHISICAL_LOOPS_NUM() : 0;
    }
    return static_cast<quint8>(number);
}

TLoopDevice* TTavrinPanel::GetRawDeviceOnPhisicalLoop(quint8 absolutePhisicalLoopIdx, quint16 addressOnLoop) const
{
    const QList<TLoopDevice*>* devices = GetRawAbsolutePhisicalLoop(absolutePhisicalLoopIdx);
    if (!devices) {
        return nullptr;
    }
    // The first device on that physical loop with the given address wins; if none has it, the
    // result is nullptr.
    const auto found = std::find_if(devices->cbegin(), devices->cend(),
                                    [addressOnLoop](const TLoopDevice* device) { return device->addressOnLoop() == addressOnLoop; });
    return found == devices->cend() ? nullptr : *found;
}

quint8 TTavrinPanel::GetAbsolutePhisicalLoopOfRawDevice(const TLoopDevice* device) const
{
    int number = 0;
    // Numbers physical loops in the same order as GetRawLogicLoop, skipping empty slots, so the
    // result can be passed back to it. A result of 0 means the device is on no physical loop.
    for (const auto& loop : FLoops) {
        if (!loop) {
            continue;
        }
        for (quint8 p = 0; p < loop->PHISICAL_LOOPS_NUM(); ++p) {
            ++number;
            if (loop->GetRawPhisicalLoopDevices(p)->contains(device)) {
                return static_cast<quint8>(number);
            }
        }
    }
    return 0;
}

QStringList TTavrinPanel::CreateZonesList() const
{
    // Zone IDs are right-aligned to the digit count of ZONES_NUM; with 128 zones, zone 7 reads "
    // 7 - " followed by its name. Empty slots produce no line.
    const int width = static_cast<int>(QString::number(ZONES_NUM()).size());
    QStringList lines;
    for (const auto& zone : Fzones) {
        if (zone) {
            lines.append(QStringLiteral("%1 - %2").arg(zone->ZoneId(), width).arg(zone->name()));
        }
    }
    return lines;
}

TComm_Event* TTavrinPanel::GetEvent(EEventOwner_Type evtOwner, quint8 evtSubType, EPanelCommunicator_Type communicatorType) const
{
    const auto matches = [&](const TComm_Event* event) {
        // Owner, raw subtype and communicator type must all match, and a null event never matches.
        return event && event->evtOwner() == evtOwner && event->RawEvtSubtype() == evtSubType && event->CommType() == communicatorType;
    };
    TComm_Event* found = nullptr;
    // Panel events are searched in the panel's own list, and internal communicator events only in
    // communicators of the requested type. Any other owner returns nullptr.
    if (evtOwner == EEventOwner_Type::evoPANEL) {
        const auto event = std::find_if(FEventsList.cbegin(), FEventsList.cend(), [&](const auto& e) { return matches(e.get()); });
        found = event == FEventsList.cend() ? nullptr : event->get();
    } else if (evtOwner == EEventOwner_Type::evoCOMM_INTERNAL) {
        for (const auto& communicator : FCommunicators) {
            if (!communicator || communicator->Communicator_Type() != communicatorType) {
                continue;
            }
            for (quint8 i = 0; i < communicator->NumInternalEvents(); ++i) {
                if (TComm_Event* event = communicator->GetRawEvent(i); matches(event)) {
                    found = event;
                    // The break leaves only the inner loop, so a match in a later communicator of
                    // the same type replaces an earlier one.
                    break;
                }
            }
        }
    }
    return found;
}

qint32 TTavrinPanel::GetMaxAlarmDelayValue_s() const
{
    // Because the search starts at 0, the result is 0 when there are no delays and is never
    // negative.
    qint32 longest = 0;
    for (const auto& delay : FAlarmDelays_s) {
        if (delay) {
            longest = std::max(longest, delay->DelayValue);
        }
    }
    return longest;
}

TMcuFirmware* TTavrinPanel::GetRawFirmware(quint8 mcuId) const
{
    // The panel's own processors are searched before any communicator, so an mcu id found on the
    // panel resolves to the panel's firmware.
    if (TMcuFirmware* own = TElectronicDevice::GetRawFirmware(mcuId)) {
        return own;
    }
    for (const auto& communicator : FCommunicators) {
        if (communicator && communicator->NUM_MCUS() > 0) {
            if (TMcuFirmware* firmware = communicator->GetRawFirmware(mcuId)) {
                return firmware;
            }
        }
    }
    return nullptr;
}

QList<SDeviceRef> TTavrinPanel::GetOutputsTriggeredByThePoint(const SDeviceRef& thePoint) const
{
    const auto triggers = [&thePoint](const TOutputChannel* output) {
        return output && output->IsProgrammable() && output->IsTriggeredBy(thePoint);
    };
    QList<SDeviceRef> outputs;
    for (std::size_t i = 0; i < FOutputs.size(); ++i) {
        if (triggers(FOutputs[i].get())) {
            // Panel outputs are reported as loop 0, with the output index as the address and the
            // panel-output channel marker.
            outputs.append({0, static_cast<quint16>(i), SDeviceRef::kPanelOutputChannel});
        }
    }
    for (std::size_t l = 0; l < FLoops.size(); ++l) {
        if (!FLoops[l]) {
            continue;
        }
        // Loop devices use a 1-based loop and address: slot 4 of the first loop is reported as
        // loop 1, address 5, with the output's channel number.
        const auto loopRef = static_cast<quint8>(l + 1);
        for (quint16 slot = 0; slot < FLoops[l]->MAX_DEVICES_NUM(); ++slot) {
            const TLoopDevice* device = FLoops[l]->GetRawDevice(slot);
            if (!device) {
                continue;
            }
            const auto address = static_cast<quint16>(slot + 1);
            for (quint8 c = 0; c < device->MAX_OUT_CHANNELS(); ++c) {
                if (triggers(device->GetOutputChannel(c))) {
                    outputs.append({loopRef, address, c});
                }
            }
            if (device->RawBase() && triggers(device->RawBase()->Output())) {
                outputs.append({loopRef, address, SDeviceRef::kBaseOutputChannel});
            }
        }
    }
    return outputs;
}

void TTavrinPanel::FromXmlNode(const pugi::xml_node& node)
{
    TElectronicDevice::FromXmlNode(node);
    // When present, the netType and panel type attributes must equal this panel's; a mismatch
    // throws before any panel setting below is changed.
    if (quint8 netType = 0; ReadXmlAttrByte(node, "netType", netType) && netType != static_cast<quint8>(PanelNetType())) {
        throw QvException(QStringLiteral("Wrong Net type for panel!"));
    }
    if (quint8 type = 0; ReadXmlAttrByte(node, "type", type) && type != FPanelType) {
        throw QvException(QStringLiteral("Wrong Panel Type!"));
    }
    // Brand defaults to pbQUORVANTA, so a file without "brand" does not keep the previous brand.
    FPanelBrand = EBrand_Type::pbQUORVANTA;
    ReadXmlAttrEnum(node, "brand", FPanelBrand);
    if (quint8 language = 0; ReadXmlAttrByte(node, "activeLanguage", language)) {
        // The limit is at least 1, so a panel with no languages still accepts language 0; with 3
        // languages, 3 throws.
        if (language >= std::max<int>(FLANGUAGES_NUM, 1)) {
            throw QvException(QStringLiteral("Wrong active language for this panel!"));
        }
        FActiveLanguage = language;
    }
    ReadXmlAttrAnsiStr(node, "panelID", FPanelID);

    const pugi::xml_node loops = node.child("logicLoops");
    // Only the counts are checked here; the items themselves are read by ReadFixedCollections.
    CheckCount(loops, "num", LOGICAL_LOOPS_NUM(), "Wrong Logical loops number for this panel!");
    // FTOTAL_PHISICAL_LOOPS_NUM reflects the loops already placed with SetRawLoop, so this
    // compares the file's total with those loops.
    CheckCount(loops, "totPhisLoops", FTOTAL_PHISICAL_LOOPS_NUM, "Wrong total phisical loops number for this panel!");
    CheckCount(node.child("outputs"), "num", OUTPUTS_NUM(), "Wrong Outputs number for this panel!");
    CheckCount(node.child("zones"), "num", ZONES_NUM(), "Wrong Zones number for this panel!");
    if (const pugi::xml_node options = node.child("options"); options && FOptions) {
        FOptions->FromXmlNode(options);
    }
    if (const pugi::xml_node batteries = node.child("batteries")) {
        CheckCount(batteries, "num", NUM_BATTERIES(), "Wrong Batteries number for this panel!");
        ReadXmlAttrByte(batteries, "stbyHours", FBatteryStbyTime_H);
        ReadXmlAttrByte(batteries, "alarmMins", FBatteryAlarmTime_M);
        ReadXmlAttrByte(batteries, "capacityAh", FBatterySize_Ah);
    }
    if (const pugi::xml_node load = node.child("AuxLoad")) {
        ReadXmlAttrMilli(load, "stby_uA", FAuxStbyLoad_mA);
        ReadXmlAttrMilli(load, "alm_uA", FAuxAlarmLoad_mA);
    }
    CheckCount(node.child("users"), "num", NUM_USERS(), "Wrong users number for this panel!");
    CheckCount(node.child("communicators"), "num", NUM_COMMUNICATORS(), "Wrong Communicators number for this panel!");
    CheckCount(node.child("alarmDelays"), "num", NUM_ALARM_DELAYS(), "Wrong alarm delays number for this panel!");
    CheckCount(node.child("languages"), "num", NUM_LANGUAGES(), "Wrong languages number for this panel!");
}

void TTavrinPanel::ReadFixedCollections(const pugi::xml_node& node)
{
    // Reads six collections into the panel. Batteries, events, communicators and the log are
    // written by ToXmlNode but are not read here.
    ReadXmlCollection(node, "logicLoops", FLoops);
    ReadXmlCollection(node, "outputs", FOutputs);
    ReadXmlCollection(node, "zones", Fzones);
    ReadXmlCollection(node, "users", FUsers);
    ReadXmlCollection(node, "alarmDelays", FAlarmDelays_s);
    ReadXmlCollection(node, "languages", FLanguages, [](const pugi::xml_node& child, QString& language) { ReadXmlAttrStr(child, "value", language); });
}

void TTavrinPanel::ToXmlNode(pugi::xml_node node) const
{
    TElectronicDevice::ToXmlNode(node);
    WriteXmlAttrInt(node, "netType", PanelNetTypeRaw());
    WriteXmlAttrInt(node, "type", FPanelType);
    WriteXmlAttrEnum(node, "brand", FPanelBrand);
    WriteXmlAttrInt(node, "activeLanguage", FActiveLanguage);
    WriteXmlAttrAnsiStr(node, "panelID", FPanelID);

    // Each numbered collection gets "num" on its container and on each item. The logical-loops
    // container also carries the physical-loop total that FromXmlNode checks.
    pugi::xml_node loops = WriteNumbered(node, "logicLoops", "logicloop", FLoops);
    WriteXmlAttrInt(loops, "totPhisLoops", FTOTAL_PHISICAL_LOOPS_NUM);
    WriteNumbered(node, "outputs", "output", FOutputs);
    WriteNumbered(node, "zones", "zone", Fzones);
    // The power supply and options are written only when present, while batteries, AuxLoad and the
    // later collections are always written, even with no items.
    if (FPowerSupply) {
        FPowerSupply->ToXmlNode(node.append_child("psu"));
    }
    if (FOptions) {
        FOptions->ToXmlNode(node.append_child("options"));
    }
    pugi::xml_node batteries = WriteNumbered(node, "batteries", "battery", FBatteryPack);
    WriteXmlAttrInt(batteries, "stbyHours", FBatteryStbyTime_H);
    WriteXmlAttrInt(batteries, "alarmMins", FBatteryAlarmTime_M);
    WriteXmlAttrInt(batteries, "capacityAh", FBatterySize_Ah);
    pugi::xml_node load = node.append_child("AuxLoad");
    WriteXmlAttrMilli(load, "stby_uA", FAuxStbyLoad_mA);
    WriteXmlAttrMilli(load, "alm_uA", FAuxAlarmLoad_mA);
    WriteNumbered(node, "users", "user", FUsers);
    WriteNumbered(node, "events", "event", FEventsList);
    WriteNumbered(node, "communicators", "communicator", FCommunicators);
    WriteNumbered(node, "alarmDelays", "delay", FAlarmDelays_s);
    WriteXmlCollection(node, {.container = "languages", .item = "language", .numberItems = true}, FLanguages,
                       [](pugi::xml_node child, const QString& language) { WriteXmlAttrStr(child, "value", language); });
    WriteNumbered(node, "log", "entry", FPanelLog);
}
