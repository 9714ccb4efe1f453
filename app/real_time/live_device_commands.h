#pragma once
// The commands on one loop device that the installation view offers its pages while real time
// runs (the loop page, the zones page and the graphic maps call them): its live graph, its
// details and enabling or disabling it or one of its channels on the panel.
#include "common/generic_model/generic_panel_types.h"

#include <QtGlobal>

class TFramePageSimple;
class TLoopDevice;

class ILiveDeviceCommands
{
public:
    virtual ~ILiveDeviceCommands() = default;

    // Brings forward the graph window of the device at the address of the logic loop of the
    // panel with that network role (the address from 1, not the slot index), or opens a new
    // one; true when a new one was opened.
    virtual bool OpenRtGraph(EpanelNet_Type panel, quint8 lloop, quint8 addr) = 0;
    // Shows the device's details window modally; nothing for no device.
    virtual void OpenDeviceDetailsModalPage(TLoopDevice* device) = 0;
    // Enables or disables the device (channel 255) or one channel of it on the panel.
    virtual void EnableDisableLoopElement(bool Enable, quint8 loopIdx, quint8 Address, quint8 channel) = 0;
};

// The commands of the view that hosts the page; nullptr for a page outside a view.
ILiveDeviceCommands* LiveDeviceCommandsOf(const TFramePageSimple& page);
