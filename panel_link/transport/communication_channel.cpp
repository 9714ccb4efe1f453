/*
 * Drives one panel line through the transport of the selected kind. Init makes and stores that
 * kind's transport, Open takes the port or endpoint in the process-wide in-use lists before
 * opening it, and Close gives it back only after the transport closes. Every line operation goes
 * through StartOperation, which clears lastError_ first, so LastError tells only about the latest
 * call. Reading settings from XML ends by fitting a serial or USB choice to the port lists from
 * the injected service, so those lists must be filled before FromXmlNode.
 */
#include "panel_link/transport/communication_channel.h"

#include "common/settings/application_configuration.h"
#include "common/settings/core_services.h"
#include "common/xml/xml_attr.h"
#include "panel_link/transport/ports_in_use.h"
#include "panel_link/transport/serial_port_names.h"
#include "panel_link/transport/serial_port_search.h"
#include "panel_link/transport/system_transports.h"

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

// Joins the kind's name and the last error's name, for example "TCP - OPEN FAIL".
QString TCommunicationChannel::GetErrorSring() const
{
    return ChannelTypeName(channelType_) + QStringLiteral(" - ") + ChannelErrorName(lastError_);
}

// A set device path wins over the stored number, so the in-use list and the file both know a
// path-named device by the number derived from its path.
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
    // Cleared again so that a failure of the Close above is not reported as Init's result.
    lastError_ = cceNONE;
    const EcommChanType kind = channelType_;
    // Without a kind nothing is made and no error is set.
    if (kind == cctNONE)
        return false;
    SMadeTransport made = maker_ ? maker_(kind, InitCanaleSeriale, InitCanaleTcp)
                                 : MakeSystemTransport(kind, InitCanaleSeriale, InitCanaleTcp);
    // Only the selected kind's slot is replaced, and the transport it held before is destroyed
    // here; the other kinds keep theirs.
    transports_[kind] = std::move(made.transport);
    // Kept per kind, so isInited follows whichever kind is selected later.
    inited_[kind] = made.ready;
    if (!made.ready)
        lastError_ = ccINITIALIZATION_FAIL;
    return made.ready;
}

bool TCommunicationChannel::isInited() const
{
    return inited_[channelType_];
}

ICommTransport* TCommunicationChannel::Transport() const
{
    return transports_[channelType_].get();
}

bool TCommunicationChannel::HoldPort()
{
    // TCP is held by its host:port name; serial and USB are both held by port number.
    if (channelType_ == cctTCP) {
        const QString endpoint = PortsInUse::EndpointName(InitCanaleTcp.Host, InitCanaleTcp.Port);
        if (!PortsInUse::HoldEndpoint(endpoint))
            return false;
        // What was taken is recorded so ReleasePort gives back the same entry even if Host or Port
        // change while the channel is open.
        heldEndpoint_ = endpoint;
        return true;
    }
    const int port = SerialPortNumber();
    if (!PortsInUse::HoldSerialPort(port))
        return false;
    heldSerialPort_ = port;
    return true;
}

void TCommunicationChannel::ReleasePort()
{
    // std::exchange clears the record before releasing, so a second call gives back nothing.
    if (channelType_ == cctTCP) {
        if (!heldEndpoint_.isEmpty())
            PortsInUse::ReleaseEndpoint(std::exchange(heldEndpoint_, QString()));
    } else if (heldSerialPort_ != 0) {
        PortsInUse::ReleaseSerialPort(std::exchange(heldSerialPort_, 0));
    }
}

ICommTransport* TCommunicationChannel::StartOperation(bool quietWithoutKind)
{
    lastError_ = cceNONE;
    // Receive passes false, so it reports ccCHANNEL_NOT_INITIALIZED without a kind, because the
    // cctNONE slot never holds a transport.
    if (quietWithoutKind && channelType_ == cctNONE)
        return nullptr;
    ICommTransport* transport = Transport();
    if (transport == nullptr)
        lastError_ = ccCHANNEL_NOT_INITIALIZED;
    return transport;
}

bool TCommunicationChannel::Open()
{
    ICommTransport* transport = StartOperation(true);
    if (transport == nullptr)
        return false;
    // The port is taken before the transport is touched, so two channels can never both open the
    // same line.
    if (!HoldPort()) {
        lastError_ = ccPORT_ALREADY_IN_USE;
        return false;
    }
    if (!transport->Open()) {
        // Given back on failure so a later Open of this or another channel can take it.
        ReleasePort();
        lastError_ = ccOPEN_FAIL;
        return false;
    }
    return true;
}

