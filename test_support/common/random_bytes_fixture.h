#pragma once
// Reproducible random bytes for tests that need data of no particular shape.
#include <QByteArray>

#include <random>

// `size` bytes from a Mersenne twister started at `seed`: the same bytes on every run.
inline QByteArray RandomBytes(qsizetype size, unsigned seed)
{
    std::mt19937 random(seed);
    QByteArray bytes(size, Qt::Uninitialized);
    for (char& byte : bytes)
        byte = static_cast<char>(random() & 0xFFu);
    return bytes;
}
