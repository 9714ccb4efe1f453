/*
 * Round-trip and single-byte tests of the loop device page and labels page codecs on both panel
 * families. A Family bundles one family's page size, export and import functions and field-diff
 * helpers, so each test body can loop over First() and Second() unchanged. Program gives the
 * fields every model shares non-default values, and OneDevice builds a panel with one device at
 * address 1. Most tests write a page from one device, read it into a fresh device on another
 * panel, and compare. Others change single bytes through Patch, which reseals the sum, to see how
 * reading treats one value. Each test builds ModelPanels services before any panel.
 */
#include "common/settings/qv_exception.h"
#include "panel_link/device_pages/device_labels_page.h"
#include "panel_link/device_pages/loop_device_page.h"
#include "panel_link/page_codec/page_checksum.h"
#include "panel_model/channels/qv_co_input_channel.h"
#include "panel_model/channels/qv_smoke_input_channel.h"
#include "panel_model/devices/loop_device_model.h"
#include "panel_model/devices/qv_detector_device.h"
#include "panel_model/devices/qv_io_nxb322.h"
#include "panel_model/devices/qv_io_vkh322.h"
#include "panel_model/devices/qv_logic_loop.h"
#include "panel_model/panel/qv_panel.h"
#include "test_support/panel_link/model_pages_fixture.h"

#include <gtest/gtest.h>

namespace {
using namespace model_pages;
using enum ELoopDevice_Type;

// One family's codec entry points as plain function pointers. The tests tell the first family by
// size == 64, since its page is 64 bytes and the second family's is 256.
struct Family {
    const char* name;
    const SPanelKind& kind;
    int size;
    QByteArray (*write)(const TQVLoopDevice*);
    // Returns false for a page of the wrong size or sum and for a value it cannot map. In the
    // latter case it still reads the rest of the page.
    bool (*read)(TQVLoopDevice&, QByteArrayView);
    QByteArray (*writeLabels)(const TQVLoopDevice*);
    bool (*readLabels)(TQVLoopDevice&, QByteArrayView);
    // The names of the fields two pages differ in.
    QStringList (*differing)(const TQVLoopDevice&, QByteArrayView, QByteArrayView);
    QStringList (*differingLabels)(QByteArrayView, QByteArrayView);
};

const Family& First()
{
    // A function-local static, built on the first call. The captureless lambda converts to the
    // differingLabels pointer and binds the first family's labels layout.
    static const Family family{"first",
                               FirstFamily(),
                               64,
                               ExportLoopDevicePageQv733,
                               ImportLoopDevicePageQv733,
                               ExportLabelsPageQv733,
                               ImportLabelsPageQv733,
                               DifferingLoopDeviceFieldsQv733,
                               [](QByteArrayView a, QByteArrayView b) { return DifferingFields(kDeviceLabelsPageLayout733, a, b); }};
    return family;
}

const Family& Second()
{
    static const Family family{"second",
                               SecondFamily(),
                               256,
                               ExportLoopDevicePageQv736,
                               ImportLoopDevicePageQv736,
                               ExportLabelsPageQv736,
                               ImportLabelsPageQv736,
                               DifferingLoopDeviceFieldsQv736,
                               [](QByteArrayView a, QByteArrayView b) { return DifferingFields(kDeviceLabelsPageLayout, a, b); }};
    return family;
}

// Reads the byte as unsigned, so a value such as 200 compares as 200 and not as a negative char.
quint8 At(const QByteArray& page, int offset)
{
    return static_cast<quint8>(page[offset]);
}

// The sum is resealed after the change so that reading fails or succeeds on the patched value and
// not on a broken sum. Raw writes made before one Patch call are covered by the same seal.
void Patch(QByteArray& page, int offset, quint8 value)
{
    page[offset] = static_cast<char>(value);
    SealPage(page);
}

// True if any present input channel has KORVEXAL as its day or its night sensitivity. A channel
// slot may be null and is skipped.
bool HasKorvexalSensitivity(const TQVLoopDevice& device)
{
    for (int i = 0; i < device.MAX_INP_CHANNELS(); ++i) {
        const TQVInputChannel* channel = device.GetInputChannel(i);
        if (channel && (channel->SensitivityDay() == EInputSensitivity_Type::isKORVEXAL
                        || channel->SensitivityNight() == EInputSensitivity_Type::isKORVEXAL))
            return true;
    }
    return false;
}

// Something other than the default in the fields every model shares: the device's zone, the
// inputs' first zones and processing, the outputs' zones, events, trigger device and delay.
void Program(TQVLoopDevice& device)
{
    device.SetDevZone(5);
    // Toggled rather than set, so the value differs from whatever default the model has.
    device.SetLedBlinking(!device.LedBlinking());
    for (int i = 0; i < device.MAX_INP_CHANNELS(); ++i) {
        TQVInputChannel* input = device.GetInputChannel(i);
        // Only inputs with at least one zone get one. Input i gets zone 20 + i, so input 2 gets
        // 22.
        if (input && input->NumZones() > 0)
            input->zones().SetZone(0, static_cast<quint16>(20 + i));
        if (TProcessing* processing = input ? input->Processing() : nullptr)
            processing->EventDriven().Prealarm = true;
    }
    for (int i = 0; i < device.MAX_OUT_CHANNELS(); ++i) {
        TQVOutChannel* output = device.GetOutputChannel(i);
        if (!output)
            continue;
        // Zone slot 1 exists only on outputs with two or more zones. Output i gets 30 + i.
        if (output->NumZones() > 1)
            output->zones().SetZone(1, static_cast<quint16>(30 + i));
        output->OptionsZone().Fault = true;
        output->OptionsPoint().Warning = true;
        // Channel 0 is used because the first family's trigger form has no channel and reads back
        // as 0. Any other channel would break that family's round trip.
        output->SetTriggerDevice(0, SDeviceRef{0, 9, 0});
        output->LinkedDelay = 40 + i;
    }
}

// A panel of the family with one device of the model at address 1.
struct OneDevice {
    // panel is declared before device, so it is built first. That order is required because
    // device's initialiser dereferences it. AddDevice can give nullptr for a model the family does
    // not offer.
    OneDevice(const Family& family, ELoopDevice_Type type) : panel(NewPanel(family.kind)), device(AddDevice(*panel, type, 1)) {}
    std::unique_ptr<TQVPanel> panel;
    TQVLoopDevice* device;
};
} // namespace

