// The sounder and beacon event row over plain sound records, as both of its hosts build it:
// the choices it offers, the volume by sound level, the undecided volume that only the user
// decides, the beacon lists, the tone preview through the player, the event name and the
// failures; viewing and saving any records changes nothing.
#include "app/sounder_event/frame_sounder_event.h"
#include "app/sounder_event/sound_event.h"
#include "app/sounder_event/sound_event_rules.h"
#include "app/sounder_event/volume_track_bar.h"
#include "common/settings/qv_exception.h"
#include "test_support/app/fake_audio_player.h"
#include "test_support/app/shared_pictures.h"
#include "test_support/panel_model/panel_fixture.h"

#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>
#include <deque>
#include <gtest/gtest.h>
#include <random>

using namespace Qt::StringLiterals;

namespace {
using enum ESonavireTone_Type;

// Each table lists the level in dB of each index, index 0 first. kBaseVolumes and kTwoStepVolumes
// share 60 and 90 dB; kWallVolumes shares only 90 dB with either.
const std::vector<std::uint8_t> kWallVolumes = {90, 103};
const std::vector<std::uint8_t> kBaseVolumes = {60, 70, 80, 90};
const std::vector<std::uint8_t> kTwoStepVolumes = {60, 90};

// One record as a host hands it to the row.
struct SRecord {
    TSound sound;
    int beaconLevels = 0;
    // Defaults, so each test sets only the fields it varies.
    SDeviceTonesSet_Type tones = {stDUTCH_SLOW_WHOOP, st7HZ_FAST_SWEEP, st2TONE};
    std::vector<std::uint8_t> volumes = kBaseVolumes;
    EGeneralEvent_Type eventType = etALARM;
};

class SounderEventRow : public ::testing::Test
{
protected:
    // A row linked to the records in order, named and filled.
    TFrameSounderEvent& Show(const QList<SRecord>& records)
    {
        // Each Show builds a new row and destroys the previous one. sounds and events keep growing
        // unless a test clears them.
        row = std::make_unique<TFrameSounderEvent>(nullptr, &player);
        row->LinkLangMngr(&services.langMngr());
        for (const SRecord& record : records) {
            // A deque keeps earlier elements in place on push_back, so the events' pointers into
            // it stay valid as records are added.
            sounds.push_back(record.sound);
            events.push_back(std::make_unique<TSoundEvent>(&sounds.back(), record.eventType, record.beaconLevels, record.tones,
                                                           record.volumes));
            row->linkSoundEvent(events.back().get());
        }
        // Follows the host order: language, every link, then the name, then DataToForm.
        row->CaricaLingua();
        row->DataToForm();
        return *row;
    }
    static QStringList Texts(const QComboBox& combo)
    {
        QStringList texts;
        for (int i = 0; i < combo.count(); ++i)
            texts << combo.itemText(i);
        return texts;
    }
    static void Choose(QComboBox& combo, const QString& text)
    {
        const int item = combo.findText(text);
        combo.setCurrentIndex(item);
        // setCurrentIndex alone does not emit activated, so the signal is emitted here to act as
        // the user's choice. The manager needs that signal to mark the intensity as chosen.
        emit combo.activated(item);
    }

    PanelTestServices services;
    SharedPictures pictures;
    FakeAudioPlayer player;
    std::deque<TSound> sounds;
    std::vector<std::unique_ptr<TSoundEvent>> events;
    std::unique_ptr<TFrameSounderEvent> row;
};

// Builds the record in aggregate order: tone, volume index, blink, fast blink, intensity.
TSound Sound(ESonavireTone_Type tone, std::uint8_t volume, bool blink = false, std::uint8_t intensity = 0, bool fast = false)
{
    return {tone, volume, blink, fast, intensity};
}
} // namespace

