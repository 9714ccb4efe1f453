// Any bytes as the XML of a panel's communicators: reading the PSTN dialler (voice messages
// included) and the IP board either succeeds or raises a QvException; whatever was read can be
// saved, and the saved text reopens and saves again to the same text. (The first save may drop
// characters XML cannot carry, such as a control character in a SIA code read from a file.)
#include "common/settings/qv_exception.h"
#include "common/xml/xml_document_bytes.h"
#include "panel_model/communicators/qv733_ip.h"
#include "panel_model/communicators/qv733_pstn.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

QByteArray Save(const TNamed& communicator)
{
    pugi::xml_document document;
    communicator.ToXmlNode(document.append_child("communicator"));
    return XmlDocumentToBytes(document);
}

template <class Communicator>
QByteArray Reopened(const QByteArray& saved, Communicator& fresh)
{
    pugi::xml_document document;
    XmlDocumentFromBytes(document, saved);
    fresh.FromXmlNode(document.first_child());
    return Save(fresh);
}

template <class Communicator, class... Args>
void ReadSaveReopen(const pugi::xml_node& element, const Args&... args)
{
    Communicator communicator(args...);
    try {
        communicator.FromXmlNode(element);
    } catch (const QvException&) {
        // a damaged element ends the reading; what was read so far must still be writable
    }
    Communicator first(args...);
    Communicator second(args...);
    const QByteArray saved = Reopened(Save(communicator), first);
    if (Reopened(saved, second) != saved)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    pugi::xml_document document;
    try {
        XmlDocumentFromBytes(document, QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    } catch (const QvException&) {
        return 0;
    }
    const pugi::xml_node root = document.document_element();
    ReadSaveReopen<TQV733Pstn>(root.child("pstn"), QString(), static_cast<TNamed*>(nullptr), 0, Epanel_Type::ptQV733);
    ReadSaveReopen<TQV733IP>(root.child("ip"), QString(), static_cast<TNamed*>(nullptr), 1);
    return 0;
}
