/*
 * Converts between a pugixml document and its bytes. Saving streams pugixml's output chunks into a
 * QByteArray. Loading parses the bytes in place, first re-encoding a Windows-1252 document into
 * UTF-8.
 */
#include "common/xml/xml_document_bytes.h"

#include "common/settings/qv_exception.h"
#include "common/text/windows1252.h"

#include <QRegularExpression>

namespace {
// Adapts pugixml's output interface by appending every chunk the save emits to the referenced
// array, which must outlive the writer.
class ByteArrayWriter : public pugi::xml_writer
{
public:
    explicit ByteArrayWriter(QByteArray& bytes) : Fbytes(bytes) {}
    void write(const void* data, size_t size) override { Fbytes.append(static_cast<const char*>(data), static_cast<qsizetype>(size)); }

private:
    QByteArray& Fbytes;
};
// Whether the XML declaration names the Windows code page, which the parser does not know.
bool DeclaresWindows1252(const QByteArray& bytes)
{
    // The pattern is anchored at the start, allowing only leading whitespace, and matches the
    // encoding names case-insensitively. Only the first 200 bytes are read as Latin-1, enough for
    // a declaration.
    static const QRegularExpression declaration(QStringLiteral(R"(^\s*<\?xml[^>]*\bencoding\s*=\s*["'](windows-1252|cp1252)["'])"),
                                                QRegularExpression::CaseInsensitiveOption);
    return declaration.match(QString::fromLatin1(bytes.left(200))).hasMatch();
}
} // namespace

QByteArray XmlDocumentToBytes(const pugi::xml_document& document)
{
    QByteArray bytes;
    ByteArrayWriter writer(bytes);
    // The two-space indent and format_default produce indented text with a declaration.
    document.save(writer, "  ", pugi::format_default, pugi::encoding_utf8);
    return bytes;
}

void XmlDocumentFromBytes(pugi::xml_document& document, const QByteArray& bytes)
{
    // For a Windows-1252 document, all bytes are decoded to text and re-encoded as UTF-8.
    // Otherwise utf8 stays a null array, which the next two lines use as the signal to parse the
    // raw bytes with encoding detection.
    const QByteArray utf8 = DeclaresWindows1252(bytes) ? Windows1252ToText(bytes).toUtf8() : QByteArray();
    const QByteArray& text = utf8.isNull() ? bytes : utf8;
    const pugi::xml_parse_result result = document.load_buffer(text.constData(), static_cast<size_t>(text.size()),
                                                               pugi::parse_default, utf8.isNull() ? pugi::encoding_auto : pugi::encoding_utf8);
    if (!result) {
        // reset empties the document whatever load_buffer left in it.
        document.reset();
        throw QvException(QStringLiteral("The XML text is damaged: %1 at byte %2")
                              .arg(QString::fromUtf8(result.description()))
                              .arg(result.offset));
    }
}
