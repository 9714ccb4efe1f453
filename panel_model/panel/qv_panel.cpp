/*
 * Implements the fire-panel panel object: building the parts both families share, typed access to
 * the generic panel's slots, and the XML round trip. The protected Create* helpers fill slots
 * whose counts the constructor fixed. The getters cast generic slots to fire-panel classes and
 * return nullptr for an empty slot or a part of another class. ToXmlNode writes the generic panel
 * first, then this panel's attributes, network devices, allowed parts, tables and link parts.
 * FromXmlNode overwrites an already built panel in place, mostly by element position into existing
 * objects. An unknown or disallowed supply, event or communicator type raises QvException partway
 * through the read.
 */
#include "panel_model/panel/qv_panel.h"

#include "common/generic_model/alarm_delay.h"
#include "common/settings/core_services.h"
#include "common/settings/qv_exception.h"
#include "common/xml/xml_attr.h"
#include "panel_model/catalogue/cfg_db.h"
#include "panel_model/catalogue/firmware_cfg.h"
#include "panel_model/catalogue/panel_cfg.h"
#include "panel_model/communicators/qv733_ip.h"
#include "panel_model/communicators/qv733_pstn.h"
#include "panel_model/communicators/qv_communicator.h"
#include "panel_model/devices/qv_logic_loop.h"
#include "panel_model/installation/qv_installation.h"
#include "panel_model/panel/panel_services.h"
#include "panel_model/panel/power_models.h"
#include "panel_model/panel/qv_panel_defaults.h"
#include "panel_model/panel/qv_panel_out.h"
#include "panel_model/panel/qv_zone.h"

#include <QLocale>
#include <algorithm>

namespace {
// Highest raw supply type kept: WriteSet drops larger values, ReadPowerParts skips them in
// "allowedPsus" and raises on them in "psu".
constexpr quint8 kHighestPsuType = 7;
// Highest raw battery type kept when writing and when reading "allowedBatteries"; larger values
// are dropped.
constexpr quint8 kHighestBatteryType = 39;
// Highest event subtype: AvailablePanelEvents leaves out larger ones, and ReadEvents raises on
// them.
constexpr quint8 kHighestPanelEvent = 31;
// Cap on log elements read; a "log" with more element children keeps only the first 4001 of them.
constexpr int kMostLogEntriesRead = 4001;

const QString kNoPowerSupply = QStringLiteral("No Power supply is present");

template <class Item>
Item* At(const std::vector<std::unique_ptr<Item>>& items, quint8 idx)
{
    // An index past the end gives nullptr rather than throwing; an in-range empty slot also gives
    // nullptr.
    return idx < items.size() ? items[idx].get() : nullptr;
}

template <class Item>
void Put(std::vector<std::unique_ptr<Item>>& items, quint8 idx, std::unique_ptr<Item> item)
{
    // Slots never grow: idx must be below the count fixed by the constructor, or this raises with
    // the index in the text.
    if (idx >= items.size())
        throw QvException(QStringLiteral("List index out of bounds (%1)").arg(idx));
    // Replaces the slot's previous object, which the unique_ptr frees.
    items[idx] = std::move(item);
}

// Calls visit(position, child) for the first `count` element children of a container.
template <class Visit>
void ForEachChild(const pugi::xml_node& container, int count, Visit visit)
{
    // Only element children advance the position, so comments or text between elements do not
    // shift later items.
    int position = 0;
    for (const pugi::xml_node child : container.children()) {
        // Elements past the count are ignored; e.g. with 2 slots and 3 elements, the third is
        // never visited.
        if (position >= count)
            break;
        if (child.type() != pugi::node_element)
            continue;
        visit(position++, child);
    }
}

// The element children of a container, read by position into the items the panel holds:
// item(i) gives the object of position i (nullptr to skip it).
template <class Item>
void ReadByPosition(const pugi::xml_node& container, int count, Item item)
{
    // An empty slot skips its element but still uses up its position, so later elements stay
    // matched to their slots. A missing container has no children, so nothing is read.
    ForEachChild(container, count, [&item](int position, const pugi::xml_node& child) {
        if (IXmlTaggable* object = item(position))
            object->FromXmlNode(child);
    });
}

template <class Item>
void WriteDevices(pugi::xml_node node, const char* container, const char* tag,
                  const std::vector<std::unique_ptr<Item>>& items)
{
    // With no slots at all, no container is written, and reading finds nothing to fill.
    if (items.empty())
        return;
    pugi::xml_node parent = node.append_child(container);
    for (const auto& item : items) {
        // An empty slot still gets an empty child element, so positions stay aligned with the
        // slots when the file is read back.
        pugi::xml_node child = parent.append_child(tag);
        if (item)
            item->ToXmlNode(child);
    }
}

template <class Item>
void ReadDevices(const pugi::xml_node& node, const char* container, const std::vector<std::unique_ptr<Item>>& items)
{
    // The slot count bounds the read: 2 repeaters and a file with 3 "rep" elements read only the
    // first 2.
    ReadByPosition(node.child(container), static_cast<int>(items.size()),
                   [&items](int i) -> IXmlTaggable* { return items[static_cast<std::size_t>(i)].get(); });
}

template <class Set>
void WriteSet(pugi::xml_node node, const char* container, const char* tag, const Set& set, quint8 highest)
{
    // Unlike WriteDevices, the container is written even for an empty set. ReadPowerParts resets a
    // set whenever its container is present, so an empty set reads back as empty instead of
    // keeping the family's default.
    pugi::xml_node parent = node.append_child(container);
    for (const auto value : set.values()) {
        // Values above the highest are skipped silently, so the written list can be shorter than
        // the set.
        if (static_cast<quint8>(value) <= highest)
            WriteXmlAttrInt(parent.append_child(tag), "val", static_cast<quint8>(value));
    }
}

} // namespace

