#pragma once
// What a fire panel takes from the program beyond the core services and the catalogue: the
// wall clock its own clock value starts from, and the link-layer parts it owns (channel,
// message manager, polling thread). Start-up installs the link layer's implementation before
// any panel exists; tests install their own (a fixed clock, parts without threads or ports).
#include <QDateTime>
#include <memory>

class IPanelLinkParts;
class TQVPanel;

class IPanelServices
{
public:
    virtual ~IPanelServices() = default;

    // The present wall-clock time, as a wall-clock value (common/xml/xml_date_time.h).
    virtual QDateTime Now() const = 0;
    // The link-layer parts of a panel under construction (its name and counts are set).
    virtual std::unique_ptr<IPanelLinkParts> CreateLinkParts(TQVPanel& panel) const = 0;
};

// The installed services. Raises a QvException when none is installed.
const IPanelServices& PanelServices();
// Installs the services (not owned); null removes them.
void SetPanelServices(const IPanelServices* services);

// Installs services for the life of a scope and puts back the previous ones (tests).
class ScopedPanelServices
{
public:
    explicit ScopedPanelServices(const IPanelServices& services);
    ~ScopedPanelServices();
    ScopedPanelServices(const ScopedPanelServices&) = delete;
    ScopedPanelServices& operator=(const ScopedPanelServices&) = delete;

private:
    const IPanelServices* previous_;
};
