/*
 * One row of the sound-event editor, with the event's label, tone list, play button, volume slider
 * and volume picture, plus a beacon panel with intensity and blink lists. The beacon panel sits to
 * the right of that row or on a second line, and the frame's fixed height follows. Events are
 * linked through linkSoundEvent and must share one event type. The first link creates the QV736
 * manager, which handles language, visibility and data transfer. The frame only forwards those
 * calls and does nothing until an event is linked.
 */
#include "app/sounder_event/frame_sounder_event.h"

#include "app/page_framework/named_control.h"
#include "app/pictures/gui_shared.h"
#include "app/sounder_event/frame_sounder_event_manager_qv736.h"
#include "app/sounder_event/sound_event.h"
#include "app/sounder_event/volume_track_bar.h"
#include "common/settings/qv_exception.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {
constexpr int kPlayPicture = 46;
constexpr int kButtonSize = 26;
// The tone list keeps room for at least this many letters before shrinking further.
constexpr int kToneMinimumLetters = 11;
constexpr int kVolumeMinimumWidth = 56;
} // namespace

// Each widget gets its panel as parent, so Qt deletes them with the frame. body_ becomes the
// layout of pnlSelObjBody.
TFrameSounderEvent::TFrameSounderEvent(QWidget* owner, IAudioPlayer* audioPlayer)
    : TFrameSelectedObject(owner),
      grdpnlSounder(Named(new QWidget(pnlSelObjBody), "grdpnlSounder")),
      lblSounderEvent(Named(new QLabel(grdpnlSounder), "lblSounderEvent")),
      cbbSounderTone(Named(new QComboBox(grdpnlSounder), "cbbSounderTone")),
      btnPlayTone(Named(new QToolButton(grdpnlSounder), "btnPlayTone")),
      trckbrSounderVolume(Named(new TVolumeTrackBar(grdpnlSounder), "trckbrSounderVolume")),
      pbxVolume(Named(new QLabel(grdpnlSounder), "pbxVolume")),
      pnlBeacon(Named(new QWidget(pnlSelObjBody), "pnlBeacon")),
      cbbBeaconIntensity(Named(new QComboBox(pnlBeacon), "cbbBeaconIntensity")),
      cbbBlinkMode(Named(new QComboBox(pnlBeacon), "cbbBlinkMode")),
      audioPlayer_(audioPlayer),
      body_(new QGridLayout(pnlSelObjBody))
{
    setObjectName(u"TFrameSounderEvent"_s);
    InitBehaviour(false, 0, false);
    pnlContainer->setFrameShape(QFrame::NoFrame);
    // One row high to start; FitHeight changes this once the beacon panel moves or is hidden.
    setFixedHeight(kRowHeight);
    setMinimumWidth(kMinimumWidth);

    lblSounderEvent->setAlignment(Qt::AlignCenter);
    lblSounderEvent->setWordWrap(true);
    btnPlayTone->setFixedSize(kButtonSize, kButtonSize);
    // Without the shared pictures, the button has no icon.
    if (guiShared() != nullptr)
        btnPlayTone->setIcon(guiShared()->img20x20.Icon(kPlayPicture));
    pbxVolume->setFixedSize(kButtonSize, kButtonSize);
    // Hidden while the volume is undecided, the picture keeps its cell: the slider keeps its
    // width and the columns stay under the group's headers.
    QSizePolicy picturePolicy = pbxVolume->sizePolicy();
    picturePolicy.setRetainSizeWhenHidden(true);
    pbxVolume->setSizePolicy(picturePolicy);
    // In the narrow editor panel the tone list gives way before the volume slider does.
    cbbSounderTone->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cbbSounderTone->setMinimumContentsLength(kToneMinimumLetters);
    trckbrSounderVolume->setMinimumWidth(kVolumeMinimumWidth);
    // The whole line's height: with the ticks below, a slider only as high as it asks has the
    // top of its handle cut off.
    trckbrSounderVolume->setSizePolicy(trckbrSounderVolume->sizePolicy().horizontalPolicy(), QSizePolicy::Preferred);
    for (QComboBox* list : {cbbBeaconIntensity, cbbBlinkMode})
        list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    pbxVolume->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto* grid = new QGridLayout(grdpnlSounder);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(3);
    QWidget* const cells[] = {lblSounderEvent, cbbSounderTone, btnPlayTone, trckbrSounderVolume, pbxVolume};
    // Label, tone list and slider share the spare width 2:3:2, while the button and the picture
    // keep their fixed size.
    const int stretches[] = {2, 3, 0, 2, 0};
    for (int column = 0; column < static_cast<int>(std::size(cells)); ++column) {
        grid->addWidget(cells[column], 0, column);
        grid->setColumnStretch(column, stretches[column]);
    }

    auto* beacon = new QHBoxLayout(pnlBeacon);
    // The left margin keeps the beacon lists off the sounder group.
    beacon->setContentsMargins(3, 0, 0, 0);
    beacon->addWidget(cbbBeaconIntensity);
    beacon->addWidget(cbbBlinkMode);

    body_->setContentsMargins(0, 0, 0, 0);
    body_->setSpacing(0);
    body_->setVerticalSpacing(3);
    body_->addWidget(grdpnlSounder, 0, 0);
    // Only the sounder column stretches, so the beacon panel keeps its natural width at the right.
    body_->setColumnStretch(0, 1);
    body_->addWidget(pnlBeacon, 0, 1);
}

