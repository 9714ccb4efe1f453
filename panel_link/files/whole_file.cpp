/*
 * Reads and writes whole files: a read counts only when the byte count matches the file's size,
 * and a write replaces the target only on commit.
 */
#include "panel_link/files/whole_file.h"

#include <QFile>
#include <QSaveFile>

bool ReadWholeFile(const QString& path, QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const qint64 expected = file.size();
    QByteArray read = file.readAll();
    // A short read leaves bytes as it was.
    if (file.error() != QFileDevice::NoError || read.size() != expected)
        return false;
    bytes = std::move(read);
    return true;
}

bool WriteWholeFile(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}
