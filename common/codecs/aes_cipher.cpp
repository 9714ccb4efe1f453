/*
 * Implements AES-128 in electronic-codebook mode from look-up tables built when the program is
 * compiled: the S-box, its inverse and one round table per direction come from GF(2^8)
 * multiplication. A key text is parsed into 16 bytes and expanded into 44 round-key words. For
 * decryption, round keys 1 to 9 are then passed through InvMixColumns. A Direction pairs that
 * schedule with its block routine. The string and stream entry points zero-fill the input to whole
 * 16-byte blocks and run the Direction over each block in place. The public stream functions turn
 * a device failure into a QvException.
 */
#include "common/codecs/aes_cipher.h"

#include "common/codecs/hex_text.h"
#include "common/settings/qv_exception.h"

#include <QIODevice>

#include <algorithm>
#include <array>
#include <bit>

namespace {
constexpr qsizetype kBlockBytes = 16;
// Ten rounds is the AES-128 count, so the schedule holds 4 * 11 = 44 words.
constexpr int kRounds = 10;

using Block = std::array<quint8, kBlockBytes>;
using KeyBytes = std::array<quint8, 16>;
using KeySchedule = std::array<quint32, 4 * (kRounds + 1)>;
using ByteTable = std::array<quint8, 256>;
using WordTable = std::array<quint32, 256>;

// Arithmetic in GF(2^8) modulo x^8 + x^4 + x^3 + x + 1.
constexpr quint8 Multiply(quint8 a, quint8 b)
{
    quint8 product = 0;
    // Shift-and-add: each set bit of b adds the current a, and a is doubled every step, reduced by
    // 0x1B when its top bit falls off. Example: Multiply(0x57, 2) = 0xAE, and Multiply(0x80, 2) =
    // 0x100 ^ 0x1B cut to 8 bits = 0x1B.
    for (; b != 0; b = static_cast<quint8>(b >> 1)) {
        if ((b & 1u) != 0) {
            product ^= a;
        }
        a = static_cast<quint8>((a << 1) ^ ((a & 0x80u) != 0 ? 0x1Bu : 0u));
    }
    return product;
}

constexpr quint8 RotateLeft(quint8 b, int n)
{
    // Only called with n from 1 to 4, so neither shift reaches 8.
    return static_cast<quint8>((b << n) | (b >> (8 - n)));
}

// S-box: the multiplicative inverse followed by the affine map of FIPS-197 section 5.1.1.
constexpr ByteTable MakeSBox()
{
    ByteTable sbox{};
    for (int x = 0; x < 256; ++x) {
        quint8 inverse = 0;
        // The inverse is found by trying every y. For x == 0 the loop is skipped and inverse stays
        // 0, so sbox[0] is the affine constant alone, as the static_assert below checks.
        for (int y = 1; y < 256 && x != 0; ++y) {
            if (Multiply(static_cast<quint8>(x), static_cast<quint8>(y)) == 1) {
                inverse = static_cast<quint8>(y);
                break;
            }
        }
        sbox[x] = inverse ^ RotateLeft(inverse, 1) ^ RotateLeft(inverse, 2) ^ RotateLeft(inverse, 3) ^
                  RotateLeft(inverse, 4) ^ 0x63u;
    }
    return sbox;
}

constexpr ByteTable MakeInverseSBox(const ByteTable& sbox)
{
    ByteTable inverse{};
    for (int x = 0; x < 256; ++x) {
        // This is a full inverse only because the S-box is a permutation of the 256 byte values.
        inverse[sbox[x]] = static_cast<quint8>(x);
    }
    return inverse;
}

constexpr quint32 Column(quint8 b0, quint8 b1, quint8 b2, quint8 b3)
{
    // Packs four bytes big-endian: Column(0x01, 0x02, 0x03, 0x04) == 0x01020304. Byte below undoes
    // it.
    return static_cast<quint32>(b0) << 24 | static_cast<quint32>(b1) << 16 | static_cast<quint32>(b2) << 8 | b3;
}

// One round table per direction: SubBytes and one column of (Inv)MixColumns for a byte in the
// first row; the other rows use the same entry rotated by one byte per row.
constexpr WordTable MakeRoundTable(const ByteTable& sbox, std::array<quint8, 4> mixColumn)
{
    WordTable table{};
    for (int x = 0; x < 256; ++x) {
        const quint8 s = sbox[x];
        table[x] = Column(Multiply(s, mixColumn[0]), Multiply(s, mixColumn[1]), Multiply(s, mixColumn[2]),
                          Multiply(s, mixColumn[3]));
    }
    return table;
}

constexpr ByteTable kSBox = MakeSBox();
constexpr ByteTable kInverseSBox = MakeInverseSBox(kSBox);
// {2, 1, 1, 3} is the first column of the MixColumns matrix and {14, 9, 13, 11} that of
// InvMixColumns. The other columns are its rotations, which Round obtains with rotr.
constexpr WordTable kEncryptTable = MakeRoundTable(kSBox, {2, 1, 1, 3});
constexpr WordTable kDecryptTable = MakeRoundTable(kInverseSBox, {14, 9, 13, 11});
static_assert(kSBox[0x00] == 0x63 && kSBox[0x53] == 0xED && kInverseSBox[0x63] == 0x00);

constexpr quint8 Byte(quint32 word, int index)  // index 0 is the most significant byte
{
    return static_cast<quint8>(word >> (24 - 8 * index));
}

// Row r of a column from the entry of its byte: the first-row entry rotated right by r bytes.
inline quint32 Round(const WordTable& table, quint32 b0, quint32 b1, quint32 b2, quint32 b3)
{
    // Each of the four state bytes contributes its SubBytes-plus-mix column, rotated to its row,
    // and XOR sums them into one output column. The callers pick which input column feeds each
    // row, and that choice is ShiftRows.
    return table[Byte(b0, 0)] ^ std::rotr(table[Byte(b1, 1)], 8) ^ std::rotr(table[Byte(b2, 2)], 16) ^
           std::rotr(table[Byte(b3, 3)], 24);
}

inline quint32 LastRound(const ByteTable& sbox, quint32 b0, quint32 b1, quint32 b2, quint32 b3)
{
    // This is the final round: SubBytes and the row shift without any column mixing. Each
    // substituted byte stays in the row it was taken from.
    return Column(sbox[Byte(b0, 0)], sbox[Byte(b1, 1)], sbox[Byte(b2, 2)], sbox[Byte(b3, 3)]);
}

inline quint32 LoadColumn(const quint8* p)
{
    // Block bytes 0 to 3 form column 0, with byte 0 in the top row, as in the AES state layout.
    return Column(p[0], p[1], p[2], p[3]);
}

inline void StoreColumn(quint32 word, quint8* p)
{
    for (int i = 0; i < 4; ++i) {
        p[i] = Byte(word, i);
    }
}

quint32 SubWord(quint32 word)
{
    // Passing the word four times makes row i read byte i of the same word, so every byte is
    // substituted in place.
    return LastRound(kSBox, word, word, word, word);
}

KeySchedule ExpandAesKey(const KeyBytes& key)
{
    KeySchedule w{};
    for (int i = 0; i < 4; ++i) {
        w[i] = LoadColumn(&key[4 * i]);
    }
    quint8 roundConstant = 0x01;
    for (std::size_t i = 4; i < w.size(); ++i) {
        quint32 temp = w[i - 1];
        // Every fourth word rotates the previous word left by one byte, substitutes it and XORs
        // the round constant into the top byte.
        if (i % 4 == 0) {
            temp = SubWord(std::rotl(temp, 8)) ^ static_cast<quint32>(roundConstant) << 24;
            // The round constant doubles in GF(2^8): 01, 02, 04, ... 80, then 1B and 36, one for
            // each of the ten rounds.
            roundConstant = Multiply(roundConstant, 2);
        }
        w[i] = w[i - 4] ^ temp;
    }
    return w;
}

// The equivalent inverse cipher takes round keys 1 to 9 through InvMixColumns. The decrypt
// table applied to S-box outputs gives InvMixColumns alone, the S-boxes cancelling.
void InvMixAesRoundKeys(KeySchedule& schedule)
{
    // Only the keys of rounds 1 to 9 (words 4 to 39) are changed. The first and last round keys
    // are added without a column mix on decryption, so they stay as expanded.
    for (std::size_t i = 4; i < 4 * kRounds; ++i) {
        const quint32 w = schedule[i];
        // kDecryptTable[kSBox[b]] applies InvSBox(SBox(b)) = b before the mix, so each word gets
        // only InvMixColumns.
        schedule[i] = kDecryptTable[kSBox[Byte(w, 0)]] ^ std::rotr(kDecryptTable[kSBox[Byte(w, 1)]], 8) ^
                      std::rotr(kDecryptTable[kSBox[Byte(w, 2)]], 16) ^
                      std::rotr(kDecryptTable[kSBox[Byte(w, 3)]], 24);
    }
}

KeySchedule ExpandAesDecryptKey(const KeyBytes& key)
{
    KeySchedule schedule = ExpandAesKey(key);
    InvMixAesRoundKeys(schedule);
    return schedule;
}

void EncryptAesBlock(const quint8* in, const KeySchedule& rk, quint8* out)
{
    // Initial AddRoundKey with round key 0.
    quint32 s0 = LoadColumn(in) ^ rk[0];
    quint32 s1 = LoadColumn(in + 4) ^ rk[1];
    quint32 s2 = LoadColumn(in + 8) ^ rk[2];
    quint32 s3 = LoadColumn(in + 12) ^ rk[3];
    for (int round = 1; round < kRounds; ++round) {
        const quint32* k = &rk[4 * round];
        // Output column c takes row r from column (c + r) mod 4, which is ShiftRows.
        const quint32 t0 = Round(kEncryptTable, s0, s1, s2, s3) ^ k[0];
        const quint32 t1 = Round(kEncryptTable, s1, s2, s3, s0) ^ k[1];
        const quint32 t2 = Round(kEncryptTable, s2, s3, s0, s1) ^ k[2];
        const quint32 t3 = Round(kEncryptTable, s3, s0, s1, s2) ^ k[3];
        // Temporaries are needed because every new column reads all four old ones.
        s0 = t0, s1 = t1, s2 = t2, s3 = t3;
    }
    const quint32* k = &rk[4 * kRounds];
    StoreColumn(LastRound(kSBox, s0, s1, s2, s3) ^ k[0], out);
    StoreColumn(LastRound(kSBox, s1, s2, s3, s0) ^ k[1], out + 4);
    StoreColumn(LastRound(kSBox, s2, s3, s0, s1) ^ k[2], out + 8);
    StoreColumn(LastRound(kSBox, s3, s0, s1, s2) ^ k[3], out + 12);
}

void DecryptAesBlock(const quint8* in, const KeySchedule& rk, quint8* out)
{
    // Decryption walks the schedule backwards, starting with the last round key.
    const quint32* k = &rk[4 * kRounds];
    quint32 s0 = LoadColumn(in) ^ k[0];
    quint32 s1 = LoadColumn(in + 4) ^ k[1];
    quint32 s2 = LoadColumn(in + 8) ^ k[2];
    quint32 s3 = LoadColumn(in + 12) ^ k[3];
    for (int round = kRounds - 1; round > 0; --round) {
        k = &rk[4 * round];
        // Output column c takes row r from column (c - r) mod 4, which is InvShiftRows. Hence the
        // order s0, s3, s2, s1.
        const quint32 t0 = Round(kDecryptTable, s0, s3, s2, s1) ^ k[0];
        const quint32 t1 = Round(kDecryptTable, s1, s0, s3, s2) ^ k[1];
        const quint32 t2 = Round(kDecryptTable, s2, s1, s0, s3) ^ k[2];
        const quint32 t3 = Round(kDecryptTable, s3, s2, s1, s0) ^ k[3];
        s0 = t0, s1 = t1, s2 = t2, s3 = t3;
    }
    // The last step adds round key 0, which InvMixAesRoundKeys left untouched.
    StoreColumn(LastRound(kInverseSBox, s0, s3, s2, s1) ^ rk[0], out);
    StoreColumn(LastRound(kInverseSBox, s1, s0, s3, s2) ^ rk[1], out + 4);
    StoreColumn(LastRound(kInverseSBox, s2, s1, s0, s3) ^ rk[2], out + 8);
    StoreColumn(LastRound(kInverseSBox, s3, s2, s1, s0) ^ rk[3], out + 12);
}

KeyBytes KeyFromText(QStringView keyText)
{
    // Validating first means HexDigitValue below only ever sees hexadecimal digits.
    if (!IsAesKeyText(keyText)) {
        throw QvException(QStringLiteral("The AES key must be 32 hexadecimal digits"));
    }
    KeyBytes key{};
    for (std::size_t i = 0; i < key.size(); ++i) {
        // High nibble first: the digits "3f" give the byte 0x3F.
        key[i] = static_cast<quint8>(HexDigitValue(keyText[2 * i]) << 4 | HexDigitValue(keyText[2 * i + 1]));
    }
    return key;
}

// One direction of the cipher: its key schedule and its block routine.
struct Direction {
    KeySchedule schedule;
    void (*cipherBlock)(const quint8*, const KeySchedule&, quint8*);

