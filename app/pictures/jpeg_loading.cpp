#include "app/pictures/jpeg_loading.h"

#include "common/settings/qv_exception.h"

#include <QImage>

#include <csetjmp>
#include <cstdio> // jpeglib.h needs FILE and size_t declared first

#include <jpeglib.h>

namespace {
// libjpeg reports a fatal error through error_exit, which must not return: it jumps back to
// the decoding routine. The decoder's state lives outside that routine's frame, and only
// trivially destructible objects live across the jump.
struct JpegDecoder {
    jpeg_error_mgr errors; // first member: libjpeg hands back a pointer to it
    jpeg_decompress_struct info;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

[[noreturn]] void JumpOnError(j_common_ptr info)
{
    auto* decoder = reinterpret_cast<JpegDecoder*>(info->err);
    info->err->format_message(info, decoder->message);
    std::longjmp(decoder->jump, 1);
}

// The same bound as Qt's own image readers.
constexpr quint64 kMaxDecodedBytes = 256ULL * 1024 * 1024;

// Warnings about damage the decoder bridged are not printed.
void KeepQuiet(j_common_ptr) {}

// Adobe applications write CMYK inverted; others write it as is.
void CmykRowToRgb(uchar* row, JDIMENSION width, bool inverted)
{
    auto* pixels = reinterpret_cast<QRgb*>(row);
    for (JDIMENSION i = 0; i < width; ++i) {
        const uchar* ink = row + 4 * i;
        const auto channel = [&](int index) { return inverted ? ink[index] : 255 - ink[index]; };
        const int black = channel(3);
        pixels[i] = qRgb(channel(0) * black / 255, channel(1) * black / 255, channel(2) * black / 255);
    }
}

// Decodes into `image`; on failure the decoder's message is left in decoder.message.
bool Decode(const QByteArray& data, QImage& image, JpegDecoder& decoder)
{
    jpeg_decompress_struct& info = decoder.info;
    info.err = jpeg_std_error(&decoder.errors);
    decoder.errors.error_exit = JumpOnError;
    decoder.errors.output_message = KeepQuiet;
    if (setjmp(decoder.jump) != 0) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(data.constData()), static_cast<unsigned long>(data.size()));
    jpeg_read_header(&info, TRUE);
    const bool grey = info.jpeg_color_space == JCS_GRAYSCALE;
    const bool cmyk = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
    info.out_color_space = grey ? JCS_GRAYSCALE : (cmyk ? JCS_CMYK : JCS_RGB);
    jpeg_start_decompress(&info);

    // A damaged or hostile header may claim up to 65500 x 65500 pixels from a few bytes.
    const quint64 decodedSize = quint64{info.output_width} * info.output_height * (cmyk ? 4 : info.output_components);
    if (decodedSize <= kMaxDecodedBytes) {
        image = QImage(static_cast<int>(info.output_width), static_cast<int>(info.output_height),
                       grey ? QImage::Format_Grayscale8 : (cmyk ? QImage::Format_RGB32 : QImage::Format_RGB888));
    }
    if (image.isNull()) {
        std::snprintf(decoder.message, sizeof decoder.message, "picture of %u x %u pixels too large",
                      info.output_width, info.output_height);
        jpeg_destroy_decompress(&info);
        return false;
    }
    while (info.output_scanline < info.output_height) {
        uchar* row = image.scanLine(static_cast<int>(info.output_scanline));
        JSAMPROW rows[] = {row};
        jpeg_read_scanlines(&info, rows, 1);
        if (cmyk) {
            CmykRowToRgb(row, info.output_width, info.saw_Adobe_marker != 0);
        }
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}
} // namespace

void LoadJpegFromBytes(const QByteArray& data, QImage* picture)
{
    if (picture == nullptr) {
        throw QvException(QStringLiteral("Unassigned picture reference"));
    }
    QImage image;
    JpegDecoder decoder{};
    if (!Decode(data, image, decoder)) {
        throw QvException(QStringLiteral("Unable to read the JPEG picture: %1").arg(QString::fromLatin1(decoder.message)));
    }
    *picture = std::move(image);
}
