#pragma once
// The objects of the link layer that a fire panel owns: its communication channel, its
// message manager and its polling thread. The panel model may not use the link layer (the link
// layer uses the model), so a panel holds them through this interface; the link layer
// implements it and start-up installs the factory that makes one for every new panel
// (IPanelServices). Destroying it stops the polling thread and frees the message manager
// before the channel they use.
#include <QString>
#include <QtGlobal>
#include <pugixml.hpp>

class IPanelLinkParts
{
public:
    virtual ~IPanelLinkParts() = default;

    // A new panel's connection: the ports of this computer are listed and the channel is set
    // to the first USB port of the family's driver, else to the first free serial port; with
    // neither it keeps its defaults.
    virtual void SelectDefaultPort(const QString& usbDriverName) = 0;
    // The installer code the message manager checks the panel's own against.
    virtual void SetInstallerPassword(const QString& code) = 0;
    // What the polling thread's last poll cycle returned (0 for success).
    virtual quint16 PollingErrorCode() const = 0;
    // Stopping the polling thread in two halves, so that an installation hands STOP to the
    // threads of all its panels before it waits for any. RequestPollingStop: true when STOP
    // was handed over or the thread has ended already; false when the thread refused it.
    virtual bool RequestPollingStop() = 0;
    // Waits (up to three poll periods) for the thread to end; true when it has.
    virtual bool WaitPollingStopped() = 0;

    // Appends "consoleChannel" and "messageMngr" to the panel's element.
    virtual void ToXmlNode(pugi::xml_node panelNode) const = 0;
    // Reads those children of the panel's element, each when present.
    virtual void FromXmlNode(const pugi::xml_node& panelNode) = 0;
};
