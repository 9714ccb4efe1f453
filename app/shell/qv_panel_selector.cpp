/*
 * Keeps the new-installation choice as a chain of setters. Each setter first compares with the
 * stored value and returns when it is unchanged; otherwise it stores the value, notifies every
 * attached observer and then sets the next level from the catalogue. Init starts the chain from
 * the catalogue's panel types, so observers see one update for each level that changed.
 */
#include "app/shell/qv_panel_selector.h"

#include "common/text/language_mngr.h"
#include "panel_model/catalogue/cfg_db.h"

namespace {
// The lowest member below `limit`; the first value for an empty set; nothing when every member
// is at or above the limit.
template <class E>
std::optional<E> LowestMember(const EnumSet<E>& set, int limit)
{
    // An empty set still yields the value 0, so the cascade goes on to the next level. A non-empty
    // set with no member below the limit stops it.
    if (set.empty())
        return static_cast<E>(0);
    // Example: variants {2, 4} with limit 6 give 2.
    for (int value = 0; value < limit; ++value) {
        if (set.contains(static_cast<E>(value)))
            return static_cast<E>(value);
    }
    return std::nullopt;
}

constexpr int kPanelTypeLimit = 4;
constexpr int kVariantLimit = 6;
constexpr int kDescriptionCode = 89001;
constexpr int kDescriptionDetailCode = 89002;
} // namespace

TQVPanelSelector::TQVPanelSelector(const TlanguageMngr& language) : language_(language) {}

void TQVPanelSelector::Attach(IDataObserver* observer)
{
    FMyObservers.append(observer);
}

void TQVPanelSelector::Detach(IDataObserver* observer)
{
    FMyObservers.removeAll(observer);
}

void TQVPanelSelector::Notify()
{
    for (IDataObserver* observer : std::as_const(FMyObservers))
        observer->Update(this);
}

void TQVPanelSelector::Init()
{
    SetAvailablePanels(CfgDb().SetOfAvailablePanels());
}

void TQVPanelSelector::SetAvailablePanels(const SPanelSet_Type& panels)
{
    if (panels == FAvalablePanels)
        return;
    FAvalablePanels = panels;
    Notify();
    // Observers hear of the new list before the selection moves. When the lowest type is already
    // the selected one, SetSelectedPanel returns at once and the variants are not offered again.
    if (const auto lowest = LowestMember(panels, kPanelTypeLimit))
        SetSelectedPanel(*lowest);
}

void TQVPanelSelector::SetSelectedPanel(Epanel_Type panel)
{
    if (panel == FSelectedPanel)
        return;
    FSelectedPanel = panel;
    Notify();
    // A type the catalogue does not know keeps the previous variant list.
    if (const TPanelCfg* config = CfgDb().FindPanelCfg(panel))
        SetAvalableVariantsForSelectedPanel(config->SetOfAvailableVariants());
}

void TQVPanelSelector::SetAvalableVariantsForSelectedPanel(const SPanelVariant_Type& variants)
{
    if (variants == FAvailableVariantsForSelectedPanel)
        return;
    FAvailableVariantsForSelectedPanel = variants;
    Notify();
    if (const auto lowest = LowestMember(variants, kVariantLimit))
        SetSelectedPanelVariant(*lowest);
}

void TQVPanelSelector::SetSelectedPanelVariant(Epanel_Variant variant)
{
    if (variant == FSelectedPanelVariant)
        return;
    FSelectedPanelVariant = variant;
    Notify();
    QStringList firmwares;
    // When the panel is not in the catalogue, the firmware list becomes empty.
    if (const TPanelCfg* config = CfgDb().FindPanelCfg(FSelectedPanel)) {
        for (const SFirmwareListItem& item : config->CreateStringListOfAvailableFirmwares(variant))
            firmwares.append(item.VersionText);
    }
    SetAvailableFirmwaresForSelectedPanel(firmwares);
}

void TQVPanelSelector::SetAvailableFirmwaresForSelectedPanel(const QStringList& firmwares)
{
    // Unlike the other setters this one does not compare, so it always notifies. An empty list
    // leaves the previously selected firmware in place.
    FAvailableFirmwaresForSelectedPanel = firmwares;
    Notify();
    if (!firmwares.isEmpty())
        SetSelectedFirmware(firmwares.constLast());
}

void TQVPanelSelector::SetSelectedFirmware(const QString& firmware)
{
    FSelectedFirmware = firmware;
    Notify();
}

QString TQVPanelSelector::PanelFullName() const
{
    return CfgDb().AsString(FSelectedPanelVariant);
}

QString TQVPanelSelector::Description() const
{
    // The three listed variants get the display name, the language manager's text under
    // kDescriptionCode, a blank line and the text under kDescriptionDetailCode. Every other
    // variant except pvNONE gets an empty text.
    switch (FSelectedPanelVariant) {
    case Epanel_Variant::pvNONE:
        return QStringLiteral("No Description");
    case Epanel_Variant::pvQV736E:
    case Epanel_Variant::pvQV736G:
    case Epanel_Variant::pvQV736NE:
        return PanelFullName() + u' ' + language_.CaricaStringa(kDescriptionCode) + QStringLiteral("\n\n")
               + language_.CaricaStringa(kDescriptionDetailCode);
    default:
        return {};
    }
}
