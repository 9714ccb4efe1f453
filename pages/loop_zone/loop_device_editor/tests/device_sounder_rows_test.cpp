// The loop-device editor's sounder rows over real loop devices: which rows the panel gets, the
// records, beacon levels and volume tables each sounder brings, one volume for sounders with
// different tables, the rows' height and enabling, and that viewing and saving any selection of
// sounders leaves the installation as it was. Also: the editor stops the tone preview when it
// hides.
#include "app/sounder_event/frame_sounder_event.h"
#include "app/sounder_event/sound_event.h"
#include "app/sounder_event/volume_track_bar.h"
#include "pages/loop_zone/loop_device_editor/device_sounder_rows.h"
#include "pages/loop_zone/loop_device_editor/frame_loop_device.h"
#include "pages/loop_zone/output_channel/tests/output_channel_fixture.h"
#include "panel_model/devices/qv_out_mod_device.h"
#include "test_support/app/fake_audio_player.h"
#include "test_support/panel_model/installation_fixture.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QToolButton>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>
#include <algorithm>
#include <random>

using namespace Qt::StringLiterals;

namespace {
using enum ELoopDevice_Type;

class DeviceSounderRows : public ::testing::Test
{
protected:
    // Rows over the devices, linked and filled, in the events panel.
    std::unique_ptr<TDeviceSounderRows> Rows(const OutputChannelBench& bench, const QList<TQVLoopDevice*>& devices)
    {
        // Link runs before DataToForm so each row is filled from the records it was just linked
        // to. The events panel and player are fixture members, so they outlive the rows the test
        // body holds.
        auto rows =
            std::make_unique<TDeviceSounderRows>(devices, bench.Panel(), &bench.services.langMngr(), &eventsPanel, &player);
        rows->Link();
        rows->DataToForm();
        return rows;
    }
    // Row object names are collected in row order, so a comparison checks both which rows exist
    // and the order they come in.
    static QStringList Names(const TDeviceSounderRows& rows)
    {
        QStringList names;
        for (const TFrameSounderEvent* row : rows.Rows())
            names << row->objectName();
        return names;
    }
    // dynamic_cast to a reference throws std::bad_cast for a device that is not a TQVOutModDevice.
    // Callers reach it only for sounder models.
    static TQVOutModDevice& Sounder(TQVLoopDevice& device) { return dynamic_cast<TQVOutModDevice&>(device); }

    QWidget eventsPanel;
    FakeAudioPlayer player;
};
} // namespace

// Each case pairs a panel variant and main firmware with the rows expected. Variant E at 1.12 and
// variant G at 1.14 get all three rows. Variant E at 1.11.9 and variant NE at 1.14 get only the
// alarm row.
TEST_F(DeviceSounderRows, PreAlarmAndWarningRowsComeWithVariantsEAndGFromMainFirmware112)
{
    struct SCase {
        Epanel_Variant variant;
        const char* firmware;
        QStringList rows;
    };
    const QStringList all = {u"dynamicSndAlarm"_s, u"dynamicSndPreAlarm"_s, u"dynamicSndWarning"_s};
    const SCase cases[] = {
        {Epanel_Variant::pvQV736E, "1.12.0.0", all},
        {Epanel_Variant::pvQV736G, "1.14.0.0", all},
        {Epanel_Variant::pvQV736E, "1.11.9.0", {u"dynamicSndAlarm"_s}},
        {Epanel_Variant::pvQV736NE, "1.14.0.0", {u"dynamicSndAlarm"_s}},
    };
    for (const SCase& c : cases) {
        const OutputChannelBench bench(c.variant, QLatin1StringView(c.firmware));
        TQVLoopDevice& device = bench.AddDevice(1, dtVRNO3nn);
        const auto rows = Rows(bench, {&device});
        EXPECT_EQ(Names(*rows), c.rows) << c.firmware;
        // A sounder/beacon: its beacon lists take a second line in the editor's narrow panel.
        EXPECT_EQ(rows->Height(), static_cast<int>(c.rows.size()) * (TFrameSounderEvent::kTwoLineHeight + 3)) << c.firmware;
        // Both arrays are indexed by row position, so the rows must come as alarm, pre-alarm,
        // warning. When only the alarm row is present, only index 0 is read.
        const TSound* const records[] = {&Sounder(device).SndAlarm, &Sounder(device).SndPrealarm, &Sounder(device).SndWarning};
        const EGeneralEvent_Type types[] = {etALARM, etPREALARM, etWARNING};
        for (int i = 0; i < rows->Rows().size(); ++i) {
            // ASSERT ends this case on a wrong count, before GetLinkedSoundEvent(0) is read.
            ASSERT_EQ(rows->Rows()[i]->linkedSoundEventsCount(), 1);
            EXPECT_EQ(rows->Rows()[i]->GetLinkedSoundEvent(0)->TheSound, records[i]);
            EXPECT_EQ(rows->Rows()[i]->EventsType(), types[i]);
        }
    }
}

