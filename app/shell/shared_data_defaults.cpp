/*
 * Copies each file of the program's defaults folder into the data folder unless a file of that
 * name is already there, and collects the names that failed.
 */
#include "app/shell/shared_data_defaults.h"

#include <QDir>
#include <QFile>

QStringList SeedSharedDataFolder(const QString& programFolder, const QString& dataFolder)
{
    const QDir defaults(QDir(programFolder).filePath(QStringLiteral("resources/defaults")));
    QStringList failed;
    const QStringList names = defaults.entryList(QDir::Files);
    // When the data folder cannot be created, every default counts as failed.
    if (names.isEmpty() || !QDir().mkpath(dataFolder))
        return names;
    for (const QString& name : names) {
        const QString target = QDir(dataFolder).filePath(name);
        if (!QFile::exists(target) && !QFile::copy(defaults.filePath(name), target))
            failed << name;
    }
    return failed;
}
