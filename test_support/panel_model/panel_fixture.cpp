/*
 * Builds the services the panel model reaches in tests: settings and language texts rooted at the
 * folder named by QV_RUNTIME_DIR, a temporary data folder, the shipped catalogue, a fixed clock
 * and fake link parts. The service installers are the last members built, so they go in only once
 * everything they refer to exists, and PanelTestServices must outlive every panel made under it.
 * Each panel gets a FakeLinkParts named after it from CreateLinkParts, and FakeLinkPartsOf
 * recovers it later by downcast.
 */
#include "test_support/panel_model/panel_fixture.h"

#include "common/xml/xml_attr.h"
#include "common/xml/xml_date_time.h"
#include "panel_model/panel/qv_panel.h"
#include "test_support/panel_model/catalogue_fixture.h"

#include <cstdlib>

QString RuntimeFolder()
{
    // The separator is appended here, so callers join names directly, e.g. RuntimeFolder() +
    // "language".
    return QString::fromLocal8Bit(std::getenv("QV_RUNTIME_DIR")) + u'/';
}

void FakeLinkParts::ToXmlNode(pugi::xml_node panelNode) const
{
    // Each value goes on its own freshly appended child, and FromXmlNode reads the same element
    // and attribute names, so a write then a read restores UsbDriverName and InstallerPassword.
    WriteXmlAttrStr(panelNode.append_child("consoleChannel"), "usbDriver", UsbDriverName);
    WriteXmlAttrStr(panelNode.append_child("messageMngr"), "instPwdForComms", InstallerPassword);
}

void FakeLinkParts::FromXmlNode(const pugi::xml_node& panelNode)
{
    ReadXmlAttrStr(panelNode.child("consoleChannel"), "usbDriver", UsbDriverName);
    ReadXmlAttrStr(panelNode.child("messageMngr"), "instPwdForComms", InstallerPassword);
}

bool FakeLinkParts::RequestPollingStop()
{
    // The call is logged whether or not the stop is refused, so a test can check the order of stop
    // and wait calls across panels.
    if (CallLog)
        CallLog->append(QStringLiteral("stop ") + Name);
    // RefusesStop starts false, so the request succeeds unless a test sets it.
    return !RefusesStop;
}

bool FakeLinkParts::WaitPollingStopped()
{
    if (CallLog)
        CallLog->append(QStringLiteral("wait ") + Name);
    // ConfirmsStop starts true; a test clears it to make polling appear not to end.
    return ConfirmsStop;
}

// Members are built in declaration order, so dataDir_ exists before settings_ takes its path, and
// the scoped installers are built last and removed first.
PanelTestServices::PanelTestServices()
    : settings_(RuntimeFolder() + QStringLiteral("quorvanta-console"), dataDir_.path(), dataDir_.path()),
      languages_(std::make_unique<TlanguageMngr>(RuntimeFolder() + QStringLiteral("language"), QStringLiteral("ENGLISH"),
                                                 QStringLiteral("ENGLISH"), QStringLiteral("ln1"))),
      catalogue_(ShippedCatalogueFile()), installedServices_(*this), installedCatalogue_(catalogue_),
      installedPanelServices_(*this)
{
    // The folder the settings were given is replaced by the runtime folder, and language and
    // country are fixed, so every test starts alike; a test changes them through Config().
    settings_.config.exeFolderPath = RuntimeFolder();
    settings_.config.Language = QStringLiteral("ENGLISH");
    settings_.config.Iso3166CountryCode = 0;
}

PanelTestServices::~PanelTestServices() = default;

QDateTime PanelTestServices::Now() const
{
    // The same instant on every call, so anything stamped with the time compares equal across
    // runs.
    return WallClockDateTime(QDate(2024, 5, 6), QTime(7, 8, 9));
}

std::unique_ptr<IPanelLinkParts> PanelTestServices::CreateLinkParts(TQVPanel& panel) const
{
    // Only the name is copied; driver, password and stop answers start at their defaults.
    auto parts = std::make_unique<FakeLinkParts>();
    parts->Name = panel.name();
    return parts;
}

const FakeLinkParts& FakeLinkPartsOf(const TQVPanel& panel)
{
    // A reference dynamic_cast throws std::bad_cast when the panel's parts are not a
    // FakeLinkParts.
    return dynamic_cast<const FakeLinkParts&>(panel.LinkParts());
}

FakeLinkParts& FakeLinkPartsOf(TQVPanel& panel)
{
    return dynamic_cast<FakeLinkParts&>(panel.LinkParts());
}
