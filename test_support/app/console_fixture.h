#pragma once
// A console as start-up builds it, in scratch folders: settings whose program folder is the
// build's runtime folder (language files, catalogue) and whose data and documents folders are
// temporary, the shipped catalogue, and the core with a port list that finds no ports.
#include "common/settings/application_configuration.h"
#include "panel_link/transport/port_list_service.h"
#include "panel_model/catalogue/cfg_db.h"

#include <QTemporaryDir>

class TQONCore;

class NoPorts : public IPortListService
{
public:
    QList<int> FindSerialPorts(bool) const override { return {}; }
    QList<int> FindUsbPorts(const QString&) const override { return {}; }
};

// Settings of a console in a scratch data folder; nothing is loaded yet beyond the settings.
struct ScratchSettings {
    ScratchSettings();
    // The shared data folder (wire database, price list), created.
    QString DataFolder() const;
    QTemporaryDir folder;
    TApplicationConfiguration settings;
};

// The shipped catalogue and the core on top of the scratch settings; the core is freed (and
// the settings and wire database saved) when the fixture ends, unless the test freed it.
struct ScratchConsole : ScratchSettings {
    ScratchConsole();
    ~ScratchConsole();
    ScratchConsole(const ScratchConsole&) = delete;
    ScratchConsole& operator=(const ScratchConsole&) = delete;
    TQONCore& Core();

    TCfgDb catalogue;
    NoPorts ports;
};