TEST(LoopDevicePage, EveryModelWritesReadsAndWritesTheSameBytesOnBothFamilies)
{
    // Must outlive every panel built below.
    const ModelPanels services;
    for (const Family* family : {&First(), &Second()}) {
        const auto written = NewPanel(family->kind);
        const auto read = NewPanel(family->kind);
        int address = 0;
        int models = 0;
        for (const SLoopDeviceModel& model : LoopDeviceModels()) {
            // Counted before the skip test, so a skipped model still takes an address. Each model
            // keeps the same address on both families.
            ++address;
            // The first family's default loop leaves out dt326KW and dtJEV372, yet its page lays
            // both out for a loop whose list names them: they go through the round trip too.
            const bool laidOutOnFirst = family == &First() && (model.type == dt326KW || model.type == dtJEV372);
            // Models outside logic loop 0's available types are skipped, apart from the two named
            // above.
            if (!written->GetQvLogicLoop(0)->AvailableDeviceTypes().contains(model.type) && !laidOutOnFirst)
                continue;
            ++models;
            const std::string name = std::string(family->name) + " " + model.className;
            // The same model at the same address on two separate panels: one to write from, one to
            // read into.
            TQVLoopDevice* source = AddDevice(*written, model.type, address);
            TQVLoopDevice* target = AddDevice(*read, model.type, address);
            ASSERT_NE(source, nullptr) << name;
            source->SetName(QStringLiteral("Device at %1").arg(address));
            Program(*source);
            const QByteArray page = family->write(source);
            ASSERT_EQ(page.size(), family->size) << name;
            EXPECT_TRUE(PageSumIsZero(page)) << name;
            // The first family has no code for the KORVEXAL sensitivity: reading says so.
            EXPECT_EQ(family->read(*target, page), family == &Second() || !HasKorvexalSensitivity(*source)) << name;
            const QByteArray again = family->write(target);
            // Writing the read device again must reproduce the page byte for byte. On a mismatch,
            // the family's diff helper names the fields that differ.
            EXPECT_TRUE(again == page) << name << ": differs in "
                                       << family->differing(*target, page, again).join(u' ').toStdString();
            const QByteArray labels = family->writeLabels(source);
            ASSERT_TRUE(family->readLabels(*target, labels)) << name;
            const QByteArray labelsAgain = family->writeLabels(target);
            EXPECT_TRUE(labelsAgain == labels) << name << ": labels differ in "
                                               << family->differingLabels(labels, labelsAgain).join(u' ').toStdString();
            // The name comes back space-padded to 20 characters.
            EXPECT_EQ(target->name(), QStringLiteral("Device at %1").arg(address).leftJustified(20)) << name;
        }
        // Guards against the skip filter silently dropping most models: at least 21 must be
        // checked per family.
        EXPECT_GT(models, 20) << family->name;
    }
}