    // Runs over whole blocks in place; `size` is a multiple of the block size.
    void Run(quint8* data, qsizetype size) const
    {
        for (qsizetype offset = 0; offset < size; offset += kBlockBytes) {
            // Input and output are the same pointer. This works because both block routines load
            // all 16 bytes before storing any.
            cipherBlock(data + offset, schedule, data + offset);
        }
    }
};

Direction Encryption(QStringView keyText)
{
    return {ExpandAesKey(KeyFromText(keyText)), EncryptAesBlock};
}

Direction Decryption(QStringView keyText)
{
    return {ExpandAesDecryptKey(KeyFromText(keyText)), DecryptAesBlock};
}

qsizetype WholeBlocksFor(qint64 size)
{
    // Rounds up to a multiple of 16: 0 stays 0, 1 gives 16, 16 stays 16, 17 gives 32.
    return static_cast<qsizetype>((size + kBlockBytes - 1) / kBlockBytes * kBlockBytes);
}

QByteArray CipherString(QByteArrayView source, const Direction& direction)
{
    // The buffer is zero-filled and the source is copied to its front, so the padding is zeros. An
    // empty source gives an empty result.
    QByteArray dest(WholeBlocksFor(source.size()), '\0');
    std::copy(source.begin(), source.end(), dest.begin());
    direction.Run(reinterpret_cast<quint8*>(dest.data()), dest.size());
    return dest;
}

bool ReadFully(QIODevice& device, char* data, qint64 size)
{
    while (size > 0) {
        // read may return fewer bytes than asked, so the loop goes on. A return of 0 or -1 (end of
        // data or error) before size is reached fails.
        const qint64 read = device.read(data, size);
        if (read <= 0) {
            return false;
        }
        data += read;
        size -= read;
    }
    return true;
}

// Reads the source in chunks of whole blocks, the last one zero-filled; false when a device
// fails (cannot be positioned, read to its size or written).
bool CipherStream(QIODevice& source, const Direction& direction, QIODevice& dest)
{
    if (source.isSequential() || dest.isSequential() || !dest.seek(0) || !source.seek(0)) {
        return false;
    }
    // 65536 bytes, a whole number of blocks, so only the final chunk can need padding.
    constexpr qint64 kChunkBytes = 4096 * kBlockBytes;
    QByteArray chunk(kChunkBytes, Qt::Uninitialized);
    // An empty source writes nothing and succeeds.
    for (qint64 remaining = source.size(); remaining > 0;) {
        const qint64 size = std::min(remaining, kChunkBytes);
        const qsizetype blocks = WholeBlocksFor(size);
        // The chunk buffer is uninitialised and reused, so the gap between the data and the block
        // end is zeroed on every pass. Example: a last chunk of 20 bytes zeroes bytes 20 to 31.
        std::fill(chunk.begin() + size, chunk.begin() + blocks, '\0');
        if (!ReadFully(source, chunk.data(), size)) {
            return false;
        }
        direction.Run(reinterpret_cast<quint8*>(chunk.data()), blocks);
        // A short write counts as failure, and the partial output stays in dest.
        if (dest.write(chunk.constData(), blocks) != blocks) {
            return false;
        }
        remaining -= size;
    }
    return true;
}
} // namespace

bool IsAesKeyText(QStringView keyText)
{
    // Exactly 32 characters, each one for which HexDigitValue returns a non-negative value.
    return keyText.size() == 32 && std::all_of(keyText.begin(), keyText.end(),
                                                [](QChar c) { return HexDigitValue(c) >= 0; });
}

QByteArray AesEncryptString(QByteArrayView source, QStringView keyText)
{
    return CipherString(source, Encryption(keyText));
}

QByteArray AesDecryptString(QByteArrayView source, QStringView keyText)
{
    return CipherString(source, Decryption(keyText));
}

void EncryptStream(QIODevice& source, QStringView keyText, QIODevice& dest)
{
    // The Direction is built before any device is touched, so a bad key throws before anything is
    // read or written.
    if (!CipherStream(source, Encryption(keyText), dest)) {
        throw QvException(QStringLiteral("EncryptStream: Exception occurred"));
    }
}

void DecryptStream(QIODevice& source, QStringView keyText, QIODevice& dest)
{
    if (!CipherStream(source, Decryption(keyText), dest)) {
        throw QvException(QStringLiteral("DecryptStream: Exception occurred"));
    }
}
