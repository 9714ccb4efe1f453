#pragma once
// The windows of one loop device the installation view opens for its pages: the device's
// details and its live graph. A page finds them beside its IPageHost.
#include <QtGlobal>

class TQVLoopDevice;

class IDeviceLiveWindows
{
public:
    virtual ~IDeviceLiveWindows() = default;

    virtual void OpenDeviceDetailsModalPage(TQVLoopDevice* device) = 0;
    // The live graph of the device at `devIdx` of logic loop `logicLoopIdx` of the panel.
    virtual void OpenRtGraph(quint8 panelNetType, quint8 logicLoopIdx, quint8 devIdx) = 0;
};
