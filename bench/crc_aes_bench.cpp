// CRC-32 and AES-128 over a 1 MiB buffer, with zlib's crc32 on the same buffer for comparison.
#include "common/codecs/aes_cipher.h"
#include "common/codecs/crc32.h"

#include <QByteArray>
#include <QString>
#include <benchmark/benchmark.h>
#include <zlib.h>

#include <random>

namespace {
constexpr qsizetype kBufferSize = 1024 * 1024;

const QByteArray& Buffer()
{
    // Built on the first call and kept, from a fixed seed, so every benchmark and every run works
    // on the same 1 MiB of bytes.
    static const QByteArray buffer = [] {
        std::mt19937 random(7);
        QByteArray bytes(kBufferSize, Qt::Uninitialized);
        for (char& byte : bytes) {
            byte = static_cast<char>(random() & 0xFFu);
        }
        return bytes;
    }();
    return buffer;
}

void CountBytes(benchmark::State& state)
{
    // Bytes processed is iterations times the buffer size, so 1000 iterations count 1048576000
    // bytes, which the library reports as throughput.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * kBufferSize);
}

void BM_CalcCrc32(benchmark::State& state)
{
    for (auto _ : state) {
        benchmark::DoNotOptimize(CalcCrc32(Buffer()));
    }
    CountBytes(state);
}
BENCHMARK(BM_CalcCrc32);

void BM_ZlibCrc32(benchmark::State& state)
{
    // Fetched once before the loop, so the timed part is only the zlib call, started from a CRC of
    // 0.
    const QByteArray& buffer = Buffer();
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            crc32_z(0, reinterpret_cast<const Bytef*>(buffer.constData()), static_cast<z_size_t>(buffer.size())));
    }
    CountBytes(state);
}
BENCHMARK(BM_ZlibCrc32);

void BM_CalcCrc32Msb(benchmark::State& state)
{
    for (auto _ : state) {
        benchmark::DoNotOptimize(CalcCrc32Msb(Buffer(), 0xFFFFFFFFu, 0x04C11DB7u));
    }
    CountBytes(state);
}
BENCHMARK(BM_CalcCrc32Msb);

const QString kKey = QStringLiteral("2B7E151628AED2A6ABF7158809CF4F3C");

void BM_AesEncryptString(benchmark::State& state)
{
    for (auto _ : state) {
        benchmark::DoNotOptimize(AesEncryptString(Buffer(), kKey));
    }
    CountBytes(state);
}
BENCHMARK(BM_AesEncryptString);

void BM_AesDecryptString(benchmark::State& state)
{
    // Encrypted once outside the loop, so each timed iteration is only the decryption; throughput
    // is still counted at the 1 MiB plaintext size.
    const QByteArray cipher = AesEncryptString(Buffer(), kKey);
    for (auto _ : state) {
        benchmark::DoNotOptimize(AesDecryptString(cipher, kKey));
    }
    CountBytes(state);
}
BENCHMARK(BM_AesDecryptString);
} // namespace
