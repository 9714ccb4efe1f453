// The byte examples of the programming pages, one row each: how a page or a part of it must
// look for a given content.
#include "panel_link/boards/periodic_test_page.h"
#include "panel_link/boards/placeholder_page.h"
#include "panel_link/boards/pstn_board_image.h"
#include "panel_link/boards/pstn_bridged_data_page.h"
#include "panel_link/config_pages/dst_table_page.h"
#include "panel_link/config_pages/options_page_736.h"
#include "panel_link/config_pages/panel_name_page.h"
#include "panel_link/config_pages/panel_options_page.h"
#include "panel_link/config_pages/panel_output_page.h"
#include "panel_link/config_pages/screen_saver_page.h"
#include "panel_link/config_pages/string_pages.h"
#include "panel_link/config_pages/zone_page.h"
#include "panel_link/device_pages/device_labels_page.h"
#include "panel_link/device_pages/loop_device_page.h"
#include "panel_link/device_pages/loop_device_page_733.h"
#include "panel_link/page_codec/sealed_page.h"
#include "panel_link/page_codec/sounder_tone_code.h"
#include "panel_model/channels/qv_smoke_input_channel.h"
#include "panel_model/communicators/qv733_ip.h"
#include "panel_model/communicators/qv733_pstn.h"
#include "panel_model/communicators/qv733_pstn_add_bk_entry.h"
#include "panel_model/devices/qv_detector_device.h"
#include "panel_model/devices/qv_io_nxb322.h"
#include "panel_model/devices/qv_out_mod_device.h"
#include "panel_model/panel/qv_panel.h"
#include "panel_model/panel/qv_panel_out.h"
#include "panel_model/panel/qv_zone.h"
#include "test_support/panel_link/model_pages_fixture.h"

#include <gtest/gtest.h>
#include <functional>
#include <memory>

