#pragma once
// The serial transport of a channel (serial and USB kinds): raw bytes over one TComPort.
// A receive ends when a chunk ends with the end byte, or after the time-out without a new
// byte; the time-out restarts with every chunk.
#include "panel_link/transport/com_port.h"
#include "panel_link/transport/comm_transport.h"
#include "panel_link/transport/comm_types.h"

#include <QByteArray>

class SerialPortCommunicator final : public ICommTransport
{
public:
    // Always succeeds; the line settings are checked when the port is opened.
    bool Initialize(const QString& devicePath, TBaudRate br, TDataBits db, TParityBits pb, TStopBits sb,
                    TFlowControl fc, int msgTo, int chrMsgEnd);

    bool Open() override { return comPort_.Open(); }
    bool Close() override { return comPort_.Close(); }
    bool IsOpen() const override { return comPort_.IsOpen(); }

    // Discards what is waiting in the input queue, then writes all bytes.
    bool Send(const QByteArray& data) override;
    // A negative timeout means the MsgTo of Initialize.
    ERxResult Receive(int timeoutMs) override;
    QByteArray GetRxBuffer() override;
    void SetRxMsgTimeoutMs(int value) { rxMsgTimeoutMs_ = value; }

private:
    TComPort comPort_;
    QByteArray rxBuffer_;
    int rxMsgTimeoutMs_ = 1000;
    char rxCharMsgEnd_ = '\x7F';
    bool useCharMsgEnd_ = true;
};
