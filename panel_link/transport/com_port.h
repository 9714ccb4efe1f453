#pragma once
// One serial device of the system (a COM port, a USB virtual port or a pseudo-terminal),
// opened exclusively in a fully raw mode: no flow control, no CR/LF translation, no echo,
// since 0x11, 0x13 and 0x0D occur inside frames. Reads never block longer than asked.
#include "panel_link/transport/comm_types.h"

#include <QByteArray>
#include <QString>

class TComPort
{
public:
    enum class Presence { Free, Held, Missing };

    TComPort() = default;
    ~TComPort();
    TComPort(const TComPort&) = delete;
    TComPort& operator=(const TComPort&) = delete;

    // Line settings take effect at the next Open. FlowControl is kept but never applied:
    // the panel link runs without flow control.
    TBaudRate BaudRate = br__9600;
    TDataBits DataBits = dbEight;
    TParityBits ParityBits = pbNone;
    TStopBits StopBits = sbOne;
    TFlowControl FlowControl = fcNone;
    QString DevicePath;

    bool Open();
    bool Close();
    bool IsOpen() const { return fd_ >= 0; }
    QString Error() const { return error_; }

    int ComInBufferCount() const;
    // Waits up to timeoutMs for a byte to arrive; true when one is waiting.
    bool WaitForInput(int timeoutMs) const;
    bool Read(QByteArray& into, int count);
    bool Write(const QByteArray& data);
    void ClearRxBuffer();
    void ComSetBreak(bool on);

    // Opens and closes the device at once: free, held by another program, or not there.
    static Presence GetComPortExistance(const QString& devicePath);

private:
    bool Fail(const char* what);

    int fd_ = -1;
    int lastErrno_ = 0;
    QString error_;
};