TEST_F(SounderEventRow, TwoSoundersOfferTheirCommonTonesAndDifferentTonesStayUnchanged)
{
    // Each sounder offers three tones and they share two. Only those two show, and no tone is
    // selected because the stored tones differ.
    TFrameSounderEvent& shown = Show({{.sound = Sound(stDUTCH_SLOW_WHOOP, 0),
                                       .tones = {stDUTCH_SLOW_WHOOP, st2TONE, stTEMPORAL_4}},
                                      {.sound = Sound(st2TONE, 0), .tones = {stTEMPORAL_4, st2TONE, stYODALARM}}});
    EXPECT_EQ(Texts(*shown.cbbSounderTone), (QStringList{u"2 Tone"_s, u"Temporal 4"_s}));
    EXPECT_EQ(shown.cbbSounderTone->currentIndex(), -1);
    // Saving with no selection leaves each record's own tone.
    shown.FormToData();
    EXPECT_EQ(sounds[0].Tone, stDUTCH_SLOW_WHOOP);
    EXPECT_EQ(sounds[1].Tone, st2TONE);

    Choose(*shown.cbbSounderTone, u"Temporal 4"_s);
    shown.FormToData();
    EXPECT_EQ(sounds[0].Tone, stTEMPORAL_4);
    EXPECT_EQ(sounds[1].Tone, stTEMPORAL_4);
}

TEST_F(SounderEventRow, AChosenLevelGivesEachSounderItsOwnIndexOfThatLevel)
{
    // 70 dB on a four-step table and 60 dB on a two-step one: the volume is undecided.
    TFrameSounderEvent& shown = Show({{.sound = Sound(st2TONE, 1), .volumes = kBaseVolumes},
                                      {.sound = Sound(st2TONE, 0), .volumes = kTwoStepVolumes}});
    EXPECT_FALSE(shown.trckbrSounderVolume->SliderShown());
    EXPECT_TRUE(shown.pbxVolume->isHidden());
    // Position 0 is 60 dB and position 1 is 90 dB.
    EXPECT_EQ(shown.trckbrSounderVolume->maximum(), 1);  // the common levels 60 and 90 dB

    // A click reveals the slider at position 0. One step up is 90 dB, which becomes index 3 on the
    // four-step table and index 1 on the two-step one.
    QTest::mouseClick(shown.trckbrSounderVolume, Qt::LeftButton);
    EXPECT_TRUE(shown.trckbrSounderVolume->SliderShown());
    EXPECT_EQ(shown.trckbrSounderVolume->value(), 0);
    EXPECT_FALSE(shown.pbxVolume->isHidden());
    shown.trckbrSounderVolume->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(shown.pbxVolume->toolTip(), u"90 dB"_s);
    shown.FormToData();
    EXPECT_EQ(sounds[0].Volume, 3);
    EXPECT_EQ(sounds[1].Volume, 1);
}

TEST_F(SounderEventRow, EqualLevelsAtDifferentIndexesShowAsOneVolume)
{
    // Index 3 of kBaseVolumes and index 1 of kTwoStepVolumes are both 90 dB, which is position 1
    // of the common steps {60, 90}.
    TFrameSounderEvent& shown = Show({{.sound = Sound(st2TONE, 3), .volumes = kBaseVolumes},
                                      {.sound = Sound(st2TONE, 1), .volumes = kTwoStepVolumes}});
    EXPECT_TRUE(shown.trckbrSounderVolume->SliderShown());
    EXPECT_EQ(shown.trckbrSounderVolume->value(), 1);
    EXPECT_EQ(shown.pbxVolume->toolTip(), u"90 dB"_s);
}

TEST_F(SounderEventRow, WithoutACommonLevelTheVolumeIsEmptyDisabledAndPaintsWithoutFailing)
{
    // {90,103} and {70,80} share no level, so the bar has range 0..0 and is disabled. Saving keeps
    // both indexes at 1.
    TFrameSounderEvent& shown = Show({{.sound = Sound(st2TONE, 1), .volumes = kWallVolumes},
                                      {.sound = Sound(st2TONE, 1), .volumes = {70, 80}}});
    EXPECT_FALSE(shown.trckbrSounderVolume->isEnabled());
    EXPECT_FALSE(shown.trckbrSounderVolume->SliderShown());
    EXPECT_TRUE(shown.pbxVolume->isHidden());
    // Painting with no steps and no shown slider must not throw.
    shown.resize(500, TFrameSounderEvent::kRowHeight);
    EXPECT_NO_THROW(shown.grab());
    shown.FormToData();
    EXPECT_EQ(sounds[0].Volume, 1);
    EXPECT_EQ(sounds[1].Volume, 1);
}

