#pragma once
// The removable FAT drives attached over USB, found from the mounted volumes: a volume counts
// when its file system is FAT ("vfat", "msdos") and its disk is removable and sits on a USB
// bus, as sysfs tells ("/sys/block/<disk>/removable" and the disk's device path).
#include <QList>
#include <QString>
#include <functional>

struct SRemovableDrive {
    QString mountPoint;  // the drive's root folder
    QString volumeName;  // the file system label, empty when it has none
    // "<mount point> [<volume name>]", as the selection list shows it.
    QString ListText() const { return mountPoint + QStringLiteral(" [") + volumeName + u']'; }
};

// The drives of a mount table (the text of /proc/self/mounts), checked against a sysfs tree
// and labelled from a by-label folder; the roots are parameters so tests can build their own.
QList<SRemovableDrive> RemovableFatDrives(const QString& mountsText, const QString& sysRoot, const QString& byLabelDir);
// The same for this computer.
QList<SRemovableDrive> SystemRemovableFatDrives();

// What lists the drives for the drive selection: the system's unless a test installed its own.
using DriveLister = std::function<QList<SRemovableDrive>()>;
DriveLister& RemovableDriveLister();
