#include "app/pictures/jpeg_saving.h"

#include "common/settings/qv_exception.h"

#include <QImage>

#include <cstdio> // jpeglib.h needs FILE and size_t declared first
#include <cstdlib>

#include <jpeglib.h>

QByteArray SaveJpegToBytes(const QImage& picture)
{
    if (picture.isNull()) {
        throw QvException(QStringLiteral("Unable to write an empty picture as JPEG"));
    }
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB888);

    // Compressing a valid RGB picture into memory fails only when memory runs out, which
    // libjpeg's default handler treats as fatal like any failed allocation.

    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* output = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &output, &size);
    info.image_width = static_cast<JDIMENSION>(rgb.width());
    info.image_height = static_cast<JDIMENSION>(rgb.height());
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        // libjpeg takes non-const rows but only reads them.
        JSAMPROW rows[] = {const_cast<JSAMPLE*>(rgb.constScanLine(static_cast<int>(info.next_scanline)))};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    QByteArray bytes(reinterpret_cast<const char*>(output), static_cast<qsizetype>(size));
    std::free(output);
    return bytes;
}
