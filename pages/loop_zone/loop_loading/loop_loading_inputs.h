#pragma once
// The figures of the loading calculation taken from the model: one physical loop of a logic
// loop (bases included), the logic loop's sums, and the panel's maximum logic-loop current.
// A panel that cannot tell its current (no power supply fitted) leaves the current empty.
#include "app/shell/wire_db_file.h"
#include "pages/loop_zone/loop_loading/loop_loading_calc.h"

class TQVLogicLoop;

// phisicalLoopIdx: relative to the logic loop. alarmPercentage and wireLength_m: the values
// being edited for that physical loop.
SLoopLoadingInputs LoopLoadingInputs(const TQVLogicLoop& loop, int phisicalLoopIdx, int alarmPercentage,
                                     int wireLength_m);

// The name of the wire the database suggests for the resistance; "None" when none fits.
QString SuggestedWireName(const TWireList& wires, double resistance_Ohm_Km, const TlanguageMngr* language);
