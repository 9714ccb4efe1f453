/*
 * Drives the sounder event row over its linked sound events. The constructor binds the tone,
 * beacon-intensity and flash-rate lists to TSoundEvent fields through a TMultiObjectBinding.
 * AttachHandlers wires the track bar, the play button and the intensity list, and DataToForm and
 * FormToData move data between the events and the widgets. The volume bypasses the binding:
 * VolumeToForm maps the events' common level to a position among CommonVolumes_dB, and FormToData
 * maps that position back to a level that each event turns into its own index. intensityChosen_ is
 * cleared by each DataToForm, is set only when the user activates the intensity list, and gates
 * the intensity setter.
 */
#include "app/sounder_event/frame_sounder_event_manager_qv736.h"

#include "app/pictures/gui_shared.h"
#include "app/real_time/audio_player.h"
#include "app/sounder_event/sound_event_rules.h"
#include "app/sounder_event/volume_track_bar.h"
#include "common/settings/application_configuration.h"
#include "common/settings/core_services.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QToolButton>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace {
// Side in pixels of the volume picture, scaled down from the shared 32 x 32 list.
constexpr int kVolumePictureSize = 25;

// The level every event holds; none when one differs or lies outside its table.
std::optional<std::uint8_t> CommonVolume_dB(const QList<TSoundEvent*>& events)
{
    const std::optional<std::uint8_t> reference = events.first()->Volume_dB();
    for (const TSoundEvent* event : events) {
        if (event->Volume_dB() != reference)
            return std::nullopt;
    }
    return reference;
}

// The preview file in the program's folder.
QString PreviewPath(ESonavireTone_Type tone)
{
    // The relative preview name is resolved against the program folder from the configuration, so
    // the path does not depend on the working directory.
    return QDir(CoreServices().AppData().config.exeFolderPath).filePath(TonePreviewFile(tone));
}
} // namespace

TFrameSounderEventManagerQV736::TFrameSounderEventManagerQV736(TFrameSounderEvent* gui)
    : TGuiManager(gui, typeid(TFrameSounderEventManagerQV736)), binding_(QString())
{
    // Each binding takes a getter, a setter and the choices. Tone choices come per event from its
    // AvailableTones.
    binding_.BindChoice(
        gui->cbbSounderTone, [](const TSoundEvent& e) { return static_cast<int>(e.TheSound->Tone); },
        [](TSoundEvent& e, int tone) { e.TheSound->Tone = static_cast<ESonavireTone_Type>(tone); }, ToneChoices);
    binding_.BindChoice(
        gui->cbbBeaconIntensity, [](const TSoundEvent& e) { return e.ShownIntensity(); },
        [this](TSoundEvent& e, int intensity) {
            // Without a user choice nothing is written. A blinking record stored with intensity 0,
            // which shows as ON, is therefore saved unchanged instead of getting intensity 1.
            if (intensityChosen_)
                e.SetIntensity(intensity);
        },
        [](const TSoundEvent& e) { return IntensityChoices(e.BeaconLevels); });
    binding_.BindChoice(
        gui->cbbBlinkMode, [](const TSoundEvent& e) { return e.TheSound->BlinkAtHighFreq ? 1 : 0; },
        [](TSoundEvent& e, int rate) { e.TheSound->BlinkAtHighFreq = rate == 1; },
        [](const TSoundEvent&) { return FlashRateChoices(); });
}

void TFrameSounderEventManagerQV736::AttachHandlers()
{
    TFrameSounderEvent* gui = TheGui();
    // VolumeToForm blocks this signal while it sets the value, so DataToForm repaints the picture
    // through ComputeEnablings instead.
    Bind(gui->trckbrSounderVolume, &QSlider::valueChanged, gui, [this] { ShowVolumePicture(); });
    // Emitted when the user reveals an undecided slider; only from then on does the picture show.
    Bind(gui->trckbrSounderVolume, &TVolumeTrackBar::sliderShownByUser, gui, [this] { ComputeEnablings(); });
    Bind(gui->btnPlayTone, &QToolButton::clicked, gui, [this] { btnPlayToneClick(); });
    Bind(gui->cbbBeaconIntensity, &QComboBox::activated, gui, [this] {
        // Marks the intensity as the user's, so FormToData now writes the intensity and the blink
        // flag to every event.
        intensityChosen_ = true;
        ComputeEnablings();
    });
}

void TFrameSounderEventManagerQV736::CaricaLingua()
{
    TFrameSounderEvent* gui = TheGui();
    // EventsType is 0 without events or when their types differ, which names the row "Error".
    gui->lblSounderEvent->setText(SounderEventName(gui->LinkedLang(), gui->EventsType()));
}

void TFrameSounderEventManagerQV736::ComputeVisibility()
{
    TFrameSounderEvent* gui = TheGui();
    const QList<TSoundEvent*>& events = gui->LinkedSoundEvents();
    // all_of is true on an empty list, so a row without events shows its beacon panel. One event
    // without a beacon hides the lists for all of them.
    gui->pnlBeacon->setVisible(std::ranges::all_of(events, [](const TSoundEvent* e) { return e->BeaconLevels != 0; }));
}

