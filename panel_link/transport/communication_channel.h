#pragma once
// A panel's channel: the one object through which the message manager and the panel's
// polling thread reach the panel over a serial port, a USB virtual serial port or TCP.
// It keeps the settings of all three kinds, makes the transport of the selected kind on
// Init, and refuses a port or endpoint that another channel of the program holds.
// Operations return false (or a receive result) and leave the reason in LastError.
#include "common/xml/xml_taggable.h"
#include "panel_link/transport/comm_transport.h"
#include "panel_link/transport/comm_types.h"
#include "panel_link/transport/port_list_service.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <array>
#include <atomic>
#include <functional>
#include <memory>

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

    // Makes the transport of a kind on Init from the settings of the kinds.
    using TransportMaker = std::function<SMadeTransport(EcommChanType, const SSerialInit&, const STcpClientInit&)>;
    // Empty (the default) makes the system's serial and TCP transports.
    void SetTransportMaker(TransportMaker maker) { maker_ = std::move(maker); }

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
    static constexpr std::size_t kKinds = cctUSB + 1;

    // The transport of the selected kind; null when none was made for it.
    ICommTransport* Transport() const;
    // The start of an operation on the line: the last error cleared, then the transport, or
    // null with ccCHANNEL_NOT_INITIALIZED when none was made (without a kind, when asked, null
    // and no error).
    ICommTransport* StartOperation(bool quietWithoutKind);
    // Takes the selected kind's port or endpoint in the in-use lists; false when another holds it.
    bool HoldPort();
    // Gives back what the selected kind's Open took.
    void ReleasePort();
    void FitToPortsFound();

    const IPortListService& ports_;
    TransportMaker maker_;
    // One transport per kind, kept when the kind changes (index cctNONE stays empty).
    std::array<std::unique_ptr<ICommTransport>, kKinds> transports_;
    // Read by the polling thread while the GUI thread may hold the channel.
    std::atomic<EcommChanType> channelType_{cctNONE};
    std::atomic<EccErrorCode> lastError_{cceNONE};
    std::array<std::atomic<bool>, kKinds> inited_{};
    // What Open took in the in-use lists, released by Close even if the settings changed since.
    int heldSerialPort_ = 0;
    QString heldEndpoint_;
    QList<int> porteSerialiDisponibili_;
    QList<int> porteSerialiUsb_;
    QString usbDriverName_;
};