TEST(LoopDevicePage, EmptySlotsHaveTheirOwnPages)
{
    // Compared as hex text so that a failure prints readable bytes. The empty first-family page is
    // 60 zero bytes followed by a fixed four-byte tail.
    EXPECT_EQ(ExportLoopDevicePageQv733(nullptr).toHex(' '), (QByteArray(60, '\0') + QByteArray::fromHex("01 00 00 FF")).toHex(' '));
    EXPECT_EQ(ExportLoopDevicePageQv736(nullptr), QByteArray(256, '\0'));
    const QByteArray labels = ExportLabelsPageQv736(nullptr);
    // Only the first 255 bytes are fixed. The last one is whatever makes the page sum zero.
    EXPECT_EQ(labels.first(255), QByteArray(255, '\xFF'));
    EXPECT_TRUE(PageSumIsZero(labels));
}

TEST(LoopDevicePage, UnknownSmokeSensitivityIsReadToTheEndAndReportedFalse)
{
    const ModelPanels services;
    // Day sensitivity is set to HIGH and the base output's zone alarm is set, so both have
    // something to survive or be skipped.
    OneDevice written(Second(), dt326KM);
    auto& detector = dynamic_cast<TQVDetectorDevice&>(*written.device);
    detector.BaseOutput()->OptionsZone().Alarm = true;
    detector.SmokeChannel()->SetSensitivityDay(EInputSensitivity_Type::isHIGH);
    QByteArray page = ExportLoopDevicePageQv736(&detector);
    page[39] = 33;         // smoke night entry 0: a sensitivity of its own
    // Must follow the raw write at 349, because this seal covers both bytes.
    Patch(page, 38, 100);  // smoke day entry 0: no sensitivity
    OneDevice read(Second(), dt326KM);
    auto& target = dynamic_cast<TQVDetectorDevice&>(*read.device);
    // Captured so the test can show that an unmapped day value leaves the sensitivity as it was.
    const EInputSensitivity_Type dayBefore = target.SmokeChannel()->SensitivityDay();
    EXPECT_FALSE(ImportLoopDevicePageQv736(target, page));
    EXPECT_EQ(target.SmokeChannel()->SensitivityDay(), dayBefore);
    // The raw threshold bytes are still stored even though the sensitivity could not be derived
    // from them.
    EXPECT_EQ(target.SmokeChannel()->GetThresholdDayElement(0), 100);
    EXPECT_EQ(target.SmokeChannel()->GetThresholdNightElement(0), 33);
    EXPECT_TRUE(target.BaseOutput()->OptionsZone().Alarm) << "the base output after the thresholds is read";
}

