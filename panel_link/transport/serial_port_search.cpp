/*
 * Builds the channel's port lists. ListSystemPorts reads the system list through libserialport.
 * FindSerialPorts turns that list, or every number 1..255, into numbers and probes each into an
 * entry, while FindUsbPorts only filters USB ports by description. Numbers come from
 * SerialPortNames, so listing a path outside the families also reserves a number for it.
 */
#include "panel_link/transport/serial_port_search.h"

#include "panel_link/transport/com_port.h"
#include "panel_link/transport/serial_port_names.h"

#include <algorithm>
#include <libserialport.h>

namespace {
struct SystemPort {
    QString path;
    QString description;
    bool usb = false;
};

QList<SystemPort> ListSystemPorts()
{
    QList<SystemPort> found;
    sp_port** ports = nullptr;
    // On failure the list is empty, so FindUsbPorts and the device-query mode of FindSerialPorts
    // both return nothing.
    if (sp_list_ports(&ports) != SP_OK)
        return found;
    for (sp_port** p = ports; *p != nullptr; ++p) {
        SystemPort port;
        port.path = QString::fromLocal8Bit(sp_get_port_name(*p));
        const char* description = sp_get_port_description(*p);
        port.description = description != nullptr ? QString::fromLocal8Bit(description) : QString();
        port.usb = sp_get_port_transport(*p) == SP_TRANSPORT_USB;
        found.append(port);
    }
    sp_free_port_list(ports);
    return found;
}
} // namespace

namespace SerialPortSearch {
int ProbeEntry(int portNumber)
{
    const QString path = SerialPortNames::PathForNumber(portNumber);
    if (path.isEmpty())
        return 0;
    switch (TComPort::GetComPortExistance(path)) {
    case TComPort::Presence::Free:
        return portNumber;
    case TComPort::Presence::Held:
        // Port 3 held by another program gives entry 258; PortOfEntry turns it back into 3.
        return portNumber + kHeldOffset;
    case TComPort::Presence::Missing:
        break;
    }
    return 0;
}

QList<int> FindSerialPorts(bool deviceQuery)
{
    QList<int> numbers;
    if (deviceQuery) {
        for (const SystemPort& port : ListSystemPorts()) {
            // Management-engine serial bridges are never a panel.
            if (!port.description.contains(QLatin1String("Active Management Technology")))
                numbers.append(SerialPortNames::NumberForPath(port.path));
        }
    } else {
        for (int n = SerialPortNames::kFirstNumber; n <= SerialPortNames::kLastNumber; ++n)
            numbers.append(n);
    }
    QList<int> entries;
    for (const int n : numbers) {
        // A number of 0 means no number was free for the path, so it is skipped. Held entries are
        // all above 255, so sorting puts every free port before every held one.
        if (const int entry = n > 0 ? ProbeEntry(n) : 0; entry != 0)
            entries.append(entry);
    }
    std::sort(entries.begin(), entries.end());
    return entries;
}

QList<int> FindUsbPorts(const QString& driverName)
{
    QList<int> numbers;
    for (const SystemPort& port : ListSystemPorts()) {
        if (port.usb && port.description.startsWith(driverName)) {
            if (const int n = SerialPortNames::NumberForPath(port.path); n > 0)
                numbers.append(n);
        }
    }
    return numbers;
}
} // namespace SerialPortSearch
