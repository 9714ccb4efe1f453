#pragma once
// Whole-file reads and writes of the thumb-drive and firmware files. A write goes to a
// temporary file in the same folder that is renamed into place, so a failure never leaves half
// a file and an existing file stays as it was.
#include <QByteArray>
#include <QString>

// The file's bytes; false (bytes untouched) when it cannot be opened or read to its end.
bool ReadWholeFile(const QString& path, QByteArray& bytes);

bool WriteWholeFile(const QString& path, const QByteArray& bytes);