TEST(LoopDevicePage, CarbonMonoxideSensitivityComesFromEntryOneOnTheSecondFamilyAndEntryZeroOnTheFirst)
{
    const ModelPanels services;
    struct Case {
        const Family& family;
        ELoopDevice_Type model;
        int dayEntry; // offset of the CO day byte that tells the sensitivity
        quint8 value;
        EInputSensitivity_Type expected;
        // Each before differs from expected, so only a real read can make the check pass.
        EInputSensitivity_Type before; // the reading device's, another one
    };
    const Case cases[] = {
        {Second(), dt372KW, 54, 85, EInputSensitivity_Type::isKORVEXAL, EInputSensitivity_Type::isLOW},
        {Second(), dt372KW, 54, 200, EInputSensitivity_Type::isLOW, EInputSensitivity_Type::isKORVEXAL},
        {First(), dt326WM, 47, 45, EInputSensitivity_Type::isHIGH, EInputSensitivity_Type::isLOW},
        {First(), dt326WM, 47, 140, EInputSensitivity_Type::isLOW, EInputSensitivity_Type::isNORMAL},
    };
    for (const Case& c : cases) {
        OneDevice one(c.family, c.model);
        ASSERT_NE(one.device, nullptr);
        auto& detector = dynamic_cast<TQVDetectorDevice&>(*one.device);
        QByteArray page = c.family.write(&detector);
        Patch(page, c.dayEntry, c.value);
        // Set after writing and before reading, so the page's value must overwrite it.
        detector.CoChannel()->SetSensitivityDay(c.before);
        ASSERT_EQ(detector.CoChannel()->SensitivityDay(), c.before);
        EXPECT_TRUE(c.family.read(detector, page)) << c.family.name << " " << int(c.value);
        EXPECT_EQ(detector.CoChannel()->SensitivityDay(), c.expected) << c.family.name << " " << int(c.value);
        // The byte lands in threshold entry 1 on the 256-byte page and entry 0 on the 64-byte
        // page, which is where each family takes the sensitivity from.
        EXPECT_EQ(detector.CoChannel()->GetThresholdDayElement(c.family.size == 64 ? 0 : 1), c.value);
    }
}

TEST(LoopDevicePage, DualDetectorByteComesBackAndItsResetPeriodStaysInItsBits)
{
    const ModelPanels services;
    struct Case {
        std::uint8_t period_s;
        quint8 expected; // byte 180: set 2, alarm verification, gas source
        std::uint8_t readBack_s;
    };
    // Periods outside 5..20 come back clamped. 0 is written as 5's byte 0x32 and read as 5. 40 and
    // 255 are written as 20's byte 0x3E and read as 20. 15 travels unchanged as 0x3A.
    const Case cases[] = {{15, 0x3A, 15}, {5, 0x32, 5}, {20, 0x3E, 20}, {0, 0x32, 5}, {40, 0x3E, 20}, {255, 0x3E, 20}};
    for (const Case& c : cases) {
        OneDevice one(Second(), dtNXB322);
        auto& module = dynamic_cast<TQVIONXB322&>(*one.device);
        module.ThresholdsSetIdx = 2;
        module.ResetPeriod_s = c.period_s;
        module.AlarmVerificationActive = true;
        module.SetExtPwr(false);
        module.SetConfiguration(EInputConnection_Type::icctGAS_SRC);
        const QByteArray page = ExportLoopDevicePageQv736(&module);
        EXPECT_EQ(At(page, 180), c.expected) << int(c.period_s);
        OneDevice read(Second(), dtNXB322);
        auto& target = dynamic_cast<TQVIONXB322&>(*read.device);
        // A different configuration is set first, so GAS_SRC can only come from the page.
        target.SetConfiguration(EInputConnection_Type::icctCONVENTIONAL);
        ASSERT_TRUE(ImportLoopDevicePageQv736(target, page));
        EXPECT_EQ(target.ThresholdsSetIdx, 2);
        EXPECT_EQ(target.ResetPeriod_s, c.readBack_s);
        EXPECT_TRUE(target.AlarmVerificationActive);
        EXPECT_EQ(target.Configuration(), EInputConnection_Type::icctGAS_SRC);
    }
}

TEST(LoopDevicePage, FirstFamilyInputZonesAboveThirtyOneComeBackWhole)
{
    const ModelPanels services;
    OneDevice written(First(), dtROF322);
    written.device->GetInputChannel(1)->zones().SetZone(0, 100);
    const QByteArray page = ExportLoopDevicePageQv733(written.device);
    // The zone takes ten bits: byte 3 is the low eight and the low two bits of byte 2 are the high
    // two. For 100 this means byte 3 is 100 and those bits are 0.
    EXPECT_EQ(At(page, 3) | (At(page, 2) & 0x03) << 8, 100);
    OneDevice read(First(), dtROF322);
    ASSERT_TRUE(ImportLoopDevicePageQv733(*read.device, page));
    EXPECT_EQ(read.device->GetInputChannel(1)->zones().Zone(0), 100);
}

