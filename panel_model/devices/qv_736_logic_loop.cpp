/*
 * Builds the three-physical-loop, 128-device logic loop. When no model set is passed, the allowed
 * models come from an ordinal range minus one model. The constructor marks every physical loop as
 * impossible to disable, then applies this class's defaults. Only the first physical loop gets a
 * wire length by default.
 */
#include "panel_model/devices/qv_736_logic_loop.h"

namespace {

SLoopDeviceSet_Type SecondFamilyDevices()
{
    SLoopDeviceSet_Type models;
    // Every ordinal from dt326KM to dtJAX372 inclusive is added, so any model whose enumerator
    // sits in that range is allowed unless erased below.
    for (int type = EnumOrdinal(ELoopDevice_Type::dt326KM); type <= EnumOrdinal(ELoopDevice_Type::dtJAX372); ++type)
        models.insert(static_cast<ELoopDevice_Type>(type));
    models.erase(ELoopDevice_Type::dtKEZ322);
    return models;
}

} // namespace

TQV736LogicLoop::TQV736LogicLoop(const QString& name, TNamed* owner, int index, const SLoopDeviceSet_Type& availDevs)
    : TQVLogicLoop(name, owner, index, kPhisicalLoops, kDevices, availDevs.empty() ? SecondFamilyDevices() : availDevs)
{
    for (quint8 p = 0; p < kPhisicalLoops; ++p)
        GetRawPhisicalLoop(p)->CanBeDisabled = false;
    // Qualified so this class's defaults run; inside a constructor an override from a further
    // derived class would not be reached anyway.
    TQV736LogicLoop::SetAtDefault();
}

void TQV736LogicLoop::SetAtDefault()
{
    for (quint8 p = 0; p < kPhisicalLoops; ++p) {
        TPhisicalLoop& loop = *GetRawPhisicalLoop(p);
        loop.WiringMode = EPhisicalLoopWiringMode_Type::lwmFOUR_WIRES;
        loop.RemoteLedCurrent_mA = 5;
        // The integer cast truncates; a maximum of 1001 m would give 500 m on loop 0.
        loop.WireLength_m = p == 0 ? static_cast<quint16>(MAX_WIRE_LENGTH_m() / 2) : 0;
    }
}
