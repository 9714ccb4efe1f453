/*
 * Resolves a path one name at a time: the exact name when it exists, otherwise a case-insensitive
 * match from the folder's listing.
 */
#include "common/settings/path_no_case.h"

#include <QDir>
#include <QFileInfo>

QString FindEntryNoCase(const QString& folder, const QString& name)
{
    // One name of one folder: never a way up or down the tree.
    if (name.isEmpty() || name == u"." || name == u".." || name.contains(u'/'))
        return {};
    const QDir dir(folder);
    // The exact name is tried first, so the folder is listed only on a miss.
    if (QFileInfo::exists(dir.filePath(name)))
        return dir.filePath(name);
    const QStringList entries =
        dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return dir.filePath(entry);
    }
    return {};
}

QString ResolvePathNoCase(const QString& root, const QStringList& parts)
{
    QString path = root;
    for (const QString& part : parts) {
        path = FindEntryNoCase(path, part);
        if (path.isEmpty())
            return {};
    }
    return path;
}
