#pragma once
// Keeps a second copy of the console from running for the same user: a lock file in the user's
// runtime folder, held for the life of the object. A lock left by a copy that crashed is taken
// over (its process no longer exists).
#include <QLockFile>
#include <QString>

class TSingleInstance
{
public:
    // `folder` empty: the user's runtime folder.
    explicit TSingleInstance(const QString& folder = {});
    // False when another copy holds the lock (or the folder cannot be written).
    bool Acquired() const { return acquired_; }

private:
    QLockFile lock_;
    bool acquired_;
};
