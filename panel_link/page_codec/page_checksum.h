#pragma once
// The 8-bit checksum of the programming pages: the last byte is the two's complement of the
// 8-bit sum of the others, so the whole page adds up to 0 modulo 256.
#include <QByteArray>
#include <QByteArrayView>

// Sets the last byte of a page laid out in full; an empty page stays empty.
void SealPage(QByteArray& page);
// Whether the bytes add up to 0 modulo 256 (the test every page reader makes first).
bool PageSumIsZero(QByteArrayView page);
