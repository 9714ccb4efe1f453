// Any bytes as an installation file: the factory either builds the installation or raises a
// QvException; an installation it built is written without error, and that file builds an
// installation again that writes the same bytes (the clock stands still: writing stamps the
// customer data with the present time).
#include "common/xml/xml_date_time.h"
#include "common/xml/xml_document_bytes.h"
#include "fuzz/fuzz_panels.h"
#include "panel_model/installation/qv_installation.h"
#include "panel_model/catalogue/qv_stuff_factory.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {
// The installed panel services with a clock that stands still.
class StillClock : public IPanelServices
{
public:
    StillClock() : Flink(PanelServices()) {}
    QDateTime Now() const override { return WallClockDateTime(QDate(2024, 5, 6), QTime(7, 8, 9)); }
    std::unique_ptr<IPanelLinkParts> CreateLinkParts(TQVPanel& panel) const override { return Flink.CreateLinkParts(panel); }

private:
    const IPanelServices& Flink;
};

struct Services {
    FuzzPanels panels;
    StillClock clock;
    ScopedPanelServices installedClock{clock};
};

QByteArray Save(const TQVInstallation& installation)
{
    pugi::xml_document document;
    installation.ToXmlNode(document.append_child("QONI"));
    return XmlDocumentToBytes(document);
}

std::unique_ptr<TQVInstallation> Build(const QByteArray& bytes)
{
    pugi::xml_document document;
    XmlDocumentFromBytes(document, bytes);
    return TQVStuffFactory::CreateInstallationFromXml(document.document_element());
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const Services services;
    std::unique_ptr<TQVInstallation> installation;
    try {
        installation = Build(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    } catch (const QvException&) {
        return 0;
    }
    const QByteArray written = Save(*installation);
    if (Save(*Build(written)) != written)
        std::abort();
    return 0;
}