// The network-device and threshold vectors are sized here to their counts with null slots; the
// Create* helpers and Set* methods fill them later.
TQVPanel::TQVPanel(const QString& name, TNamed* owner, int index, Epanel_Type panelType, EpanelNet_Type netType,
                   quint8 numLogicLoops, quint16 numZones, quint8 numOutputs, quint8 numComms, quint8 numFws,
                   quint8 numBatteries, quint8 numUsers, quint8 numLanguages, quint8 numDelays, quint16 numEvents,
                   quint8 numSlaves, quint8 numRepeaters, quint8 numMFIs, quint8 numSetNXBThresholds)
    : TTavrinPanel(name, owner, index, numLogicLoops, numZones, numOutputs, numComms, numFws, numBatteries, numUsers,
                   numLanguages, numDelays, numEvents),
      FRepeaters(numRepeaters), FMFIs(numMFIs), FSlaves(numSlaves), FNXB_Thresholds(numSetNXBThresholds),
      FRtStatus(std::make_unique<TRealTimeStatus>()), FRtLog(std::make_unique<TRealTimelog>())
{
    // Stored raw; PanelType maps any value above ptQV736 back to ptNONE.
    SetPanelTypeRaw(EnumOrdinal(panelType));
    SetPanelNetType(netType);
    SetPanelBrand(EBrand_Type::pbQUORVANTA);
    // The options are defaulted before being handed over to the generic panel, which then owns
    // them.
    auto options = std::make_unique<TQVPanelOptions>(QStringLiteral("Options"), this);
    options->SetAtDefault();
    SetRawOptions(std::move(options));
    const IPanelServices& services = PanelServices();
    // The clock starts at the services' current time, not at a value read from the panel.
    PanelTime = services.Now();
    // The country argument is ignored; this marks the table valid with the default contents.
    ResetDaylightSavingTimeTable(0);
    // Link parts come last and receive the panel itself, whose other members are already
    // initialised by then.
    FLinkParts = services.CreateLinkParts(*this);
}

TQVPanel::~TQVPanel() = default;

Epanel_Type TQVPanel::PanelType() const
{
    const quint8 raw = PanelTypeRaw();
    // Keeps a corrupt or unknown raw type from being cast to an enumerator the enum does not name;
    // e.g. raw 200 gives ptNONE.
    return raw <= EnumOrdinal(Epanel_Type::ptQV736) ? static_cast<Epanel_Type>(raw) : Epanel_Type::ptNONE;
}

qint32 TQVPanel::MaxLogicLoopCurrent_mA() const
{
    return PanelType() == Epanel_Type::ptQV733 ? 400 : 200;
}

TQVPsu& TQVPanel::PowerSupply() const
{
    // A supply of another class counts as none and raises the same text as an empty slot.
    auto* supply = dynamic_cast<TQVPsu*>(RawPowerSupply());
    if (supply == nullptr)
        throw QvException(kNoPowerSupply);
    return *supply;
}

EpanelPsu_Type TQVPanel::PowerSupplyType() const
{
    return PowerSupply().PsuType();
}

void TQVPanel::SetPowerSupply(std::unique_ptr<TQVPsu> supply)
{
    SetRawPowerSupply(std::move(supply));
}

TQVBattery* TQVPanel::GetBattery(quint8 slot) const
{
    // nullptr both for an empty slot and for a battery that is not a TQVBattery; the other Get*
    // casts below behave the same.
    return dynamic_cast<TQVBattery*>(GetRawBattery(slot));
}

