#pragma once
// Whether this user may open the machine's serial ports (USB adapters of the panels show up as
// /dev/ttyUSB* or /dev/ttyACM*), and the fix when not: on Linux the ports belong to a group
// (usually "dialout") that the user has to join. Takes the place of a driver installer.
#include <QList>
#include <QString>
#include <QStringList>
#include <sys/types.h>

struct SerialDeviceInfo {
    QString path;
    uid_t owner = 0;
    gid_t group = 0;
    QString groupName;
    mode_t mode = 0;  // permission bits
};

struct UserIdentity {
    QString name;
    uid_t uid = 0;
    QList<gid_t> sessionGroups;    // the groups this process runs with
    QStringList memberOfGroups;    // the groups the account belongs to (they may need a new login)
};

// Read and write permission for the user, as the kernel decides it from the device's bits.
bool MayOpenSerialDevice(const SerialDeviceInfo& device, const UserIdentity& user);

struct SerialAccessReport {
    QStringList devices;       // the serial devices found
    QStringList blocked;       // those the user may not open
    QStringList groupsToJoin;  // groups the account is not in yet
    bool newLoginNeeded = false;  // the account is in the group but this session is not yet
    bool AllOpen() const { return blocked.isEmpty(); }
    // The report in plain words, with the command to run when something is blocked.
    QString Text() const;
};

SerialAccessReport CheckSerialAccess(const QList<SerialDeviceInfo>& devices, const UserIdentity& user);

// The serial devices of this machine (/dev/ttyS*, /dev/ttyUSB*, /dev/ttyACM*) and this user.
QList<SerialDeviceInfo> FindSerialDevices(const QString& deviceFolder = QStringLiteral("/dev"));
UserIdentity CurrentUser();
