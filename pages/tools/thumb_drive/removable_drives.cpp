/*
 * Lists the mounted FAT volumes whose disk is removable and sits on USB, each with its mount point
 * and label. RemovableFatDrives reads the mount table one line at a time, keeps only vfat or msdos
 * volumes whose source is a /dev device, maps that device to its disk through sysfs, checks the
 * disk's removable flag and bus, and takes the label from udev's by-label links.
 * SystemRemovableFatDrives feeds it the live mount table, "/sys" and "/dev/disk/by-label".
 * RemovableDriveLister holds the function callers use: it starts as the system lister and can be
 * replaced.
 */
#include "pages/tools/thumb_drive/removable_drives.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace {
// /proc/self/mounts writes blanks and other characters of a path as "\ooo".
QString UnescapeMountField(const QString& field)
{
    QString text;
    for (qsizetype i = 0; i < field.size(); ++i) {
        // An escape needs the backslash and three more characters, so a backslash in the last
        // three places stays as it is; for example "a\040b" becomes "a b".
        if (field.at(i) == u'\\' && i + 3 < field.size()) {
            bool ok = false;
            const int code = field.mid(i + 1, 3).toInt(&ok, 8);
            // When the three characters are not octal digits, the backslash is kept and the loop
            // goes on from the next character.
            if (ok) {
                text += QChar(code);
                i += 3;
                continue;
            }
        }
        text += field.at(i);
    }
    return text;
}

// The disk that holds a block device ("sdb" for "sdb1"), from the sysfs class entry.
QString DiskOf(const QString& sysRoot, const QString& device)
{
    const QFileInfo entry(sysRoot + QStringLiteral("/class/block/") + device);
    if (!entry.exists())
        return {};
    // The class entry is a link into the device tree. A partition's folder lies inside its disk's
    // folder and holds a "partition" file, so the parent folder's name is the disk: ".../sdb/sdb1"
    // gives "sdb".
    const QString path = entry.canonicalFilePath();
    if (QFileInfo::exists(path + QStringLiteral("/partition")))
        return QFileInfo(QFileInfo(path).path()).fileName();
    return QFileInfo(path).fileName();
}

bool IsUsbRemovable(const QString& sysRoot, const QString& disk)
{
    QFile removable(sysRoot + QStringLiteral("/block/") + disk + QStringLiteral("/removable"));
    // A missing flag file, or any content other than "1" once trimmed, rejects the disk.
    if (!removable.open(QIODevice::ReadOnly) || removable.readAll().trimmed() != "1")
        return false;
    const QString devicePath = QFileInfo(sysRoot + QStringLiteral("/block/") + disk).canonicalFilePath();
    // The bus is judged only by "/usb" appearing somewhere in the disk's resolved device path.
    return devicePath.contains(QStringLiteral("/usb"));
}

// udev's by-label names escape blanks and other characters as "\xhh".
QString VolumeName(const QString& byLabelDir, const QString& devicePath)
{
    const QString device = QFileInfo(devicePath).fileName();
    const QDir labels(byLabelDir);
    for (const QFileInfo& link : labels.entryInfoList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
        // Only the last path parts are compared, so a relative target such as "../../sdb1" matches
        // "/dev/sdb1".
        if (!link.isSymLink() || QFileInfo(link.symLinkTarget()).fileName() != device)
            continue;
        QString name = link.fileName();
        static const QRegularExpression hex(QStringLiteral("\\\\x([0-9a-fA-F]{2})"));
        QRegularExpressionMatch match;
        // Each pass replaces the first remaining escape and searches again from the start:
        // "MY\x20KEY" becomes "MY KEY".
        while ((match = hex.match(name)).hasMatch())
            name.replace(match.capturedStart(), match.capturedLength(), QChar(match.captured(1).toInt(nullptr, 16)));
        // The first link that points at the device gives the name; with no such link the label
        // stays empty.
        return name;
    }
    return {};
}
} // namespace

QList<SRemovableDrive> RemovableFatDrives(const QString& mountsText, const QString& sysRoot, const QString& byLabelDir)
{
    QList<SRemovableDrive> drives;
    for (const QString& line : mountsText.split(u'\n', Qt::SkipEmptyParts)) {
        const QStringList fields = line.split(u' ', Qt::SkipEmptyParts);
        // The fields are the source device, the mount point and the file system type; a line with
        // fewer than three is skipped.
        if (fields.size() < 3 || (fields[2] != QStringLiteral("vfat") && fields[2] != QStringLiteral("msdos")))
            continue;
        const QString devicePath = UnescapeMountField(fields[0]);
        // Sources that are not device files, such as those of virtual file systems, are skipped.
        if (!devicePath.startsWith(QStringLiteral("/dev/")))
            continue;
        const QString disk = DiskOf(sysRoot, QFileInfo(devicePath).fileName());
        if (disk.isEmpty() || !IsUsbRemovable(sysRoot, disk))
            continue;
        // The mount point is unescaped too, so a folder name with a blank comes out with a real
        // blank.
        drives.append({UnescapeMountField(fields[1]), VolumeName(byLabelDir, devicePath)});
    }
    return drives;
}

QList<SRemovableDrive> SystemRemovableFatDrives()
{
    QFile mounts(QStringLiteral("/proc/self/mounts"));
    if (!mounts.open(QIODevice::ReadOnly))
        return {};
    return RemovableFatDrives(QString::fromLocal8Bit(mounts.readAll()), QStringLiteral("/sys"),
                              QStringLiteral("/dev/disk/by-label"));
}

DriveLister& RemovableDriveLister()
{
    // The static is set once, on the first call. The reference lets a caller assign another
    // lister, which then stays in place until it is assigned back.
    static DriveLister lister = SystemRemovableFatDrives;
    return lister;
}
