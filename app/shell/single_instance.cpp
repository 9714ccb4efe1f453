#include "app/shell/single_instance.h"

#include <QDir>
#include <QStandardPaths>

namespace {
QString LockFilePath(const QString& folder)
{
    const QString base = folder.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) : folder;
    return QDir(base).filePath(QStringLiteral("QuorVanta Console.lock"));
}
} // namespace

TSingleInstance::TSingleInstance(const QString& folder) : lock_(LockFilePath(folder))
{
    // A lock is stale only when its process is gone, never because of its age.
    lock_.setStaleLockTime(0);
    acquired_ = lock_.tryLock(0);
}