void TQVPanel::SetBattery(quint8 slot, std::unique_ptr<TQVBattery> battery)
{
    SetRawBattery(slot, std::move(battery));
}

TQVPanelOut* TQVPanel::GetOutputBySlot(quint8 slot) const
{
    return dynamic_cast<TQVPanelOut*>(GetRawOutput(slot));
}

TQVPanelOut* TQVPanel::GetOutputByType(EpanelOutput_Type oType, quint8 num) const
{
    // Slots are scanned upward, so when two outputs match kind and terminal, the lowest slot wins.
    for (quint8 slot = 0; slot < OUTPUTS_NUM(); ++slot) {
        TQVPanelOut* output = GetOutputBySlot(slot);
        if (output && output->PanelOutputType == oType && output->OutputTerminal == num)
            return output;
    }
    return nullptr;
}

TQVZone* TQVPanel::GetQVZone(quint16 zoneIdx) const
{
    return dynamic_cast<TQVZone*>(GetRawZone(zoneIdx));
}

TQVLogicLoop* TQVPanel::GetQvLogicLoop(quint8 loopIdx) const
{
    return dynamic_cast<TQVLogicLoop*>(GetRawLoop(loopIdx));
}

TQVCommunicator* TQVPanel::GetCommunicator(quint8 idx) const
{
    return dynamic_cast<TQVCommunicator*>(GetRawCommunicator(idx));
}

TQVComm_Event* TQVPanel::GetQVEvent(quint16 idx) const
{
    return dynamic_cast<TQVComm_Event*>(GetRawEvent(idx));
}

TQV733Pstn* TQVPanel::CommunicatorPSTN() const
{
    TQV733Pstn* found = nullptr;
    for (quint8 i = 0; i < NUM_COMMUNICATORS(); ++i) {
        const TPanelCommunicator* communicator = GetRawCommunicator(i);
        // The kind is checked on the base class. The loop does not stop at a match, so each later
        // match overwrites found; if the cast of that later one fails, found becomes nullptr.
        if (communicator && communicator->Communicator_Type() == EPanelCommunicator_Type::pcPSTN)
            found = dynamic_cast<TQV733Pstn*>(GetRawCommunicator(i));
    }
    return found;
}

TQV733IP* TQVPanel::CommunicatorIP() const
{
    TQV733IP* found = nullptr;
    for (quint8 i = 0; i < NUM_COMMUNICATORS(); ++i) {
        const TPanelCommunicator* communicator = GetRawCommunicator(i);
        // Same scan as CommunicatorPSTN, for the IP kind.
        if (communicator && communicator->Communicator_Type() == EPanelCommunicator_Type::pcIP)
            found = dynamic_cast<TQV733IP*>(GetRawCommunicator(i));
    }
    return found;
}

namespace {
// The first device of the panel's loops, in loop and address order, that the test accepts.
template <class Accept>
TQVLoopDevice* FirstDevice(const TQVPanel& panel, Accept accept)
{
    // Returns at the first accepted device, so a lower loop index wins, then a lower slot within
    // the loop; empty loops and slots are skipped.
    for (quint8 loopIdx = 0; loopIdx < panel.LOGICAL_LOOPS_NUM(); ++loopIdx) {
        const TQVLogicLoop* loop = panel.GetQvLogicLoop(loopIdx);
        if (loop == nullptr)
            continue;
        for (quint16 slot = 0; slot < loop->MAX_DEVICES_NUM(); ++slot) {
            TQVLoopDevice* device = loop->GetDevice(slot);
            if (device && accept(*device))
                return device;
        }
    }
    return nullptr;
}

bool IsSetAsDori(const TQVLoopDevice& device, std::initializer_list<ELoopDevice_Type> models)
{
    // Both isDoriIf() and DoriIf() must hold before the model list is consulted; otherwise no
    // model qualifies.
    if (!device.isDoriIf() || !device.DoriIf())
        return false;
    return std::find(models.begin(), models.end(), device.DeviceType()) != models.end();
}
} // namespace

TQVLoopDevice* TQVPanel::GetDoriActivationUnitDevice() const
{
    return FirstDevice(*this, [](const TQVLoopDevice& device) {
        // Either listed model qualifies; whichever is found first in the scan is returned.
        return IsSetAsDori(device, {ELoopDevice_Type::dtPAX322, ELoopDevice_Type::dtJAX372});
    });
}

TQVLoopDevice* TQVPanel::GetDoriKeySafeDevice() const
{
    return FirstDevice(*this, [](const TQVLoopDevice& device) { return IsSetAsDori(device, {ELoopDevice_Type::dtROF322}); });
}

