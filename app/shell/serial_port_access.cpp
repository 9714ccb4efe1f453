/*
 * Gathers the serial device nodes and the user's identity from the operating system, then decides
 * for each device whether the kernel's permission check would grant read and write, following its
 * owner, group and other classes. CheckSerialAccess turns the blocked devices into a report:
 * groups to join, or a login still pending. Text renders that report for the user. The deciding
 * functions take plain values, so they work on any gathered facts.
 */
#include "app/shell/serial_port_access.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {
QString GroupName(gid_t group)
{
    const struct group* entry = getgrgid(group);
    return entry != nullptr ? QString::fromLocal8Bit(entry->gr_name) : QString::number(group);
}

// Read (4) plus write (2) within one permission class.
constexpr mode_t kReadWrite = 06;
} // namespace

bool MayOpenSerialDevice(const SerialDeviceInfo& device, const UserIdentity& user)
{
    // Root passes whatever the bits say.
    if (user.uid == 0)
        return true;
    // Like the kernel, only one class applies: an owner whose own bits lack write is refused even
    // when the group bits would allow it. Example: mode 0660 shifted right by 6 gives 06, so the
    // owner may open it.
    if (device.owner == user.uid)
        return ((device.mode >> 6) & kReadWrite) == kReadWrite;
    // Only the groups of this running session count here, not groups joined since the login.
    if (user.sessionGroups.contains(device.group))
        return ((device.mode >> 3) & kReadWrite) == kReadWrite;
    return (device.mode & kReadWrite) == kReadWrite;
}

SerialAccessReport CheckSerialAccess(const QList<SerialDeviceInfo>& devices, const UserIdentity& user)
{
    SerialAccessReport report;
    for (const SerialDeviceInfo& device : devices) {
        report.devices.append(device.path);
        if (MayOpenSerialDevice(device, user))
            continue;
        report.blocked.append(device.path);
        // Joining a group helps only when the group bits grant read and write. Otherwise nothing
        // is suggested, and Text asks for the administrator.
        const bool groupWouldOpen = ((device.mode >> 3) & kReadWrite) == kReadWrite;
        if (!groupWouldOpen)
            continue;
        // The account is already listed in the group, so only the session lags behind. Each
        // missing group name is suggested once.
        if (user.memberOfGroups.contains(device.groupName))
            report.newLoginNeeded = true;
        else if (!report.groupsToJoin.contains(device.groupName))
            report.groupsToJoin.append(device.groupName);
    }
    return report;
}

QString SerialAccessReport::Text() const
{
    if (devices.isEmpty())
        return QStringLiteral("No serial port found. Connect the panel's USB cable and check again.");
    if (AllOpen())
        return QStringLiteral("The serial ports can be opened: ") + devices.join(QStringLiteral(", "));
    QString text = QStringLiteral("These serial ports cannot be opened: ") + blocked.join(QStringLiteral(", ")) + u'.';
    // Groups to join take precedence over a pending login in the message.
    if (!groupsToJoin.isEmpty()) {
        text += QStringLiteral("\nTo fix it, add your account to the group with:\n    sudo usermod -a -G ")
                + groupsToJoin.join(u',') + QStringLiteral(" $USER\nthen log out and in again.");
    } else if (newLoginNeeded) {
        text += QStringLiteral("\nYour account is in the ports' group already: log out and in again.");
    } else {
        text += QStringLiteral("\nThe ports give no access to their group: ask the administrator to allow it (udev rule).");
    }
    return text;
}

QList<SerialDeviceInfo> FindSerialDevices(const QString& deviceFolder)
{
    QList<SerialDeviceInfo> devices;
    const QDir folder(deviceFolder);
    const QStringList names =
        folder.entryList({QStringLiteral("ttyUSB*"), QStringLiteral("ttyACM*"), QStringLiteral("ttyS*")}, QDir::System | QDir::Files,
                         QDir::Name);
    for (const QString& name : names) {
        const QString path = folder.filePath(name);
        struct stat status {};
        // A node that cannot be stat'ed, for example one removed meanwhile, is left out.
        if (stat(QFile::encodeName(path).constData(), &status) != 0)
            continue;
        // 07777 keeps the permission and special bits and drops the file-type bits.
        devices.append({path, status.st_uid, status.st_gid, GroupName(status.st_gid), status.st_mode & 07777});
    }
    return devices;
}

UserIdentity CurrentUser()
{
    UserIdentity user;
    user.uid = getuid();
    const struct passwd* account = getpwuid(user.uid);
    if (account != nullptr)
        user.name = QString::fromLocal8Bit(account->pw_name);
    // The first call only asks for the count of supplementary groups; the second fills the buffer.
    const int count = getgroups(0, nullptr);
    std::vector<gid_t> groups(static_cast<std::size_t>(std::max(count, 0)));
    if (count > 0 && getgroups(count, groups.data()) == count)
        user.sessionGroups = QList<gid_t>(groups.begin(), groups.end());
    // The process's group ID is added because the supplementary list need not contain it.
    user.sessionGroups.append(getgid());
    if (account != nullptr) {
        int listed = 64;
        std::vector<gid_t> memberOf(static_cast<std::size_t>(listed));
        // When 64 entries are too few, getgrouplist returns -1 and sets listed to the count
        // needed, so the buffer is enlarged and the call repeated.
        if (getgrouplist(account->pw_name, account->pw_gid, memberOf.data(), &listed) < 0) {
            memberOf.resize(static_cast<std::size_t>(listed));
            getgrouplist(account->pw_name, account->pw_gid, memberOf.data(), &listed);
        }
        for (int i = 0; i < listed; ++i)
            user.memberOfGroups.append(GroupName(memberOf[static_cast<std::size_t>(i)]));
    }
    return user;
}
