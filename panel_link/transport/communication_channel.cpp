#include "panel_link/transport/communication_channel.h"

#include "common/codecs/aes_cipher.h"
#include "common/settings/application_configuration.h"
#include "common/settings/core_services.h"
#include "common/xml/xml_attr.h"
#include "panel_link/transport/enciphered_reply_end.h"
#include "panel_link/transport/ports_in_use.h"
#include "panel_link/transport/serial_port_communicator.h"
#include "panel_link/transport/serial_port_names.h"
#include "panel_link/transport/serial_port_search.h"
#include "panel_link/transport/tcp_client_communicator.h"

#include <QFileInfo>
#include <algorithm>
#include <utility>

TCommunicationChannel::TCommunicationChannel(const IPortListService& ports) : ports_(ports) {}

TCommunicationChannel::~TCommunicationChannel()
{
    // The transports close their devices themselves; the in-use entries are ours to give back.
    if (heldSerialPort_ != 0)
        PortsInUse::ReleaseSerialPort(heldSerialPort_);
    if (!heldEndpoint_.isEmpty())
        PortsInUse::ReleaseEndpoint(heldEndpoint_);
}

QString TCommunicationChannel::GetErrorSring() const
{
    return ChannelTypeName(channelType_) + QStringLiteral(" - ") + ChannelErrorName(lastError_);
}

int TCommunicationChannel::SerialPortNumber() const
{
    if (InitCanaleSeriale.devicePath.isEmpty())
        return InitCanaleSeriale.portNumber;
    return SerialPortNames::NumberForPath(InitCanaleSeriale.devicePath);
}

bool TCommunicationChannel::Init()
{
    lastError_ = cceNONE;
    // Rebuilding the transport of an open channel would leave its port in the in-use list.
    if (isOpen())
        Close();
    lastError_ = cceNONE;
    bool ok = false;
    switch (channelType_) {
    case cctSERIAL:
        ok = InitSerial(serial_);
        serialInited_ = ok;
        break;
    case cctUSB:
        ok = InitSerial(usb_);
        usbInited_ = ok;
        break;
    case cctTCP:
        ok = InitTcp();
        tcpInited_ = ok;
        break;
    case cctNONE:
        return false;
    }
    if (!ok)
        lastError_ = ccINITIALIZATION_FAIL;
    return ok;
}

bool TCommunicationChannel::InitSerial(std::unique_ptr<SerialPortCommunicator>& transport)
{
    transport = std::make_unique<SerialPortCommunicator>();
    const SSerialInit& s = InitCanaleSeriale;
    const QString path = s.devicePath.isEmpty() ? SerialPortNames::PathForNumber(s.portNumber) : s.devicePath;
    return transport->Initialize(path, s.br, s.db, s.pb, s.sb, s.fc, s.MsgTo, s.ChrMsgEnd);
}

bool TCommunicationChannel::InitTcp()
{
    tcp_ = std::make_unique<TcpClientCommunicator>();
    const STcpClientInit& t = InitCanaleTcp;
    if (t.IsEnciphered()) {
        const QString key = QString::fromLatin1(t.EncryptionKey);
        if (!IsAesKeyText(key))
            return false;
        // The IP board's own port puts its header before the frame.
        tcp_->SetReplyEndRule(EncipheredReplyEnd(key, t.Port == t.BoardPort));
    }
    return tcp_->Initialize(t.Host, t.Port, t.ConnectionTimeoutMs, t.ReadTimeout);
}

bool TCommunicationChannel::isInited() const
{
    switch (channelType_) {
    case cctSERIAL:
        return serialInited_;
    case cctUSB:
        return usbInited_;
    case cctTCP:
        return tcpInited_;
    case cctNONE:
        break;
    }
    return false;
}

SerialPortCommunicator* TCommunicationChannel::SerialTransport() const
{
    return channelType_ == cctSERIAL ? serial_.get() : channelType_ == cctUSB ? usb_.get() : nullptr;
}

bool TCommunicationChannel::Open()
{
    lastError_ = cceNONE;
    if (channelType_ == cctNONE)
        return false;
    if (channelType_ == cctTCP)
        return OpenTcp();
    SerialPortCommunicator* transport = SerialTransport();
    if (transport == nullptr) {
        lastError_ = ccCHANNEL_NOT_INITIALIZED;
        return false;
    }
    return OpenSerial(*transport);
}

