#include "common/settings/internet_connection.h"

#include <QFile>
#include <QList>

namespace {
// Route flags of the kernel (linux/route.h).
constexpr unsigned kRouteUp = 0x0001;
constexpr unsigned kRouteReject = 0x0200;

struct RouteColumns {
    int destination;
    int prefix; // mask (IPv4) or prefix length (IPv6)
    int flags;
    int interfaceName;
    int count;
    bool hasHeader;
};
// /proc/net/route: Iface Destination Gateway Flags RefCnt Use Metric Mask ...
constexpr RouteColumns kIpv4Columns{1, 7, 3, 0, 8, true};
// /proc/net/ipv6_route: destination prefix source prefix next-hop metric refcnt use flags iface
constexpr RouteColumns kIpv6Columns{0, 1, 8, 9, 10, false};

bool IsAllZeroHex(const QByteArray& field)
{
    return !field.isEmpty() && field.count('0') == field.size();
}

bool TableHasDefaultRoute(const QByteArray& table, const RouteColumns& columns)
{
    QList<QByteArray> lines = table.split('\n');
    if (columns.hasHeader && !lines.isEmpty()) {
        lines.removeFirst();
    }
    for (const QByteArray& line : lines) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() < columns.count) {
            continue;
        }
        bool ok = false;
        const unsigned flags = fields[columns.flags].toUInt(&ok, 16);
        if (ok && IsAllZeroHex(fields[columns.destination]) && IsAllZeroHex(fields[columns.prefix])
            && (flags & kRouteUp) != 0 && (flags & kRouteReject) == 0 && fields[columns.interfaceName] != "lo") {
            return true;
        }
    }
    return false;
}

QByteArray ReadProcFile(const char* path)
{
    QFile file(QString::fromLatin1(path));
    // Files of /proc report size 0: read until the end rather than by size.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

bool HasDefaultRoute(const QByteArray& ipv4Routes, const QByteArray& ipv6Routes)
{
    return TableHasDefaultRoute(ipv4Routes, kIpv4Columns) || TableHasDefaultRoute(ipv6Routes, kIpv6Columns);
}

bool IsInternetConnected()
{
    try {
        return HasDefaultRoute(ReadProcFile("/proc/net/route"), ReadProcFile("/proc/net/ipv6_route"));
    } catch (...) {
        return false;
    }
}
