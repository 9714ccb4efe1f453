#pragma once
// The console's visual styles: "Windows", the look the program started with, and every style
// Qt offers on this system (QStyleFactory), by name.
#include <QString>
#include <QStringList>

inline const QString kDefaultStyleName = QStringLiteral("Windows");

// The names for the Skin menu: the default first, then the system's styles.
QStringList AvailableStyleNames();
// Applies the named style. A name no style answers to shows an error box and leaves the look
// as it is; false then.
bool TrySetStyle(const QString& name);
// The style on show.
QString ActiveStyleName();
