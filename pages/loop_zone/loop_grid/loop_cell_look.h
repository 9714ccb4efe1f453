#pragma once
// How one cell of the loop address grid looks: a pure function of what the cell stands for
// (an empty slot, a device of another physical loop, a device of the page's own loop) and of
// that device's state, so the delegate only draws what this says and a table tests it.
#include "common/real_time/rt_status_set.h"
#include "pages/loop_zone/live_state_colour.h"

#include <QColor>
#include <QList>
#include <QString>

// A programmable channel of an input/output module as its box shows it in real time.
enum class EChannelBox { Idle, Active, Disabled };

// Which mark a device carries for what it has disabled.
enum class EDisabledMark { None, SomeChannels, Whole };

struct SLoopCellState {
    enum class EKind { Blank, EmptySlot, OtherLoop, OwnDevice };
    EKind kind = EKind::Blank;
    int address = 0;            // from 1
    int otherLoopNumber = 0;    // absolute number of the physical loop holding the device
    bool realTime = false;
    S_RTStsSet_Type status;     // the device's live status
    int picture = -1;           // the model's picture in the shared 48 x 48 device list; -1 for none
    EDisabledMark disabled = EDisabledMark::None;
    QString typeName;
    bool showsDirtyLevel = false;  // a detector with a smoke channel, dirty levels shown
    int dirtyLevel = 0;            // percent as the panel's reading gives it, not clamped
    QList<EChannelBox> inputs;     // shown input channels (real time, input/output module)
    QList<EChannelBox> outputs;    // shown output channels
    bool isolatorOpen = false;     // an integrated isolator reported open in real time
};

struct SLoopCellLook {
    bool drawn = false;          // false: the cell stays blank
    QColor background;           // invalid: no fill
    bool hatched = false;        // another physical loop's device
    QString loopMark;            // "L2" on another physical loop's device
    QString address;             // empty: no address number
    bool addressGrey = false;    // the system's grey text (empty slot) instead of black
    int picture = -1;            // shared 48 x 48 device list
    int disabledMark = -1;       // shared 32 x 32 list
    QString typeName;
    bool dirtyBar = false;
    int dirtyLevel = 0;          // 0 to 100
    QColor dirtyColor;
    QList<QColor> inputBoxes;
    QList<QColor> outputBoxes;
    bool isolatorMark = false;   // picture kIsolatorImage of the 20 x 20 list in a frame

    friend bool operator==(const SLoopCellLook&, const SLoopCellLook&) = default;
};

inline constexpr int kDisabledWholeImage = 1;
inline constexpr int kDisabledSomeImage = 49;
inline constexpr int kIsolatorImage = 52;
inline const QColor kOtherLoopGrey{0xD3, 0xD3, 0xD3};
inline const QColor kOtherLoopText{0xA9, 0xA9, 0xA9};
inline const QColor kChannelDisabled{0xC0, 0xC0, 0xC0};
inline const QColor kChannelActive{0x00, 0x80, 0x00};
inline const QColor kDirtyLow{0x80, 0x80, 0x80};

SLoopCellLook LoopCellLook(const SLoopCellState& state);