TQVNetwork_485_Device* TQVPanel::GetRepeater(quint8 idx) const
{
    return At(FRepeaters, idx);
}

TQVNetwork_485_Device* TQVPanel::GetMfi(quint8 idx) const
{
    return At(FMFIs, idx);
}

TQVNetwork_485_Device* TQVPanel::GetSlave(quint8 idx) const
{
    return At(FSlaves, idx);
}

TQVThresholdSet* TQVPanel::GetNxbThreshold(quint8 idx) const
{
    return At(FNXB_Thresholds, idx);
}

void TQVPanel::SetRepeater(quint8 idx, std::unique_ptr<TQVNetwork_485_Device> device)
{
    Put(FRepeaters, idx, std::move(device));
}

void TQVPanel::SetMfi(quint8 idx, std::unique_ptr<TQVNetwork_485_Device> device)
{
    Put(FMFIs, idx, std::move(device));
}

void TQVPanel::SetSlave(quint8 idx, std::unique_ptr<TQVNetwork_485_Device> device)
{
    Put(FSlaves, idx, std::move(device));
}

void TQVPanel::SetNxbThreshold(quint8 idx, std::unique_ptr<TQVThresholdSet> set)
{
    Put(FNXB_Thresholds, idx, std::move(set));
}

void TQVPanel::CreateFirmwares(std::span<const SPanelFirmwareRow> rows, const QString& mainVersion)
{
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const SPanelFirmwareRow& row = rows[i];
        // Only the main controller gets the family's version; every other processor gets "1". E.g.
        // rows {main, loop} with "2.3" give main "2.3" and loop "1".
        const QString version = row.processor == EMcuId_Type::mfMAIN_CTRL ? mainVersion : QStringLiteral("1");
        // The row's position becomes the entry's index, so the rows' order decides where each
        // entry sits in the firmware list.
        AddFirmware(std::make_unique<TQVMcuFirmware>(QLatin1StringView(row.name), this, static_cast<int>(i), row.processor, version));
    }
}

void TQVPanel::CreateNetworkDevices(const SNetworkDeviceCurrents& currents)
{
    for (quint8 i = 0; i < Num_Repeaters(); ++i) {
        // The Make* calls produce each object; this method only sets currents and stores the
        // object in the slot sized by the constructor.
        auto repeater = MakeRepeater(i, this);
        // Overrides the device constructor's 25.0 mA defaults with the family's figures.
        repeater->SetStbyCurrent_mA(currents.repeaterStby_mA);
        repeater->SetAlarmCurrent_mA(currents.repeaterAlarm_mA);
        SetRepeater(i, std::move(repeater));
    }
    for (quint8 i = 0; i < Num_Mfis(); ++i) {
        auto mfi = MakeMfi(i, this);
        mfi->SetStbyCurrent_mA(currents.mfiStby_mA);
        mfi->SetAlarmCurrent_mA(currents.mfiAlarm_mA);
        SetMfi(i, std::move(mfi));
    }
    for (quint8 i = 0; i < Num_Slaves(); ++i) {
        auto slave = MakeSlave(i, this);
        // Slaves keep the 25.0 mA defaults and are marked as having their own supply instead.
        slave->SetHasOwnPwrSupply(true);
        SetSlave(i, std::move(slave));
    }
}

void TQVPanel::CreateDelays()
{
    for (quint8 i = 0; i < NUM_ALARM_DELAYS(); ++i)
        SetRawDelay(i, std::make_unique<TAlarmDelay>(QStringLiteral("Delay #%1").arg(i + 1), this, i, 0));
}

void TQVPanel::CreateUsers(std::span<const SPanelUserRow> rows)
{
    // Stops at the shorter of the slots and the rows: extra rows are ignored, and missing rows
    // leave slots empty.
    for (quint8 i = 0; i < NUM_USERS() && i < rows.size(); ++i) {
        const SPanelUserRow& row = rows[i];
        SetRawUser(i, std::make_unique<TQVPanelUser>(QLatin1StringView(row.name), this, i, row.privilege,
                                                     row.alwaysPresent, QLatin1StringView(row.code)));
    }
    // GetInstaller(0) is dereferenced, so the rows must put at least one installer-privileged user
    // within the user slots.
    LinkParts().SetInstallerPassword(GetInstaller(0)->Password);
}

void TQVPanel::CreateNxbThresholdSets()
{
    for (quint8 i = 0; i < Num_NxbThresholdSets(); ++i)
        SetNxbThreshold(i, MakeThresholdSet(i, this));
}

