#pragma once
// What the graphic maps page asks of the installation view hosting it while real time runs:
// whether a panel's polling thread runs, and enabling or disabling a loop device or one of its
// channels on the panel. The view implements it beside IPageHost; a page without it shows
// no live state.
#include <QtGlobal>

class TQVPanel;

class IMapLiveHost
{
public:
    virtual ~IMapLiveHost() = default;

    virtual bool PanelPolling(const TQVPanel& panel) const = 0;
    // `loopIdx` and `Address` count from 1; `channel` 255 is the whole device.
    virtual void EnableDisableLoopElement(bool Enable, quint8 loopIdx, quint8 Address, quint8 channel) = 0;
};
