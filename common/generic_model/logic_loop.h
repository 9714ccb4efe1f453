#pragma once
// A logical loop: the address space of devices one loop controller serves, made of one or
// more physical loops. Slot i holds the device with address i + 1 (owned), and every device
// in a slot is listed by exactly one physical loop; AddRawDevice and RemoveDevice keep that so.
//
// XML: "maxL_m"; "devices" with "max" and one "device" per occupied slot in address order,
// carrying "onPhisicalLoop" (its physical loop's index) and the device's own XML; "pLoops"
// with one "pLoop" per physical loop. Reading checks both counts and reads the physical
// loops; the fire-panel loop creates the devices through the factory and adds them.
#include "common/generic_model/loop_device.h"
#include "common/generic_model/phisical_loop.h"
#include "common/xml/named_indexed.h"

#include <QList>
#include <memory>
#include <vector>

class TLogicLoop : public TNamedIndexed
{
public:
    // Every slot empty; physical loops "PhisicalLoop0", "PhisicalLoop1", ...; 2000 m maximum.
    TLogicLoop(const QString& name, TNamed* owner, int index, quint8 phisicalLoopsNum, quint16 maxNumDevices);
    ~TLogicLoop() override;

    quint16 MAX_DEVICES_NUM() const { return static_cast<quint16>(FDevices.size()); }
    quint8 PHISICAL_LOOPS_NUM() const { return static_cast<quint8>(FPhisicalLoop.size()); }
    quint16 MAX_WIRE_LENGTH_m() const { return FMAX_WIRE_LENGTH_m; }
    void SetMAX_WIRE_LENGTH_m(quint16 value) { FMAX_WIRE_LENGTH_m = value; }

    // The device in a slot (address − 1); nullptr for an empty slot or one outside the loop.
    TLoopDevice* GetRawDevice(quint16 slot) const;
    // The devices of the occupied slots, in address order.
    QList<TLoopDevice*> OccupiedSlots() const;
    // Places the device at its address (1 to MAX_DEVICES_NUM) on the given physical loop and
    // takes it over; a device already at that address is removed and freed. A missing device
    // or a bad physical loop raises "TLogicLoop.AddRawDevice device passed is nil or pl index
    // exceeds Phisical Loops array size"; an address outside the loop raises
    // "TLogicLoop.AddRawDevice device address out of range".
    TLoopDevice& AddRawDevice(std::unique_ptr<TLoopDevice> devToAdd, quint8 phisicalLoopIndex);
    // Takes the device of the slot out of its physical loop and frees it; false for an empty
    // slot or one outside the loop. Never raises.
    bool RemoveDevice(quint16 slot);
    quint16 CountDevices() const;
    quint16 AvailableSlots() const { return static_cast<quint16>(MAX_DEVICES_NUM() - CountDevices()); }
    // The indexes (address − 1) of the empty slots, ascending.
    QList<quint16> GetAvailableAddressesList() const;
    // Exchanges two slots (positions from 1; either may be empty) and gives each moved device
    // its new slot as Idx; the caller sets the addresses. False for position 0 or beyond.
    bool SwapDevices(quint16 fromPosition, quint16 toPosition);

    // Over every device for a negative index, over one physical loop's devices otherwise
    // (0 for an index beyond the physical loops).
    qint32 CalculateActivationPointsNumber(qint32 phisicalLoopIdx) const;
    qint32 GetLoopLength(qint32 phisicalLoopIdx) const;

    // nullptr for an index beyond the physical loops.
    const QList<TLoopDevice*>* GetRawPhisicalLoopDevices(quint8 idx) const;
    TPhisicalLoop* GetRawPhisicalLoop(quint8 idx) const;
    // The index of the first physical loop that lists the device; -1 when none does.
    int PhisicalLoopOf(const TLoopDevice* device) const;

    void FromXmlNode(const pugi::xml_node& node) override;
    void ToXmlNode(pugi::xml_node node) const override;

private:
    std::vector<std::unique_ptr<TPhisicalLoop>> FPhisicalLoop;
    // Declared after the physical loops, so the devices go first when the loop is destroyed.
    std::vector<std::unique_ptr<TLoopDevice>> FDevices;
    quint16 FMAX_WIRE_LENGTH_m = 2000;
};
