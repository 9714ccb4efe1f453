#pragma once
// The settings of one zone of a panel. Zones are numbered from 1 in panel order (ZoneId =
// index + 1); zone lists everywhere hold these numbers.
// XML: "enbld", "wlktst", "detwrn", "prealm", "predur", "dricmp", "dblknk", "smkdly",
// "wtmode", "soundersOn".
#include "common/generic_model/generic_panel_types.h"
#include "common/xml/named_indexed.h"

#include <QList>

class TZone : public TNamedIndexed
{
public:
    using TNamedIndexed::TNamedIndexed;

    quint16 ZoneId() const { return static_cast<quint16>(static_cast<quint16>(Idx()) + 1); }
    bool enabled() const { return Fenabled; }
    void SetEnabled(bool value) { Fenabled = value; }

    // What belongs to this zone on its panel, in panel order: the panel outputs, then per
    // logical loop and device address the device, its input channels, its output channels,
    // its base's output and its remote-LED output. Empty when the owner is not a panel.
    // The objects stay owned by the panel.
    QList<TNamedIndexed*> CreateObjectsList() const;

    void FromXmlNode(const pugi::xml_node& node) override;
    void ToXmlNode(pugi::xml_node node) const override;

    bool WalkTest = false;
    bool DetectorWarning = false;
    bool Prealarm = false;
    qint32 PrealarmDuration_s = 0;
    bool DriftCompensation = false;
    bool DoubleKnock = false;
    bool SmokeDelay = false;
    E_ZoneWalkTestMode_Type WalkTestMode = E_ZoneWalkTestMode_Type::zwtmALL_DEVICES;
    bool SoundersOn = false;

private:
    bool Fenabled = false;
};
