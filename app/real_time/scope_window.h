#pragma once
// A loop device's details and live-graph window as the installation view keeps it. The window
// is built above this layer and made through ScopeWindowFactory(), which start-up fills in;
// without a maker the view opens none.
#include "common/generic_model/generic_panel_types.h"

#include <QDialog>
#include <functional>
#include <memory>
#include <optional>

class IRealTimePoller;
class TLoopDevice;
class TlanguageMngr;
class TQVInstallation;
class TQVLoopDevice;
class TScopeWindow;

// A loop device by where it sits: the panel's network role, the logic loop and the address. A
// window finds its device by it at every refresh, so a device removed or replaced meanwhile
// (a Global Read, a paste) is never reached through a stale link.
struct SDeviceKey {
    EpanelNet_Type panel = EpanelNet_Type::pntMASTER;
    quint8 lloop = 0;
    quint8 addr = 0;

    friend bool operator==(const SDeviceKey&, const SDeviceKey&) = default;
};

// The device at the key in the installation; nullptr when there is none.
TQVLoopDevice* FindLoopDevice(const TQVInstallation* installation, const SDeviceKey& key);
// Where the device sits; nullopt for a device outside a panel's logic loop.
std::optional<SDeviceKey> DeviceKeyOf(const TLoopDevice& device);

// What a scope window tells the view that opened it.
class IScopeWindowHost
{
public:
    virtual ~IScopeWindowHost() = default;
    // The window closes: the view drops it from its list when it is there (true then).
    virtual bool CloseRtGraph(TScopeWindow* window) = 0;
};

class TScopeWindow : public QDialog
{
    Q_OBJECT

public:
    using QDialog::QDialog;

    // The tabs of the window.
    static constexpr int kDetailsPage = 0;
    static constexpr int kGraphPage = 1;

    virtual SDeviceKey DeviceKey() const = 0;
    // The tab shown the next time the window shows.
    virtual void SetActivePageIdx(int index) = 0;
};

struct SScopeWindowLinks {
    IScopeWindowHost* view = nullptr;
    TQVInstallation* installation = nullptr;
    SDeviceKey device;
    const TlanguageMngr* language = nullptr;
    // The polling thread of the device's panel; nullptr when the view has none for it.
    IRealTimePoller* poller = nullptr;
};

// Makes a window linked as given; raises when no more windows may exist.
using ScopeWindowMaker = std::function<std::unique_ptr<TScopeWindow>(QWidget* parent, const SScopeWindowLinks& links)>;
ScopeWindowMaker& ScopeWindowFactory();