bool TCommunicationChannel::isOpen() const
{
    const ICommTransport* transport = Transport();
    return transport != nullptr && transport->IsOpen();
}

bool TCommunicationChannel::Send(const QByteArray& data)
{
    ICommTransport* transport = StartOperation(true);
    if (transport == nullptr)
        return false;
    const bool ok = transport->Send(data);
    if (!ok)
        lastError_ = ccSEND_FAIL;
    return ok;
}

ERxResult TCommunicationChannel::Receive(int timeoutMs)
{
    ICommTransport* transport = StartOperation(false);
    if (transport == nullptr)
        return Error;
    const ERxResult result = transport->Receive(timeoutMs);
    // TimedOut becomes ccTIMED_OUT; NoDataReceived and Error both become ccRECEIVE_FAIL.
    if (result == TimedOut)
        lastError_ = ccTIMED_OUT;
    else if (result != NoError)
        lastError_ = ccRECEIVE_FAIL;
    return result;
}

QByteArray TCommunicationChannel::GetRxBuffer()
{
    // Does not go through StartOperation, so an earlier error stays unless no transport exists.
    if (ICommTransport* transport = Transport())
        return transport->GetRxBuffer();
    lastError_ = ccCHANNEL_NOT_INITIALIZED;
    return {};
}

bool TCommunicationChannel::Close()
{
    ICommTransport* transport = StartOperation(true);
    if (transport == nullptr)
        return false;
    // A failed close keeps the port held in the in-use list.
    const bool ok = transport->Close();
    if (ok)
        ReleasePort();
    else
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
    // Replaces the whole serial list with the service's answer, from the system's list or from
    // probing, as the setting chooses.
    porteSerialiDisponibili_ = ports_.FindSerialPorts(UseSystemPortList());
}

void TCommunicationChannel::DiscoverDriverUsbPorts(const QString& driverName)
{
    const QString name = driverName.isEmpty() ? usbDriverName_ : driverName;
    if (name.isEmpty())
        return;
    // Cleared before the mode check, so in probing mode the USB list ends up empty.
    porteSerialiUsb_.clear();
    if (UseSystemPortList())
        porteSerialiUsb_ = ports_.FindUsbPorts(name);
}

void TCommunicationChannel::UpdatePorteSerialiDisponibili()
{
    QList<int> updated;
    for (const int entry : std::as_const(porteSerialiDisponibili_)) {
        // Each entry is turned back into its port number and probed again; a probe result of 0
        // drops the port from the list.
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
    // The key is written as Latin-1 text, one character per byte, which FromXmlNode reads back the
    // same way.
    WriteXmlAttrStr(tcp, "enc", QString::fromLatin1(InitCanaleTcp.EncryptionKey));
}

void TCommunicationChannel::FromXmlNode(const pugi::xml_node& node)
{
    // A missing or unreadable "selCh" leaves the current kind; a missing child leaves that kind's
    // settings.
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
            // A text longer than 32 characters keeps only its first 32, and a character above 0xFF
            // keeps only its low byte.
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
    // TCP and no kind have no port list to fit.
    if (found == nullptr)
        return;
    // A device the file names by a path outside the numbered families (a pseudo-terminal, a
    // by-id link) is never in the system's list: it is kept while the path exists.
    const QString path = InitCanaleSeriale.devicePath;
    if (channelType_ == cctSERIAL && !path.isEmpty() && QFileInfo::exists(path)) {
        const int number = SerialPortNames::NumberForPath(path);
        // A path that maps into the numbered range is not kept here but checked against the list
        // below like any numbered port.
        if (number >= SerialPortNames::kFirstOtherNumber) {
            InitCanaleSeriale.portNumber = number;
            return;
        }
    }
    if (found->isEmpty()) {
        // The kind is dropped when this computer has no port of it, so a later Init returns false.
        channelType_ = cctNONE;
        return;
    }
    const int stored = SerialPortNumber();
    // Entries match whether the port is free or held by another program.
    const bool present = std::any_of(found->begin(), found->end(),
                                     [stored](int entry) { return SerialPortSearch::PortOfEntry(entry) == stored; });
    if (present) {
        InitCanaleSeriale.portNumber = stored;
        return;
    }
    // A port this computer does not have: the first one found stands in, by number and path.
    InitCanaleSeriale.portNumber = SerialPortSearch::PortOfEntry(found->first());
    // The path is rewritten too, because SerialPortNumber prefers the path and the old one would
    // keep naming the missing device.
    InitCanaleSeriale.devicePath = SerialPortNames::PathForNumber(InitCanaleSeriale.portNumber);
}
