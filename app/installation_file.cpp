/*
 * Reads and writes installation files in two forms, picked by extension without regard to case:
 * zlib-compressed XML for .qvi and plain XML for .xml. Reading parses the file into a pugixml
 * document. Writing first turns XML text into the file's bytes with InstallationFileBytes, then
 * stores them with WriteInstallationFile.
 */
#include "app/installation_file.h"

#include "common/file_compression.h"
#include "common/qv_exception.h"
#include "common/xml_document_bytes.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <zlib.h>

std::optional<InstallationFileForm> InstallationFileFormOf(const QString& fileName)
{
    // toUpper makes "a.qvi" and "a.QVI" the same form; any other extension, or none, gives
    // nullopt.
    const QString extension = QFileInfo(fileName).suffix().toUpper();
    if (extension == QStringLiteral("QVI"))
        return InstallationFileForm::Compressed;
    if (extension == QStringLiteral("XML"))
        return InstallationFileForm::Plain;
    return std::nullopt;
}

void ReadInstallationDocument(const QString& fileName, pugi::xml_document& document)
{
    // Anything not compressed, including a file whose extension is unknown, is read as plain XML.
    if (InstallationFileFormOf(fileName) == InstallationFileForm::Compressed) {
        XmlDocumentFromBytes(document, DecompressFileToStream(fileName));
        return;
    }
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw QvException(file.errorString());
    XmlDocumentFromBytes(document, file.readAll());
}

QByteArray InstallationFileBytes(const QByteArray& xmlText, InstallationFileForm form)
{
    if (form == InstallationFileForm::Plain)
        return xmlText;
    // compressBound gives the most bytes compress2 can need for this input, so the buffer cannot
    // be too small; compress2 then lowers size to the bytes it actually wrote.
    uLongf size = compressBound(static_cast<uLong>(xmlText.size()));
    QByteArray compressed(static_cast<qsizetype>(size), Qt::Uninitialized);
    if (compress2(reinterpret_cast<Bytef*>(compressed.data()), &size, reinterpret_cast<const Bytef*>(xmlText.constData()),
                  static_cast<uLong>(xmlText.size()), Z_DEFAULT_COMPRESSION)
        != Z_OK)
        throw QvException(QStringLiteral("File Compression failed "));
    // Cuts off the unused tail of the bound-sized buffer.
    compressed.truncate(static_cast<qsizetype>(size));
    return compressed;
}

void WriteInstallationFile(const QString& fileName, const QByteArray& bytes)
{
    // QSaveFile writes to a temporary file and replaces the target only on commit, so an open,
    // short-write or commit failure leaves any existing file as it was and raises the file's error
    // text.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw QvException(file.errorString());
}
