/*
 * Keeps an installation's customer and the panels it owns, limited by a capacity and by one panel
 * per network role, and maps them to and from XML. Adding goes through AddRawPanel, which enforces
 * both limits; removal by role looks the panel up and then erases it by pointer. Reading fills
 * panels that are already in the list, so the list must be built before FromXmlNode runs.
 */
#include "panel_model/installation/installation.h"

#include "common/settings/qv_exception.h"
#include "common/xml/xml_attr.h"

#include <algorithm>

namespace {
// Markets stored by the first console versions as their own numbers: 1 Italy, 2 United Kingdom.
qint32 MarketOfStoredCode(qint32 code)
{
    switch (code) {
    case 1: return 380;
    case 2: return 826;
    default: return code;
    }
}
} // namespace

TInstallation::TInstallation(const QString& name, TNamed* owner, int index)
    : TNamedIndexed(name, owner, index), FCustomerData(std::make_unique<TCustomer>(name))
{
}

TInstallation::~TInstallation() = default;

TTavrinPanel* TInstallation::RawPanelsByIdx(int idx) const
{
    return idx >= 0 && idx < PanelsCount() ? FPanels[static_cast<std::size_t>(idx)].get() : nullptr;
}

SpanelNetSet_Type TInstallation::GetPresentPanelSet() const
{
    SpanelNetSet_Type roles;
    for (const auto& panel : FPanels)
        roles.insert(panel->PanelNetType());
    return roles;
}

TTavrinPanel* TInstallation::GetRawPanel(EpanelNet_Type role) const
{
    const auto found = std::find_if(FPanels.begin(), FPanels.end(),
                                    [role](const auto& panel) { return panel->PanelNetType() == role; });
    return found == FPanels.end() ? nullptr : found->get();
}

bool TInstallation::AddRawPanel(std::unique_ptr<TTavrinPanel> panel)
{
    // The panel is passed by value, so on any rejection the unique_ptr is destroyed here and the
    // panel is freed.
    if (!panel || PanelsCount() >= FCapacity || GetRawPanel(panel->PanelNetType()) != nullptr)
        return false;
    FPanels.push_back(std::move(panel));
    return true;
}

void TInstallation::RemoveRawPanel(EpanelNet_Type role)
{
    RemovePanel(GetRawPanel(role));
}

void TInstallation::RemovePanel(const TTavrinPanel* panel)
{
    // A null or unknown pointer matches nothing, since AddRawPanel never stores a null panel, so
    // removing a role that is not present does nothing.
    std::erase_if(FPanels, [panel](const auto& held) { return held.get() == panel; });
}

void TInstallation::ToXmlNode(pugi::xml_node node) const
{
    TNamedIndexed::ToXmlNode(node);
    WriteXmlAttrInt(node, "mkt", MarketAreaCode);
    FCustomerData->ToXmlNode(node.append_child("customer"));
    pugi::xml_node panels = node.append_child("panels");
    WriteXmlAttrInt(panels, "num", PanelsCount());
    WriteXmlAttrInt(panels, "rawType", FPanels.empty() ? 0 : FPanels.front()->PanelTypeRaw());
    for (const auto& panel : FPanels)
        panel->ToXmlNode(panels.append_child("panel"));
}

void TInstallation::FromXmlNode(const pugi::xml_node& node)
{
    TNamedIndexed::FromXmlNode(node);
    // The code is mapped only when the attribute was read; a stored 2 becomes 826, while 826
    // itself passes through unchanged.
    if (ReadXmlAttrInt(node, "mkt", MarketAreaCode))
        MarketAreaCode = MarketOfStoredCode(MarketAreaCode);
    if (const pugi::xml_node customer = node.child("customer"))
        FCustomerData->FromXmlNode(customer);
    const pugi::xml_node panels = node.child("panels");
    if (!panels)
        return;
    qint32 count = 0;
    ReadXmlAttrInt(panels, "num", count);
    // A file with more panels than the list raises an error naming the list size; fewer panel
    // elements than num, or a num below the list size, leave the later panels as they were.
    if (count > PanelsCount())
        throw QvException(QStringLiteral("List index out of bounds (%1)").arg(PanelsCount()));
    int position = 0;
    for (const pugi::xml_node child : panels.children("panel")) {
        if (position >= count)
            break;
        RawPanelsByIdx(position++)->FromXmlNode(child);
    }
}