namespace {
using enum ELoopDevice_Type;
using enum ESonavireTone_Type;
using enum EInputAlgorithm_Type;

// QByteArray::fromHex skips characters that are not hex digits, so rows can space the bytes in
// pairs as they lie on the page.
QByteArray Hex(const char* text)
{
    return QByteArray::fromHex(text);
}

QByteArray Byte(quint8 value)
{
    return QByteArray(1, static_cast<char>(value));
}

// Yields the bytes 1, 2, …, count, so a slice shows by its first byte where it was cut:
// Counting(100).sliced(64) starts with 65. Values stay in char range only up to 127.
QByteArray Counting(int count)
{
    QByteArray bytes;
    for (int i = 0; i < count; ++i)
        bytes.append(static_cast<char>(i + 1));
    return bytes;
}

// The page builder runs anew for every row, and only expected.size() bytes from offset are
// compared. The rest of the page is left unchecked.
struct Example {
    const char* name;
    std::function<QByteArray()> page;
    int offset; // where the expected bytes start in the page
    QByteArray expected;
};

// The record is default apart from emptySlot. The matching row expects 60 zero bytes then 01 00 00
// FF, and those bytes sum to 256, which is 0 modulo 256 as a sealed page must.
QByteArray EmptyFirstFamilySlot()
{
    SLoopDevicePage733 slot;
    slot.emptySlot = true;
    return SealedPage(kCallPointPageLayout733, slot, 64);
}

QByteArray DualDetectorByte(bool extPwr)
{
    SDualDetectorBytePage module;
    module.thresholdsSetIdx = 2;
    // 15 s becomes code 15 / 5 - 1 = 2. The device-page row built from Set2Reset15sGasSource must
    // give the same byte.
    module.resetPeriodCode = 15 / 5 - 1;
    module.gasSource = true;
    module.extPwr = extPwr;
    // The rows expect 2A without external supply and AA with it, so the two bytes differ only in
    // 0x80.
    return Byte(ByteOfRecord(kDualDetectorByteLayout, module));
}

QByteArray SounderByte()
{
    SSoundBytePage sound;
    // Group B codes 2TONE as 3, its index in kGroupBTones. In kToneAndVolumeLayout, volume 2 in
    // bits 4-5 adds 0x20, giving 23.
    sound.toneCode = ToneToPanelCode(dtVRNO5k, st2TONE);
    sound.volume = 2;
    return Byte(ByteOfRecord(kToneAndVolumeLayout, sound));
}

// Tone 2TONE, volume 1, blink intensity 2, fast blinking: the options' Sonavire alarm sound and
// its beacon byte.
QByteArray OptionsSonavireAlarm()
{
    SOptionsPage736 options;
    // The fields are, in order, toneCode, volume, intensityHigh, blinkAtHighFreq and bit7, and
    // 2TONE is group-A code 3 for both models. In kToneAndVolumeBitLayout, 3 + 0x20 + 0x40 + 0x80
    // gives E3. In kToneVolumeIntensityLayout the volume moves to 0x10 and the intensity takes
    // 0x20, giving F3.
    options.sonavireSounds[0] = {ToneToPanelCode(dtVRNO3nn, st2TONE), 1, false, true, true};
    options.sonavireBeaconSounds[0] = {ToneToPanelCode(dtQV112UOn, st2TONE), 1, true, true, true};
    return SealedPage(kOptionsPageLayout736, options, 256);
}

// PSTN present but not enabled, IP present and enabled, both with alarm and fault events.
QByteArray CommunicatorByte()
{
    // Eight flags in the record's field order. The expected EF has a single bit clear, matching
    // the single false flag.
    SCommunicatorBytePage communicators{true, true, true, true, false, true, true, true};
    return Byte(ByteOfRecord(kCommunicatorByteLayout, communicators));
}

// Walk test of call points only with sounders on, zone disabled.
QByteArray ZoneWalkTest()
{
    SZonePage zone;
    zone.soundersOn = true;
    zone.walkTestCallPointsOnly = true;
    zone.disabled = true;
    // Only byte 5 of this 64-byte sealed page is compared. The panel-built zone row must give the
    // same 4A.
    return SealedPage(kZonePageLayout, zone, 64);
}

// Summer time 2013: from 31 March 02:00 to 27 October 03:00.
QByteArray DstFirstEntry()
{
    SDstTablePage table;
    // The values come out one byte each after the two FF bytes: 3, 27 as 1B, 10, 2, 31 as 1F, 3,
    // and 13 as 0D. The trailing 00 of the row is the next byte of the page.
    table.entries[0] = {0xFFFF, 3, 27, 10, 2, 31, 3, 13};
    return SealedPage(kDstTablePageLayout, table, 64);
}

QByteArray EmptyScreenSaverLine()
{
    SScreenSaverPage screen;
    // The row shows the length byte written as FF, then 60 blanks and then zero bytes.
    screen.lines[0].length = kScreenSaverEmptyLine;
    return SealedPage(kScreenSaverPageLayout, screen, 256);
}

QByteArray TwoInputLabels()
{
    SDeviceLabelsPage labels;
    labels.device = QStringLiteral("Device");
    labels.inputs[0] = QStringLiteral("In 1");
    labels.inputs[1] = QStringLiteral("In 2");
    // The 0xFF fill shows after the labels. Three 20-byte blank-padded fields (6 + 14, then 4 + 16
    // twice) end at byte 60, and the row expects the next 195 bytes to keep the fill.
    return SealedPage(kDeviceLabelsPageLayout, labels, 256, kLabelsPageFill);
}

std::unique_ptr<TQVPanelOut> PanelOutput(const QString& label)
{
    // Only the label differs between callers. The other arguments are fixed, so the FAULT row and
    // the trigger row start from the same output.
    return std::make_unique<TQVPanelOut>(QStringLiteral("Output"), nullptr, 0, 4, 3, EpanelOutput_Type::potSOC, 1, true,
                                         true, label);
}

// A second-family output labelled FAULT reports the fault to the network whatever its mask.
QByteArray FaultTerminal()
{
    return ExportOutputPageQv736(*PanelOutput(QStringLiteral("FAULT")));
}

// A first-family output triggered by devices on logic loops 1 and 0.
QByteArray FirstFamilyTriggers()
{
    auto output = PanelOutput(QString());
    // Both refs carry the logic loop first. Under the trigger-device numbering checked in the
    // link-loop test, loop 1 goes out as 2 and loop 0 as 0, giving 02 05 then 00 06 at byte 28.
    output->SetTriggerDevice(0, SDeviceRef{1, 5, 0});
    output->SetTriggerDevice(1, SDeviceRef{0, 6, 0});
    return ExportOutputPageQv733(*output);
}

QByteArray PanelNamed(const QString& name)
{
    // The row with a 25-character name expects only its first 20 bytes, followed by zeros to byte
    // 255.
    const TNamed panel(name);
    return ExportPanelNamePage(panel);
}

// The options page of a default panel of the family (the rows below run while the test's
// ModelPanels lives) after the change.
QByteArray OptionsPage(const model_pages::SPanelKind& kind, const std::function<void(TQVPanel&)>& change)
{
    const auto panel = model_pages::NewPanel(kind);
    change(*panel);
    // ptQV733 picks the first-family writer, and any other type picks the second-family one. The
    // same change can therefore be checked at each family's offset.
    return kind.type == Epanel_Type::ptQV733 ? ExportOptionsPageQv733(*panel) : ExportOptionsPageQv736(*panel);
}

void PstnPresentIpEnabledBothWithEvents(TQVPanel& panel)
{
    TPanelCommunicator& pstn = *panel.CommunicatorPSTN();
    TPanelCommunicator& ip = *panel.CommunicatorIP();
    pstn.Presence = Epresence_Type::prtPRESENT_NOT_ENABLED;
    ip.Presence = Epresence_Type::prtPRESENT_AND_ENABLED;
    for (TPanelCommunicator* communicator : {&pstn, &ip}) {
        communicator->AlarmEventsEnabled = true;
        communicator->FaultEventsEnabled = true;
    }
}

void SecondDelayOf125s(TQVPanel& panel)
{
    // Index 1 is the second delay. Both families must write 125 s as 0C, at byte 52 on the first
    // family and byte 82 on the second.
    panel.GetDelay(1)->DelayValue = 125;
}

void SonavireAlarm2ToneLoudFastIntensity2(TQVPanel& panel)
{
    // Intensity 2 here must give the same E3 and F3 as the hand-built options record, where only
    // the beacon's intensityHigh is set.
    panel.Options().SonavireSndAlarm = {st2TONE, 1, false, true, 2};
}

// A page written from a default panel of the family after a change (while the test's
// ModelPanels lives).
QByteArray PanelPage(const model_pages::SPanelKind& kind, const std::function<QByteArray(TQVPanel&)>& changeAndWrite)
{
    const auto panel = model_pages::NewPanel(kind);
    return changeAndWrite(*panel);
}

// The page of a device of the model at address 1 of a default panel of the family, after the
// change.
template <class Device>
QByteArray DevicePage(const model_pages::SPanelKind& kind, ELoopDevice_Type type, void (*change)(Device&),
                      QByteArray (*write)(const TQVLoopDevice*))
{
    const auto panel = model_pages::NewPanel(kind);
    // A reference dynamic_cast throws std::bad_cast if the model's device class is not Device,
    // which fails the row instead of reading a wrong object.
    auto& device = dynamic_cast<Device&>(*model_pages::AddDevice(*panel, type, 1));
    change(device);
    return write(&device);
}

void SmokeEnhancedByDay(TQVDetectorDevice& detector)
{
    detector.SmokeChannel()->SetIcAlgorithmDay(atENHANCED);
    // Enhanced by day with default by night must give byte 86, at 28 on the first-family page and
    // 32 on the second.
    detector.SmokeChannel()->SetIcAlgorithmNight(atDEFAULT);
}

void KeepDefaults(TQVLoopDevice& /*device*/) {}

void Set2Reset15sGasSource(TQVIONXB322& module)
{
    module.ThresholdsSetIdx = 2;
    module.ResetPeriod_s = 15;
    module.AlarmVerificationActive = false;
    // The gas-source connection is what sets the gasSource bit that the hand-built
    // DualDetectorByte record sets directly.
    module.SetConfiguration(EInputConnection_Type::icctGAS_SRC);
}

void Set2Reset15sGasSourceNoExtPwr(TQVIONXB322& module)
{
    Set2Reset15sGasSource(module);
    // The supply is set off explicitly, so this row compares against 2A, the hand-built byte with
    // extPwr false.
    module.SetExtPwr(false);
}

void AlarmIn2ToneAtVolume2(TQVOutModDevice& sounder)
{
    // This is the same sound as SounderByte, so the device page must show its 23 at byte 180.
    sounder.SndAlarm = {st2TONE, 2, false, false, 0};
}

void DeviceWithTwoInputs(TQVLoopDevice& device)
{
    device.SetName(QStringLiteral("Device"));
    device.GetInputChannel(0)->SetName(QStringLiteral("In 1"));
    // The names match TwoInputLabels, so the exporter must reproduce the hand-built labels page
    // byte for byte over the compared 255 bytes.
    device.GetInputChannel(1)->SetName(QStringLiteral("In 2"));
}

QByteArray Blanks(int count)
{
    return QByteArray(count, ' ');
}

// Most contents appear twice: once from a hand-filled page record and once written from a panel
// model. The same expected bytes thus pin both the layouts and the exporters.
const Example kExamples[] = {
    {"an empty first-family loop slot", EmptyFirstFamilySlot, 0, QByteArray(60, '\0') + Hex("01 00 00 FF")},
    {"dual detector: set 2, 15 s, gas source", [] { return DualDetectorByte(false); }, 0, Hex("2A")},
    {"dual detector: with external supply", [] { return DualDetectorByte(true); }, 0, Hex("AA")},
    {"sounder VRNO5k: 2TONE at volume 2", SounderByte, 0, Hex("23")},
    {"options: Sonavire alarm sound", OptionsSonavireAlarm, 198, Hex("E3")},
    {"options: Sonavire alarm beacon", OptionsSonavireAlarm, 206, Hex("F3")},
    {"options: communicator byte", CommunicatorByte, 0, Hex("EF")},
    {"zone: walk test of call points, sounders, disabled", ZoneWalkTest, 5, Hex("4A")},
    {"output labelled FAULT: network fault bit", FaultTerminal, 42, Hex("10")},
    {"first-family triggers on logic loops 1 and 0", FirstFamilyTriggers, 28, Hex("02 05 00 06")},
    {"daylight saving: first entry of 2013", DstFirstEntry, 0, Hex("FF FF 03 1B 0A 02 1F 03 0D 00")},
    {"screen saver: an empty line", EmptyScreenSaverLine, 0, Hex("FF") + Blanks(60) + Hex("00 00 00")},
    {"labels: a device with two inputs", TwoInputLabels, 0,
     "Device" + Blanks(14) + "In 1" + Blanks(16) + "In 2" + Blanks(16) + QByteArray(195, '\xFF')},
    {"PSTN image: number 0039,012 of entry 0",
     [] { return PstnImageOf({{101, PstnNumberBytes(QStringLiteral("0039,012"))}}); }, 0,
     Hex("00 65 14 00 00 03 09 0A 00 01 02") + QByteArray(12, '\xFF') + Hex("00")},
    {"PSTN image: customer code 12ab", [] { return PstnCustomerCodeBytes(QStringLiteral("12ab")); }, 0,
     Hex("01 02 0A 0B 00")},
    {"main-controller strings: slice 0", [] { return SliceMainCtrlStringsPage(Counting(100), 0); }, 0,
     Hex("00") + Counting(64)},
    {"main-controller strings: slice 1", [] { return SliceMainCtrlStringsPage(Counting(100), 1); }, 0,
     Hex("01") + Counting(100).sliced(64) + QByteArray(28, '\0')},
    {"display strings: slice 1", [] { return SliceDisplayStringsPage(Counting(100), 1); }, 0,
     Counting(100).sliced(64) + QByteArray(28, '\0')},
    {"second-family strings: slice 256", [] { return SliceQv736StringsPage(Counting(100), 256); }, 0,
     Hex("00") + QByteArray(256, '\0')},
    {"panel name of 25 characters", [] { return PanelNamed(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXY")); }, 0,
     QByteArray("ABCDEFGHIJKLMNOPQRST") + QByteArray(235, '\0')},
    {"placeholder page", ExportPlaceholderPage, 0, QByteArray(64, '\0')},
    {"loop device: an empty first-family slot from the writer", [] { return ExportLoopDevicePageQv733(nullptr); }, 0,
     QByteArray(60, '\0') + Hex("01 00 00 FF")},
    {"loop device: an empty second-family slot", [] { return ExportLoopDevicePageQv736(nullptr); }, 0, QByteArray(256, '\0')},
    {"loop device: smoke enhanced by day, default by night, first family",
     [] { return DevicePage(model_pages::FirstFamily(), dt326KM, SmokeEnhancedByDay, ExportLoopDevicePageQv733); }, 28,
     Hex("86")},
    {"loop device: smoke enhanced by day, default by night, second family",
     [] { return DevicePage(model_pages::SecondFamily(), dt326KM, SmokeEnhancedByDay, ExportLoopDevicePageQv736); }, 32,
     Hex("86")},
    {"loop device: heat, smoke and CO algorithm bytes of a 326KW",
     [] { return DevicePage(model_pages::SecondFamily(), dt326KW, KeepDefaults, ExportLoopDevicePageQv736); }, 32,
     Hex("22 BB AA")},
    {"loop device: dual detector, set 2, 15 s, gas source",
     [] { return DevicePage(model_pages::SecondFamily(), dtNXB322, Set2Reset15sGasSourceNoExtPwr, ExportLoopDevicePageQv736); },
     180, Hex("2A")},
    {"loop device: dual detector with external supply",
     [] {
         // The unary + turns the captureless lambda into the plain function pointer that
         // DevicePage takes for its change.
         return DevicePage(model_pages::SecondFamily(), dtNXB322, +[](TQVIONXB322& module) {
             Set2Reset15sGasSource(module);
             module.SetExtPwr(true);
         }, ExportLoopDevicePageQv736);
     },
     180, Hex("AA")},
    {"loop device: VRNO5k alarm in 2TONE at volume 2",
     [] { return DevicePage(model_pages::SecondFamily(), dtVRNO5k, AlarmIn2ToneAtVolume2, ExportLoopDevicePageQv736); }, 180,
     Hex("23")},
    {"loop device labels: a module with two inputs",
     [] { return DevicePage(model_pages::SecondFamily(), dtROF322, DeviceWithTwoInputs, ExportLabelsPageQv736); }, 0,
     "Device" + Blanks(14) + "In 1" + Blanks(16) + "In 2" + Blanks(16) + QByteArray(195, '\xFF')},
    {"panel options: communicator byte of the second family",
     [] { return OptionsPage(model_pages::SecondFamily(), PstnPresentIpEnabledBothWithEvents); }, 59, Hex("EF")},
    {"panel options: communicator byte of the first family",
     [] { return OptionsPage(model_pages::FirstFamily(), PstnPresentIpEnabledBothWithEvents); }, 50, Hex("EF")},
    {"panel options: a delay of 125 s on the second family",
     [] { return OptionsPage(model_pages::SecondFamily(), SecondDelayOf125s); }, 82, Hex("0C")},
    {"panel options: a delay of 125 s on the first family",
     [] { return OptionsPage(model_pages::FirstFamily(), SecondDelayOf125s); }, 52, Hex("0C")},
    {"panel options: Sonavire alarm sound from the panel",
     [] { return OptionsPage(model_pages::SecondFamily(), SonavireAlarm2ToneLoudFastIntensity2); }, 198, Hex("E3")},
    {"panel options: Sonavire alarm beacon from the panel",
     [] { return OptionsPage(model_pages::SecondFamily(), SonavireAlarm2ToneLoudFastIntensity2); }, 206, Hex("F3")},
    {"daylight saving: the default table's first entry from the panel",
     [] { return PanelPage(model_pages::SecondFamily(), [](TQVPanel& panel) { return ExportDstTablePage(panel, 0); }); }, 0,
     Hex("FF FF 03 1B 0A 02 1F 03 0D 00")},
    {"periodic test: 5400 s is one whole hour",
     [] {
         return PanelPage(model_pages::FirstFamily(), [](TQVPanel& panel) {
             // 5400 s is 1.5 hours, and the row expects 01 at byte 6.
             panel.CommunicatorPSTN()->SupervisionPeriod_s = 5400;
             return ExportPeriodicTestPage(panel);
         });
     },
     6, Hex("01")},
    {"screen saver: an empty main line from the panel",
     [] {
         return PanelPage(model_pages::SecondFamily(), [](TQVPanel& panel) {
             // Clearing the main line must yield FF, 60 blanks and 00, as the hand-built empty
             // line does.
             panel.ScreenSaverMsg()->Lines[0].MainLine.clear();
             return ExportScreenSaverPage(panel);
         });
     },
     0, Hex("FF") + Blanks(60) + Hex("00")},
    {"zone 1 from the panel: walk test of call points, sounders, disabled",
     [] {
         return PanelPage(model_pages::FirstFamily(), [](TQVPanel& panel) {
             // Zone index 0 is exported as zone 1. The flags match ZoneWalkTest, so byte 5 must
             // again be 4A.
             TQVZone& zone = *panel.GetQVZone(0);
             zone.WalkTest = true;
             zone.WalkTestMode = E_ZoneWalkTestMode_Type::zwtmCALL_POINTS_ONLY;
             zone.SoundersOn = true;
             zone.SetEnabled(false);
             return ExportZonePage(panel, 1);
         });
     },
     5, Hex("4A")},
    {"PSTN image from the panel: number 0039,012 of entry 1",
     [] {
         return PanelPage(model_pages::SecondFamily(), [](TQVPanel& panel) {
             // The expected bytes equal the start of the PstnImageOf row's bytes for 0039,012, up
             // to its final 00.
             panel.CommunicatorPSTN()->Entry(1)->number = QStringLiteral("0039,012");
             return ExportPstnBridgedDataPage(panel);
         });
     },
     0, Hex("00 65 14 00 00 03 09 0A 00 01 02") + QByteArray(12, '\xFF')},
};
} // namespace

TEST(PageExamples, EveryExampleGivesItsBytes)
{
    // Kept alive across the whole loop because the row builders create their panels through it.
    const model_pages::ModelPanels panels;
    for (const Example& example : kExamples) {
        const QByteArray page = example.page();
        // Comparing spaced hex strings makes a failure print both byte runs. mid stops at the page
        // end, so a short page yields fewer bytes and fails instead of reading past it.
        EXPECT_EQ(page.mid(example.offset, example.expected.size()).toHex(' '), example.expected.toHex(' '))
            << example.name;
    }
}

