#pragma once
// What the model, link and file code needs of the application core, and nothing more: the
// settings, the console's language manager, the program's XML copy buffer and the price list.
// Start-up installs the core before any panel, installation or loop device exists and keeps it
// until all of them are gone; tests install a fake. Reads cannot fail while it is installed.
#include <QList>

class TApplicationConfiguration;
class TlanguageMngr;
class TXmlClipboard;
class TProductsListElement;

class ICoreServices
{
public:
    virtual ~ICoreServices() = default;

    // The settings (language, country, program folder, software and port-search modes).
    virtual const TApplicationConfiguration& AppData() const = 0;
    // The console's translations by code or by English text.
    virtual const TlanguageMngr& langMngr() const = 0;
    // The program's XML copy buffer; the firmware-version conversion empties and refills it.
    virtual TXmlClipboard& AppClipboard() = 0;
    // The price-list products good for the settings' country, owned by the core.
    virtual QList<const TProductsListElement*> PriceList() const = 0;
};

// The installed services. Throws QvException when none is installed: a model object was made
// before start-up (or a test) installed the core.
ICoreServices& CoreServices();
// Installs the services (not owned); null removes them.
void SetCoreServices(ICoreServices* services);

// Installs services for the life of a scope and puts back what was there before (tests).
class ScopedCoreServices
{
public:
    explicit ScopedCoreServices(ICoreServices& services);
    ~ScopedCoreServices();
    ScopedCoreServices(const ScopedCoreServices&) = delete;
    ScopedCoreServices& operator=(const ScopedCoreServices&) = delete;

private:
    ICoreServices* previous_;
};
