#pragma once
// One entry of a communicator's address book: the number or address called, the account code
// sent to the receiver and the reporting behaviour. Each concrete entry of the fire-panel
// model decides whether its number and code are usable.
// XML: "number", "custCode", "behaviour".
#include "common/generic_model/generic_panel_types.h"
#include "common/xml/named_indexed.h"

class TPnlCmmAddBkEntry : public TNamedIndexed
{
public:
    // Number and customer code empty, behaviour 0.
    TPnlCmmAddBkEntry(const QString& name, TNamed* owner, int index);

    // The reporting behaviour, an ordinal of the fire-panel model.
    quint8 RawBehaviour() const { return FRawBehaviour; }
    void SetRawBehaviour(quint8 value) { FRawBehaviour = value; }
    // The communicator type of the owner when it is a communicator, otherwise pcNONE.
    EPanelCommunicator_Type entryType() const;
    virtual bool IsValid() const = 0;

    void FromXmlNode(const pugi::xml_node& node) override;
    void ToXmlNode(pugi::xml_node node) const override;

    QString number;
    QString customerCode;

private:
    quint8 FRawBehaviour = 0;
};
