#pragma once
// The read-only table of the dual-detector module's input levels: for a conventional
// connection the fixed voltage bands, for a gas source or sink the current bands of the
// chosen panel threshold set (tenths of a milliampere, shown in mA; "--- mA" for a set the
// panel lacks); empty for any other connection. The texts are not translated.
#include "panel_model/enumerations/panel_types.h"

#include <QList>
#include <QStringList>

class QTableWidget;
class TQVPanel;

inline constexpr int kThresholdColumns = 5;

// One list of five cell texts per row; no rows for a connection without levels.
QList<QStringList> NxbThresholdTexts(EInputConnection_Type connection, int setPosition, const TQVPanel& panel);
// Shapes the grid: five columns at least 55, 13, 75, 13 and 55 pixels wide and as wide as
// their texts, nothing selectable.
void PrepareThresholdsGrid(QTableWidget& grid);
// Writes the texts, one grid row per row; without rows every cell is emptied.
void ShowThresholdTexts(QTableWidget& grid, const QList<QStringList>& rows);
