#pragma once
// A receiver of the IP communicator: the inherited number is the receiver's IP address; the
// board talks to it from a local port to a remote port, with its own SIA account code.
// XML adds "lPort", "rPort", "siaCustmr".
#include "panel_model/communicators/qv_add_bk_entry.h"

class TGlobalEventMask;

class TQV733IpAddBkEntry : public TQVAddBkEntry
{
public:
    // Customer code "0000000000", both ports 0, SIA customer code "0000".
    TQV733IpAddBkEntry(const QString& name, TNamed* owner, int index);

    quint16 localPort = 0;
    quint16 remotePort = 0;
    QString SiaCustomerCode = QStringLiteral("0000");

    // Valid as an entry, with an address other than "0.0.0.0" and both ports set.
    bool IsValid() const override;
    // Only the main receiver (index 0) takes events, and none of the communicator's own alarm,
    // fault or logic fault.
    bool isGoodForEvents(const TGlobalEventMask& eventMask) const;

    void FromXmlNode(const pugi::xml_node& node) override;
    void ToXmlNode(pugi::xml_node node) const override;
};
