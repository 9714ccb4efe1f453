/*
 * Checks HasDefaultRoute on text in the format of Linux's /proc/net/route (with its header line)
 * and /proc/net/ipv6_route (no header), and that IsInternetConnected can query the real system
 * without throwing.
 */
#include "common/settings/internet_connection.h"

#include <gtest/gtest.h>

namespace {
const QByteArray kIpv4Header =
    "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n";
const QByteArray kIpv4Local = "eth0\t0011A8C0\t00000000\t0001\t0\t0\t100\t00FFFFFF\t0\t0\t0\n";
// Flags 0003 mark a route that is up and uses a gateway; the "down" line below has 0002, without
// the up bit.
const QByteArray kIpv4Default = "eth0\t00000000\t0111A8C0\t0003\t0\t0\t100\t00000000\t0\t0\t0\n";
const QByteArray kIpv4DefaultDown = "eth0\t00000000\t0111A8C0\t0002\t0\t0\t100\t00000000\t0\t0\t0\n";
const QByteArray kIpv6Loopback =
    "00000000000000000000000000000001 80 00000000000000000000000000000000 00 "
    "00000000000000000000000000000000 00000000 00000002 00000000 80200001       lo\n";
// A default prefix (all-zero destination, length 00) on the loopback device, which must not count
// as a connection.
const QByteArray kIpv6Unreachable =
    "00000000000000000000000000000000 00 00000000000000000000000000000000 00 "
    "00000000000000000000000000000000 ffffffff 00000001 00000000 00200200       lo\n";
const QByteArray kIpv6Default =
    "00000000000000000000000000000000 00 00000000000000000000000000000000 00 "
    "fe800000000000000000000000000001 00000400 00000001 00000000 00450003   wlp2s0\n";
} // namespace

// Only a default route that can actually be used counts: empty input, local-only routes, a route
// that is down and the loopback default all give false.
TEST(InternetConnection, DecidesByAUsableDefaultRoute)
{
    const struct {
        const char* what;
        QByteArray ipv4;
        QByteArray ipv6;
        bool connected;
    } cases[] = {
        {"nothing readable", {}, {}, false},
        {"local network only", kIpv4Header + kIpv4Local, kIpv6Loopback, false},
        {"IPv4 default route", kIpv4Header + kIpv4Local + kIpv4Default, kIpv6Loopback, true},
        {"IPv4 default route down", kIpv4Header + kIpv4DefaultDown, {}, false},
        {"IPv6 unreachable default on loopback", kIpv4Header, kIpv6Loopback + kIpv6Unreachable, false},
        {"IPv6 default route", kIpv4Header, kIpv6Loopback + kIpv6Default, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(HasDefaultRoute(c.ipv4, c.ipv6), c.connected) << c.what;
    }
}

TEST(InternetConnection, AsksTheSystemWithoutRaising)
{
    EXPECT_NO_THROW(IsInternetConnected());
}
