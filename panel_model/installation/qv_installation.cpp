/*
 * Builds the fire-panel installation on top of the generic one. Each family constructor calls
 * SetUp once: SetUp stores the two panel-type sets, has the factory make the master panel, sets
 * the capacity and puts a prefix on the customer's serial. AddPanel checks the variant's family
 * against the slave set before the factory makes the panel. rtStop stops polling in two passes,
 * and the XML pair writes the generic installation first and then this class's elements. When
 * reading, an absent "rtData" or "quotationFormData" element leaves the data from the constructor
 * in place.
 */
#include "panel_model/installation/qv_installation.h"

#include "common/settings/application_configuration.h"
#include "common/settings/core_services.h"
#include "common/settings/qv_exception.h"
#include "common/xml/xml_attr.h"
#include "panel_model/catalogue/cfg_db.h"
#include "panel_model/catalogue/firmware_cfg.h"
#include "panel_model/catalogue/panel_cfg.h"
#include "panel_model/catalogue/qv_stuff_factory.h"
#include "panel_model/panel/qv_panel.h"

#include <vector>

namespace {
// The highest panel-type byte ReadPanelSet accepts; a larger byte is skipped.
constexpr quint8 kHighestPanelType = EnumOrdinal(Epanel_Type::ptQV736);

void WritePanelSet(pugi::xml_node node, const SPanelSet_Type& set)
{
    // The count is written ahead of the elements, and ReadPanelSet reads no more "pnl" children
    // than it.
    WriteXmlAttrInt(node, "num", set.size());
    for (const Epanel_Type type : set.values())
        WriteXmlAttrEnum(node.append_child("pnl"), "type", type);
}

void ReadPanelSet(const pugi::xml_node& node, SPanelSet_Type& set)
{
    qint32 count = 0;
    // A missing element or an unreadable "num" leaves the set as it was.
    if (!node || !ReadXmlAttrInt(node, "num", count))
        return;
    int position = 0;
    for (const pugi::xml_node child : node.children("pnl")) {
        // Children past the count are ignored, so "num" 1 with two "pnl" children reads only the
        // first; a count of 0 or less reads none.
        if (position++ >= count)
            break;
        // A type that cannot be read, or is out of range, is skipped but still uses up one of the
        // counted positions.
        if (quint8 type = 0; ReadXmlAttrByte(child, "type", type) && type <= kHighestPanelType)
            set.insert(static_cast<Epanel_Type>(type));
    }
}
} // namespace

TQVInstallation::TQVInstallation(const QString& name, TNamed* owner, int index)
    : TInstallation(name, owner, index), FRtData(std::make_unique<RealTimeInstallation>()),
      FQuotationFormData(std::make_unique<TQVQuotationFormData>(QStringLiteral("QuotationFormData"), this))
{
    // SetUp writes this value into the serial, so it has to be set before a family constructor
    // calls SetUp.
    MarketAreaCode = CoreServices().AppData().config.Iso3166CountryCode;
}

TQVInstallation::~TQVInstallation() = default;

void TQVInstallation::SetUp(const SPanelSet_Type& panels, const SPanelSet_Type& slavePanels, Epanel_Variant panelVariant,
                            const TFirmwareCfg& configuration, int capacity)
{
    FavailablePanels = panels;
    FavailableSlavePanels = slavePanels;
    std::unique_ptr<TQVPanel> master =
        TQVStuffFactory::CreatePanel(this, 0, panelVariant, configuration, EpanelNet_Type::pntMASTER);
    // The raw type is read before the move, because after AddRawPanel the local pointer is empty.
    const quint8 masterType = master->PanelTypeRaw();
    AddRawPanel(std::move(master));
    SetCapacity(capacity);
    // Prepends to the serial, so a raw type of 3, market 380 and serial "S" give "3380S"; a second
    // call would prepend again.
    CustomerData().Serial = QString::number(masterType) + QString::number(MarketAreaCode) + CustomerData().Serial;
}

TQVPanel* TQVInstallation::GetPanel(EpanelNet_Type role) const
{
    // nullptr when no panel has the role or the panel found is not a TQVPanel.
    return dynamic_cast<TQVPanel*>(GetRawPanel(role));
}

TQVPanel* TQVInstallation::PanelsByIdx(int idx) const
{
    return dynamic_cast<TQVPanel*>(RawPanelsByIdx(idx));
}

