/*
 * Serialises a pugixml document to indented UTF-8 bytes through an appending writer. Loading hands
 * the raw bytes to pugixml unchanged, leaving encoding detection to the parser. On a parse error
 * it empties the document and raises a QvException carrying the reason and the byte offset.
 */
#include "common/xml_document_bytes.h"

#include "common/qv_exception.h"

namespace {
class ByteArrayWriter : public pugi::xml_writer
{
public:
    explicit ByteArrayWriter(QByteArray& bytes) : Fbytes(bytes) {}
    void write(const void* data, size_t size) override { Fbytes.append(static_cast<const char*>(data), static_cast<qsizetype>(size)); }

private:
    QByteArray& Fbytes;
};
} // namespace

QByteArray XmlDocumentToBytes(const pugi::xml_document& document)
{
    QByteArray bytes;
    ByteArrayWriter writer(bytes);
    document.save(writer, "  ", pugi::format_default, pugi::encoding_utf8);
    return bytes;
}

void XmlDocumentFromBytes(pugi::xml_document& document, const QByteArray& bytes)
{
    // The default options leave pugixml on automatic encoding detection, with no re-encoding
    // beforehand.
    const pugi::xml_parse_result result = document.load_buffer(bytes.constData(), static_cast<size_t>(bytes.size()));
    if (!result) {
        // The document is cleared so a failed load never leaves partial content.
        document.reset();
        throw QvException(QStringLiteral("The XML text is damaged: %1 at byte %2")
                              .arg(QString::fromUtf8(result.description()))
                              .arg(result.offset));
    }
}
