/*
 * Owns a logical loop's device slots, indexed by address − 1, and its physical loops, each of
 * which keeps a list of pointers to the devices wired to it. AddRawDevice and RemoveDevice change
 * a slot and the matching physical-loop list together. SwapDevices moves only slots, because the
 * lists point at devices rather than at slots. Device counts, activation points and wire length
 * are worked out on each call from the slots or from one physical loop's list. Reading XML checks
 * the stored counts against the sizes built here and refreshes the physical loops; writing lists
 * the occupied slots, each with its physical loop.
 */
#include "common/generic_model/logic_loop.h"

#include "common/settings/qv_exception.h"
#include "common/xml/xml_attr.h"
#include "common/xml/xml_collection.h"

#include <algorithm>
#include <string_view>

TLogicLoop::TLogicLoop(const QString& name, TNamed* owner, int index, quint8 phisicalLoopsNum, quint16 maxNumDevices)
    : TNamedIndexed(name, owner, index), FDevices(maxNumDevices)
{
    FPhisicalLoop.reserve(phisicalLoopsNum);
    for (int i = 0; i < phisicalLoopsNum; ++i) {
        // Each physical loop is owned here and named by its index; index 1 gives "PhisicalLoop1".
        FPhisicalLoop.push_back(std::make_unique<TPhisicalLoop>(QStringLiteral("PhisicalLoop%1").arg(i), this, i));
    }
}

TLogicLoop::~TLogicLoop() = default;

TLoopDevice* TLogicLoop::GetRawDevice(quint16 slot) const
{
    return slot < FDevices.size() ? FDevices[slot].get() : nullptr;
}

QList<TLoopDevice*> TLogicLoop::OccupiedSlots() const
{
    QList<TLoopDevice*> devices;
    for (const auto& device : FDevices) {
        if (device) {
            devices.append(device.get());
        }
    }
    return devices;
}

TLoopDevice& TLogicLoop::AddRawDevice(std::unique_ptr<TLoopDevice> devToAdd, quint8 phisicalLoopIndex)
{
    if (!devToAdd || phisicalLoopIndex >= FPhisicalLoop.size()) {
        throw QvException(QStringLiteral("TLogicLoop.AddRawDevice device passed is nil or pl index exceeds Phisical Loops array size"));
    }
    const quint16 address = devToAdd->addressOnLoop();
    // With 127 slots, addresses 1 to 127 fit and map to slots 0 to 126; 0 and 128 raise.
    if (address == 0 || address > FDevices.size()) {
        throw QvException(QStringLiteral("TLogicLoop.AddRawDevice device address out of range (%1)").arg(address));
    }
    devToAdd->SetParent(this);
    const quint16 slot = address - 1;
    // Clearing the old occupant first takes its pointer out of the physical loop that lists it,
    // before the slot's assignment frees it.
    RemoveDevice(slot);
    FDevices[slot] = std::move(devToAdd);
    // The physical loop gets a raw pointer only once the slot owns the device.
    FPhisicalLoop[phisicalLoopIndex]->FPhisLoopDevices.append(FDevices[slot].get());
    return *FDevices[slot];
}

bool TLogicLoop::RemoveDevice(quint16 slot)
{
    if (slot >= FDevices.size() || !FDevices[slot]) {
        return false;
    }
    for (const auto& loop : FPhisicalLoop) {
        auto& listed = loop->FPhisLoopDevices;
        // Once one physical loop yields the entry, the slot is freed and the search stops.
        const qsizetype at = listed.lastIndexOf(FDevices[slot].get());
        if (at >= 0) {
            listed.removeAt(at);
            FDevices[slot].reset();
            return true;
        }
    }
    return false;
}

quint16 TLogicLoop::CountDevices() const
{
    return static_cast<quint16>(std::count_if(FDevices.cbegin(), FDevices.cend(), [](const auto& device) { return device != nullptr; }));
}

QList<quint16> TLogicLoop::GetAvailableAddressesList() const
{
    QList<quint16> emptySlots;
    for (std::size_t i = 0; i < FDevices.size(); ++i) {
        if (!FDevices[i]) {
            // These are slots, not addresses: with slots 0 and 2 of 4 occupied, the result is 1, 3
            // (addresses 2 and 4).
            emptySlots.append(static_cast<quint16>(i));
        }
    }
    return emptySlots;
}

