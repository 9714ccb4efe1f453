#pragma once
// A panel's channel: the one object through which the message manager and the panel's
// polling thread reach the panel over a serial port, a USB virtual serial port or TCP.
// It keeps the settings of all three kinds, builds the transport of the selected kind on
// Init, and refuses a port or endpoint that another channel of the program holds.
// Operations return false (or a receive result) and leave the reason in LastError.
#include "common/xml/xml_taggable.h"
#include "panel_link/transport/comm_types.h"
#include "panel_link/transport/port_list_service.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <atomic>
#include <memory>

class SerialPortCommunicator;
class TcpClientCommunicator;

class TCommunicationChannel : public IXmlTaggable
{
public:
    // The port lists are found through the given service (the system's by default).
    explicit TCommunicationChannel(const IPortListService& ports = SystemPortList());
    ~TCommunicationChannel() override;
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

    // Port lists: entry n is free port n, n + 255 is port n held by another program. The
    // settings' ComSearch chooses the system's port list (0) or probing every number (other).
    const QList<int>& PorteSerialiDisponibili() const { return porteSerialiDisponibili_; }
    const QList<int>& PorteSerialiUsb() const { return porteSerialiUsb_; }
    QString UsbDriverName() const { return usbDriverName_; }
    void SetUsbDriverName(const QString& name) { usbDriverName_ = name; }
    // usaQuery does not change the method; callers pass true.
    void GetPorteSerialiDisponibili(bool usaQuery);
    // The USB ports whose description begins with the driver name (the argument, else
    // UsbDriverName; both empty: the list stays as it is). Only the system's list finds them.
    void DiscoverDriverUsbPorts(const QString& driverName);
    // Probes the listed ports again: free, held, or gone from the list.
    void UpdatePorteSerialiDisponibili();

    // "selCh", child "com" ("port", and "path" for the device), child "tcp" ("host", "port",
    // "bc", "bp", "enc"). Reading then fits a serial or USB choice to the ports found here,
    // so the port lists must be filled first.
    void FromXmlNode(const pugi::xml_node& node) override;
    void ToXmlNode(pugi::xml_node node) const override;

private:
    bool InitSerial(std::unique_ptr<SerialPortCommunicator>& transport);
    bool InitTcp();
    SerialPortCommunicator* SerialTransport() const;
    bool OpenSerial(SerialPortCommunicator& transport);
    bool OpenTcp();
    void FitToPortsFound();

    const IPortListService& ports_;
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
    QList<int> porteSerialiDisponibili_;
    QList<int> porteSerialiUsb_;
    QString usbDriverName_;
};
