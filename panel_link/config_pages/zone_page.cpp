/*
 * Converts one zone between the panel and its 64-byte sealed page. Export copies the zone's flags,
 * prealarm duration, name and its PSTN and IP event settings into an SZonePage and seals it with
 * kZonePageLayout. Import reads the page into the same record and writes the fields back. The walk
 * test's on flag and mode are spread over three page bits, packed by PutWalkTest and unpacked by
 * TakeWalkTest. The event parts run only for events the zone has.
 */
#include "panel_link/config_pages/zone_page.h"

#include "panel_link/boards/comm_event_fields.h"
#include "panel_link/page_codec/sealed_page.h"
#include "panel_model/communicators/qv733_ip_event.h"
#include "panel_model/communicators/qv733_pstn_event.h"
#include "panel_model/panel/qv_panel.h"
#include "panel_model/panel/qv_zone.h"

namespace {
using enum E_ZoneWalkTestMode_Type;

constexpr int kZonePageSize = 64;
constexpr int kIpTargetBits = 8;

TQVZone* ZoneOf(const TQVPanel& panel, quint16 zoneNumber)
{
    // Zone numbers count from 1: zone 1 reads index 0, and 0 gives no zone.
    return zoneNumber == 0 ? nullptr : panel.GetQVZone(static_cast<quint16>(zoneNumber - 1));
}

void PutWalkTest(const TQVZone& zone, SZonePage& page)
{
    // With the walk test off, the sounders bit and all three mode bits stay 0, whatever the zone's
    // mode and sounder flag hold.
    if (!zone.WalkTest)
        return;
    page.soundersOn = zone.SoundersOn;
    page.walkTestAllDevices = zone.WalkTestMode == zwtmALL_DEVICES;
    page.walkTestCallPointsOnly = zone.WalkTestMode == zwtmCALL_POINTS_ONLY;
    page.walkTestExceptCallPoints = zone.WalkTestMode == zwtmALL_EXCEPT_CALL_POINTS;
}

void TakeWalkTest(const SZonePage& page, TQVZone& zone)
{
    zone.WalkTest = page.walkTestAllDevices || page.walkTestCallPointsOnly || page.walkTestExceptCallPoints;
    zone.WalkTestMode = zwtmALL_DEVICES;
    // Sounders can only be on with the walk test on, so a page with the sounders bit and no mode
    // bit leaves them off.
    zone.SoundersOn = zone.WalkTest && page.soundersOn;
    if (page.walkTestCallPointsOnly)
        zone.WalkTestMode = zwtmCALL_POINTS_ONLY;
    if (page.walkTestExceptCallPoints)
        zone.WalkTestMode = zwtmALL_EXCEPT_CALL_POINTS;
}

void PutPstnEvent(const TComm_Event& event, SZonePage& page)
{
    page.pstnVoiceMessage = event.Id_Vocale;
    page.pstnTargets = TargetMaskOf(event);
    page.pstnTriggers = TriggersOf(event);
}

void TakePstnEvent(const SZonePage& page, TComm_Event& event)
{
    event.Id_Vocale = static_cast<quint8>(page.pstnVoiceMessage);
    SetTargetsFromMask(event, page.pstnTargets);
    SetTriggers(event, page.pstnTriggers);
}

void PutIpEvent(const TComm_Event& event, SZonePage& page)
{
    // kIpTargetBits matches the one-byte ipTargets field, where the PSTN targets take a 32-bit
    // one.
    page.ipTargets = TargetMaskOf(event, kIpTargetBits);
    page.ipTriggers = TriggersOf(event);
}

void TakeIpEvent(const SZonePage& page, TComm_Event& event)
{
    SetTargetsFromMask(event, page.ipTargets, kIpTargetBits);
    SetTriggers(event, page.ipTriggers);
}
} // namespace

QByteArray ExportZonePage(const TQVPanel& panel, quint16 zoneNumber)
{
    SZonePage page;
    // A zone the panel lacks leaves every field at its default, and the page is still sealed.
    if (const TQVZone* zone = ZoneOf(panel, zoneNumber)) {
        page.prealarmDuration_s = static_cast<quint32>(zone->PrealarmDuration_s);
        page.driftCompensation = zone->DriftCompensation;
        page.prealarm = zone->Prealarm;
        page.detectorWarning = zone->DetectorWarning;
        PutWalkTest(*zone, page);
        page.smokeDelay = zone->SmokeDelay;
        page.disabled = !zone->enabled();
        page.doubleKnock = zone->DoubleKnock;
        page.name = zone->name();
        if (const TComm_Event* pstn = zone->Pstn_Events())
            PutPstnEvent(*pstn, page);
        if (const TComm_Event* ip = zone->IP_Events())
            PutIpEvent(*ip, page);
    }
    return SealedPage(kZonePageLayout, page, kZonePageSize);
}

bool ImportZonePage(TQVPanel& panel, quint16 zoneNumber, QByteArrayView page)
{
    TQVZone* zone = ZoneOf(panel, zoneNumber);
    const auto record = ReadSealedPage(kZonePageLayout, page, kZonePageSize);
    if (!zone || !record)
        return false;
    zone->SetName(record->name);
    zone->DriftCompensation = record->driftCompensation;
    zone->Prealarm = record->prealarm;
    zone->DetectorWarning = record->detectorWarning;
    zone->SmokeDelay = record->smokeDelay;
    zone->SetEnabled(!record->disabled);
    zone->DoubleKnock = record->doubleKnock;
    TakeWalkTest(*record, *zone);
    // The page holds the duration in 16 bits, so the value read fits the signed field unchanged.
    zone->PrealarmDuration_s = static_cast<qint32>(record->prealarmDuration_s);
    if (TComm_Event* pstn = zone->Pstn_Events())
        TakePstnEvent(*record, *pstn);
    if (TComm_Event* ip = zone->IP_Events())
        TakeIpEvent(*record, *ip);
    return true;
}
