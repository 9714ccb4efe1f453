// The removable FAT drives are found from a mount table checked against sysfs: only FAT volumes
// of removable disks on a USB bus count, named with their label.
#include "pages/tools/thumb_drive/removable_drives.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
// A sysfs tree with one disk: its device path, its partition and the removable flag.
void AddDisk(const QString& sys, const QString& disk, const QString& bus, bool removable)
{
    const QString device = sys + u"/devices/pci0000:00/"_s + bus + u"/block/"_s + disk;
    ASSERT_TRUE(QDir().mkpath(device + u'/' + disk + u'1'));
    QFile partition(device + u'/' + disk + u"1/partition"_s);
    ASSERT_TRUE(partition.open(QIODevice::WriteOnly));
    QFile flag(device + u"/removable"_s);
    ASSERT_TRUE(flag.open(QIODevice::WriteOnly));
    flag.write(removable ? "1\n" : "0\n");
    ASSERT_TRUE(QDir().mkpath(sys + u"/block"_s) && QDir().mkpath(sys + u"/class/block"_s));
    ASSERT_TRUE(QFile::link(device, sys + u"/block/"_s + disk));
    ASSERT_TRUE(QFile::link(device + u'/' + disk + u'1', sys + u"/class/block/"_s + disk + u'1'));
}
} // namespace

TEST(RemovableDrives, OnlyFatVolumesOfRemovableUsbDisksAreListed)
{
    QTemporaryDir root;
    const QString sys = root.filePath(u"sys"_s);
    AddDisk(sys, u"sdb"_s, u"usb1/1-1"_s, true);     // the thumb drive
    AddDisk(sys, u"sdc"_s, u"usb1/1-2"_s, false);    // a fixed USB disk
    AddDisk(sys, u"sdd"_s, u"ata1/host0"_s, true);   // a removable disk off USB
    const QString labels = root.filePath(u"by-label"_s);
    ASSERT_TRUE(QDir().mkpath(labels));
    ASSERT_TRUE(QFile::link(u"../../sdb1"_s, labels + u"/MY\\x20KEY"_s));
    const QString mounts = u"/dev/sda2 / ext4 rw 0 0\n"
                           "/dev/sdb1 /media/user/MY\\040KEY vfat rw 0 0\n"
                           "/dev/sdb1 /mnt/again ext4 rw 0 0\n"
                           "/dev/sdc1 /media/user/DISK vfat rw 0 0\n"
                           "/dev/sdd1 /media/user/CARD vfat rw 0 0\n"
                           "tmpfs /tmp tmpfs rw 0 0\n"_s;

    const QList<SRemovableDrive> drives = RemovableFatDrives(mounts, sys, labels);

    ASSERT_EQ(drives.size(), 1);
    EXPECT_EQ(drives[0].mountPoint, u"/media/user/MY KEY");
    EXPECT_EQ(drives[0].volumeName, u"MY KEY");
    EXPECT_EQ(drives[0].ListText(), u"/media/user/MY KEY [MY KEY]");
}