TEST(LoopDevicePage, SecondFamilyModulePageLeavesTheVerificationCounts)
{
    const ModelPanels services;
    OneDevice written(Second(), dtHAX322);
    written.device->SetNumVerificheAllarme(9);
    written.device->SetNumVerificheAvviso(8);
    const QByteArray page = ExportLoopDevicePageQv736(written.device);
    EXPECT_EQ(At(page, 34), 9);
    OneDevice read(Second(), dtHAX322);
    // Read before importing, to show that the page's 9 at byte 34 does not replace the reading
    // device's own count.
    const std::uint8_t alarms = read.device->NumVerificheAllarme();
    ASSERT_TRUE(ImportLoopDevicePageQv736(*read.device, page));
    EXPECT_EQ(read.device->NumVerificheAllarme(), alarms);
}

TEST(LoopDevicePage, DoorModuleModeThreeRaisesItsText)
{
    const ModelPanels services;
    for (const Family* family : {&First(), &Second()}) {
        OneDevice one(*family, dtVKH322);
        QByteArray page = family->write(one.device);
        // The module byte sits at 58 on the 64-byte page and at 180 on the 256-byte page. OR-ing
        // 0x30 sets both mode bits.
        const int moduleByte = family->size == 64 ? 58 : 180;
        Patch(page, moduleByte, static_cast<quint8>(At(page, moduleByte) | 0x30));
        try {
            family->read(*one.device, page);
            // Reached only if reading returns without throwing.
            ADD_FAILURE() << family->name;
        } catch (const QvException& error) {
            EXPECT_EQ(error.text(), QStringLiteral("Unhandled VKH Mode"));
        }
    }
}

TEST(LoopDevicePage, SubModelAndSoundsTravelOnBothFamilies)
{
    const ModelPanels services;
    for (const Family* family : {&First(), &Second()}) {
        OneDevice written(*family, dtVRGE3nn);
        written.device->SetSubtype(ELoopDeviceSub_Type::dstVRGE372);
        const QByteArray page = family->write(written.device);
        // The VRGE372 subtype is written as 2, at byte 44 on the first family and 185 on the
        // second.
        EXPECT_EQ(At(page, family->size == 64 ? 44 : 185), 2) << family->name;
        OneDevice read(*family, dtVRGE3nn);
        ASSERT_TRUE(family->read(*read.device, page));
        EXPECT_EQ(read.device->Subtype(), ELoopDeviceSub_Type::dstVRGE372) << family->name;
    }
}

TEST(LoopDevicePage, FirstFamilyOutputLabelsAreReadWhereTheyAreWritten)
{
    const ModelPanels services;
    OneDevice written(First(), dtPAX322);
    ASSERT_GT(written.device->MAX_OUT_CHANNELS(), 0);
    written.device->GetOutputChannel(0)->SetName(QStringLiteral("Door release"));
    const QByteArray page = ExportLabelsPageQv733(written.device);
    // The first output's label fills 12 bytes starting at offset 80.
    EXPECT_EQ(page.sliced(80, 12), QByteArray("Door release"));
    OneDevice read(First(), dtPAX322);
    ASSERT_TRUE(ImportLabelsPageQv733(*read.device, page));
    // Trimmed because the label reads back padded.
    EXPECT_EQ(read.device->GetOutputChannel(0)->name().trimmed(), QStringLiteral("Door release"));
}

TEST(LoopDevicePage, RejectsABadSumOrSizeAndChangesNothing)
{
    const ModelPanels services;
    for (const Family* family : {&First(), &Second()}) {
        OneDevice written(*family, dt326KM);
        written.device->SetDevZone(7);
        written.device->SetName(QStringLiteral("Changed"));
        QByteArray page = family->write(written.device);
        QByteArray labels = family->writeLabels(written.device);
        OneDevice read(*family, dt326KM);
        const QByteArray before = family->write(read.device);
        // A page one byte short is refused first, before any corruption.
        EXPECT_FALSE(family->read(*read.device, page.first(page.size() - 1))) << family->name;
        // Flipped without resealing, so only the sum check can reject the page.
        page[1] = static_cast<char>(page[1] ^ 0x01);
        EXPECT_FALSE(family->read(*read.device, page)) << family->name;
        labels[3] = static_cast<char>(labels[3] ^ 0x01);
        EXPECT_FALSE(family->readLabels(*read.device, labels)) << family->name;
        // A refused read must leave the device's page and its default name exactly as they were.
        EXPECT_EQ(family->write(read.device), before) << family->name;
        EXPECT_EQ(read.device->name(), QStringLiteral("Device 1"));
    }
}
