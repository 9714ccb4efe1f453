#pragma once
// A number of the PSTN communicator's address book: telemonitoring protocol and whether it is
// called for alarms only or faults only. Entries 1-8 are the alarm numbers, 9-16 the fault
// numbers, 17-32 the generic ones.
// XML adds "tmProtocol", "onlyAlm", "onlyFlt".
#include "panel_model/communicators/qv_add_bk_entry.h"

class TGlobalEventMask;

class TQV733PstnAddBkEntry : public TQVAddBkEntry
{
public:
    // Customer code "00000", no behaviour, no protocol, both flags off.
    TQV733PstnAddBkEntry(const QString& name, TNamed* owner, int index);

    E_TelemonitoringProtocol_Type tmProtocol = E_TelemonitoringProtocol_Type::tmpNONE;
    bool alarmsOnly = false;
    bool faultsOnly = false;

    // Whether an event triggered by the mask may be reported to this number: an alarms-only
    // number refuses faults, warnings, tests and the communicator's fault and periodic test; a
    // faults-only number refuses alarms and prealarms; on a second-family panel no number takes
    // the communicator's internal alarm or fault.
    bool isGoodForEvents(const TGlobalEventMask& eventMask) const;

    void FromXmlNode(const pugi::xml_node& node) override;
    void ToXmlNode(pugi::xml_node node) const override;
};
