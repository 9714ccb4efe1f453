#pragma once
// Where a channel finds the serial and USB ports of this computer. The system's lists come from
// libserialport (SerialPortSearch); a panel made in a test, or on a thread that must not touch
// the devices, is given another list through its channel.
// An entry n (1..255) is a free port n; n + 255 is port n present but held by another program.
#include <QList>
#include <QString>

class IPortListService
{
public:
    virtual ~IPortListService() = default;

    // The ports the system lists (deviceQuery) or every numbered port that opens (probing).
    virtual QList<int> FindSerialPorts(bool deviceQuery) const = 0;
    // The USB ports whose description begins with the driver name.
    virtual QList<int> FindUsbPorts(const QString& driverName) const = 0;
};

// The system's port lists; lives for the whole process.
const IPortListService& SystemPortList();
