/*
 * Holds the page's panel-dependent rules as a table of element names with one predicate each. The
 * table is queried either whole, in table order, or for a single name by lookup. Version rules
 * compare the main controller firmware's version with a version string, and a panel without that
 * firmware gets a default-constructed version. The delay helpers give each delay's ceiling as the
 * EN54 budget minus the other two terms, and the longest pre-alarm among the zones that have it
 * set.
 */
#include "pages/options_comm_log/general_options/general_options_rules.h"

#include "panel_model/panel/qv_panel.h"
#include "panel_model/panel/qv_zone.h"

#include <algorithm>
#include <limits>

namespace {
using enum Epanel_Type;

TVersionNumber MainVersion(const TQVPanel& panel)
{
    const TQVMcuFirmware* main = panel.GetQVFirmware(EMcuId_Type::mfMAIN_CTRL);
    return main != nullptr ? main->Version() : TVersionNumber();
}

// A row's name is compared as an exact, case-sensitive string against the names callers pass in.
struct SElementRule {
    const char* name;
    bool (*shown)(const TQVPanel& panel);
};

// One row per element whose visibility depends on the panel.
const SElementRule kElementRules[] = {
    {"tabGeneralOutputs", [](const TQVPanel& p) { return VariantOneOrTwoFrom(p, "1.12.x"); }},
    {"cmbWiresLoop2", [](const TQVPanel& p) { return p.TOTAL_PHISICAL_LOOPS_NUM() > 1; }},
    {"cmbWiresLoop3", [](const TQVPanel& p) { return p.TOTAL_PHISICAL_LOOPS_NUM() > 2; }},
    {"clbRepeaters", [](const TQVPanel& p) { return p.Num_Repeaters() > 0; }},
    {"clbSlaves", [](const TQVPanel& p) { return p.Num_Slaves() > 0; }},
    {"clbMfis", [](const TQVPanel& p) { return p.Num_Mfis() > 0; }},
    {"chkDisableConvZone", [](const TQVPanel& p) { return p.PanelType() != ptQV736; }},
    {"gbReactivation", [](const TQVPanel& p) { return p.PanelType() != ptQV733; }},
    {"chkDisableScreenSaver", [](const TQVPanel& p) { return VariantOneOrTwoFrom(p, "1.12.0.0"); }},
    {"chkSilenceDuration", [](const TQVPanel& p) { return VariantOneOrTwoFrom(p, "1.12.0.0"); }},
    {"seMonostableOutputsTime", [](const TQVPanel& p) { return VariantOneOrTwoFrom(p, "1.12.0.0"); }},
    {"gbReminders", [](const TQVPanel& p) { return p.PanelVariant() == Epanel_Variant::pvQV736NE; }},
    {"gbNxbThresholds", [](const TQVPanel& p) { return !(p.PanelType() == ptQV733 && MainVersion(p).Major() < 3); }},
    {"cmbBatteryType", [](const TQVPanel& p) { return p.PanelType() == ptQV736; }},
    {"seTimedWarningDuration", [](const TQVPanel& p) { return VariantOneOrTwoFrom(p, "1.12.x"); }},
    {"gbNotes", [](const TQVPanel& p) { return VariantOneOrTwoFrom(p, "1.14.0.0"); }},
};
}  // namespace

bool VariantOneOrTwoFrom(const TQVPanel& panel, const char* mainVersion)
{
    const Epanel_Variant variant = panel.PanelVariant();
    // Both conditions must hold: a panel of any other variant is false whatever its firmware, and
    // an E or G panel below the given main version is false too.
    return (variant == Epanel_Variant::pvQV736E || variant == Epanel_Variant::pvQV736G)
           && MainVersion(panel).compareTo(QString::fromLatin1(mainVersion)) >= 0;
}

QStringList OptionsElementsShown(const TQVPanel& panel)
{
    QStringList shown;
    for (const SElementRule& rule : kElementRules) {
        if (rule.shown(panel))
            shown << QLatin1StringView(rule.name);
    }
    return shown;
}

bool OptionsElementShown(const QString& name, const TQVPanel& panel)
{
    // A linear search over the table in which the first row with that name wins; a name missing
    // from the table gives false without calling any predicate.
    const auto* rule = std::ranges::find_if(kElementRules, [&](const SElementRule& r) { return name == QLatin1StringView(r.name); });
    return rule != std::end(kElementRules) && rule->shown(panel);
}

qint32 DelayBudgetLimit(EDelayLimitKind kind, qint32 investigation, qint32 longestAlarmDelay, qint32 longestPrealarm)
{
    switch (kind) {
    // Each case is the budget minus the other two terms, for example investigation 300 and longest
    // pre-alarm 120 leave the alarm delay at most 180. The result is not clamped and goes below
    // zero when the other two already exceed 600.
    case EDelayLimitKind::AlarmDelay: return kEn54DelayBudget_s - investigation - longestPrealarm;
    case EDelayLimitKind::Investigation: return kEn54DelayBudget_s - longestAlarmDelay - longestPrealarm;
    case EDelayLimitKind::PrealarmDuration: return kEn54DelayBudget_s - longestAlarmDelay - investigation;
    case EDelayLimitKind::OwnRange: break;
    }
    // OwnRange, and any value outside the enum, give the largest qint32, which leaves the spin to
    // its own range.
    return std::numeric_limits<qint32>::max();
}

qint32 LongestZonePrealarm_s(const TQVPanel& panel)
{
    qint32 longest = 0;
    for (quint16 i = 0; i < panel.ZONES_NUM(); ++i) {
        const TQVZone* zone = panel.GetQVZone(i);
        // Zones the panel does not return are skipped, and a zone that has a duration but Prealarm
        // off does not count.
        if (zone != nullptr && zone->Prealarm)
            longest = std::max(longest, zone->PrealarmDuration_s);
    }
    return longest;
}
