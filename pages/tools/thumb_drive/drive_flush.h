#pragma once
// Flushes everything written to the file system that holds `path` to its device, so a thumb
// drive pulled out after the console announced a file still holds it whole.
#include <QString>

bool FlushDrive(const QString& path);
