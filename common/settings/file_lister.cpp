/*
 * Lists the names in the mask's folder with a non-recursive QDirIterator, filtered by the
 * attribute set and an optional name-length limit.
 */
#include "common/settings/file_lister.h"

#include <QDirIterator>
#include <QFileInfo>

QStringList ListFiles(const QString& pathMask, QDir::Filters attributes, int maxNameLength)
{
    const QFileInfo mask(pathMask);
    // "*.*" is the habitual mask for every file, names without a dot included.
    const QString pattern = mask.fileName() == QLatin1String("*.*") ? QStringLiteral("*") : mask.fileName();
    QDirIterator entries(mask.path(), {pattern}, attributes);
    QStringList names;
    while (entries.hasNext()) {
        entries.next();
        const QString name = entries.fileName();
        // A limit of 0 or less means none; with 8, "english.lcd" (11 characters) is skipped.
        if (!name.isEmpty() && (maxNameLength <= 0 || name.size() <= maxNameLength)) {
            names.append(name);
        }
    }
    return names;
}
