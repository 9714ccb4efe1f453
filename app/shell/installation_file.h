#pragma once
// The installation file: one XML document, root "QONI", in one of two forms chosen by the
// file's extension (letter case ignored): ".qvi" a zlib stream (RFC 1950, default level) of the
// XML text, ".xml" the text itself. The installation writes its own content into the root;
// the file writer then adds "SwVersion" (the program's version) and "SwLocalization" (the
// configured country).
#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>
#include <pugixml.hpp>

enum class InstallationFileForm { Compressed, Plain };

// The form of a file name; nothing for another extension.
std::optional<InstallationFileForm> InstallationFileFormOf(const QString& fileName);

// Replaces the document with the file's. A file that cannot be read or decompressed, or text
// that is not XML, raises a QvException with the reason.
void ReadInstallationDocument(const QString& fileName, pugi::xml_document& document);

// The compressed form feeds zlib this many bytes of text at a time.
constexpr qsizetype kCompressionChunk = 4096;

// The bytes of the file for the document's text in the form. The compressed form calls
// `chunkDone` after each chunk of text it took in, with true for the closing partial chunk
// (none when the size is a whole number of chunks). Raises a QvException when zlib fails.
QByteArray InstallationFileBytes(const QByteArray& xmlText, InstallationFileForm form,
                                 const std::function<void(bool partial)>& chunkDone = {});

// Writes the bytes through a temporary file renamed into place: a failure leaves an existing
// file as it was. Raises a QvException with the reason.
void WriteInstallationFile(const QString& fileName, const QByteArray& bytes);