TEST_F(SounderEventRow, AnUndecidedVolumeDrawsItsHandleInTheGroovesMiddleAndDrawingSetsNothing)
{
    // Both tables leave the volume undecided: 103 against 60 dB with 90 as the only common step,
    // or no common step at all.
    const std::pair<const char*, std::vector<std::uint8_t>> secondTables[] = {{"levels differ", kBaseVolumes},
                                                                              {"no level in common", {70, 80}}};
    for (const auto& [what, volumes] : secondTables) {
        // Cleared so that sounds[0] and sounds[1] are this round's records.
        sounds.clear();
        events.clear();
        TFrameSounderEvent& shown = Show({{.sound = Sound(st2TONE, 1), .volumes = kWallVolumes},
                                          {.sound = Sound(st2TONE, 0), .volumes = volumes}});
        const TVolumeTrackBar& volume = *shown.trckbrSounderVolume;
        ASSERT_FALSE(volume.SliderShown()) << what;
        shown.resize(400, TFrameSounderEvent::kRowHeight);
        // grab paints the row off screen, which lays out the track bar before its handle rectangle
        // is read.
        shown.grab();
        const QRect handle = volume.HandleRect();
        EXPECT_FALSE(handle.isEmpty()) << what;
        EXPECT_TRUE(volume.rect().contains(handle)) << what;
        // The handle must sit within one pixel of the groove's centre.
        EXPECT_LE(std::abs(handle.center().x() - volume.rect().center().x()), 1) << what;
        EXPECT_FALSE(volume.SliderShown()) << what;
        shown.FormToData();
        // Painting neither revealed the slider nor changed either stored index.
        EXPECT_EQ(sounds[0].Volume, 1) << what;
        EXPECT_EQ(sounds[1].Volume, 0) << what;
    }
}

