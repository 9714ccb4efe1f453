#pragma once
// The shared data folder (wire database, price list, report template) starts from defaults
// shipped beside the program in "resources/defaults/": each default the folder lacks is
// copied in; a file already there, which the user may have changed, is never replaced.
#include <QStringList>

// Copies the missing defaults; returns the names of those that could not be copied (the
// folder not writable), so the caller can report them. Nothing is copied when the program
// ships no defaults.
QStringList SeedSharedDataFolder(const QString& programFolder, const QString& dataFolder);