namespace {
TQVPanelUser* NthUserOf(const TQVPanel& panel, EPanelUser_Type privilege, quint8 idx)
{
    // Counts only users of the asked privilege.
    int seen = 0;
    for (quint8 i = 0; i < panel.NUM_USERS(); ++i) {
        auto* user = dynamic_cast<TQVPanelUser*>(panel.GetRawUser(i));
        // The post-increment compares before counting, so idx 0 is the first match. E.g. users
        // [installer, normal, normal]: GetUser(1) returns slot 2.
        if (user && user->Privileges() == privilege && seen++ == idx)
            return user;
    }
    return nullptr;
}
} // namespace

TQVPanelUser* TQVPanel::GetUser(quint8 idx) const
{
    return NthUserOf(*this, EPanelUser_Type::puNORMAL, idx);
}

TQVPanelUser* TQVPanel::GetInstaller(quint8 idx) const
{
    return NthUserOf(*this, EPanelUser_Type::puINSTALLER, idx);
}

TQVMcuFirmware* TQVPanel::GetQVFirmware(EMcuId_Type mcuId) const
{
    // Found by position: the slot number is the processor's ordinal, and the entry's stored
    // Mcu_Type is not checked against it.
    return dynamic_cast<TQVMcuFirmware*>(GetRawFirmware(EnumOrdinal(mcuId)));
}

quint8 TQVPanel::GetQVFwIdentifier(EMcuId_Type mcuId)
{
    using M = EMcuId_Type;
    // The numbers are not contiguous. Any processor not listed here, including enumerators added
    // later, gives 255.
    switch (mcuId) {
    case M::mfMAIN_CTRL: return 0;
    case M::mfLOOP_CTRL: return 1;
    case M::mfUSER_IF: return 2;
    case M::mfPSTN: return 6;
    case M::mfGSM: return 7;
    case M::mfIP: return 8;
    case M::mfAUX: return 9;
    case M::mfREPEATER: return 10;
    case M::mfMFI: return 11;
    default: return 255;
    }
}

TQVPanelOptions& TQVPanel::Options() const
{
    // The constructor installs a TQVPanelOptions, which is what makes this unchecked downcast
    // valid while no other options object is set.
    return static_cast<TQVPanelOptions&>(*TTavrinPanel::Options());
}

SPanelEventSet_Type TQVPanel::AvailablePanelEvents() const
{
    SPanelEventSet_Type events;
    for (quint16 i = 0; i < NUM_EVENTS(); ++i) {
        const TComm_Event* event = GetRawEvent(i);
        // Subtypes above 31 are left out; the set holds each subtype once, however many events
        // share it.
        if (event && event->RawEvtSubtype() <= kHighestPanelEvent)
            events.insert(static_cast<EPanelEvent_Type>(event->RawEvtSubtype()));
    }
    return events;
}

