#pragma once
// A fire-panel output channel: a panel terminal, the output of an output module, one output of
// a multi-output module, the output of a sounder or relay base, or the remote LED of a
// detector. Adds to the generic channel the events that activate it, its behaviour flags, its
// live state and the panel it belongs to; the final classes fix its kind.
//
// XML after the generic channel: "silenceable", "delay", "asNacFire", "activeOnDisablement",
// "monostable", "timedWarning", "usePanelSettings", "pulseOnPrealarm", "pulseOnWarning",
// "pulseOnDetectorAlarm"; the children "optsZone", "optsPoint", "optsPanel" and, only for a
// channel with a network mask, "optsNetwork". Reading leaves what is absent as it was.
#include "common/events/general_event_mask.h"
#include "common/events/zone_event_mask.h"
#include "common/generic_model/output_channel.h"
#include "common/real_time/real_time_analog_channel.h"
#include "panel_model/enumerations/panel_types.h"

#include <memory>

class TTavrinPanel;

class TQVOutChannel : public TOutputChannel
{
public:
    ~TQVOutChannel() override;

    EOutput_Type OutputType() const { return static_cast<EOutput_Type>(RawType()); }
    bool HasNetwork() const { return FOptionsNetwork != nullptr; }

    // Set by the device model that creates the channel; not stored in the file.
    bool IsSounderOut = false;
    bool IsBeaconOut = false;

    // The live state, written by the polling thread under its own lock.
    TRealTimeAnalogChannel& RtStatus() const { return FRtStatus; }

    TZoneEventMask& OptionsZone() { return FOptionsZone; }
    const TZoneEventMask& OptionsZone() const { return FOptionsZone; }
    TGeneralEventMask& OptionsPoint() { return FOptionsPoint; }
    const TGeneralEventMask& OptionsPoint() const { return FOptionsPoint; }
    TGeneralEventMask& OptionsPanel() { return FOptionsPanel; }
    const TGeneralEventMask& OptionsPanel() const { return FOptionsPanel; }
    // nullptr for a channel created without network.
    TGeneralEventMask* OptionsNetwork() { return FOptionsNetwork.get(); }
    const TGeneralEventMask* OptionsNetwork() const { return FOptionsNetwork.get(); }

    bool Silenceable = true;
    qint32 LinkedDelay = 0;
    bool SetAsNacFire = false;
    bool ActiveOnDisablement = false;
    bool Monostable = false;
    bool TimedWarning = false;
    bool UsePanelSettings = false;
    bool PulseOnPrealarm = false;
    bool PulseOnWarning = false;
    bool PulseOnDetectorAlarm = false;

    // Each kind puts its own defaults after the reset common to every output (ResetToDefault).
    void SetAtDefault() override = 0;
    // The panel that owns the channel, through the owners of its kind; nullptr when the chain
    // does not end at a panel.
    virtual TTavrinPanel* GetPanel() const = 0;

    void FromXmlNode(const pugi::xml_node& node) override;
    void ToXmlNode(pugi::xml_node node) const override;

protected:
    // Enabled, silenceable, every mask empty, no delay; the flags off.
    TQVOutChannel(const QString& name, TNamed* owner, int index, quint8 nZones, quint8 nTriggerPts,
                  bool networkAvailable, bool programmable, EOutput_Type outputType);

    // The reset every kind starts from: enabled; no zone; every trigger point at logic loop 0,
    // address 0 (its channel kept); every event of every mask off.
    void ResetToDefault();
    // The panel `levels` owners above the channel.
    TTavrinPanel* PanelAbove(int levels) const;

private:
    mutable TRealTimeAnalogChannel FRtStatus;
    TZoneEventMask FOptionsZone;
    TGeneralEventMask FOptionsPoint;
    TGeneralEventMask FOptionsPanel;
    std::unique_ptr<TGeneralEventMask> FOptionsNetwork;
};
