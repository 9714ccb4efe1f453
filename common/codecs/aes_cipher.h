#pragma once
// AES-128 (FIPS-197) in electronic-codebook mode: every 16-byte block on its own, no
// initialisation vector, no chaining. It enciphers the panel-link frames over TCP, the firmware
// packages and the thumb-drive container files.
//
// The key is given as text: 32 hexadecimal digits in either case, pair i giving key byte i
// (the first two digits give the first key byte). Any other key text is refused with a
// QvException before anything is read or written.
//
// A last block shorter than 16 bytes is filled with zero bytes before it is enciphered, so
// ciphertext is always whole blocks. Deciphering returns whole blocks as well: the zero fill
// stays at the end of the plaintext and the caller cuts it by its own format.
#include <QByteArray>
#include <QByteArrayView>
#include <QStringView>

class QIODevice;

// True when the text is a key these routines accept.
bool IsAesKeyText(QStringView keyText);

QByteArray AesEncryptString(QByteArrayView source, QStringView keyText);

// A source whose length is not a whole number of blocks has its last block zero-filled first.
QByteArray AesDecryptString(QByteArrayView source, QStringView keyText);

// Enciphers the whole content of `source` (from its first byte, whatever its position) into
// `dest` from its first byte on. Both must be random-access devices (files, buffers), the source
// open for reading and the destination for writing; `dest` is not truncated, so callers hand in
// an empty one. A device that fails raises "EncryptStream: Exception occurred"; `dest` then
// holds what was written before the failure.
void EncryptStream(QIODevice& source, QStringView keyText, QIODevice& dest);

// The same with decipherment; a failure raises "DecryptStream: Exception occurred".
void DecryptStream(QIODevice& source, QStringView keyText, QIODevice& dest);
