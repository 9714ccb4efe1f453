/*
 * Round-trip and layout checks for the 64-byte output configuration page in its two families: each
 * family pairs an export function, an import function and a field-difference helper that names
 * mismatching fields when the bytes differ. A programmed output is exported, the bytes are checked
 * for size and a zero sum, imported into a fresh output, and exported again. The re-export must
 * match byte for byte. Further tests pin exact bytes at fixed offsets, the NAC-fire and
 * terminal-label bits, and refusal of a page with a bad sum or a short length.
 */
#include "panel_link/config_pages/panel_output_page.h"
#include "panel_link/page_codec/page_checksum.h"
#include "panel_model/panel/qv_panel_out.h"

#include <gtest/gtest.h>
#include <functional>
#include <memory>

namespace {
using enum EpanelOutput_Type;

std::unique_ptr<TQVPanelOut> Output(EpanelOutput_Type type, const QString& label = QString())
{
    // Builds a fresh output named "Output". The tests use it as the read target so that only the
    // imported page can change its fields.
    return std::make_unique<TQVPanelOut>(QStringLiteral("Output"), nullptr, 1, 4, 3, type, 1, true, true, label);
}

// An output with something in every field the pages carry.
std::unique_ptr<TQVPanelOut> Programmed(EpanelOutput_Type type)
{
    auto output = Output(type);
    output->SetName(QStringLiteral("Stairs sounder"));
    for (int i = 0; i < 4; ++i)
        output->zones().SetZone(i, static_cast<quint16>(i == 3 ? 300 : i + 1));
    output->SetTriggerDevice(0, SDeviceRef{1, 17, 0});
    output->SetTriggerDevice(1, SDeviceRef{0, 250, 0});
    output->SetEnabled(false);
    output->OptionsZone().Alarm = true;
    output->OptionsZone().DoubleKnock = true;
    output->OptionsPoint().Fault = true;
    output->OptionsPanel().Warning = true;
    output->OptionsNetwork()->Prealarm = true;
    output->Silenceable = false;
    output->ActiveOnDisablement = true;
    output->BackupPSTNLine = true;
    // 0x1F4 is 500. Only the low byte 0xF4 survives the page, so the read-back check expects 0xF4.
    output->LinkedDelay = 0x1F4; // the page keeps the low byte
    output->Monostable = true;
    output->PulseOnWarning = true;
    return output;
}

// One page family as a set of callables, so each test can loop over both families with the same
// body.
struct Family {
    const char* name;
    std::function<QByteArray(const TQVPanelOut&)> write;
    std::function<bool(TQVPanelOut&, QByteArrayView)> read;
    // The names of the fields two pages differ in.
    std::function<QStringList(QByteArrayView, QByteArrayView)> differing;
};

// The name labels failure messages. Each family's differing helper uses that family's own layout
// table, so the offsets it reports match its write function.
const Family kFamilies[] = {
    {"second", ExportOutputPageQv736, ImportOutputPageQv736,
     [](QByteArrayView a, QByteArrayView b) { return DifferingFields(kPanelOutputPageLayout, a, b); }},
    {"first", ExportOutputPageQv733, ImportOutputPageQv733,
     [](QByteArrayView a, QByteArrayView b) { return DifferingFields(kPanelOutputPageLayout733, a, b); }},
};
} // namespace

TEST(PanelOutputPage, WritesReadsAndWritesTheSameBytes)
{
    for (const Family& family : kFamilies) {
        for (const auto type : {potNAC, potSOC, potDRY_RELAY}) {
            const auto output = Programmed(type);
            const QByteArray page = family.write(*output);
            // Both families must produce exactly 64 bytes whose byte sum is zero.
            ASSERT_EQ(page.size(), 64);
            EXPECT_TRUE(PageSumIsZero(page));
            auto read = Output(type);
            ASSERT_TRUE(family.read(*read, page)) << family.name;
            const QByteArray again = family.write(*read);
            // Byte-for-byte equality after write, read, write shows that every field the page
            // carries survives the trip. On failure, the layout helper lists the mismatching field
            // names.
            EXPECT_TRUE(again == page) << family.name << ": differs in " << family.differing(page, again).join(u' ').toStdString();
            // "Stairs sounder" is 14 characters and reads back padded with blanks to 20.
            EXPECT_EQ(read->name(), QStringLiteral("Stairs sounder      "));
            EXPECT_EQ(read->zones().Zones(), output->zones().Zones());
            EXPECT_EQ(read->TriggerDevice(0), (SDeviceRef{1, 17, 0})) << family.name;
            EXPECT_FALSE(read->enabled());
            // SOC and dry-relay outputs bring the backup PSTN flag back, but a NAC output reads it
            // as false.
            EXPECT_EQ(read->BackupPSTNLine, type != potNAC);
            EXPECT_EQ(read->LinkedDelay, 0xF4);
        }
    }
}