TQVPanel* TQVInstallation::AddPanel(const QString& /*panelName*/, Epanel_Variant panelVariant,
                                    const TFirmwareCfg& configuration, EpanelNet_Type networkRole)
{
    // The family is checked against the slave set, not against availablePanels, so a family with
    // an empty slave set refuses every further panel.
    if (!FavailableSlavePanels.contains(GetRelevantPanelType(panelVariant))) {
        const TPanelCfg* panelCfg = configuration.RelevantPanelConfig();
        const TTavrinPanel* master = RawPanelsByIdx(0);
        // Without a master the message names ptNONE as the installation's type.
        const auto masterType = master ? static_cast<Epanel_Type>(master->PanelTypeRaw()) : Epanel_Type::ptNONE;
        throw QvException(QStringLiteral("Impossible to add a panel of type ") +
                          CfgDb().AsString(panelCfg ? panelCfg->PanelType() : Epanel_Type::ptNONE) + QStringLiteral(" to a ") +
                          CfgDb().AsString(masterType) + QStringLiteral(" installation"));
    }
    // The index is the current count, so the new panel takes the next position in the list.
    std::unique_ptr<TQVPanel> panel = TQVStuffFactory::CreatePanel(this, PanelsCount(), panelVariant, configuration, networkRole);
    TQVPanel* added = panel.get();
    // The raw pointer is returned only when AddRawPanel accepts the panel.
    return AddRawPanel(std::move(panel)) ? added : nullptr;
}

bool TQVInstallation::rtStop()
{
    // Every thread is told first, so the threads wind down together and the waits overlap.
    std::vector<TQVPanel*> told;
    bool allStopped = true;
    for (int i = 0; i < PanelsCount(); ++i) {
        TQVPanel* panel = PanelsByIdx(i);
        if (panel == nullptr)
            continue;
        // A panel that refuses STOP is not waited for, and the result becomes false.
        if (panel->LinkParts().RequestPollingStop())
            told.push_back(panel);
        else
            allStopped = false;
    }
    for (TQVPanel* panel : told)
        allStopped = panel->LinkParts().WaitPollingStopped() && allStopped;
    return allStopped;
}

bool TQVInstallation::SwitchToLanguage(const QString& language)
{
    for (int i = 0; i < PanelsCount(); ++i) {
        TQVPanel* panel = PanelsByIdx(i);
        // Null entries are skipped; after a failure, the panels later in the list keep their
        // current language.
        if (panel && !panel->SwitchToLanguage(language))
            return false;
    }
    return true;
}

void TQVInstallation::ToXmlNode(pugi::xml_node node) const
{
    TInstallation::ToXmlNode(node);
    WritePanelSet(node.append_child("availablePanels"), FavailablePanels);
    WritePanelSet(node.append_child("availableSlavePanels"), FavailableSlavePanels);
    FRtData->ToXmlNode(node.append_child("rtData"));
    // The working mode is an attribute of the installation node itself, not a child element.
    WriteXmlAttrEnum(node, "wm", FWorkingMode);
    FQuotationFormData->ToXmlNode(node.append_child("quotationFormData"));
}

void TQVInstallation::FromXmlNode(const pugi::xml_node& node)
{
    TInstallation::FromXmlNode(node);
    ReadPanelSet(node.child("availablePanels"), FavailablePanels);
    ReadPanelSet(node.child("availableSlavePanels"), FavailableSlavePanels);
    if (const pugi::xml_node rtData = node.child("rtData"))
        FRtData->FromXmlNode(rtData);
    ReadXmlAttrEnum(node, "wm", FWorkingMode);
    if (const pugi::xml_node quotation = node.child("quotationFormData"))
        FQuotationFormData->FromXmlNode(quotation);
}

TQV733I::TQV733I(const QString& name, TNamed* owner, int index, Epanel_Variant panelVariant, const TFirmwareCfg& configuration)
    : TQVInstallation(name, owner, index)
{
    // The first family takes its own type both as master and as slave, with room for 8 panels.
    SetUp({Epanel_Type::ptQV733}, {Epanel_Type::ptQV733}, panelVariant, configuration, 8);
}

TQV736I::TQV736I(const QString& name, TNamed* owner, int index, Epanel_Variant panelVariant, const TFirmwareCfg& configuration)
    : TQVInstallation(name, owner, index)
{
    // An empty slave set makes AddPanel throw for every further panel; the capacity is 1.
    SetUp({Epanel_Type::ptQV736}, {}, panelVariant, configuration, 1);
}
