/*
 * Builds and runs one panel's link layer: a channel, a view of the panel, a message manager that
 * uses both, and a polling thread on the channel. Port selection, the installer password, polling
 * stop and XML storage are forwarded to these objects. Only QV736 panels get a poll-cycle
 * callback.
 */
#include "panel_link/message_manager/qv_panel_link_parts.h"

#include "panel_link/live/qv736_poll_cycle.h"
#include "panel_link/message_manager/qv_panel_mm_view.h"
#include "panel_link/transport/serial_port_names.h"
#include "panel_link/transport/serial_port_search.h"
#include "panel_model/panel/qv_panel.h"

#include <algorithm>

TQVPanelLinkParts::TQVPanelLinkParts(TQVPanel& panel, const IPortListService& ports)
    : FChannel(std::make_unique<TCommunicationChannel>(ports)),
      FPanelView(std::make_unique<TQVPanelMmView>(panel)),
      FMsgManager(std::make_unique<TQVMessageManager>(QStringLiteral("MessageManager"), &panel, FChannel.get(),
                                                      FPanelView.get())),
      FRtPollerThread(std::make_unique<TPollingThread>(FChannel.get(), panel.name()))
{
    FRtPollerThread->SetPollPeriod_ms(TPollingThread::kDefaultPollPeriodMs);
    // Only the second family is polled in real time.
    if (panel.PanelType() == Epanel_Type::ptQV736)
        FRtPollerThread->SetOnPollCycle([this] { return RTThreadSend(*FMsgManager, *FPanelView); });
}

TQVPanelLinkParts::~TQVPanelLinkParts() = default;

void TQVPanelLinkParts::SelectDefaultPort(const QString& usbDriverName)
{
    TCommunicationChannel& channel = *FChannel;
    // The serial list is gathered before the USB driver's ports are looked for, and the USB branch
    // below wins whenever it found any.
    channel.GetPorteSerialiDisponibili(true);
    channel.SetUsbDriverName(usbDriverName);
    channel.DiscoverDriverUsbPorts(QString());
    int port = 0;
    if (!channel.PorteSerialiUsb().isEmpty()) {
        channel.SetChannelType(cctUSB);
        // Only the first USB entry is used, and its port number is taken from that entry.
        port = SerialPortSearch::PortOfEntry(channel.PorteSerialiUsb().first());
    } else {
        // A port held by another program is listed with 255 added: the first free one.
        const QList<int>& serial = channel.PorteSerialiDisponibili();
        // For a list {258, 4, 7}, the held 258 (port 3) is passed over and port 4 is chosen.
        const auto free = std::find_if(serial.begin(), serial.end(),
                                       [](int entry) { return entry < SerialPortSearch::kHeldOffset; });
        // With no free port, the channel type and the port settings are left as they were.
        if (free == serial.end())
            return;
        channel.SetChannelType(cctSERIAL);
        port = *free;
    }
    channel.InitCanaleSeriale.portNumber = port;
    channel.InitCanaleSeriale.devicePath = SerialPortNames::PathForNumber(port);
}

void TQVPanelLinkParts::SetInstallerPassword(const QString& code)
{
    FMsgManager->SetInstPwdForComms(code);
}

quint16 TQVPanelLinkParts::PollingErrorCode() const
{
    return FRtPollerThread->PollingErrorCode();
}

bool TQVPanelLinkParts::RequestPollingStop()
{
    // A thread that is already dead counts as stopped, and no command is posted.
    if (FRtPollerThread->ThreadStatus() == tsDEAD)
        return true;
    E_ThreadStatus target = tsINITIALISING;
    return FRtPollerThread->PostCommand(tcSTOP, target);
}

bool TQVPanelLinkParts::WaitPollingStopped()
{
    return FRtPollerThread->WaitForStatus(tsDEAD);
}

void TQVPanelLinkParts::ToXmlNode(pugi::xml_node panelNode) const
{
    // FromXmlNode reads back the same two child names.
    FChannel->ToXmlNode(panelNode.append_child("consoleChannel"));
    FMsgManager->ToXmlNode(panelNode.append_child("messageMngr"));
}

void TQVPanelLinkParts::FromXmlNode(const pugi::xml_node& panelNode)
{
    // A missing child leaves that object's settings untouched.
    if (const pugi::xml_node channel = panelNode.child("consoleChannel"))
        FChannel->FromXmlNode(channel);
    if (const pugi::xml_node manager = panelNode.child("messageMngr"))
        FMsgManager->FromXmlNode(manager);
}

TQVPanelLinkParts& PanelLinkParts(const TQVPanel& panel)
{
    // Throws std::bad_cast when the panel's parts are of another IPanelLinkParts type.
    return dynamic_cast<TQVPanelLinkParts&>(panel.LinkParts());
}
