#pragma once
// The user's standard folders, by the shell's folder numbers that the settings code uses.
#include <QString>

enum SpecialFolderId : int {
    kDocumentsFolder = 5,       // where the user saves installations
    kLocalAppDataFolder = 28,   // per-user program data
    kCommonAppDataFolder = 35,  // program data shared by the console's tools
};

// The folder's path without a trailing separator; empty for an unknown id or when the
// system names no such folder.
QString GetSpecialFolderPath(int folderId);
