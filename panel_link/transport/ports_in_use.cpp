/*
 * Keeps the held serial port numbers and TCP endpoint names in one function-local registry,
 * guarding every lookup and change with its mutex; the templates serve both sets through pointers
 * to members.
 */
#include "panel_link/transport/ports_in_use.h"

#include <QSet>
#include <mutex>

namespace {
struct Registry {
    std::mutex lock;
    QSet<int> serialPorts;
    QSet<QString> endpoints;
};

Registry& TheRegistry()
{
    static Registry registry;
    return registry;
}

template <typename T>
bool Hold(QSet<T> Registry::*set, const T& key)
{
    Registry& r = TheRegistry();
    const std::lock_guard guard(r.lock);
    // Checking and inserting under one lock means two channels racing for the same key cannot both
    // win; a second hold of a held key returns false.
    if ((r.*set).contains(key))
        return false;
    (r.*set).insert(key);
    return true;
}

template <typename T>
void Release(QSet<T> Registry::*set, const T& key)
{
    // Releasing a key that is not held leaves the set unchanged.
    Registry& r = TheRegistry();
    const std::lock_guard guard(r.lock);
    (r.*set).remove(key);
}
} // namespace

namespace PortsInUse {
bool HoldSerialPort(int portNumber)
{
    return Hold(&Registry::serialPorts, portNumber);
}

void ReleaseSerialPort(int portNumber)
{
    Release(&Registry::serialPorts, portNumber);
}

bool IsSerialPortHeld(int portNumber)
{
    Registry& r = TheRegistry();
    const std::lock_guard guard(r.lock);
    return r.serialPorts.contains(portNumber);
}

QString EndpointName(const QString& host, int port)
{
    // For example host "panel" and port 3062 give "panel:3062"; names are compared as text, so two
    // spellings of one host are held separately.
    return host + QLatin1Char(':') + QString::number(port);
}

bool HoldEndpoint(const QString& endpoint)
{
    return Hold(&Registry::endpoints, endpoint);
}

void ReleaseEndpoint(const QString& endpoint)
{
    Release(&Registry::endpoints, endpoint);
}
} // namespace PortsInUse
