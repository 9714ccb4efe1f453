#include "common/codecs/crc32.h"

#include <QIODevice>

#include <algorithm>

namespace {
constexpr quint32 kReflectedPolynomial = 0xEDB88320u;
constexpr quint32 kTableCheckValue = 0x6FCF9E13u;

// The register is advanced a 64-bit word at a time. Five braids of words are interleaved so
// that five independent table chains keep the processor busy (the method zlib uses too):
// braid j takes words j, j + 5, j + 10, ... and its register skips the other four braids' words.
constexpr int kWordBytes = 8;
constexpr int kBraids = 5;

// Tables for the eight bytes of a word: entry n of table k is the register left by byte n at
// position k of a word, carried on through the zero bytes that follow it up to the point where
// the register meets its next word.
using WordTables = std::array<Crc32Table, kWordBytes>;

struct Tables {
    WordTables word;   // next word straight after: 7 - k zero bytes follow byte k
    WordTables braid;  // next word of the same braid: 7 - k + 4 * 8 zero bytes follow byte k
};

constexpr quint32 StepByte(const Crc32Table& table, quint32 crc, quint8 byte)
{
    return table[(crc ^ byte) & 0xFFu] ^ (crc >> 8);
}

constexpr Tables MakeTables()
{
    constexpr int kBraidGap = (kBraids - 1) * kWordBytes;
    std::array<Crc32Table, kBraidGap + kWordBytes> afterZeros{};  // [m]: byte n then m zero bytes
    for (quint32 n = 0; n < 256; ++n) {
        quint32 crc = n;
        for (int bit = 0; bit < 8; ++bit) {
            crc = (crc & 1u) != 0 ? (crc >> 1) ^ kReflectedPolynomial : crc >> 1;
        }
        afterZeros[0][n] = crc;
    }
    for (std::size_t m = 1; m < afterZeros.size(); ++m) {
        for (std::size_t n = 0; n < 256; ++n) {
            afterZeros[m][n] = StepByte(afterZeros[0], afterZeros[m - 1][n], 0);
        }
    }
    Tables tables{};
    for (int k = 0; k < kWordBytes; ++k) {
        tables.word[k] = afterZeros[kWordBytes - 1 - k];
        tables.braid[k] = afterZeros[kWordBytes - 1 - k + kBraidGap];
    }
    return tables;
}

constexpr Tables kTables = MakeTables();
constexpr const Crc32Table& kByteTable = kTables.word[kWordBytes - 1];

constexpr quint32 TableCheckValue(const Crc32Table& table)
{
    quint32 crc = 0xFFFFFFFFu;
    for (const quint32 entry : table) {
        for (int shift = 0; shift < 32; shift += 8) {
            crc = StepByte(table, crc, static_cast<quint8>(entry >> shift));
        }
    }
    return ~crc;
}

// A table that does not reproduce its published check value never reaches a build.
static_assert(TableCheckValue(kByteTable) == kTableCheckValue);

inline quint64 LoadLittleEndian64(const quint8* p)
{
    quint64 word = 0;
    for (int k = kWordBytes - 1; k >= 0; --k) {
        word = word << 8 | p[k];
    }
    return word;
}

// The register of a word whose first four bytes already carry the incoming register.
inline quint32 AdvanceWord(const WordTables& tables, quint64 word)
{
    quint32 crc = 0;
    for (int k = 0; k < kWordBytes; ++k) {
        crc ^= tables[k][(word >> (8 * k)) & 0xFFu];
    }
    return crc;
}
} // namespace

const Crc32Table& StandardCrc32Table()
{
    return kByteTable;
}

quint32 Crc32TableCheckValue(const Crc32Table& table)
{
    return TableCheckValue(table);
}

quint32 AddBytesToCrc32(quint32 crc, QByteArrayView bytes)
{
    const auto* p = reinterpret_cast<const quint8*>(bytes.data());
    qsizetype remaining = bytes.size();
    constexpr qsizetype kBlockBytes = kBraids * kWordBytes;
    const qsizetype blocks = remaining / kBlockBytes;
    if (blocks >= 2) {
        std::array<quint32, kBraids> braid{crc};
        for (qsizetype block = 1; block < blocks; ++block, p += kBlockBytes) {
            std::array<quint64, kBraids> words;
            for (int j = 0; j < kBraids; ++j) {
                words[j] = braid[j] ^ LoadLittleEndian64(p + j * kWordBytes);
            }
            for (int j = 0; j < kBraids; ++j) {
                braid[j] = AdvanceWord(kTables.braid, words[j]);
            }
        }
        // The last block joins the braids back into one register.
        crc = 0;
        for (int j = 0; j < kBraids; ++j, p += kWordBytes) {
            crc = AdvanceWord(kTables.word, crc ^ braid[j] ^ LoadLittleEndian64(p));
        }
        remaining -= blocks * kBlockBytes;
    }
    for (; remaining >= kWordBytes; remaining -= kWordBytes, p += kWordBytes) {
        crc = AdvanceWord(kTables.word, crc ^ LoadLittleEndian64(p));
    }
    for (; remaining > 0; --remaining, ++p) {
        crc = StepByte(kByteTable, crc, *p);
    }
    return crc;
}

quint32 CalcCrc32(QByteArrayView data)
{
    return ~AddBytesToCrc32(0xFFFFFFFFu, data);
}

StreamCrc32 CalcStreamCrc32(QIODevice& stream)
{
    StreamCrc32 result;
    quint32 crc = 0xFFFFFFFFu;
    const qint64 position = stream.pos();
    if (stream.isSequential() || !stream.seek(0)) {
        result.readError = true;
    } else {
        std::array<char, 16 * 1024> chunk;
        for (qint64 remaining = stream.size(); remaining > 0;) {
            const qint64 read = stream.read(chunk.data(), std::min<qint64>(remaining, chunk.size()));
            if (read <= 0) {
                result.readError = true;
                break;
            }
            crc = AddBytesToCrc32(crc, QByteArrayView(chunk.data(), read));
            remaining -= read;
        }
        if (!stream.seek(position)) {
            result.readError = true;
        }
    }
    result.crc = ~crc;
    return result;
}

std::optional<quint32> CalcCrc32Msb(QByteArrayView data, quint32 initial, quint32 polynomial)
{
    if (data.isEmpty()) {
        return std::nullopt;
    }
    // The polynomial is the caller's, so its byte table is built here: 2 KiB of bit steps once,
    // then one look-up per byte.
    Crc32Table table;
    for (quint32 n = 0; n < 256; ++n) {
        quint32 crc = n << 24;
        for (int bit = 0; bit < 8; ++bit) {
            crc = (crc & 0x80000000u) != 0 ? (crc << 1) ^ polynomial : crc << 1;
        }
        table[n] = crc;
    }
    quint32 crc = initial;
    for (const char byte : data) {
        crc = table[(crc >> 24) ^ static_cast<quint8>(byte)] ^ (crc << 8);
    }
    return crc;
}
