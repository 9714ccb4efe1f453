#pragma once
// zlib compression of whole files: installation files and the catalogue are single zlib
// streams (RFC 1950, as zlib's compress() writes them, without any length prefix).
// Every failure raises QvException with the routine's fixed text; the cause is not kept.
#include <QByteArray>
#include <QString>

// The zlib-compressed content of the file. Raises "File Compression to Stream failed ".
QByteArray CompressFileToStream(const QString& filePath);

// Writes the zlib-compressed content of the source file to the destination, through a
// temporary file renamed into place: a failure leaves an existing destination as it was.
// Returns true; raises "File Compression failed ".
bool CompressFile(const QString& sourcePath, const QString& destinationPath);

// The decompressed content of a zlib-compressed file. A missing, truncated or corrupt stream
// raises "File DeCompression to Stream failed "; bytes after the end of the stream are ignored.
QByteArray DecompressFileToStream(const QString& filePath);