bool TLogicLoop::SwapDevices(quint16 fromPosition, quint16 toPosition)
{
    // Positions are addresses, so positions 1 and 3 exchange slots 0 and 2.
    if (fromPosition == 0 || toPosition == 0 || fromPosition > FDevices.size() || toPosition > FDevices.size()) {
        return false;
    }
    const std::size_t from = fromPosition - 1;
    const std::size_t to = toPosition - 1;
    // The physical-loop lists are left alone; each device stays on its physical loop wherever its
    // slot moves.
    std::swap(FDevices[from], FDevices[to]);
    for (const std::size_t slot : {from, to}) {
        if (FDevices[slot]) {
            // Only Idx follows the slot; addressOnLoop keeps its old value until the caller
            // changes it.
            FDevices[slot]->SetIdx(static_cast<int>(slot));
        }
    }
    return true;
}

qint32 TLogicLoop::CalculateActivationPointsNumber(qint32 phisicalLoopIdx) const
{
    QList<TLoopDevice*> devices;
    // With two devices of 3 and 1 activation points, a negative index gives 4.
    if (phisicalLoopIdx < 0) {
        devices = OccupiedSlots();
    } else if (phisicalLoopIdx < PHISICAL_LOOPS_NUM()) {
        devices = FPhisicalLoop[phisicalLoopIdx]->FPhisLoopDevices;
    }
    qint32 points = 0;
    for (const TLoopDevice* device : devices) {
        points += device->NumActivationPoints();
    }
    return points;
}

qint32 TLogicLoop::GetLoopLength(qint32 phisicalLoopIdx) const
{
    // A non-negative index gives that one physical loop's length (0 if out of range). A negative
    // index sums all of them: 800 m and 1200 m give 2000.
    if (phisicalLoopIdx >= 0) {
        return phisicalLoopIdx < PHISICAL_LOOPS_NUM() ? FPhisicalLoop[phisicalLoopIdx]->WireLength_m : 0;
    }
    qint32 length = 0;
    for (const auto& loop : FPhisicalLoop) {
        length += loop->WireLength_m;
    }
    return length;
}

const QList<TLoopDevice*>* TLogicLoop::GetRawPhisicalLoopDevices(quint8 idx) const
{
    return idx < FPhisicalLoop.size() ? &FPhisicalLoop[idx]->FPhisLoopDevices : nullptr;
}

TPhisicalLoop* TLogicLoop::GetRawPhisicalLoop(quint8 idx) const
{
    return idx < FPhisicalLoop.size() ? FPhisicalLoop[idx].get() : nullptr;
}

int TLogicLoop::PhisicalLoopOf(const TLoopDevice* device) const
{
    for (std::size_t i = 0; i < FPhisicalLoop.size(); ++i) {
        if (FPhisicalLoop[i]->FPhisLoopDevices.contains(device)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void TLogicLoop::FromXmlNode(const pugi::xml_node& node)
{
    TNamedIndexed::FromXmlNode(node);
    ReadXmlAttrWord(node, "maxL_m", FMAX_WIRE_LENGTH_m);
    // The check runs only when ReadXmlAttrInt64 reports the attribute read. A stored maximum that
    // differs from the slots built at construction stops the read instead of fitting the devices
    // to another size.
    if (qint64 max = 0; ReadXmlAttrInt64(node.child("devices"), "max", max) && max != MAX_DEVICES_NUM()) {
        throw QvException(QStringLiteral("Max devices number on logical loop differs from expected"));
    }
    const pugi::xml_node loops = node.child("pLoops");
    if (qint64 num = 0; ReadXmlAttrInt64(loops, "num", num) && num != PHISICAL_LOOPS_NUM()) {
        throw QvException(QStringLiteral("Number of phisical loops differs from expected"));
    }
    // Physical loops and child elements advance together; a child with another name uses up a
    // physical loop without being read.
    pugi::xml_node child = loops.first_child();
    for (const auto& loop : FPhisicalLoop) {
        if (!child) {
            break;
        }
        if (std::string_view(child.name()) == "pLoop") {
            loop->FromXmlNode(child);
        }
        child = child.next_sibling();
    }
}

void TLogicLoop::ToXmlNode(pugi::xml_node node) const
{
    TNamedIndexed::ToXmlNode(node);
    WriteXmlAttrInt(node, "maxL_m", FMAX_WIRE_LENGTH_m);
    // "onPhisicalLoop" is written before the device's own attributes. A device that no physical
    // loop lists gets no such attribute.
    WriteXmlCollection(node, {.container = "devices", .item = "device", .max = MAX_DEVICES_NUM()}, FDevices,
                       [this](pugi::xml_node child, const TLoopDevice& device) {
                           if (const int loop = PhisicalLoopOf(&device); loop >= 0) {
                               WriteXmlAttrInt(child, "onPhisicalLoop", loop);
                           }
                           device.ToXmlNode(child);
                       });
    WriteXmlCollection(node, {.container = "pLoops", .item = "pLoop"}, FPhisicalLoop);
}
