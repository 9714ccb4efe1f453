/*
 * Turns a cell's state into the flat description the delegate draws. Blank returns the defaults,
 * so nothing is drawn. An empty slot shows only its address, in grey. Another loop's device gets a
 * hatch and an "L" mark, with no address. An own device gets a background, a picture, a disabled
 * mark and a type name, and can add a dirty bar. In real time it also gets channel boxes and an
 * isolator mark.
 */
#include "pages/loop_zone/loop_grid/loop_cell_look.h"

#include <algorithm>

namespace {
QColor DirtyColour(int level)
{
    // Thresholds on the clamped level: 90 and up is red, 50 to 89 is yellow, and anything lower
    // uses kDirtyLow. For example, 72 gives yellow.
    if (level >= 90)
        return Qt::red;
    return level >= 50 ? QColor(Qt::yellow) : kDirtyLow;
}

QList<QColor> BoxColours(const QList<EChannelBox>& boxes)
{
    QList<QColor> colours;
    // Keeps the order of the channel list: Disabled maps to kChannelDisabled, Active to
    // kChannelActive, and Idle to white.
    for (const EChannelBox box : boxes)
        colours << (box == EChannelBox::Disabled ? kChannelDisabled : box == EChannelBox::Active ? kChannelActive : QColor(Qt::white));
    return colours;
}
} // namespace

SLoopCellLook LoopCellLook(const SLoopCellState& state)
{
    using EKind = SLoopCellState::EKind;
    SLoopCellLook look;
    switch (state.kind) {
    case EKind::Blank:
        return look;
    case EKind::EmptySlot:
        look.drawn = true;
        look.address = QString::number(state.address);
        look.addressGrey = true;
        return look;
    case EKind::OtherLoop:
        look.drawn = true;
        look.hatched = true;
        // Otherloop number 2 gives the mark "L2". The address stays empty, so no number is drawn
        // on a hatched cell.
        look.loopMark = u'L' + QString::number(state.otherLoopNumber);
        return look;
    case EKind::OwnDevice:
        break;
    }
    look.drawn = true;
    // Outside real time the background is plain white, but still valid. Only non-device cells keep
    // an invalid colour and get no fill.
    look.background = state.realTime ? LiveStateColour(state.status) : QColor(Qt::white);
    look.picture = state.picture;
    // -1 means no mark; the delegate skips drawing a negative picture index.
    look.disabledMark = state.disabled == EDisabledMark::Whole          ? kDisabledWholeImage
                        : state.disabled == EDisabledMark::SomeChannels ? kDisabledSomeImage
                                                                        : -1;
    look.typeName = state.typeName;
    if (state.showsDirtyLevel) {
        look.dirtyBar = true;
        // A reading above the panel's range (55) would draw the bar outside its frame.
        look.dirtyLevel = std::clamp(state.dirtyLevel, 0, 100);
        look.dirtyColor = DirtyColour(look.dirtyLevel);
    }
    // Outside real time the box lists stay empty, so the delegate also draws no "I"/"O" letters
    // for them.
    if (state.realTime) {
        look.inputBoxes = BoxColours(state.inputs);
        look.outputBoxes = BoxColours(state.outputs);
        look.isolatorMark = state.isolatorOpen;
    }
    look.address = QString::number(state.address);
    return look;
}
