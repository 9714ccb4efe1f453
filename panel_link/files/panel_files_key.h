#pragma once
// The one fixed AES-128 key of the files the panels share with the console: the firmware
// packages (the panel's and the IP board's images come in the same packages) and the thumb
// drive's programming and event-log files.
#include <QString>

inline QString PanelFilesKey()
{
    return QStringLiteral("5E8C2A4F9D1B3C7A6F0E8D2C4B9A1E3F");
}