TEST_F(SounderEventRow, PassingThroughTheHiddenSliderWithTabOrTheWheelSetsNoVolume)
{
    // With the default kBaseVolumes, indexes 1 and 2 are 70 and 80 dB, so the volume is undecided.
    TFrameSounderEvent& shown = Show({{.sound = Sound(st2TONE, 1)}, {.sound = Sound(st2TONE, 2)}});
    shown.show();
    shown.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&shown));
    shown.cbbSounderTone->setFocus(Qt::TabFocusReason);
    // Tabs at most four times until the bar has focus, so the test does not depend on the exact
    // tab order.
    for (int i = 0; i < 4 && !shown.trckbrSounderVolume->hasFocus(); ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_TRUE(shown.trckbrSounderVolume->hasFocus());
    // One wheel notch (120 units) over the hidden slider.
    QWheelEvent wheel(QPointF(5, 5), shown.trckbrSounderVolume->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, 120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(shown.trckbrSounderVolume, &wheel);
    QTest::keyClick(shown.trckbrSounderVolume, Qt::Key_Tab);

    // Neither focus nor the wheel reveals the slider, and both indexes are kept.
    EXPECT_FALSE(shown.trckbrSounderVolume->SliderShown());
    shown.FormToData();
    EXPECT_EQ(sounds[0].Volume, 1);
    EXPECT_EQ(sounds[1].Volume, 2);
}

TEST_F(SounderEventRow, AKeyOnTheHiddenSliderShowsItAtTheLowestStep)
{
    TFrameSounderEvent& shown = Show({{.sound = Sound(st2TONE, 1)}, {.sound = Sound(st2TONE, 2)}});
    // Unlike the wheel, a key reveals the slider. It stays at the lowest step, 60 dB, which is
    // index 0 on both records.
    QTest::keyClick(shown.trckbrSounderVolume, Qt::Key_Right);
    EXPECT_TRUE(shown.trckbrSounderVolume->SliderShown());
    EXPECT_EQ(shown.trckbrSounderVolume->value(), 0);
    shown.FormToData();
    EXPECT_EQ(sounds[0].Volume, 0);
    EXPECT_EQ(sounds[1].Volume, 0);
}

TEST_F(SounderEventRow, BeaconListsFollowTheBeaconLevels)
{
    struct SCase {
        QList<int> levels;
        bool shown;
        QStringList intensities;
    };
    // Each case lists the linked records' beaconLevels. The intensities stop at the lowest level
    // among them, and one record without a beacon hides the lists.
    const SCase cases[] = {
        {{1}, true, {u"OFF"_s, u"ON"_s}},
        {{2}, true, {u"OFF"_s, u"ON"_s, u"HI"_s}},
        {{2, 1}, true, {u"OFF"_s, u"ON"_s}},
        {{0}, false, {}},
        {{2, 0}, false, {}},
    };
    for (const SCase& c : cases) {
        QList<SRecord> records;
        for (const int levels : c.levels)
            records.append({.sound = Sound(st2TONE, 0, true, 1), .beaconLevels = levels});
        TFrameSounderEvent& shown = Show(records);
        EXPECT_EQ(!shown.pnlBeacon->isHidden(), c.shown) << c.levels.size();
        if (c.shown) {
            EXPECT_EQ(Texts(*shown.cbbBeaconIntensity), c.intensities);
            EXPECT_EQ(Texts(*shown.cbbBlinkMode), (QStringList{u"0.5 Hz"_s, u"1.0 Hz"_s}));
        }
    }
}

TEST_F(SounderEventRow, OffDisablesTheFlashRateAndSavesTheBeaconOff)
{
    // Blinking at intensity 2 with the fast flag shows HI and 1.0 Hz.
    TFrameSounderEvent& shown = Show({{.sound = Sound(st2TONE, 0, true, 2, true), .beaconLevels = 2}});
    EXPECT_EQ(shown.cbbBeaconIntensity->currentText(), u"HI"_s);
    EXPECT_EQ(shown.cbbBlinkMode->currentText(), u"1.0 Hz"_s);
    EXPECT_TRUE(shown.cbbBlinkMode->isEnabled());
    // When the user chooses OFF, the rate list disables. Saving clears blink and intensity but
    // keeps the fast flag.
    Choose(*shown.cbbBeaconIntensity, u"OFF"_s);
    EXPECT_FALSE(shown.cbbBlinkMode->isEnabled());
    shown.FormToData();
    EXPECT_EQ(sounds[0], Sound(st2TONE, 0, false, 0, true));
}

TEST_F(SounderEventRow, ABlinkingBeaconStoredWithIntensityZeroShowsOnAndIsSavedUnchanged)
{
    // Blink set with intensity 0 shows ON through ShownIntensity. Saving without a user choice
    // stores the record as it was.
    const TSound stored = Sound(st2TONE, 0, true, 0);
    TFrameSounderEvent& shown = Show({{.sound = stored, .beaconLevels = 1}});
    EXPECT_EQ(shown.cbbBeaconIntensity->currentText(), u"ON"_s);
    EXPECT_TRUE(shown.cbbBlinkMode->isEnabled());
    shown.FormToData();
    EXPECT_EQ(sounds[0], stored);

    Choose(*shown.cbbBeaconIntensity, u"ON"_s);  // chosen by the user: stored as chosen
    shown.FormToData();
    EXPECT_EQ(sounds[0], Sound(st2TONE, 0, true, 1));
}

TEST_F(SounderEventRow, ThePlayButtonPreviewsTheChosenToneAndASecondClickStops)
{
    TFrameSounderEvent& shown = Show({{.sound = Sound(st2TONE, 0)}});
    shown.btnPlayTone->click();
    // The fake player records each call. One click stops, opens the tone's file and starts.
    EXPECT_EQ(player.calls, (QStringList{u"stop"_s, u"open 3.mp3"_s, u"start"_s}));
    EXPECT_TRUE(QFileInfo(player.FileName()).isFile());
    EXPECT_TRUE(player.FileName().endsWith(u"/Sounds/Sounders/3.mp3"_s));
    player.calls.clear();
    // The second click, made while playing, only stops, and the player is idle afterwards.
    shown.btnPlayTone->click();
    EXPECT_EQ(player.calls, (QStringList{u"stop"_s}));
    EXPECT_FALSE(player.IsPlaying());
}

TEST_F(SounderEventRow, NoPreviewWithoutAToneOrAPlayer)
{
    // The two tones differ, so no tone is selected and the click returns before touching the
    // player.
    TFrameSounderEvent& undecided = Show({{.sound = Sound(st2TONE, 0)}, {.sound = Sound(stTEMPORAL_4, 0)}});
    undecided.btnPlayTone->click();
    EXPECT_EQ(player.calls, QStringList());

    TSound sound = Sound(stNONE, 0);
    // A single event stored with tone NONE: the click stops but opens nothing.
    TSoundEvent event(&sound, etALARM, 0, {stNONE, st2TONE}, kBaseVolumes);
    TFrameSounderEvent silent(nullptr, &player);
    silent.linkSoundEvent(&event);
    silent.DataToForm();
    silent.btnPlayTone->click();
    EXPECT_EQ(player.calls, (QStringList{u"stop"_s}));  // tone NONE starts nothing

    // With a null player the click does nothing and must not throw.
    TFrameSounderEvent withoutPlayer(nullptr, nullptr);
    withoutPlayer.linkSoundEvent(&event);
    withoutPlayer.DataToForm();
    EXPECT_NO_THROW(withoutPlayer.btnPlayTone->click());
}

TEST_F(SounderEventRow, EveryToneHasItsShippedPreview)
{
    // Every tone from 1 to the last named one needs a shipped file, numbered from 0.
    for (int tone = 1; tone <= static_cast<int>(stAUSTRALIAN_SOUND); ++tone) {
        const QString file = TonePreviewFile(static_cast<ESonavireTone_Type>(tone));
        EXPECT_EQ(file, u"./Sounds/Sounders/%1.mp3"_s.arg(tone - 1));
        EXPECT_TRUE(QFileInfo(RuntimeFolder() + file).isFile()) << file.toStdString();
    }
    EXPECT_EQ(TonePreviewFile(stNONE), QString());
}

TEST_F(SounderEventRow, TheEventNameFollowsTheLinkedEventsType)
{
    // Each type whose masked value falls within the names shows that name. etAUTO_ALARM falls
    // outside them and shows its masked value, 7.
    const std::pair<EGeneralEvent_Type, QString> cases[] = {
        {etNONE, u"Error"_s}, {etALARM, u"Alarm"_s}, {etPREALARM, u"Delay to Alarm"_s}, {etWARNING, u"Warning"_s},
        {etFAULT, u"Fault"_s}, {etTEST, u"Test"_s},  {etAUTO_ALARM, u"Error (7)"_s},
    };
    for (const auto& [type, name] : cases) {
        TFrameSounderEvent& shown = Show({{.sound = Sound(st2TONE, 0), .eventType = type}});
        EXPECT_EQ(shown.EventsType(), type);
        EXPECT_EQ(shown.lblSounderEvent->text(), name);
    }
}

TEST_F(SounderEventRow, AnEventOfAnotherTypeIsRefusedAndTheRowStaysAsItWas)
{
    TFrameSounderEvent& shown = Show({{.sound = Sound(st2TONE, 0), .eventType = etWARNING}});
    TSound other;
    TSoundEvent alarm(&other, etALARM, 0, {}, {});
    // Linking an alarm to a warning row throws and leaves the count, the type and the first event
    // unchanged. Negative indexes and indexes past the end throw too.
    EXPECT_THROW(shown.linkSoundEvent(&alarm), QvException);
    EXPECT_EQ(shown.linkedSoundEventsCount(), 1);
    EXPECT_EQ(shown.EventsType(), etWARNING);
    EXPECT_EQ(shown.GetLinkedSoundEvent(0), events[0].get());
    EXPECT_THROW(shown.GetLinkedSoundEvent(1), QvException);
    EXPECT_THROW(shown.GetLinkedSoundEvent(-1), QvException);
}

TEST(SoundEventRules, VolumeLevelsAndTheirPictures)
{
    // Level / 10 + 25 for the picture; positions outside the levels, or any position on an empty
    // table, raise.
    EXPECT_EQ(VolumePicture(90), 34);
    EXPECT_EQ(VolumePicture(103), 35);
    EXPECT_EQ(VolumePicture(0), 25);
    EXPECT_EQ(Volume_dBValue(kBaseVolumes, 3), 90);
    EXPECT_THROW(Volume_dBValue(kBaseVolumes, 4), QvException);
    EXPECT_THROW(Volume_dBValue(kBaseVolumes, -1), QvException);
    EXPECT_THROW(Volume_dBValue({}, 0), QvException);
}

TEST(SoundEvent, ALevelIsStoredAsTheRecordsOwnIndexAndAStoredIndexThatHasItIsKept)
{
    TSound sound = Sound(st2TONE, 2);
    // 90 dB sits at indexes 1 and 2, so the stored index 2 is kept for 90. Then 103 moves it to 3,
    // a missing 70 leaves 3, and index 9 has no level.
    TSoundEvent event(&sound, etALARM, 0, {}, {60, 90, 90, 103});
    EXPECT_EQ(event.Volume_dB(), 90);
    event.SetVolume_dB(90);
    EXPECT_EQ(sound.Volume, 2);
    event.SetVolume_dB(103);
    EXPECT_EQ(sound.Volume, 3);
    event.SetVolume_dB(70);  // not in the table
    EXPECT_EQ(sound.Volume, 3);
    sound.Volume = 9;
    EXPECT_EQ(event.Volume_dB(), std::nullopt);
}

TEST_F(SounderEventRow, ViewingAndSavingAnyRecordsChangesNothing)
{
    const std::vector<std::uint8_t> tables[] = {kWallVolumes, kBaseVolumes, kTwoStepVolumes, {70, 80}};
    // The seed is fixed, so every run sees the same 60 rounds of one to three random records.
    std::mt19937 generator(26);
    const auto pick = [&](int below) { return std::uniform_int_distribution<int>(0, below - 1)(generator); };
    for (int round = 0; round < 60; ++round) {
        QList<SRecord> records;
        const int count = 1 + pick(3);
        for (int i = 0; i < count; ++i) {
            SRecord record;
            record.volumes = tables[pick(4)];
            // Tone values 0 to 17 and volume indexes 0 to 4; indexes 2 to 4 fall outside
            // kWallVolumes and kTwoStepVolumes, so records with no level are covered too.
            record.sound = Sound(static_cast<ESonavireTone_Type>(pick(18)), static_cast<std::uint8_t>(pick(5)), pick(2) == 1,
                                 static_cast<std::uint8_t>(pick(3)), pick(2) == 1);
            record.beaconLevels = pick(3);
            // Each tone is kept with a two-in-three chance, so tone sets often differ between
            // records.
            record.tones = {};
            for (int tone = 0; tone < 18; ++tone) {
                if (pick(3) != 0)
                    record.tones.insert(static_cast<ESonavireTone_Type>(tone));
            }
            records.append(record);
        }
        sounds.clear();
        events.clear();
        // The stored values are copied before Show, because Show copies the records into sounds,
        // which the row then writes.
        const std::deque<TSound> before = [&] {
            std::deque<TSound> stored;
            for (const SRecord& record : records)
                stored.push_back(record.sound);
            return stored;
        }();
        TFrameSounderEvent& shown = Show(records);
        shown.FormToData();
        // Viewing and saving without any user action must leave every record equal to what was
        // stored.
        EXPECT_EQ(sounds, before) << "round " << round;
    }
}
