/*
 * Gives channels the system's port lists by forwarding each query to SerialPortSearch, through one
 * function-local static made on first use.
 */
#include "panel_link/transport/port_list_service.h"

#include "panel_link/transport/serial_port_search.h"

namespace {
class SystemPorts : public IPortListService
{
public:
    QList<int> FindSerialPorts(bool deviceQuery) const override { return SerialPortSearch::FindSerialPorts(deviceQuery); }
    QList<int> FindUsbPorts(const QString& driverName) const override { return SerialPortSearch::FindUsbPorts(driverName); }
};
} // namespace

const IPortListService& SystemPortList()
{
    static const SystemPorts ports;
    return ports;
}
