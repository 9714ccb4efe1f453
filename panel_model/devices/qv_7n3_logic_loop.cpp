/*
 * Builds the single-physical-loop, 250-device logic loop. Unlike the three-loop variant, its one
 * loop is configured directly in the constructor rather than through SetAtDefault. Its default
 * model set is the same ordinal range with two other models removed.
 */
#include "panel_model/devices/qv_7n3_logic_loop.h"

namespace {

SLoopDeviceSet_Type FirstFamilyDevices()
{
    SLoopDeviceSet_Type models;
    // The range is inclusive at both ends, and the models are taken in ordinal order.
    for (int type = EnumOrdinal(ELoopDevice_Type::dt326KM); type <= EnumOrdinal(ELoopDevice_Type::dtJAX372); ++type)
        models.insert(static_cast<ELoopDevice_Type>(type));
    models.erase(ELoopDevice_Type::dt326KW);
    models.erase(ELoopDevice_Type::dtJEV372);
    return models;
}

} // namespace

TQV7n3LogicLoop::TQV7n3LogicLoop(const QString& name, TNamed* owner, int index, const SLoopDeviceSet_Type& availDevs)
    : TQVLogicLoop(name, owner, index, 1, kDevices, availDevs.empty() ? FirstFamilyDevices() : availDevs)
{
    TPhisicalLoop& loop = *GetRawPhisicalLoop(0);
    loop.WiringMode = EPhisicalLoopWiringMode_Type::lwmFOUR_WIRES;
    loop.CanBeDisabled = false;
    // Unlike the three-loop variant, the whole maximum length is used here, not half.
    loop.WireLength_m = MAX_WIRE_LENGTH_m();
    loop.RemoteLedCurrent_mA = 5;
}