TEST(PanelOutputPage, LaysOutEachFamilysBytes)
{
    const auto output = Programmed(potSOC);
    const QByteArray second = ExportOutputPageQv736(*output);
    // Zones, then the trigger devices with their channel, the masks, the delay, the flags.
    EXPECT_EQ(second.first(8).toHex(' ').toStdString(), "00 01 00 02 00 03 01 2c");
    // From offset 28, the triggers {1,17,0} and {0,250,0} take four bytes each: 01 11 00 00 and 00
    // fa 00 00. The delay's low byte f4 sits at offset 43.
    EXPECT_EQ(second.sliced(28, 17).toHex(' ').toStdString(), "01 11 00 00 00 fa 00 00 00 00 ff 00 1c 43 84 f4 0a");
    const QByteArray first = ExportOutputPageQv733(*output);
    // The trigger on logic loop 1 goes as loop byte 2.
    EXPECT_EQ(first.sliced(28, 10).toHex(' ').toStdString(), "02 11 00 fa 00 00 1c 43 84 f4");
}

// With SetAsNacFire on a disabled NAC output, bit 0x04 of byte 40 is written clear and bit 0x02 of
// byte 41 is set. The import then yields an enabled output with the NAC-fire flag.
TEST(PanelOutputPage, NacFireKeepsASecondFamilyOutputFromReadingAsDisabled)
{
    auto output = Output(potNAC);
    output->SetEnabled(false);
    output->SetAsNacFire = true;
    const QByteArray page = ExportOutputPageQv736(*output);
    EXPECT_EQ(static_cast<quint8>(page[40]) & 0x04, 0);
    EXPECT_EQ(static_cast<quint8>(page[41]) & 0x02, 0x02);
    auto read = Output(potNAC);
    ASSERT_TRUE(ImportOutputPageQv736(*read, page));
    EXPECT_TRUE(read->enabled());
    EXPECT_TRUE(read->SetAsNacFire);
}

TEST(PanelOutputPage, TerminalLabelsSetTheirPanelAndNetworkBits)
{
    struct Case {
        const char* label;
        bool panelAlarm;
        quint8 expected; // byte 42
    };
    // The expected byte 42 per label: NAC1 gives 0x01 and FAULT gives 0x10. FIRE gives 0x03 only
    // when the panel alarm option is on, and 0x00 otherwise, even with the network alarm option
    // set.
    const Case cases[] = {{"NAC1", false, 0x01}, {"FAULT", false, 0x10}, {"FIRE", true, 0x03}, {"FIRE", false, 0x00}};
    for (const Case& c : cases) {
        auto output = Output(potSOC, QString::fromLatin1(c.label));
        output->OptionsPanel().Alarm = c.panelAlarm;
        output->OptionsNetwork()->Alarm = true; // FIRE follows the panel's alarm instead
        if (QByteArray(c.label) != "FIRE")
            output->OptionsNetwork()->Alarm = false;
        EXPECT_EQ(static_cast<quint8>(ExportOutputPageQv736(*output)[42]), c.expected) << c.label;
    }
    // A FAULT-labelled page brings the network Fault option back on import, although the source
    // output never set it.
    auto fault = Output(potSOC, QStringLiteral("FAULT"));
    auto read = Output(potSOC);
    ASSERT_TRUE(ImportOutputPageQv736(*read, ExportOutputPageQv736(*fault)));
    EXPECT_TRUE(read->OptionsNetwork()->Fault);
}

TEST(PanelOutputPage, RejectsAPageWithABadSumAndChangesNothing)
{
    for (const Family& family : kFamilies) {
        QByteArray page = family.write(*Programmed(potSOC));
        // Flipping one bit of byte 10 makes the byte sum nonzero. The import must then refuse the
        // page and leave the target's name at "Output".
        page[10] = static_cast<char>(page[10] ^ 0x01);
        auto read = Output(potSOC);
        EXPECT_FALSE(family.read(*read, page)) << family.name;
        EXPECT_EQ(read->name(), QStringLiteral("Output"));
        // A 63-byte page is refused as well.
        EXPECT_FALSE(family.read(*read, page.first(63))) << family.name;
    }
}