// Each case gives the events every row links and the beacon levels per event. For the KEW322 and
// 326KM each row links none, and the continue skips the Sounder cast those devices would fail.
TEST_F(DeviceSounderRows, EachSounderBringsItsBeaconLevelsTonesAndVolumesAndTheKew322None)
{
    struct SCase {
        ELoopDevice_Type type;
        int events;
        int beaconLevels;
    };
    const SCase cases[] = {
        {dtVRGE3nn, 1, 0}, {dtVRNO3nn, 1, 1}, {dtQV112UOG, 1, 2}, {dtQV116UOG, 1, 2},
        {dtQV112UOn, 1, 2}, {dtKEW322, 0, 0},  {dt326KM, 0, 0},
    };
    const OutputChannelBench bench(Epanel_Variant::pvQV736E, u"1.14.0.0"_s);
    for (const SCase& c : cases) {
        // The enum value doubles as the address, so each case's device takes its own slot on the
        // shared bench.
        TQVLoopDevice& device = bench.AddDevice(static_cast<int>(c.type), c.type);
        const auto rows = Rows(bench, {&device});
        for (const TFrameSounderEvent* row : rows->Rows()) {
            ASSERT_EQ(row->linkedSoundEventsCount(), c.events) << TQVLoopDevice::GetDeviceTypeString(c.type).toStdString();
            if (c.events == 0)
                continue;
            const TSoundEvent& event = *row->GetLinkedSoundEvent(0);
            EXPECT_EQ(event.BeaconLevels, c.beaconLevels) << TQVLoopDevice::GetDeviceTypeString(c.type).toStdString();
            EXPECT_EQ(event.AvailableTones, Sounder(device).availableTones());
            EXPECT_EQ(event.AvailableVolume_dBs(), Sounder(device).VolumeValues_db_Set());
        }
    }
}

// The two models have different volume tables, and the row offers only the levels both share. Here
// that is two slider positions, 0 and 1, so the maximum is 1.
TEST_F(DeviceSounderRows, Models24And40EditedTogetherBothPlayTheChosen90dB)
{
    const OutputChannelBench bench(Epanel_Variant::pvQV736E, u"1.14.0.0"_s);
    TQVOutModDevice& base = Sounder(bench.AddDevice(1, dtVRGT5k));  // 60, 70, 80, 90 dB
    TQVOutModDevice& wall = Sounder(bench.AddDevice(2, dtQV112UOG));  // 60, 90 dB
    base.SndAlarm.Volume = 0;
    wall.SndAlarm.Volume = 0;
    const auto rows = Rows(bench, {&base, &wall});
    TVolumeTrackBar* volume = rows->Rows().first()->trckbrSounderVolume;
    EXPECT_TRUE(volume->SliderShown());
    EXPECT_EQ(volume->value(), 0);
    EXPECT_EQ(volume->maximum(), 1);

    // One step right moves the shared slider from 0 to 1. FormToData maps that to 90 dB, which is
    // index 3 in the base's four-entry table and index 1 in the wall model's two-entry table.
    QTest::keyClick(volume, Qt::Key_Right);
    rows->FormToData();
    EXPECT_EQ(base.GetVolume_dB(base.SndAlarm.Volume), 90);
    EXPECT_EQ(wall.GetVolume_dB(wall.SndAlarm.Volume), 90);
    EXPECT_EQ(base.SndAlarm.Volume, 3);
    EXPECT_EQ(wall.SndAlarm.Volume, 1);
}

TEST_F(DeviceSounderRows, AtTheEditorPanelsWidthNoControlOfARowIsCut)
{
    // The width the loop page's right panel leaves its editor's sounder group.
    constexpr int kGroupWidth = 380;
    // The VRNO3nn shows the beacon panel and the VRGE3nn does not, so both layouts are measured.
    for (const ELoopDevice_Type model : {dtVRNO3nn, dtVRGE3nn}) {
        const OutputChannelBench bench(Epanel_Variant::pvQV736E, u"1.14.0.0"_s);
        TQVLoopDevice& device = bench.AddDevice(1, model);
        const auto rows = Rows(bench, {&device});
        // The panel gets exactly the rows' own Height, so a row taller than its share would also
        // show up as a cut control.
        eventsPanel.resize(kGroupWidth, rows->Height());
        eventsPanel.show();
        // Pending events are processed so the layout runs before any geometry is read.
        QCoreApplication::processEvents();
        for (TFrameSounderEvent* row : rows->Rows()) {
            const QString where = TQVLoopDevice::GetDeviceTypeString(model) + u' ' + row->objectName();
            EXPECT_EQ(row->pnlBeacon->isVisible(), model == dtVRNO3nn) << where.toStdString();
            const QList<QWidget*> controls = {row->lblSounderEvent,    row->cbbSounderTone,      row->btnPlayTone,
                                              row->trckbrSounderVolume, row->cbbBeaconIntensity, row->cbbBlinkMode};
            for (QWidget* control : controls) {
                // Hidden controls are skipped, because their geometry is not laid out.
                if (!control->isVisible())
                    continue;
                // mapTo gives the control's top-left corner in row coordinates, and the control's
                // whole rectangle must lie inside the row.
                const QRect inRow(control->mapTo(row, QPoint()), control->size());
                EXPECT_TRUE(row->rect().contains(inRow)) << where.toStdString() << " " << control->objectName().toStdString();
                // Not squeezed below the smaller of its own hints (a list sized to its entries asks less).
                EXPECT_GE(control->width(), std::min(control->sizeHint().width(), control->minimumSizeHint().width()))
                    << where.toStdString() << " " << control->objectName().toStdString();
            }
            // A heightForWidth at the label's current width that is no more than its actual height
            // means the wrapped event name fits.
            EXPECT_LE(row->lblSounderEvent->heightForWidth(row->lblSounderEvent->width()), row->lblSounderEvent->height())
                << where.toStdString() << ": the event's name shows whole";
        }
        // The panel is hidden before the next model's rows, so each model's rows are shown and
        // laid out anew.
        eventsPanel.hide();
    }
}

