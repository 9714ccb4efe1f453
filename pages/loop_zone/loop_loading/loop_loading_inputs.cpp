/*
 * Gathers from the model the figures that CalculateLoopLoading needs for one physical loop being
 * edited. It takes the loop's own sums, the whole logic loop's sums (index -1), the logic loop's
 * alarm drain and the panel's current limit. The alarm percentage and wire length come from the
 * caller's spins, not from the stored loop.
 */
#include "pages/loop_zone/loop_loading/loop_loading_inputs.h"

#include "common/generic_model/phisical_loop.h"
#include "common/settings/qv_exception.h"
#include "common/text/translated.h"
#include "panel_model/devices/qv_logic_loop.h"
#include "panel_model/panel/qv_panel.h"

namespace {

SLoopFigures Figures(const TQVLogicLoop& loop, int phisicalLoopIdx)
{
    return {loop.CalculateActivationPointsNumber(phisicalLoopIdx), loop.CalculateAcLoopLoadingUnits(phisicalLoopIdx, true),
            loop.CalculateDcLoopLoadingUnits(phisicalLoopIdx, true), loop.CalculateStbyCurrent_mA(phisicalLoopIdx, true),
            loop.CalculateAlarmCurrent_mA(phisicalLoopIdx, true)};
}

// Each physical loop's drain with its own stored alarm percentage.
double LogicAlarmDrain(const TQVLogicLoop& loop)
{
    double drain = 0;
    // Each loop uses its own stored percentage rather than the edited one. For example p = 50,
    // alarm 120 mA and stand-by 40 mA add 60 + 20 = 80 mA.
    for (quint8 i = 0; i < loop.PHISICAL_LOOPS_NUM(); ++i) {
        const double p = loop.GetRawPhisicalLoop(i)->AlarmPercentage;
        drain += loop.CalculateAlarmCurrent_mA(i, true) * p / 100 + (100 - p) * loop.CalculateStbyCurrent_mA(i, true) / 100;
    }
    return drain;
}

std::optional<int> MaxLoopCurrent(const TQVLogicLoop& loop)
{
    const auto* panel = dynamic_cast<const TQVPanel*>(loop.GetPanel());
    // A loop whose panel is not a TQVPanel gives no current, just as a panel without a power
    // supply does.
    if (panel == nullptr)
        return std::nullopt;
    try {
        return panel->MaxLogicLoopCurrent_mA();
    } catch (const QvException&) {
        return std::nullopt; // no power supply fitted
    }
}

} // namespace

SLoopLoadingInputs LoopLoadingInputs(const TQVLogicLoop& loop, int phisicalLoopIdx, int alarmPercentage,
                                     int wireLength_m)
{
    SLoopLoadingInputs in;
    in.phisical = Figures(loop, phisicalLoopIdx);
    in.logic = Figures(loop, -1);
    // Stored percentages feed this sum, so an edit in the spin does not move the logic loop's
    // alarm drain until it is stored.
    in.logicAlarmDrain_mA = LogicAlarmDrain(loop);
    in.alarmPercentage = alarmPercentage;
    in.wireLength_m = wireLength_m;
    // This takes out the stored length of the edited loop so that wireLength_m can stand in for
    // it. For example, a total of 1500 m with 800 m stored here gives 700 m.
    in.otherLoopsLength_m = loop.GetLoopLength(-1) - loop.GetLoopLength(phisicalLoopIdx);
    in.maxWireLength_m = loop.MAX_WIRE_LENGTH_m();
    in.maxLoopCurrent_mA = MaxLoopCurrent(loop);
    return in;
}

QString SuggestedWireName(const TWireList& wires, double resistance_Ohm_Km, const TlanguageMngr* language)
{
    const TWire* wire = BestWireForResistance(wires, resistance_Ohm_Km);
    // The "None" text is translated only when the database offers no wire.
    return wire != nullptr ? wire->name() : Tr(language, "None");
}
