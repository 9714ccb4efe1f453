#pragma once
// Whether the machine is connected to a network that leads outside: a usable default route
// over IPv4 or IPv6 (what decides whether the console offers online maps).
#include <QByteArray>

// Reads the kernel's routing tables; false on any error, never raises.
bool IsInternetConnected();

// The same decision on the text of /proc/net/route and /proc/net/ipv6_route: a default
// route that is up, not a reject route, and not on the loopback interface.
bool HasDefaultRoute(const QByteArray& ipv4Routes, const QByteArray& ipv6Routes);
