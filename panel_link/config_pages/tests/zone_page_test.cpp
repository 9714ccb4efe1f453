// The zone page bound to a zone with its PSTN and IP events.
#include "panel_link/config_pages/zone_page.h"
#include "panel_link/page_codec/page_checksum.h"
#include "panel_model/communicators/qv733_ip_event.h"
#include "panel_model/communicators/qv733_pstn_event.h"
#include "panel_model/panel/qv_panel.h"
#include "panel_model/panel/qv_zone.h"
#include "test_support/panel_link/model_pages_fixture.h"

#include <gtest/gtest.h>

namespace {
using namespace model_pages;
using enum E_ZoneWalkTestMode_Type;

// Re-seals an edited page so the import checks its fields rather than refusing it on the sum.
QByteArray Sealed(QByteArray page)
{
    SealPage(page);
    return page;
}

class ZonePage : public ::testing::Test
{
protected:
    ModelPanels panels;
};
} // namespace

TEST_F(ZonePage, WalkTestSoundersAndDisablementShareByteFive)
{
    auto panel = NewPanel(SecondFamily());
    TQVZone& zone = *panel->GetQVZone(0);
    zone.WalkTest = true;
    zone.WalkTestMode = zwtmCALL_POINTS_ONLY;
    zone.SoundersOn = true;
    zone.SetEnabled(false);
    const QByteArray page = ExportZonePage(*panel, 1);
    // Walk test, call-points-only mode, sounders and disablement all share byte 5, which comes to
    // 0x4A here.
    EXPECT_EQ(static_cast<quint8>(page[5]), 0x4A);

    auto read = NewPanel(SecondFamily());
    ASSERT_TRUE(ImportZonePage(*read, 1, page));
    const TQVZone& readZone = *read->GetQVZone(0);
    EXPECT_TRUE(readZone.WalkTest);
    EXPECT_EQ(readZone.WalkTestMode, zwtmCALL_POINTS_ONLY);
    EXPECT_TRUE(readZone.SoundersOn);
    EXPECT_FALSE(readZone.enabled());

    QByteArray both = page;
    both[5] = 0x24; // all devices and all except call points: the later bit wins
    ASSERT_TRUE(ImportZonePage(*read, 1, Sealed(both)));
    EXPECT_EQ(read->GetQVZone(0)->WalkTestMode, zwtmALL_EXCEPT_CALL_POINTS);
    // With both mode bits set, sounders also read back as off.
    EXPECT_FALSE(read->GetQVZone(0)->SoundersOn);

    QByteArray none = page;
    // Sounders read back as on only together with a walk test. Without one, the mode falls back to
    // all devices and sounders read as off.
    none[5] = 0x02; // sounders without a walk test
    ASSERT_TRUE(ImportZonePage(*read, 1, Sealed(none)));
    EXPECT_FALSE(read->GetQVZone(0)->WalkTest);
    EXPECT_EQ(read->GetQVZone(0)->WalkTestMode, zwtmALL_DEVICES);
    EXPECT_FALSE(read->GetQVZone(0)->SoundersOn);
}

TEST_F(ZonePage, SettingsNameAndCommunicatorEventsTravelTogether)
{
    auto panel = NewPanel(FirstFamily());
    const quint16 last = panel->ZONES_NUM();
    // The page index is one-based and zones are zero-based, so page index last maps to zone last -
    // 1.
    TQVZone& zone = *panel->GetQVZone(static_cast<quint16>(last - 1));
    zone.SetName(QStringLiteral("Boiler room"));
    // 0x10203 is written as 02 03 at bytes 2 and 3, and reads back as 0x0203.
    zone.PrealarmDuration_s = 0x10203; // the page keeps the low 16 bits
    zone.DriftCompensation = true;
    zone.DetectorWarning = true;
    zone.SmokeDelay = true;
    zone.DoubleKnock = true;
    TQV733PSTN_Event& pstn = *zone.Pstn_Events();
    pstn.Id_Vocale = 12;
    pstn.SetTarget(1, true);
    pstn.SetTarget(31, true);
    pstn.Trigger_Mask.General().Fault = true;
    pstn.Trigger_Mask.General().WalkTest = true;
    TQV733IP_Event* ip = zone.IP_Events();

    const QByteArray page = ExportZonePage(*panel, last);
    EXPECT_EQ(page.mid(2, 4).toHex(' '), "02 03 50 90");
    EXPECT_EQ(page.mid(7, 20), "Boiler room         ");
    // Byte 27 is the voice id 12 (0x0c). Targets 1 and 31 set bit 1 of the first byte and bit 7 of
    // the fourth byte of the target mask.
    EXPECT_EQ(page.mid(27, 6).toHex(' '), "0c 02 00 00 80 18");

    auto read = NewPanel(FirstFamily());
    ASSERT_TRUE(ImportZonePage(*read, last, page));
    const TQVZone& readZone = *read->GetQVZone(static_cast<quint16>(last - 1));
    EXPECT_EQ(readZone.name(), QStringLiteral("Boiler room         "));
    EXPECT_EQ(readZone.PrealarmDuration_s, 0x0203);
    EXPECT_TRUE(readZone.DriftCompensation && readZone.DetectorWarning && readZone.SmokeDelay && readZone.DoubleKnock);
    EXPECT_FALSE(readZone.Prealarm);
    EXPECT_EQ(readZone.Pstn_Events()->Id_Vocale, 12);
    EXPECT_EQ(readZone.Pstn_Events()->Targets_Mask(), pstn.Targets_Mask());
    EXPECT_TRUE(readZone.Pstn_Events()->Trigger_Mask.General().Fault);
    EXPECT_FALSE(readZone.Pstn_Events()->Trigger_Mask.General().Alarm);
    // Some panels have no IP events for the zone. The IP bytes at offsets 33 and 34 are checked
    // only when the zone has them.
    if (ip) {
        ip->SetTarget(0, true);
        ip->Trigger_Mask.General().Alarm = true;
        const QByteArray withIp = ExportZonePage(*panel, last);
        EXPECT_EQ(withIp.mid(33, 2).toHex(' '), "80 01");
        ASSERT_TRUE(ImportZonePage(*read, last, withIp));
        EXPECT_TRUE(readZone.IP_Events()->Target(0));
        EXPECT_TRUE(readZone.IP_Events()->Trigger_Mask.General().Alarm);
    }
}

TEST_F(ZonePage, AZoneThePanelLacksOrABadSumIsRefused)
{
    auto panel = NewPanel(FirstFamily());
    const QByteArray page = ExportZonePage(*panel, 1);
    // Index 0 and any index above ZONES_NUM() are refused on import.
    EXPECT_FALSE(ImportZonePage(*panel, 0, page));
    EXPECT_FALSE(ImportZonePage(*panel, static_cast<quint16>(panel->ZONES_NUM() + 1), page));
    // Exporting index 0 still yields a well-formed page: seven zero bytes, a blank 20-byte name,
    // and a zero sum.
    const QByteArray absent = ExportZonePage(*panel, 0);
    EXPECT_EQ(absent.first(7), QByteArray(7, '\0'));
    EXPECT_EQ(absent.mid(7, 20), QByteArray(20, ' '));
    EXPECT_TRUE(PageSumIsZero(absent));
    QByteArray bad = page;
    // One flipped bit in byte 30 breaks the sum, so the import refuses the page.
    bad[30] = static_cast<char>(bad[30] ^ 0x10);
    EXPECT_FALSE(ImportZonePage(*panel, 1, bad));
}
