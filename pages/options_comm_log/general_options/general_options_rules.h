#pragma once
// The rules of the general options page that depend only on the panel: which elements it
// shows for the panel's type, variant, firmware and network, and how far a delay may go
// within the EN54 budget of 600 s for investigation, pre-alarm and alarm delay together.
#include <QStringList>
#include <QtGlobal>

class TQVPanel;

// The names of the elements shown for the panel (the page's component names), in table order.
QStringList OptionsElementsShown(const TQVPanel& panel);
// Whether the element of that name is shown; an unknown name is not.
bool OptionsElementShown(const QString& name, const TQVPanel& panel);

// Variant E or G of the second family at or above the main firmware version.
bool VariantOneOrTwoFrom(const TQVPanel& panel, const char* mainVersion);

// The total of investigation, longest pre-alarm and longest alarm delay may not exceed this.
inline constexpr qint32 kEn54DelayBudget_s = 600;

// Which delay a spin holds and so what limits it.
enum class EDelayLimitKind { OwnRange, AlarmDelay, Investigation, PrealarmDuration };

// The highest value the spin may take against the budget, from the investigation time I, the
// longest alarm delay A and the longest pre-alarm P; no limit for OwnRange.
qint32 DelayBudgetLimit(EDelayLimitKind kind, qint32 investigation, qint32 longestAlarmDelay, qint32 longestPrealarm);

// The longest pre-alarm time of the panel's zones that have pre-alarm set (0 when none).
qint32 LongestZonePrealarm_s(const TQVPanel& panel);