bool TQVPanel::SwitchToLanguage(const QString& language)
{
    try {
        // Every lookup and the mapper construction sit inside the try block, so any std::exception
        // they raise becomes a false result.
        const Epanel_Variant variant = PanelVariant();
        const TQVMcuFirmware* main = GetQVFirmware(EMcuId_Type::mfMAIN_CTRL);
        const QString version = main ? main->Version().AsString() : QString();
        const TFirmwareCfg* firmware = CfgDb().PanelCfg(PanelType()).SearchClosestFirmware(variant, version);
        // A family config with no firmware close enough to the main version also fails without
        // changing the mapper.
        if (firmware == nullptr)
            return false;
        // Both families then take the new language's name and default labels, numbering none.
        FDataMapper = MakeDataMapper(language, variant, *firmware);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool TQVPanel::CanConvertToFwVersion(const QString& /*newVersion*/) const
{
    return false;
}

void TQVPanel::ConvertToFwVersion(const QString& /*newVersion*/) {}

TLogTexts TQVPanel::LogTexts() const
{
    // Dereferences the mapper, so a family must have set one before the log is decoded.
    return TLogTexts(CoreServices().langMngr(), FDataMapper->LcdLanguage(), QLocale());
}

void TQVPanel::ClearRTData()
{
    // Panel-level status first, then each loop, its devices and their channels, then the panel
    // outputs and zones.
    FRtStatus->Clear();
    for (quint8 loopIdx = 0; loopIdx < LOGICAL_LOOPS_NUM(); ++loopIdx) {
        TQVLogicLoop* loop = GetQvLogicLoop(loopIdx);
        // Empty loop slots are skipped; so are empty device slots below.
        if (loop == nullptr)
            continue;
        loop->RtLoopSts().Clear();
        for (quint16 slot = 0; slot < loop->MAX_DEVICES_NUM(); ++slot) {
            TQVLoopDevice* device = loop->GetDevice(slot);
            if (device == nullptr)
                continue;
            device->RtStatus().Clear();
            for (quint8 i = 0; i < device->MAX_INP_CHANNELS(); ++i) {
                // Only channels of the fire-panel classes are cleared; empty slots and channels of
                // other classes are skipped.
                if (auto* channel = dynamic_cast<TQVInputChannel*>(device->GetInputChannel(i)))
                    channel->RtStatus().Clear();
            }
            for (quint8 i = 0; i < device->MAX_OUT_CHANNELS(); ++i) {
                if (auto* channel = dynamic_cast<TQVOutChannel*>(device->GetOutputChannel(i)))
                    channel->RtStatus().Clear();
            }
        }
    }
    for (quint8 slot = 0; slot < OUTPUTS_NUM(); ++slot) {
        // Panel outputs are cleared through the output-channel class; a slot that does not cast to
        // it is skipped.
        if (auto* output = dynamic_cast<TQVOutChannel*>(GetRawOutput(slot)))
            output->RtStatus().Clear();
    }
    for (quint16 zoneIdx = 0; zoneIdx < ZONES_NUM(); ++zoneIdx) {
        // Zones that are not TQVZone objects are skipped.
        if (TQVZone* zone = GetQVZone(zoneIdx))
            zone->RtStatus().Clear();
    }
}

void TQVPanel::ResetDaylightSavingTimeTable(quint8 /*country*/)
{
    // Marked valid together with the reset, so the default table is always written out as a valid
    // table.
    DaylightSavingTimeTableValid = true;
    DaylightSavingTimeTable = DefaultDaylightSavingTimeTable();
}

void TQVPanel::ToXmlNode(pugi::xml_node node) const
{
    // The generic panel's attributes and children come first; the reader expects them in the same
    // way.
    TTavrinPanel::ToXmlNode(node);
    WriteXmlAttrEnum(node, "variant", PanelVariant());
    WriteXmlAttrInt(node, "nRep", Num_Repeaters());
    WriteXmlAttrInt(node, "nMfi", Num_Mfis());
    WriteXmlAttrInt(node, "nSlv", Num_Slaves());
    WriteXmlAttrInt(node, "nSetsNxb", Num_NxbThresholdSets());
    // Always written, since FromXmlNode raises when it is missing.
    WriteXmlAttrInt(node, "prodCode", FProductCode);
    // Files written before this attribute lack it; the panel then keeps its family's default.
    WriteXmlAttrInt(node, "installedBattType", FinstalledBatteryType);
    // Each network-device or threshold container is left out when its count is zero.
    WriteDevices(node, "reps", "rep", FRepeaters);
    WriteDevices(node, "mfis", "mfi", FMFIs);
    WriteDevices(node, "slaves", "slave", FSlaves);
    WriteDevices(node, "nxbThrSets", "set", FNXB_Thresholds);
    // The allowed sets are always written, even when empty, so reading restores them exactly.
    WriteSet(node, "allowedPsus", "psuType", FInstallablePSUs, kHighestPsuType);
    WriteSet(node, "allowedBatteries", "battType", FInstallableBatteries, kHighestBatteryType);
    WriteDaylightSavingTimeTable(node, DaylightSavingTimeTableValid, DaylightSavingTimeTable);
    // Written only when the panel has a message; the reader likewise reads one only into an
    // existing object.
    if (FScreenSaverMsg)
        FScreenSaverMsg->ToXmlNode(node.append_child("screenSaverMsg"));
    // The link parts write onto the panel node itself, not onto a child element.
    FLinkParts->ToXmlNode(node);
}

void TQVPanel::FromXmlNode(const pugi::xml_node& node)
{
    // A null node leaves the panel exactly as built.
    if (!node)
        return;
    TTavrinPanel::FromXmlNode(node);
    // Runs straight after the generic read, normalising the main firmware entry as it then stands.
    ReadMainFirmwareVersion();
    // Loops, outputs and zones are read by position into the objects already there; no objects are
    // created, so an element without a slot is skipped.
    ReadByPosition(node.child("logicLoops"), LOGICAL_LOOPS_NUM(), [this](int i) { return GetRawLoop(static_cast<quint8>(i)); });
    ReadByPosition(node.child("outputs"), OUTPUTS_NUM(), [this](int i) { return GetRawOutput(static_cast<quint8>(i)); });
    ReadByPosition(node.child("zones"), ZONES_NUM(), [this](int i) { return GetRawZone(static_cast<quint16>(i)); });
    // The supply and batteries may be replaced here by type, unlike the positional parts around
    // them.
    ReadPowerParts(node);
    ReadByPosition(node.child("users"), NUM_USERS(), [this](int i) { return GetRawUser(static_cast<quint8>(i)); });
    // Reads the events after the power parts and users, and before the communicators.
    ReadEvents(node);
    ReadCommunicators(node);
    // The alarm delays are read by position, like the loops, outputs and zones.
    ReadByPosition(node.child("alarmDelays"), NUM_ALARM_DELAYS(), [this](int i) { return GetDelay(static_cast<quint8>(i)); });
    ReadLanguageNames(node);
    // Network devices and threshold sets are read by position into the slots the family created.
    ReadDevices(node, "reps", FRepeaters);
    ReadDevices(node, "mfis", FMFIs);
    ReadDevices(node, "slaves", FSlaves);
    ReadDevices(node, "nxbThrSets", FNXB_Thresholds);
    if (FScreenSaverMsg)
        FScreenSaverMsg->FromXmlNode(node.child("screenSaverMsg"));
    // Checked late: a file without "prodCode" raises after most parts have already been
    // overwritten, so the panel is left partly read.
    if (!ReadXmlAttrWord(node, "prodCode", FProductCode))
        throw QvException(QStringLiteral("Panel Product Code Not Found"));
    ReadDaylightSavingTimeTable(node, DaylightSavingTimeTableValid, DaylightSavingTimeTable);
    // Link parts read from the panel node itself, matching ToXmlNode.
    FLinkParts->FromXmlNode(node);
    // The log comes last; its entries are appended to whatever the log already holds.
    ReadLog(node);
}

void TQVPanel::ReadMainFirmwareVersion()
{
    // A version saved with its major part alone ("2.x") is that major version's first minor.
    TQVMcuFirmware* main = GetQVFirmware(EMcuId_Type::mfMAIN_CTRL);
    if (main == nullptr)
        return;
    const TVersionNumber& version = main->Version();
    // Only a known major with a wildcard minor is changed: "2.x" becomes "2.0.x", while "2.3" and
    // a fully wildcard version stay as they are.
    if (version.Major() != TVersionNumber::kWildcard && version.Minor() == TVersionNumber::kWildcard) {
        TVersionNumber firstMinor;
        firstMinor.FromString(QStringLiteral("%1.0.x").arg(version.Major()));
        main->SetVersion(firstMinor);
    }
}

void TQVPanel::ReadPowerParts(const pugi::xml_node& node)
{
    // A present "allowedPsus" replaces the family's set, even with nothing in it; when it is
    // absent, the family's set stays.
    if (const pugi::xml_node allowed = node.child("allowedPsus")) {
        FInstallablePSUs = {};
        for (const pugi::xml_node child : allowed.children()) {
            // Unreadable or out-of-range values are skipped without raising.
            if (qint32 type = 0; ReadXmlAttrInt(child, "val", type) && type >= 0 && type <= kHighestPsuType)
                FInstallablePSUs.insert(static_cast<EpanelPsu_Type>(type));
        }
    }
    // Must follow the allowed-set read, because the "psu" type is checked against the set as just
    // read from the file.
    if (const pugi::xml_node psu = node.child("psu")) {
        qint32 type = 0;
        if (!ReadXmlAttrInt(psu, "type", type) || type < 0 || type > kHighestPsuType ||
            !FInstallablePSUs.contains(static_cast<EpanelPsu_Type>(type)))
            throw QvException(QStringLiteral("Psu type not found or not installable on this panel type!"));
        // The fitted supply is kept when its raw type matches, so only its attributes are
        // overwritten; otherwise a new one is made.
        if (RawPowerSupply() == nullptr || RawPowerSupply()->RawType() != type) {
            std::unique_ptr<TQVPsu> supply = MakePsu(static_cast<EpanelPsu_Type>(type), QStringLiteral("fakename"));
            if (!supply)
                throw QvException(QStringLiteral("Unknown psu type!"));
            // Replacing the supply frees the previous object.
            SetRawPowerSupply(std::move(supply));
        }
        // The attributes are read into whichever supply is now fitted, kept or new.
        RawPowerSupply()->FromXmlNode(psu);
    }
    // The same reset rule as "allowedPsus"; values above 39 are skipped.
    if (const pugi::xml_node allowed = node.child("allowedBatteries")) {
        FInstallableBatteries = {};
        for (const pugi::xml_node child : allowed.children()) {
            if (quint8 type = 0; ReadXmlAttrByte(child, "val", type) && type <= kHighestBatteryType)
                FInstallableBatteries.insert(type);
        }
    }
    ForEachChild(node.child("batteries"), NUM_BATTERIES(), [this](int position, const pugi::xml_node& child) {
        const auto slot = static_cast<quint8>(position);
        // A battery element without "type" keeps the slot's battery and just reads into it.
        if (quint8 type = 0; ReadXmlAttrByte(child, "type", type)) {
            const TBattery* fitted = GetRawBattery(slot);
            const QString name = QStringLiteral("fakename");
            // Only the two raw types handled below create a battery. For any other type the slot
            // keeps what it holds, which may be a battery of a different type, or stays empty.
            if (fitted == nullptr || fitted->RawType() != type) {
                if (type == 7)
                    SetRawBattery(slot, std::make_unique<TAK3590>(name, this, slot));
                else if (type == 17)
                    SetRawBattery(slot, std::make_unique<TAK35190>(name, this, slot));
            }
        }
        // An empty slot skips its element, but the element still uses up its position.
        if (TBattery* battery = GetRawBattery(slot))
            battery->FromXmlNode(child);
    });
    // Optional: a file without it keeps the value the family set.
    ReadXmlAttrByte(node, "installedBattType", FinstalledBatteryType);
}

void TQVPanel::ReadEvents(const pugi::xml_node& node)
{
    // Taken from the events as the family built them, before any are overwritten, so a file cannot
    // add a subtype the panel lacks.
    const SPanelEventSet_Type available = AvailablePanelEvents();
    ForEachChild(node.child("events"), NUM_EVENTS(), [this, &available](int position, const pugi::xml_node& child) {
        quint8 subtype = 0;
        // A missing, out-of-range or unavailable subtype raises, leaving earlier events already
        // overwritten.
        if (!ReadXmlAttrByte(child, "subtype", subtype) || subtype > kHighestPanelEvent ||
            !available.contains(static_cast<EPanelEvent_Type>(subtype)))
            throw QvException(QStringLiteral("Event type not found or type cannot be present on this panel type!"));
        // Events are read by position, so the file's order must match the panel's event slots.
        if (TComm_Event* event = GetRawEvent(static_cast<quint16>(position)))
            event->FromXmlNode(child);
    });
}

void TQVPanel::ReadCommunicators(const pugi::xml_node& node)
{
    // Matched by kind, not by position: two elements of the same kind both read into the same
    // communicator, and the later one wins.
    for (const pugi::xml_node child : node.child("communicators").children()) {
        if (child.type() != pugi::node_element)
            continue;
        quint8 type = 0;
        // A missing "type" raises and stops the read.
        if (!ReadXmlAttrByte(child, "type", type))
            throw QvException(QStringLiteral("Panel Communicator Type not found"));
        TPanelCommunicator* communicator = nullptr;
        // Any kind other than PSTN or IP raises, even one the panel might otherwise ignore.
        if (type == static_cast<quint8>(EPanelCommunicator_Type::pcPSTN))
            communicator = CommunicatorPSTN();
        else if (type == static_cast<quint8>(EPanelCommunicator_Type::pcIP))
            communicator = CommunicatorIP();
        else
            throw QvException(QStringLiteral("Unexpected communicator Type found"));
        // A kind this panel has no communicator for is left unread.
        if (communicator)
            communicator->FromXmlNode(child);
    }
}

void TQVPanel::ReadLanguageNames(const pugi::xml_node& node)
{
    // Only the positions the panel has: a file may list more languages than the panel shows.
    QStringList& names = Languages();
    // Guards the index into names: e.g. 4 languages but 3 names read only 3 elements.
    const int count = std::min<int>(NUM_LANGUAGES(), static_cast<int>(names.size()));
    ForEachChild(node.child("languages"), count, [&names](int position, const pugi::xml_node& child) {
        ReadXmlAttrStr(child, "value", names[position]);
    });
}

void TQVPanel::ReadLog(const pugi::xml_node& node)
{
    ForEachChild(node.child("log"), kMostLogEntriesRead, [this](int position, const pugi::xml_node& child) {
        // Each entry starts empty with its XML position as index and is then filled from the
        // element.
        auto entry = std::make_unique<TLogEntry>(QString(), this, position, QByteArray());
        entry->FromXmlNode(child);
        // Inserting at the current size appends, so existing entries keep their places; the
        // indexes restart from 0 on each read.
        InsertLogEntry(static_cast<qsizetype>(PanelLog().size()), std::move(entry));
    });
}

bool TQVPanel::InstallerMode() const
{
    // A panel with no installation parent, or whose parent is not a TQVInstallation, counts as
    // being in installer mode.
    const auto* installation = ParentAs<TQVInstallation>();
    return installation == nullptr || installation->WorkingMode() == EWorkingMode::wmINSTALLER_MODE;
}