void TFrameSounderEvent::SetBeaconBelow(bool below)
{
    beaconBelow_ = below;
    // Taken out first, so the panel is never in two cells of the grid.
    body_->removeWidget(pnlBeacon);
    // Below, it goes to row 1 under the sounder column, aligned right; otherwise back to row 0,
    // column 1.
    if (below)
        body_->addWidget(pnlBeacon, 1, 0, Qt::AlignRight);
    else
        body_->addWidget(pnlBeacon, 0, 1);
    FitHeight();
}

void TFrameSounderEvent::FitHeight()
{
    // Two lines only when the panel is below and also shown; a hidden beacon panel takes no extra
    // line.
    setFixedHeight(beaconBelow_ && !pnlBeacon->isHidden() ? kTwoLineHeight : kRowHeight);
}

TFrameSounderEvent::~TFrameSounderEvent() = default;

void TFrameSounderEvent::linkSoundEvent(TSoundEvent* event)
{
    if (event == nullptr)
        throw QvException(u"TFrameSounderEvent.linkSoundEvent: event passed is nil"_s);
    // When events are already linked, the new one must match their shared type. The first event is
    // accepted whatever its type.
    if (const auto shared = SharedEventType(); shared && *shared != event->EventType)
        throw QvException(u"Wrong Event Type for sounder/beacon"_s);
    // Appended before the manager is made and visibility is computed, so both see the new event.
    events_.append(event);
    // The manager is made once, on the first link; later links reuse it.
    if (TheManager == nullptr) {
        TheManager = std::make_unique<TFrameSounderEventManagerQV736>(this);
        TheManager->AttachHandlers();
    }
    ComputeVisibility();
}

TSoundEvent* TFrameSounderEvent::GetLinkedSoundEvent(int index) const
{
    if (index < 0 || index >= linkedSoundEventsCount())
        throw QvException(u"Index out of range"_s);
    return events_.at(index);
}

// None when no event is linked or the types differ; otherwise the type of them all.
std::optional<EGeneralEvent_Type> TFrameSounderEvent::SharedEventType() const
{
    if (events_.isEmpty())
        return std::nullopt;
    const EGeneralEvent_Type first = events_.first()->EventType;
    if (!std::ranges::all_of(events_, [&](const TSoundEvent* event) { return event->EventType == first; }))
        return std::nullopt;
    return first;
}

int TFrameSounderEvent::EventsType() const
{
    // etNONE when there is no shared type.
    return SharedEventType().value_or(etNONE);
}

void TFrameSounderEvent::CaricaLingua()
{
    // Does nothing until the first event is linked and the manager exists.
    if (TheManager != nullptr)
        TheManager->CaricaLingua();
}

void TFrameSounderEvent::ComputeVisibility()
{
    if (TheManager != nullptr)
        TheManager->ComputeVisibility();
    // The manager may show or hide the beacon panel, so the height is fitted after it runs.
    FitHeight();
}

void TFrameSounderEvent::DataToForm()
{
    // Does nothing without a linked event, as do the other calls that forward to the manager.
    if (TheManager != nullptr)
        TheManager->DataToForm();
}

void TFrameSounderEvent::FormToData()
{
    if (TheManager != nullptr)
        TheManager->FormToData();
}
