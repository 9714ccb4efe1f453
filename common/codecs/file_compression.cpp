#include "common/codecs/file_compression.h"

#include "common/settings/qv_exception.h"

#include <QFile>
#include <QSaveFile>

#include <zlib.h>

#include <new>
#include <optional>

namespace {
constexpr qsizetype kChunk = 256 * 1024;

// Grows `out` by a chunk (the buffer's capacity doubles, so large outputs stay linear).
char* AppendChunk(QByteArray& out)
{
    const qsizetype used = out.size();
    if (out.capacity() < used + kChunk) {
        out.reserve(2 * (used + kChunk));
    }
    out.resize(used + kChunk);
    return out.data() + used;
}

// Runs one zlib step (deflate or inflate) over the pending input until zlib leaves output
// space unused, appending what it writes to `out`. Returns zlib's last result.
int RunStep(z_stream& stream, int (*step)(z_streamp, int), int flush, QByteArray& out)
{
    int result = Z_OK;
    do {
        char* space = AppendChunk(out);
        stream.next_out = reinterpret_cast<Bytef*>(space);
        stream.avail_out = static_cast<uInt>(kChunk);
        result = step(&stream, flush);
        out.chop(static_cast<qsizetype>(stream.avail_out));
    } while (result == Z_OK && stream.avail_out == 0);
    return result;
}

// Feeds the file through `step` chunk by chunk; flushes with Z_FINISH once the file is
// exhausted. The result is the output when zlib reached the end of its stream.
std::optional<QByteArray> PumpFile(const QString& filePath, z_stream& stream,
                                   int (*step)(z_streamp, int))
{
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    QByteArray out;
    QByteArray in(kChunk, Qt::Uninitialized);
    int result = Z_OK;
    while (result != Z_STREAM_END) {
        const qint64 read = file.read(in.data(), kChunk);
        if (read < 0) {
            return std::nullopt;
        }
        stream.next_in = reinterpret_cast<Bytef*>(in.data());
        stream.avail_in = static_cast<uInt>(read);
        const bool lastChunk = read == 0;
        result = RunStep(stream, step, lastChunk ? Z_FINISH : Z_NO_FLUSH, out);
        // Z_BUF_ERROR while input remains to come only means this chunk is used up.
        const bool progressing = result == Z_OK || result == Z_STREAM_END
                                 || (result == Z_BUF_ERROR && !lastChunk);
        if (!progressing || (lastChunk && result != Z_STREAM_END)) {
            return std::nullopt; // corrupt data, or the input ended before the stream did
        }
    }
    return out;
}

std::optional<QByteArray> Deflate(const QString& filePath)
{
    z_stream stream{};
    if (deflateInit(&stream, Z_DEFAULT_COMPRESSION) != Z_OK) {
        return std::nullopt;
    }
    std::optional<QByteArray> out;
    try {
        out = PumpFile(filePath, stream, deflate);
    } catch (const std::bad_alloc&) {
        out.reset();
    }
    deflateEnd(&stream);
    return out;
}

std::optional<QByteArray> Inflate(const QString& filePath)
{
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK) {
        return std::nullopt;
    }
    std::optional<QByteArray> out;
    try {
        out = PumpFile(filePath, stream, inflate);
    } catch (const std::bad_alloc&) {
        out.reset();
    }
    inflateEnd(&stream);
    return out;
}
} // namespace

QByteArray CompressFileToStream(const QString& filePath)
{
    std::optional<QByteArray> compressed = Deflate(filePath);
    if (!compressed) {
        throw QvException(QStringLiteral("File Compression to Stream failed "));
    }
    return *std::move(compressed);
}

bool CompressFile(const QString& sourcePath, const QString& destinationPath)
{
    const std::optional<QByteArray> compressed = Deflate(sourcePath);
    QSaveFile destination(destinationPath);
    if (!compressed || !destination.open(QIODevice::WriteOnly)
        || destination.write(*compressed) != compressed->size() || !destination.commit()) {
        throw QvException(QStringLiteral("File Compression failed "));
    }
    return true;
}

QByteArray DecompressFileToStream(const QString& filePath)
{
    std::optional<QByteArray> content = Inflate(filePath);
    if (!content) {
        throw QvException(QStringLiteral("File DeCompression to Stream failed "));
    }
    return *std::move(content);
}
