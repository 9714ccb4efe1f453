#pragma once
// What a cell of the loop address grid stands for, read from the loop and its devices (their
// live status and channel activity, which lock themselves against the polling thread), and
// the hint of a device's cell.
#include "pages/loop_zone/loop_grid/loop_cell_look.h"
#include "pages/loop_zone/loop_grid/loop_grid_options.h"

class TQVLogicLoop;
class TQVLoopDevice;
class TTavrinPanel;

// The grid's view of one physical loop: its logic loop, the physical loop's index in it, the
// panel, the options and whether real time runs.
struct SLoopGridSource {
    const TQVLogicLoop* loop = nullptr;
    quint8 phiLoopRelIdx = 0;
    const TTavrinPanel* panel = nullptr;
    SLoopGridOptions options;
    bool realTime = false;
};

// The cell of the slot (address - 1); a slot at or beyond the loop's size is blank.
SLoopCellState LoopCellStateOf(const SLoopGridSource& source, int slot);
// The device of this physical loop in the slot; nullptr for an empty slot, another physical
// loop's device or a slot outside the loop.
TQVLoopDevice* OwnDeviceAt(const SLoopGridSource& source, int slot);
// address + ": " + label, and for an input/output module one line per programmable channel
// ("  In.1:name", "  Out.2:name").
QString LoopCellHint(const TQVLoopDevice& device);