TEST_F(DeviceSounderRows, SetEnabledEnablesEveryRow)
{
    const OutputChannelBench bench(Epanel_Variant::pvQV736E, u"1.14.0.0"_s);
    TQVLoopDevice& device = bench.AddDevice(1, dtQV112UOG);
    const auto rows = Rows(bench, {&device});
    rows->SetEnabled(false);
    for (const TFrameSounderEvent* row : rows->Rows())
        EXPECT_FALSE(row->cbbSounderTone->isEnabled());
    rows->SetEnabled(true);
    for (const TFrameSounderEvent* row : rows->Rows())
        EXPECT_TRUE(row->cbbSounderTone->isEnabled());
}

TEST_F(DeviceSounderRows, ViewingAndSavingAnySelectionOfSoundersLeavesTheInstallationAsItWas)
{
    const ELoopDevice_Type types[] = {dtVRGE3nn, dtVRNO3nn, dtVRGT5k, dtVRNO5k, dtVRTG322, dtVRTG397, dtVRTG5k,
                                      dtQV112FG, dtQV112Fn, dtQV112UEG, dtQV112UEn, dtQV112UOG, dtQV116UOG, dtQV112UOn,
                                      dtQV117UOD, dtKEW322};
    const OutputChannelBench bench(Epanel_Variant::pvQV736G, u"1.14.0.0"_s);
    std::mt19937 generator(24);
    const auto pick = [&](int below) { return std::uniform_int_distribution<int>(0, below - 1)(generator); };
    QList<TQVLoopDevice*> devices;
    for (const ELoopDevice_Type type : types) {
        TQVLoopDevice& device = bench.AddDevice(static_cast<int>(devices.size()) + 1, type);
        devices << &device;
        if (auto* sounder = dynamic_cast<TQVOutModDevice*>(&device)) {
            // Every sounder's alarm, pre-alarm and warning records get aggregate-assigned values
            // drawn from fixed ranges: 0–17, 0–4, two booleans, then 0–2.
            for (TSound* sound : {&sounder->SndAlarm, &sounder->SndPrealarm, &sounder->SndWarning})
                *sound = {static_cast<ESonavireTone_Type>(pick(18)), static_cast<std::uint8_t>(pick(5)), pick(2) == 1,
                          pick(2) == 1, static_cast<std::uint8_t>(pick(3))};
        }
    }
    // The XML written before any rows exist is the reference every round is compared against.
    const QString before = InstallationXml(*bench.installation);
    for (int round = 0; round < 40; ++round) {
        QList<TQVLoopDevice*> picked;
        // One to three devices are drawn with replacement, so the same device can come up twice.
        for (int count = 1 + pick(3); count > 0; --count)
            picked << devices[pick(static_cast<int>(devices.size()))];
        // Sorting by pointer puts duplicates next to each other, so std::unique can drop them
        // before the rows are built.
        std::ranges::sort(picked);
        picked.erase(std::unique(picked.begin(), picked.end()), picked.end());
        // The temporary rows load the selection, write it straight back and are destroyed at the
        // end of the statement.
        Rows(bench, picked)->FormToData();
        EXPECT_EQ(InstallationXml(*bench.installation).toStdString(), before.toStdString()) << "round " << round;
    }
}

TEST_F(DeviceSounderRows, TheEditorStopsThePreviewWhenItHides)
{
    TFrameLoopDevice editor;
    editor.SetAudioPlayer(&player);
    editor.show();
    // Open needs the sound file to exist under the runtime folder. ASSERT stops the test if it
    // does not.
    ASSERT_TRUE(player.Open(RuntimeFolder() + u"Sounds/Sounders/0.mp3"_s));
    ASSERT_TRUE(player.Start());
    editor.hide();
    EXPECT_FALSE(player.IsPlaying());
    // The last recorded call must be "stop", so nothing may reach the player after the stop on
    // hide.
    EXPECT_EQ(player.calls.last(), u"stop"_s);
}