void TFrameSounderEventManagerQV736::ComputeEnablings()
{
    TFrameSounderEvent* gui = TheGui();
    // isHidden is used instead of isVisible, so the picture follows the track bar's own state even
    // before the row itself is shown.
    gui->pbxVolume->setVisible(!gui->trckbrSounderVolume->isHidden() && gui->trckbrSounderVolume->SliderShown());
    // Item 0 is OFF in IntensityChoices; with OFF or no selection (-1) the flash rate is disabled.
    gui->cbbBlinkMode->setEnabled(gui->cbbBeaconIntensity->currentIndex() > 0);
    ShowVolumePicture();
}

void TFrameSounderEventManagerQV736::DataToForm()
{
    const QList<TSoundEvent*>& events = TheGui()->LinkedSoundEvents();
    // Without events the controls keep what they show and intensityChosen_ is not cleared.
    if (events.isEmpty())
        return;
    binding_.DataToForm(events);
    // Cleared after the binding fills the lists. The programmatic selection must not count as a
    // user choice, and setCurrentIndex does not emit activated.
    intensityChosen_ = false;
    VolumeToForm();
    ComputeEnablings();
}

void TFrameSounderEventManagerQV736::VolumeToForm()
{
    TVolumeTrackBar* trackBar = TheGui()->trckbrSounderVolume;
    const QList<TSoundEvent*>& events = TheGui()->LinkedSoundEvents();
    // The steps are the levels every event offers. Example: tables {60,70,80,90} and {60,90} give
    // {60,90}, so the range is 0..1. With no common level the range collapses to 0..0 and the bar
    // is disabled.
    const std::vector<std::uint8_t> levels = CommonVolumes_dB(events);
    const QSignalBlocker blocker(trackBar);
    trackBar->setRange(0, std::max(static_cast<int>(levels.size()) - 1, 0));
    trackBar->setEnabled(!levels.empty());
    const std::optional<std::uint8_t> common = CommonVolume_dB(events);
    // Example: index 3 on {60,70,80,90} and index 1 on {60,90} are both 90 dB, found at position
    // 1. Indexes 1 and 0 give 70 and 60 dB, so there is no common level and the slider stays
    // hidden and undecided.
    const auto shown = common ? std::ranges::find(levels, *common) : levels.end();
    trackBar->SetSliderShown(shown != levels.end());
    if (shown != levels.end())
        trackBar->setValue(static_cast<int>(shown - levels.begin()));
}

void TFrameSounderEventManagerQV736::FormToData()
{
    const QList<TSoundEvent*>& events = TheGui()->LinkedSoundEvents();
    binding_.FormToData(events);
    const TVolumeTrackBar* trackBar = TheGui()->trckbrSounderVolume;
    const std::vector<std::uint8_t> levels = CommonVolumes_dB(events);
    // The binding has already written the lists. The volume is written only when the bar is on the
    // form, the user has revealed its slider and a common step exists; otherwise each record keeps
    // its index.
    if (!IsShownOnForm(trackBar) || !trackBar->SliderShown() || levels.empty())
        return;
    // Example: position 1 of {60,90} is 90 dB. SetVolume_dB then stores index 3 on a {60,70,80,90}
    // table and index 1 on {60,90}.
    const std::uint8_t level = Volume_dBValue(levels, trackBar->value());
    for (TSoundEvent* event : events)
        event->SetVolume_dB(level);
}

void TFrameSounderEventManagerQV736::ShowVolumePicture()
{
    TFrameSounderEvent* gui = TheGui();
    const std::vector<std::uint8_t> levels = CommonVolumes_dB(gui->LinkedSoundEvents());
    const int position = gui->trckbrSounderVolume->value();
    // A hidden slider's value is not a decided volume. The range check keeps Volume_dBValue from
    // raising for a position outside the levels.
    if (!gui->trckbrSounderVolume->SliderShown() || position < 0 || static_cast<std::size_t>(position) >= levels.size()) {
        gui->pbxVolume->clear();
        gui->pbxVolume->setToolTip(QString());
        return;
    }
    const std::uint8_t level = Volume_dBValue(levels, position);
    // Without the shared pictures only the tooltip is updated.
    if (guiShared() != nullptr) {
        gui->pbxVolume->setPixmap(guiShared()->img32x32.Pixmap(VolumePicture(level))
                                      .scaled(kVolumePictureSize, kVolumePictureSize, Qt::IgnoreAspectRatio,
                                              Qt::SmoothTransformation));
    }
    gui->pbxVolume->setToolTip(QString::number(level) + u" dB"_s);
}

void TFrameSounderEventManagerQV736::btnPlayToneClick()
{
    TFrameSounderEvent* gui = TheGui();
    IAudioPlayer* player = gui->AudioPlayer();
    // With no player, or with no tone selected because the linked tones differ, the click does
    // nothing, not even a stop.
    if (player == nullptr || gui->cbbSounderTone->currentIndex() < 0)
        return;
    // A click during playback only stops, so the button toggles the preview.
    if (player->IsPlaying()) {
        player->Stop();
        return;
    }
    player->Stop();
    const auto tone = static_cast<ESonavireTone_Type>(gui->cbbSounderTone->currentData().toInt());
    // Tone NONE passes through the stop above but opens and starts nothing.
    if (tone != ESonavireTone_Type::stNONE && player->Open(PreviewPath(tone)))
        player->Start();
}
