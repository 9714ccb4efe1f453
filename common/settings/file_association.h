#pragma once
// Per-user registration of a document type, so that the desktop opens the console's files
// with it: a shared-mime-info type for "*.<extension>" and a desktop entry that handles it,
// both under the user's data folder ($XDG_DATA_HOME, else ~/.local/share).
#include <QString>

// Registers `verb` for files with the extension (without dot): the desktop runs the program
// with the argument (split like a command line; may be empty) followed by the document path.
// A type the desktop already knows for the extension is reused, otherwise
// "application/x-<extension>" is defined. The icon is used when that file exists.
// Returns false when the entry could not be written; refreshing the desktop's caches is
// best effort.
bool RegisterFileAssociation(const QString& extension, const QString& verb, const QString& programPath,
                             const QString& argument, const QString& iconPath);
