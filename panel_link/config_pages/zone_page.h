#pragma once
// The page of one zone (ppZONE, 64 bytes, both families): the zone's settings and name with
// the voice message, targets and triggers of its PSTN event and the triggers and targets of its
// IP event.
#include "panel_link/boards/comm_event_fields.h"
#include "panel_link/page_codec/page_field.h"

struct SZonePage {
    quint32 prealarmDuration_s = 0;
    bool driftCompensation = false;
    bool prealarm = false;
    bool detectorWarning = false;
    bool soundersOn = false;
    bool walkTestExceptCallPoints = false;
    bool walkTestCallPointsOnly = false;
    bool smokeDelay = false;
    bool walkTestAllDevices = false;
    bool disabled = false;
    bool doubleKnock = false;
    QString name;
    quint32 pstnVoiceMessage = 0;
    quint32 pstnTargets = 0;
    SEventTriggersPage pstnTriggers;
    SEventTriggersPage ipTriggers;
    quint32 ipTargets = 0;

    friend bool operator==(const SZonePage&, const SZonePage&) = default;
};

inline constexpr int kZoneNameWidth = 20;

inline constexpr std::array kZonePageLayout{
    NumberField<&SZonePage::prealarmDuration_s>(2, FieldKind::BE16),
    BitsField<&SZonePage::driftCompensation>(4, 4),
    BitsField<&SZonePage::prealarm>(4, 5),
    BitsField<&SZonePage::detectorWarning>(4, 6),
    BitsField<&SZonePage::soundersOn>(5, 1),
    BitsField<&SZonePage::walkTestExceptCallPoints>(5, 2),
    BitsField<&SZonePage::walkTestCallPointsOnly>(5, 3),
    BitsField<&SZonePage::smokeDelay>(5, 4),
    BitsField<&SZonePage::walkTestAllDevices>(5, 5),
    BitsField<&SZonePage::disabled>(5, 6),
    BitsField<&SZonePage::doubleKnock>(5, 7),
    TextField<&SZonePage::name>(7, kZoneNameWidth, PageTextCode::Lcd),
    NumberField<&SZonePage::pstnVoiceMessage>(27, FieldKind::Byte),
    NumberField<&SZonePage::pstnTargets>(28, FieldKind::LE32),
    GroupField<&SZonePage::pstnTriggers, kEventTriggersLayout>(32, 1),
    GroupField<&SZonePage::ipTriggers, kEventTriggersLayout>(33, 1),
    NumberField<&SZonePage::ipTargets>(34, FieldKind::Byte),
};
static_assert(FieldsFit(kZonePageLayout, 63));

class TQVPanel;

// The zone with that number (from 1); for a zone the panel lacks, a sealed page with nothing set
// and a blank name.
QByteArray ExportZonePage(const TQVPanel& panel, quint16 zoneNumber);
// False, nothing changed, for a page whose sum is not 0 or a zone the panel lacks. Of the walk
// test bits the later one wins (all devices, then call points only, then all except call
// points); without any the walk test is off, in mode all devices, sounders off.
bool ImportZonePage(TQVPanel& panel, quint16 zoneNumber, QByteArrayView page);
