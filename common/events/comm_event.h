#pragma once
// One event a panel can report through a communicator: what raises it, its SIA and Contact-ID
// codes, the voice message played for it, which address-book entries receive it and which
// states trigger it.
//
// XML: "type" (the owner kind), "subtype", "commtype", "voxId", "siaCode" (two characters),
// "cidCode"; a child "targets" with "num" and one "target" with "idx" per target that is on;
// a child "triggerMask". Reading a "targets" child switches every target off first, so a
// pasted event receives exactly the targets of the copy.
#include "common/events/global_event_mask.h"
#include "common/generic_model/generic_panel_types.h"
#include "common/xml/named_owned.h"

#include <QList>
#include <array>

class TComm_Event : public TNamedOwned
{
public:
    // All targets off, an empty trigger mask, owner evoNONE, communicator pcNONE, voice
    // message 0, codes 0.
    TComm_Event(quint8 numTargets, quint8 subType, const QString& name, TNamed* owner);

    quint8 NUM_AVAILABLE_TARGETS() const { return static_cast<quint8>(FTargets_Mask.size()); }
    EEventOwner_Type evtOwner() const { return FevtOwner; }
    void SetEvtOwner(EEventOwner_Type value) { FevtOwner = value; }
    // The event kind within its owner, an ordinal of the fire-panel model.
    quint8 RawEvtSubtype() const { return FRawEvtSubType; }
    EPanelCommunicator_Type CommType() const { return FCommType; }
    void SetCommType(EPanelCommunicator_Type value) { FCommType = value; }

    // A target outside the mask raises "Target index out of range".
    bool Target(int target) const;
    void SetTarget(int target, bool on);
    const QList<bool>& Targets_Mask() const { return FTargets_Mask; }

    void FromXmlNode(const pugi::xml_node& node) override;
    void ToXmlNode(pugi::xml_node node) const override;

    quint8 Id_Vocale = 0;
    std::array<char, 2> SiaCode{};
    quint16 CidCode = 0;
    TGlobalEventMask Trigger_Mask;

private:
    EEventOwner_Type FevtOwner = EEventOwner_Type::evoNONE;
    quint8 FRawEvtSubType;
    EPanelCommunicator_Type FCommType = EPanelCommunicator_Type::pcNONE;
    QList<bool> FTargets_Mask;
};
