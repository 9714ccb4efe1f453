/*
 * Opens the path read-only and calls Linux syncfs on its file system; returns false if either call
 * fails.
 */
#include "pages/tools/thumb_drive/drive_flush.h"

#include <QFile>

#include <fcntl.h>
#include <unistd.h>

bool FlushDrive(const QString& path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool flushed = ::syncfs(fd) == 0;
    ::close(fd);
    return flushed;
}
