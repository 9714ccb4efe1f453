#pragma once
// The serial ports and TCP endpoints that the channels of this process hold open, shared by
// all channels and guarded by one process-wide lock, so two panels never share a line.
#include <QString>

namespace PortsInUse {
// Each Hold checks and takes the entry in one step; false when another channel holds it.
bool HoldSerialPort(int portNumber);
void ReleaseSerialPort(int portNumber);
bool IsSerialPortHeld(int portNumber);

// An endpoint is written host:port, the port in decimal.
QString EndpointName(const QString& host, int port);
bool HoldEndpoint(const QString& endpoint);
void ReleaseEndpoint(const QString& endpoint);
} // namespace PortsInUse
