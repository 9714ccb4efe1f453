/*
 * Reads and writes installation documents in either form, the form chosen by the file name's
 * extension. Reading either decompresses a ".qvi" file or takes the raw bytes, then parses them
 * into the pugixml document. Writing runs in two steps: InstallationFileBytes turns the serialised
 * text into the file's bytes, compressing in chunks and reporting progress, and
 * WriteInstallationFile saves those bytes.
 */
#include "app/shell/installation_file.h"

#include "common/codecs/file_compression.h"
#include "common/settings/qv_exception.h"
#include "common/xml/xml_document_bytes.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <zlib.h>

std::optional<InstallationFileForm> InstallationFileFormOf(const QString& fileName)
{
    const QString extension = QFileInfo(fileName).suffix().toUpper();
    if (extension == QStringLiteral("QVI"))
        return InstallationFileForm::Compressed;
    if (extension == QStringLiteral("XML"))
        return InstallationFileForm::Plain;
    return std::nullopt;
}

void ReadInstallationDocument(const QString& fileName, pugi::xml_document& document)
{
    // Any other extension, including an unknown one, is read as plain XML text.
    if (InstallationFileFormOf(fileName) == InstallationFileForm::Compressed) {
        XmlDocumentFromBytes(document, DecompressFileToStream(fileName));
        return;
    }
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw QvException(file.errorString());
    XmlDocumentFromBytes(document, file.readAll());
}

QByteArray InstallationFileBytes(const QByteArray& xmlText, InstallationFileForm form,
                                 const std::function<void(bool partial)>& chunkDone)
{
    if (form == InstallationFileForm::Plain)
        return xmlText;
    z_stream stream{};
    if (deflateInit(&stream, Z_DEFAULT_COMPRESSION) != Z_OK)
        throw QvException(QStringLiteral("File Compression failed "));
    // deflateBound gives the largest output possible for the whole input, so one buffer always
    // suffices; it is cut to the real size afterwards.
    QByteArray compressed(static_cast<qsizetype>(deflateBound(&stream, static_cast<uLong>(xmlText.size()))), Qt::Uninitialized);
    stream.next_out = reinterpret_cast<Bytef*>(compressed.data());
    stream.avail_out = static_cast<uInt>(compressed.size());
    int result = Z_OK;
    qsizetype at = 0;
    do {
        // E.g. 10000 bytes go in as chunks of 4096, 4096 and 1808, and only the last gets
        // Z_FINISH; chunkDone receives false, false, true. Empty text makes one Z_FINISH call with
        // no chunkDone.
        const qsizetype size = std::min(kCompressionChunk, xmlText.size() - at);
        const bool last = at + size == xmlText.size();
        // zlib does not write through the input pointer.
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(xmlText.constData() + at));
        stream.avail_in = static_cast<uInt>(size);
        result = deflate(&stream, last ? Z_FINISH : Z_NO_FLUSH);
        at += size;
        if (chunkDone && size > 0)
            chunkDone(size < kCompressionChunk);
    } while (result == Z_OK && at < xmlText.size());
    deflateEnd(&stream);
    // Only Z_STREAM_END means the stream was finished; an error or a stop before the end raises.
    if (result != Z_STREAM_END)
        throw QvException(QStringLiteral("File Compression failed "));
    compressed.truncate(static_cast<qsizetype>(stream.total_out));
    return compressed;
}

void WriteInstallationFile(const QString& fileName, const QByteArray& bytes)
{
    QSaveFile file(fileName);
    // A short write counts as a failure, and commit() renames the temporary file onto the target.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw QvException(file.errorString());
}
