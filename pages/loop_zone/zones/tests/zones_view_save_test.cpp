// Looking at zones changes nothing: one to three zones with random settings and reactions,
// picked by a seeded generator, opened in the editor and left untouched, save byte-identical.
// The editor shows labels trimmed on the right, yet writes a label only when it is typed, so
// even trailing blanks stay.
#include "common/events/comm_event.h"
#include "pages/loop_zone/zones/tests/zones_page_fixture.h"
#include "panel_model/communicators/qv733_ip_event.h"
#include "panel_model/communicators/qv733_pstn_event.h"
#include "panel_model/installation/qv_installation.h"
#include "panel_model/panel/qv_panel.h"
#include "panel_model/panel/qv_zone.h"
#include "test_support/panel_model/installation_fixture.h"

#include <algorithm>
#include <random>

using namespace Qt::StringLiterals;

namespace {
// Only the first 12 zones are randomised and picked from.
constexpr int kZonesUsed = 12;

class ZonesViewThenSave : public ZonesPageTest
{
protected:
    // Names of 0 to 20 characters, about half with two trailing blanks, check that the
    // right-trimmed display is not written back. Durations of 0 to 699 and walk test modes 0 to 2
    // are drawn, and both event sets get random triggers, targets and message ids. The draws come
    // in a fixed order, so a seed always yields the same installation.
    void Randomise(std::mt19937& random)
    {
        const auto coin = [&random] { return random() % 2 == 0; };
        const QString letters = u"AB cd 019-"_s;
        const quint8 messages[] = {0, 3, 7, 8, 9, 20, 32, 40};
        for (int number = 1; number <= kZonesUsed; ++number) {
            TQVZone& zone = Zone(number);
            QString name;
            for (int length = static_cast<int>(random() % 21); length > 0; --length)
                name += letters.at(static_cast<int>(random() % letters.size()));
            zone.SetName(coin() ? name + u"  "_s : name);
            zone.SetEnabled(coin());
            for (bool* flag : {&zone.WalkTest, &zone.DetectorWarning, &zone.Prealarm, &zone.DriftCompensation,
                               &zone.DoubleKnock, &zone.SmokeDelay, &zone.SoundersOn})
                *flag = coin();
            zone.PrealarmDuration_s = static_cast<qint32>(random() % 700);
            zone.WalkTestMode = static_cast<E_ZoneWalkTestMode_Type>(random() % 3);
            for (TComm_Event* event : {static_cast<TComm_Event*>(zone.Pstn_Events()), static_cast<TComm_Event*>(zone.IP_Events())}) {
                TGeneralEventMask& triggers = event->Trigger_Mask.General();
                for (bool* flag : {&triggers.Alarm, &triggers.Prealarm, &triggers.Warning, &triggers.Fault, &triggers.WalkTest})
                    *flag = coin();
                for (int target = 0; target < event->NUM_AVAILABLE_TARGETS(); ++target)
                    event->SetTarget(target, coin());
                event->Id_Vocale = messages[random() % std::size(messages)];
            }
        }
    }
};
} // namespace

TEST_F(ZonesViewThenSave, OneToThreeZonesViewedAndLeftSaveByteIdentical)
{
    Open();
    for (unsigned seed = 1; seed <= 12; ++seed) {
        std::mt19937 random(seed);
        Randomise(random);
        // Refreshes the list after the zones changed underneath it.
        page->DataToForm();
        QList<int> zones;
        // Draws 1 to 3 distinct zones; repeated numbers are redrawn until the count is reached.
        for (int count = 1 + static_cast<int>(random() % 3); zones.size() < count;) {
            const int number = 1 + static_cast<int>(random() % kZonesUsed);
            if (!zones.contains(number))
                zones << number;
        }
        // Snapshot taken before selecting. Selecting opens the editor, and deselecting leaves it,
        // so any write it made would show in the XML.
        const QString before = InstallationXml(*installation);
        Select(zones);
        ASSERT_NE(Editor(), nullptr);
        Select({});
        EXPECT_EQ(InstallationXml(*installation), before) << "seed " << seed;
    }
}
