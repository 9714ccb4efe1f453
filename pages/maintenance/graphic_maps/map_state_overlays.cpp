/*
 * One table of overlays drives both the point pictures and the legend. Each entry pairs a state
 * predicate with a picture tag and the legend's box name and caption. `OverlaidPointPicture` draws
 * every matching entry, in table order, onto a 48 x 48 copy of the point's picture. The legend
 * uses `DrawOverlayPicture` with the same tags.
 */
#include "pages/maintenance/graphic_maps/map_state_overlays.h"

#include "app/pictures/gui_shared.h"

#include <QPainter>

using enum E_RTSts_Type;

namespace {

constexpr int kOverlaySide = 48;
// Tags below this come from the 48 x 48 picture strip; the rest come from the 32 x 32 strip.
constexpr int kFirstSmallTag = 8;

// Turns one flag into a predicate that fits the table's plain function pointer.
template <E_RTSts_Type State>
bool Has(S_RTStsSet_Type state)
{
    return state.Contains(State);
}

// Alarm and double alarm share one overlay.
bool InAlarm(S_RTStsSet_Type state)
{
    return state.Contains(rtsALARM) || state.Contains(rtsDOUBLE_ALARM);
}

// A fully disabled device is not scanned either; only the stronger mark is shown.
bool NotScannedOnly(S_RTStsSet_Type state)
{
    return state.Contains(rtsNOT_SCANNED) && !state.Contains(rtsFULLY_DISABLED);
}

// Table order is drawing order, so later entries paint over earlier ones where their pixels
// overlap.
constexpr SMapOverlay kOverlays[] = {
    {Has<rtsWALK_TEST_EVENT>, 5, "pbxWalkTestLegend", "Walk test"},
    {Has<rtsFAULT>, 4, "pbxFaultLegend", "Fault"},
    {Has<rtsWARNING>, 3, "pbxWarningLegend", "Warning"},
    {Has<rtsPREALARM>, 2, "pbxPreAlarmLegend", "Delay to Alarm"},
    {InAlarm, 1, "pbxAlarmLegend", "Alarm"},
    {NotScannedOnly, 0, "pbxNotScannedLegend", "Not scanned"},
    {Has<rtsFULLY_DISABLED>, 11, "pbxFullyDisabled", "Fully Disabled"},
    {Has<rtsINPUT_ACTIVE>, 7, "pbxInActive", "Input Activated"},
    {Has<rtsOUTPUT_ACTIVE>, 6, "pbxOutActive", "Active Output"},
    {Has<rtsDISABLED>, 59, "pbxPartlyDisabled", "Disabled"},
};

} // namespace

std::span<const SMapOverlay> MapOverlays()
{
    return kOverlays;
}

void DrawOverlayPicture(QPainter& painter, int tag)
{
    const TguiShared* shared = guiShared();
    // Without the shared pictures nothing is drawn.
    if (shared == nullptr)
        return;
    if (tag < kFirstSmallTag)
        shared->img48x48.Draw(painter, QPoint(0, 0), tag + 42);
    else
        shared->img32x32.Draw(painter, QPoint(8, 8), tag - 10);
}

QImage OverlaidPointPicture(const QImage& picture, S_RTStsSet_Type state)
{
    // Other sizes are stretched to 48 x 48 without keeping the aspect ratio. The copy is converted
    // to premultiplied ARGB so the painter can draw on it, and the caller's picture stays
    // unchanged.
    QImage overlaid = picture.size() == QSize(kOverlaySide, kOverlaySide)
                          ? picture.convertToFormat(QImage::Format_ARGB32_Premultiplied)
                          : picture.scaled(kOverlaySide, kOverlaySide).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&overlaid);
    for (const SMapOverlay& overlay : kOverlays) {
        if (overlay.shown(state))
            DrawOverlayPicture(painter, overlay.tag);
    }
    return overlaid;
}
