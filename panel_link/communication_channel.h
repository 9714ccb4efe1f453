#pragma once
// A panel's channel: the one object through which the message manager and the panel's
// polling thread reach the panel over a serial port, a USB virtual serial port or TCP.
// It keeps the settings of all three kinds, builds the transport of the selected kind on
// Init, and refuses a port or endpoint that another channel of the program holds.
// Operations return false (or a receive result) and leave the reason in LastError.
#include "panel_link/comm_types.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <atomic>
#include <memory>

class SerialPortCommunicator;
class TcpClientCommunicator;

class TCommunicationChannel
{
public:
    TCommunicationChannel();
    ~TCommunicationChannel();
    TCommunicationChannel(const TCommunicationChannel&) = delete;
    TCommunicationChannel& operator=(const TCommunicationChannel&) = delete;

    // Changed directly by callers (a longer time-out for one operation) before Init.
    SSerialInit InitCanaleSeriale;
    STcpClientInit InitCanaleTcp;

    EcommChanType ChannelType() const { return channelType_; }
    void SetChannelType(EcommChanType type) { channelType_ = type; }
    EccErrorCode LastError() const { return lastError_; }
    QString GetErrorSring() const;

    bool Init();
    bool isInited() const;
    bool Open();
    bool isOpen() const;
    bool Send(const QByteArray& data);
    // A negative timeout uses the setting of the kind (MsgTo or ReadTimeout).
    ERxResult Receive(int timeoutMs);
    QByteArray GetRxBuffer();
    bool Close();

    // The port number that the in-use list and the file know this serial line by.
    int SerialPortNumber() const;

private:
    bool InitSerial(std::unique_ptr<SerialPortCommunicator>& transport);
    bool InitTcp();
    SerialPortCommunicator* SerialTransport() const;
    bool OpenSerial(SerialPortCommunicator& transport);
    bool OpenTcp();

    std::unique_ptr<SerialPortCommunicator> serial_;
    std::unique_ptr<TcpClientCommunicator> tcp_;
    std::unique_ptr<SerialPortCommunicator> usb_;
    // Read by the polling thread while the GUI thread may hold the channel.
    std::atomic<EcommChanType> channelType_{cctNONE};
    std::atomic<EccErrorCode> lastError_{cceNONE};
    std::atomic<bool> serialInited_{false};
    std::atomic<bool> tcpInited_{false};
    std::atomic<bool> usbInited_{false};
    // What Open took in the in-use lists, released by Close even if the settings changed since.
    int heldSerialPort_ = 0;
    QString heldEndpoint_;
};
