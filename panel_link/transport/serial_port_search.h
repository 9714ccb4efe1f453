#pragma once
// Finding the serial and USB virtual ports of this computer for the channel's port lists.
// An entry n (1..255) is a free port n; n + 255 is port n present but held by another program.
// The system's port list comes from libserialport, with the USB ports' product description.
#include <QList>
#include <QString>

namespace SerialPortSearch {
constexpr int kHeldOffset = 255;

// The entry for a port after opening and closing it: n, n + 255, or 0 when it is not there.
int ProbeEntry(int portNumber);
// The port number of an entry.
inline int PortOfEntry(int entry)
{
    return entry > kHeldOffset ? entry - kHeldOffset : entry;
}

// The ports the system lists (deviceQuery) or every numbered port that opens (probing),
// probed, in ascending order.
QList<int> FindSerialPorts(bool deviceQuery);
// The USB ports whose description begins with driverName, not probed, in the system's order.
QList<int> FindUsbPorts(const QString& driverName);
} // namespace SerialPortSearch
