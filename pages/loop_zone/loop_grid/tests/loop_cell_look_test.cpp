// The look of a loop grid cell from its state, and the real-time menu's enablings, as tables.
#include "pages/loop_zone/loop_grid/loop_cell_look.h"
#include "pages/loop_zone/loop_grid/loop_grid_menu.h"

#include <functional>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using enum E_RTSts_Type;

namespace {
// The five live-state background colours the cases expect; the page test looks for the same values
// as pixels in the drawn grid.
const QColor kLightGreen(0x90, 0xEE, 0x90);
const QColor kYellow(0xFF, 0xFF, 0x00);
const QColor kSkyBlue(0x87, 0xCE, 0xFA);
const QColor kOrange(0xFF, 0xA5, 0x00);
const QColor kTomato(0xFF, 0x63, 0x47);

// A device of the page's own loop at address 12 with picture 5, real time off.
SLoopCellState Own(const std::function<void(SLoopCellState&)>& change = {})
{
    // Starts from a default-constructed state so fields a case leaves alone keep their defaults,
    // and applies the optional change last so it can override the address, picture or type name.
    SLoopCellState state;
    state.kind = SLoopCellState::EKind::OwnDevice;
    state.address = 12;
    state.picture = 5;
    state.typeName = u"326-KM"_s;
    if (change)
        change(state);
    return state;
}

// What Own() looks like; the change adds what the case expects beyond it.
SLoopCellLook OwnLook(const std::function<void(SLoopCellLook&)>& change = {})
{
    // A drawn own-device cell on white; Own() has real time off, so the status colours, channel
    // boxes and isolator mark stay off unless a case adds them.
    SLoopCellLook look;
    look.drawn = true;
    look.background = Qt::white;
    look.address = u"12"_s;
    look.picture = 5;
    look.typeName = u"326-KM"_s;
    if (change)
        change(look);
    return look;
}

// Turns real time on and sets the status before the extra change, so Live({rtsFAULT}) is the
// device at address 12 in fault with real time on.
SLoopCellState Live(S_RTStsSet_Type status, const std::function<void(SLoopCellState&)>& change = {})
{
    return Own([&](SLoopCellState& s) {
        s.realTime = true;
        s.status = status;
        if (change)
            change(s);
    });
}

// Mirrors Live: only the background is swapped before the extra change.
SLoopCellLook LiveLook(const QColor& background, const std::function<void(SLoopCellLook&)>& change = {})
{
    return OwnLook([&](SLoopCellLook& l) {
        l.background = background;
        if (change)
            change(l);
    });
}

// Dirty cases keep real time off, so the bar is expected without real time.
SLoopCellState Dirty(int level)
{
    return Own([level](SLoopCellState& s) {
        s.showsDirtyLevel = true;
        s.dirtyLevel = level;
    });
}

// The expected bar carries the clamped level, not the raw reading, and the colour chosen for that
// level.
SLoopCellLook DirtyLook(int level, const QColor& colour)
{
    return OwnLook([&](SLoopCellLook& l) {
        l.dirtyBar = true;
        l.dirtyLevel = level;
        l.dirtyColor = colour;
    });
}

// One table row: a name printed on failure, the input state and the whole expected look, compared
// with the look's equality operator.
struct CellCase {
    const char* name;
    SLoopCellState state;
    SLoopCellLook look;
};
} // namespace

