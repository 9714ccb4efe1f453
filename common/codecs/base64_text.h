#pragma once
// Base64 of the standard alphabet (A-Z, a-z, 0-9, '+', '/') as stored in installation files:
// written without '=' fill characters; read up to the first character outside the alphabet.
#include <QByteArray>

// ceil(8 * size / 6) characters, never an '='.
QByteArray Base64EncodeStr(const QByteArray& data);

// Stops at the first character outside the alphabet ('=', blank, line break ...) and returns
// what was decoded so far; leftover bits of an incomplete byte are dropped, so padded and
// unpadded texts decode alike.
QByteArray Base64DecodeStr(const QByteArray& text);