bool TCommunicationChannel::OpenSerial(SerialPortCommunicator& transport)
{
    const int port = SerialPortNumber();
    if (!PortsInUse::HoldSerialPort(port)) {
        lastError_ = ccPORT_ALREADY_IN_USE;
        return false;
    }
    if (!transport.Open()) {
        PortsInUse::ReleaseSerialPort(port);
        lastError_ = ccOPEN_FAIL;
        return false;
    }
    heldSerialPort_ = port;
    return true;
}

bool TCommunicationChannel::OpenTcp()
{
    if (!tcp_) {
        lastError_ = ccCHANNEL_NOT_INITIALIZED;
        return false;
    }
    const QString endpoint = PortsInUse::EndpointName(InitCanaleTcp.Host, InitCanaleTcp.Port);
    if (!PortsInUse::HoldEndpoint(endpoint)) {
        lastError_ = ccPORT_ALREADY_IN_USE;
        return false;
    }
    if (!tcp_->Connect()) {
        PortsInUse::ReleaseEndpoint(endpoint);
        lastError_ = ccOPEN_FAIL;
        return false;
    }
    heldEndpoint_ = endpoint;
    return true;
}

bool TCommunicationChannel::isOpen() const
{
    if (channelType_ == cctTCP)
        return tcp_ && tcp_->isConnected();
    const SerialPortCommunicator* transport = SerialTransport();
    return transport != nullptr && transport->IsOpen();
}

bool TCommunicationChannel::Send(const QByteArray& data)
{
    lastError_ = cceNONE;
    if (channelType_ == cctNONE)
        return false;
    bool ok = false;
    if (channelType_ == cctTCP) {
        if (!tcp_) {
            lastError_ = ccCHANNEL_NOT_INITIALIZED;
            return false;
        }
        ok = tcp_->Send(data);
    } else {
        SerialPortCommunicator* transport = SerialTransport();
        if (transport == nullptr) {
            lastError_ = ccCHANNEL_NOT_INITIALIZED;
            return false;
        }
        ok = transport->Send(data);
    }
    if (!ok)
        lastError_ = ccSEND_FAIL;
    return ok;
}

ERxResult TCommunicationChannel::Receive(int timeoutMs)
{
    lastError_ = cceNONE;
    ERxResult result = Error;
    if (channelType_ == cctTCP && tcp_) {
        result = tcp_->Receive(timeoutMs);
    } else if (SerialPortCommunicator* transport = SerialTransport()) {
        result = transport->Receive(timeoutMs);
    } else {
        lastError_ = ccCHANNEL_NOT_INITIALIZED;
        return Error;
    }
    if (result == TimedOut)
        lastError_ = ccTIMED_OUT;
    else if (result != NoError)
        lastError_ = ccRECEIVE_FAIL;
    return result;
}

QByteArray TCommunicationChannel::GetRxBuffer()
{
    if (channelType_ == cctTCP && tcp_)
        return tcp_->GetRxBuffer();
    if (SerialPortCommunicator* transport = SerialTransport())
        return transport->GetRxBuffer();
    lastError_ = ccCHANNEL_NOT_INITIALIZED;
    return {};
}

bool TCommunicationChannel::Close()
{
    lastError_ = cceNONE;
    if (channelType_ == cctNONE)
        return false;
    bool ok = false;
    if (channelType_ == cctTCP) {
        if (!tcp_) {
            lastError_ = ccCHANNEL_NOT_INITIALIZED;
            return false;
        }
        ok = tcp_->Disconnect();
        if (ok && !heldEndpoint_.isEmpty())
            PortsInUse::ReleaseEndpoint(std::exchange(heldEndpoint_, QString()));
    } else {
        SerialPortCommunicator* transport = SerialTransport();
        if (transport == nullptr) {
            lastError_ = ccCHANNEL_NOT_INITIALIZED;
            return false;
        }
        ok = transport->Close();
        if (ok && heldSerialPort_ != 0)
            PortsInUse::ReleaseSerialPort(std::exchange(heldSerialPort_, 0));
    }
    if (!ok)
        lastError_ = ccCLOSE_FAIL;
    return ok;
}

namespace {
bool UseSystemPortList()
{
    return CoreServices().AppData().ComSearchModeNumber() == 0;
}
} // namespace

void TCommunicationChannel::GetPorteSerialiDisponibili(bool /*usaQuery*/)
{
    porteSerialiDisponibili_ = ports_.FindSerialPorts(UseSystemPortList());
}

