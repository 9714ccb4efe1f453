#pragma once
// What the graphic maps page asks of the installation view hosting it while real time runs:
// whether a panel's polling thread runs. The view implements it beside IPageHost; a page
// without it shows no live state. The device commands come from ILiveDeviceCommands.
class TQVPanel;

class IMapLiveHost
{
public:
    virtual ~IMapLiveHost() = default;

    virtual bool PanelPolling(const TQVPanel& panel) const = 0;
};
