/*
 * Maps the folder numbers to Qt standard locations and returns the writable path, cleaned.
 */
#include "common/settings/special_folders.h"

#include <QDir>
#include <QStandardPaths>

QString GetSpecialFolderPath(int folderId)
{
    QStandardPaths::StandardLocation location{};
    switch (folderId) {
    case kDocumentsFolder:
        location = QStandardPaths::DocumentsLocation;
        break;
    case kLocalAppDataFolder:
        location = QStandardPaths::AppLocalDataLocation;
        break;
    case kCommonAppDataFolder:
        location = QStandardPaths::AppDataLocation;
        break;
    default:
        // Unknown ids return before any lookup.
        return {};
    }
    const QString path = QStandardPaths::writableLocation(location);
    // cleanPath removes a trailing separator and redundant "." or ".." parts.
    return path.isEmpty() ? QString() : QDir::cleanPath(path);
}