void TCommunicationChannel::DiscoverDriverUsbPorts(const QString& driverName)
{
    const QString name = driverName.isEmpty() ? usbDriverName_ : driverName;
    if (name.isEmpty())
        return;
    porteSerialiUsb_.clear();
    if (UseSystemPortList())
        porteSerialiUsb_ = ports_.FindUsbPorts(name);
}

void TCommunicationChannel::UpdatePorteSerialiDisponibili()
{
    QList<int> updated;
    for (const int entry : std::as_const(porteSerialiDisponibili_)) {
        if (const int probed = SerialPortSearch::ProbeEntry(SerialPortSearch::PortOfEntry(entry)); probed != 0)
            updated.append(probed);
    }
    porteSerialiDisponibili_ = updated;
}

void TCommunicationChannel::ToXmlNode(pugi::xml_node node) const
{
    WriteClassName(node);
    WriteXmlAttrEnum(node, "selCh", channelType_.load());
    pugi::xml_node com = node.append_child("com");
    WriteXmlAttrInt(com, "port", InitCanaleSeriale.portNumber);
    WriteXmlAttrNonEmptyStr(com, "path", InitCanaleSeriale.devicePath);
    pugi::xml_node tcp = node.append_child("tcp");
    WriteXmlAttrStr(tcp, "host", InitCanaleTcp.Host);
    WriteXmlAttrInt(tcp, "port", InitCanaleTcp.Port);
    WriteXmlAttrInt(tcp, "bc", InitCanaleTcp.BoardCode);
    WriteXmlAttrInt(tcp, "bp", InitCanaleTcp.BoardPort);
    WriteXmlAttrStr(tcp, "enc", QString::fromLatin1(InitCanaleTcp.EncryptionKey));
}

void TCommunicationChannel::FromXmlNode(const pugi::xml_node& node)
{
    EcommChanType type = channelType_;
    if (ReadXmlAttrEnum(node, "selCh", type))
        channelType_ = type;
    if (const pugi::xml_node com = node.child("com")) {
        ReadXmlAttrInt(com, "port", InitCanaleSeriale.portNumber);
        ReadXmlAttrNonEmptyStr(com, "path", InitCanaleSeriale.devicePath);
    }
    if (const pugi::xml_node tcp = node.child("tcp")) {
        ReadXmlAttrStr(tcp, "host", InitCanaleTcp.Host);
        ReadXmlAttrInt(tcp, "port", InitCanaleTcp.Port);
        ReadXmlAttrInt(tcp, "bc", InitCanaleTcp.BoardCode);
        ReadXmlAttrInt(tcp, "bp", InitCanaleTcp.BoardPort);
        QString key;
        if (ReadXmlAttrStr(tcp, "enc", key)) {
            // One byte per character; a shorter text keeps '0' for the missing characters.
            QByteArray bytes(STcpClientInit::kKeyLength, '0');
            for (qsizetype i = 0; i < std::min<qsizetype>(key.size(), STcpClientInit::kKeyLength); ++i)
                bytes[i] = static_cast<char>(key[i].unicode() & 0xFF);
            InitCanaleTcp.EncryptionKey = bytes;
        }
    }
    FitToPortsFound();
}

void TCommunicationChannel::FitToPortsFound()
{
    const QList<int>* found = channelType_ == cctSERIAL ? &porteSerialiDisponibili_
                              : channelType_ == cctUSB  ? &porteSerialiUsb_
                                                        : nullptr;
    if (found == nullptr)
        return;
    // A device the file names by a path outside the numbered families (a pseudo-terminal, a
    // by-id link) is never in the system's list: it is kept while the path exists.
    const QString path = InitCanaleSeriale.devicePath;
    if (channelType_ == cctSERIAL && !path.isEmpty() && QFileInfo::exists(path)) {
        const int number = SerialPortNames::NumberForPath(path);
        if (number >= SerialPortNames::kFirstOtherNumber) {
            InitCanaleSeriale.portNumber = number;
            return;
        }
    }
    if (found->isEmpty()) {
        channelType_ = cctNONE;
        return;
    }
    const int stored = SerialPortNumber();
    const bool present = std::any_of(found->begin(), found->end(),
                                     [stored](int entry) { return SerialPortSearch::PortOfEntry(entry) == stored; });
    if (present) {
        InitCanaleSeriale.portNumber = stored;
        return;
    }
    // A port this computer does not have: the first one found stands in, by number and path.
    InitCanaleSeriale.portNumber = SerialPortSearch::PortOfEntry(found->first());
    InitCanaleSeriale.devicePath = SerialPortNames::PathForNumber(InitCanaleSeriale.portNumber);
}
