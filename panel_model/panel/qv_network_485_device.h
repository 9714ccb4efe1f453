#pragma once
// A device on the panel's RS-485 network: a repeater, an MFI or a slave panel. It has one
// processor and its own RS-485 address; the panel family sets its currents and supply.
// XML: "netAddr" and "present" after the electronic device's attributes.
#include "common/generic_model/electronic_device.h"
#include "common/generic_model/generic_panel_types.h"
#include "panel_model/enumerations/panel_types.h"

class TQVNetwork_485_Device : public TElectronicDevice
{
public:
    // Not present, no own supply, 25.0 mA in standby and in alarm, one firmware entry with the
    // device's name, owner and index for the given processor and version.
    TQVNetwork_485_Device(const QString& name, TNamed* owner, int index, quint8 address485, EMcuId_Type fwType,
                          const QString& fwVer);

    // The RS-485 address (the name keeps the three d of the panel's own vocabulary).
    quint8 Adddress() const { return FAddress; }
    void SetAdddress(quint8 address) { FAddress = address; }

    void FromXmlNode(const pugi::xml_node& node) override;
    void ToXmlNode(pugi::xml_node node) const override;

    Epresence_Type Presence = Epresence_Type::prtNOT_PRESENT;

private:
    quint8 FAddress;
};
