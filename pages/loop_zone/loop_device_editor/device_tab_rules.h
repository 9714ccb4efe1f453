#pragma once
// Which tabs of the loop-device editor the selected devices share: an In or Out tab only when
// every device has that channel and it is programmable (a detector or call point has none),
// the Base tab when every device needs a relay or sounder base with a programmable output,
// the Remote LED tab from main firmware 1.10 when every device has a programmable remote LED.
// An Out tab's picture tells which kinds of output the devices have there.
#include <QStringList>
#include <array>

class TQVLoopDevice;
class TQVPanel;

enum EOutputModeFlag { omSounder = 1, omBeacon = 2, omOther = 4 };

struct SDeviceTabs {
    std::array<bool, 4> inChanPres{};
    std::array<bool, 4> outChanPres{};
    std::array<int, 4> outputMode{};  // EOutputModeFlag bits
    bool BaseTabAvailable = false;
    bool RemoteLedTabAvailable = false;
};

// Nothing is available without devices.
SDeviceTabs DeviceTabs(const QList<TQVLoopDevice*>& devices, const TQVPanel& panel);
// The picture of a shown Out tab in the shared 20 x 20 list.
int OutTabImage(int outputMode);
// The tab names ("In1", "Out2", "Base", "RemoteLed"; "TabDevOptions" always) the tabs show.
QStringList TabsShown(const SDeviceTabs& tabs);