TEST(LoopCellLook, EachStateGivesItsLook)
{
    // An empty slot still shows its address, greyed; no other expected field is set.
    SLoopCellState empty;
    empty.kind = SLoopCellState::EKind::EmptySlot;
    empty.address = 7;
    SLoopCellLook emptyLook;
    emptyLook.drawn = true;
    emptyLook.address = u"7"_s;
    emptyLook.addressGrey = true;
    // A device on another physical loop is hatched, shows "L" with its loop number and no address.
    SLoopCellState other;
    other.kind = SLoopCellState::EKind::OtherLoop;
    other.address = 3;
    other.otherLoopNumber = 2;
    SLoopCellLook otherLook;
    otherLook.drawn = true;
    otherLook.hatched = true;
    otherLook.loopMark = u"L2"_s;
    // Channel states paired by index with the box colours expected for them; one case gives the
    // outputs all but the first.
    const QList<EChannelBox> boxes{EChannelBox::Idle, EChannelBox::Active, EChannelBox::Disabled};
    const QList<QColor> boxColours{Qt::white, kChannelActive, kChannelDisabled};

    // Later statuses in each pair win: fault plus walk test gives sky blue, and alarm beats even
    // not scanned. The dirty rows pin the thresholds: under 50 kDirtyLow, 50 to 89 yellow, 90 and
    // up red, readings clamped into 0 to 100. The first row, a default state, expects a default
    // look with nothing drawn.
    const CellCase cases[] = {
        {"beyond the last slot", SLoopCellState{}, SLoopCellLook{}},
        {"empty slot", empty, emptyLook},
        {"another physical loop's device", other, otherLook},
        {"own device, real time off, alarm stored", Own([](SLoopCellState& s) { s.status = {rtsALARM}; }), OwnLook()},
        {"own device without its picture", Own([](SLoopCellState& s) { s.picture = -1; }),
         OwnLook([](SLoopCellLook& l) { l.picture = -1; })},
        {"quiet in real time", Live({}), LiveLook(kLightGreen)},
        {"not scanned", Live({rtsNOT_SCANNED}), LiveLook(Qt::white)},
        {"fault", Live({rtsFAULT}), LiveLook(kYellow)},
        {"walk test over fault", Live({rtsFAULT, rtsWALK_TEST_EVENT}), LiveLook(kSkyBlue)},
        {"warning over walk test", Live({rtsWALK_TEST_EVENT, rtsWARNING}), LiveLook(kOrange)},
        {"prealarm over warning", Live({rtsWARNING, rtsPREALARM}), LiveLook(kTomato)},
        {"alarm over fault", Live({rtsFAULT, rtsALARM}), LiveLook(Qt::red)},
        {"alarm over not scanned", Live({rtsNOT_SCANNED, rtsALARM}), LiveLook(Qt::red)},
        {"disabled", Own([](SLoopCellState& s) { s.disabled = EDisabledMark::Whole; }),
         OwnLook([](SLoopCellLook& l) { l.disabledMark = kDisabledWholeImage; })},
        {"some channels disabled", Own([](SLoopCellState& s) { s.disabled = EDisabledMark::SomeChannels; }),
         OwnLook([](SLoopCellLook& l) { l.disabledMark = kDisabledSomeImage; })},
        {"dirty 0", Dirty(0), DirtyLook(0, kDirtyLow)},
        {"dirty 49 grey", Dirty(49), DirtyLook(49, kDirtyLow)},
        {"dirty 50 yellow", Dirty(50), DirtyLook(50, Qt::yellow)},
        {"dirty 89 yellow", Dirty(89), DirtyLook(89, Qt::yellow)},
        {"dirty 90 red", Dirty(90), DirtyLook(90, Qt::red)},
        {"dirty reading above the range clamps to 100", Dirty(103), DirtyLook(100, Qt::red)},
        {"dirty below 0 clamps to 0", Dirty(-3), DirtyLook(0, kDirtyLow)},
        {"channel boxes in real time", Live({}, [&](SLoopCellState& s) { s.inputs = boxes; s.outputs = boxes.mid(1); }),
         LiveLook(kLightGreen, [&](SLoopCellLook& l) { l.inputBoxes = boxColours; l.outputBoxes = boxColours.mid(1); })},
        {"no channel boxes without real time", Own([&](SLoopCellState& s) { s.inputs = boxes; }), OwnLook()},
        {"open isolator in real time", Live({rtsISOLATOR_ON}, [](SLoopCellState& s) { s.isolatorOpen = true; }),
         LiveLook(kLightGreen, [](SLoopCellLook& l) { l.isolatorMark = true; })},
        {"no isolator mark without real time", Own([](SLoopCellState& s) { s.isolatorOpen = true; }), OwnLook()},
    };
    // Every row is checked even after a failure, and the message prints the fields most likely to
    // differ.
    for (const CellCase& c : cases) {
        const SLoopCellLook look = LoopCellLook(c.state);
        EXPECT_TRUE(look == c.look) << c.name << ": background " << look.background.name().toStdString() << " address "
                                    << look.address.toStdString() << " mark " << look.disabledMark << " dirty "
                                    << look.dirtyLevel << " " << look.dirtyColor.name().toStdString();
    }
}

TEST(LoopGridMenu, ItemsFollowRealTimeTheSelectionNacFireAndTheChannelCode)
{
    // Each row gives the inputs in LoopGridMenuItems' argument order; designated fields left out
    // stay false. Exactly one selected device is needed for anything; out of real time only
    // details, in real time also the graph, and disable and enable only when NAC fire is off and
    // there is a channel code.
    const struct {
        bool realTime;
        int selected;
        bool nacFire;
        bool hasChannelCode;
        SLoopGridMenuItems items;
    } cases[] = {
        {false, 0, false, true, {}},
        {false, 1, false, true, {.details = true}},
        {false, 1, true, true, {.details = true}},
        {true, 0, false, true, {}},
        {true, 2, false, true, {}},
        {true, 1, false, true, {.details = true, .graph = true, .disable = true, .enable = true}},
        {true, 1, true, true, {.details = true, .graph = true}},
        {true, 1, false, false, {.details = true, .graph = true}},
    };
    // Each row is checked alone, printing its inputs on failure.
    for (const auto& c : cases) {
        EXPECT_EQ(LoopGridMenuItems(c.realTime, c.selected, c.nacFire, c.hasChannelCode), c.items)
            << "real time " << c.realTime << " selected " << c.selected << " NAC fire " << c.nacFire << " code "
            << c.hasChannelCode;
    }
}
