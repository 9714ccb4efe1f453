#pragma once
// What the console opens, edits and saves as one installation file: a customer and the panels
// of one panel network, keyed by their network role (no two panels share a role), with the
// market (ISO 3166 numeric country code) the installation belongs to. The fire-panel
// installation (TQVInstallation) adds the rest; the file's root element belongs to the shell.
//
// XML: the common attributes, "mkt", the child "customer" and the child "panels" with "num",
// "rawType" (the first panel's type byte) and one "panel" per panel in list order. Reading
// takes "mkt" (the old codes 1 and 2 stand for 380 and 826), the customer, and reads the first
// "num" "panel" elements into the panels already in the list, position by position: the
// factory makes the panels before the installation reads itself.
#include "common/generic_model/tavrin_panel.h"
#include "common/xml/named_indexed.h"
#include "panel_model/enumerations/enum_set.h"
#include "panel_model/installation/customer.h"

#include <memory>
#include <vector>

// The network roles present in an installation.
using SpanelNetSet_Type = EnumSet<EpanelNet_Type>;

class TInstallation : public TNamedIndexed
{
public:
    // The customer is named after the installation; no panels; room for one.
    TInstallation(const QString& name, TNamed* owner, int index);
    ~TInstallation() override;

    TCustomer& CustomerData() const { return *FCustomerData; }

    int PanelsCount() const { return static_cast<int>(FPanels.size()); }
    int Capacity() const { return FCapacity; }
    // The panel at a list position; nullptr outside the list.
    TTavrinPanel* RawPanelsByIdx(int idx) const;
    SpanelNetSet_Type GetPresentPanelSet() const;
    // The first panel with the role; nullptr when none has it.
    TTavrinPanel* GetRawPanel(EpanelNet_Type role) const;
    // Appends the panel and takes it over; false (the panel is freed) for no panel, a full list
    // or a role already present.
    virtual bool AddRawPanel(std::unique_ptr<TTavrinPanel> panel);
    // Removes and frees the panel with the role, when there is one.
    void RemoveRawPanel(EpanelNet_Type role);
    void RemovePanel(const TTavrinPanel* panel);

    qint32 MarketAreaCode = 0;

    void FromXmlNode(const pugi::xml_node& node) override;
    void ToXmlNode(pugi::xml_node node) const override;

protected:
    void SetCapacity(int capacity) { FCapacity = capacity; }

private:
    std::unique_ptr<TCustomer> FCustomerData;
    std::vector<std::unique_ptr<TTavrinPanel>> FPanels;
    int FCapacity = 1;
};
