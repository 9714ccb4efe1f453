/*
 * Checks LoadJpegFromBytes against pictures made by Qt's own JPEG writer and by libjpeg directly.
 * Colour and grey pictures must decode as Qt's reader decodes them, and an Adobe CMYK picture must
 * come out with its inks inverted back. A missing target, undecodable bytes and a huge claimed
 * size must raise QvException with a readable reason and leave the target untouched. A truncated
 * scan must still give a picture of full size. ErrorText turns the exception into its text, so
 * each case compares a single string.
 */
#include "app/pictures/jpeg_loading.h"

#include "common/settings/qv_exception.h"

#include <QBuffer>
#include <QImage>

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <jpeglib.h>

namespace {
// A test picture with four coloured quadrants, so that a shifted or swapped channel shows.
QImage Quadrants(QImage::Format format)
{
    // A 32x24 picture with one 16x12 quadrant per colour. The top-left is (200, 30, 40). In the
    // others, red is 20 or 240 by column half, green is 180 or 60 by row half, and blue is 90.
    QImage image(32, 24, QImage::Format_RGB32);
    image.fill(QColor(200, 30, 40));
    for (int y = 0; y < 24; ++y) {
        for (int x = 0; x < 32; ++x) {
            if (x >= 16 || y >= 12) {
                image.setPixel(x, y, qRgb(x >= 16 ? 20 : 240, y >= 12 ? 180 : 60, 90));
            }
        }
    }
    return image.convertToFormat(format);
}

// Qt's own JPEG writer makes the pictures, as another program would.
QByteArray SaveAsJpeg(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // A failed save is recorded as a test failure, but the empty bytes are still returned to the
    // caller.
    EXPECT_TRUE(image.save(&buffer, "JPG", 100));
    return bytes;
}

// A CMYK picture as print software writes it (Adobe marker, inverted inks), by libjpeg.
QByteArray CmykJpeg(int width, int height, std::array<JSAMPLE, 4> storedInks)
{
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* output = nullptr;
    unsigned long size = 0;
    // libjpeg allocates the output buffer itself and reports its address and size here once
    // compression finishes, and the caller frees it with free().
    jpeg_mem_dest(&info, &output, &size);
    info.image_width = static_cast<JDIMENSION>(width);
    info.image_height = static_cast<JDIMENSION>(height);
    info.input_components = 4;
    info.in_color_space = JCS_CMYK;
    // jpeg_set_defaults chooses its settings from in_color_space, so the colour space must be set
    // before this call.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 100, TRUE);
    jpeg_start_compress(&info, TRUE);
    // One row repeats the four stored inks for every pixel, and that same row is written for each
    // line, so the whole picture is one colour.
    std::vector<JSAMPLE> row(static_cast<std::size_t>(width) * 4);
    for (std::size_t i = 0; i < row.size(); ++i) {
        row[i] = storedInks[i % 4];
    }
    while (info.next_scanline < info.image_height) {
        JSAMPROW rows[] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    QByteArray bytes(reinterpret_cast<const char*>(output), static_cast<qsizetype>(size));
    std::free(output);
    return bytes;
}

// Compares the red, green and blue channels only, ignoring alpha, over the size of a. b must be at
// least as large.
int LargestChannelDifference(const QImage& a, const QImage& b)
{
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            largest = std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                std::abs(qBlue(p) - qBlue(q))});
        }
    }
    return largest;
}

QString ErrorText(const QByteArray& data, QImage* picture)
{
    try {
        LoadJpegFromBytes(data, picture);
    } catch (const QvException& error) {
        return error.text();
    }
    // An empty string means the load raised nothing.
    return {};
}
} // namespace

TEST(JpegLoading, DecodesColourAndGreyPicturesAsQtsReaderDoes)
{
    for (const QImage::Format format : {QImage::Format_RGB32, QImage::Format_Grayscale8}) {
        const QImage original = Quadrants(format);
        const QByteArray bytes = SaveAsJpeg(original);
        QImage picture;
        LoadJpegFromBytes(bytes, &picture);
        ASSERT_EQ(picture.size(), original.size());
        EXPECT_EQ(picture.isGrayscale(), format == QImage::Format_Grayscale8);
        // The decode must stay within 2 of Qt's own decode of the same bytes in every channel.
        EXPECT_LE(LargestChannelDifference(picture, QImage::fromData(bytes, "JPG")), 2);
        // Each point is the middle of a quadrant, away from the edges where JPEG compression blurs
        // the colours, so it must stay within 8 of the original.
        for (const QPoint centre : {QPoint(8, 6), QPoint(24, 6), QPoint(8, 18), QPoint(24, 18)}) {
            EXPECT_LE(LargestChannelDifference(picture.copy(QRect(centre, QSize(1, 1))),
                                               original.copy(QRect(centre, QSize(1, 1)))),
                      8);
        }
    }
}

TEST(JpegLoading, DecodesAdobeCmykPictures)
{
    // Stored inverted: full cyan over no black gives (0, 255, 255).
    QImage picture;
    LoadJpegFromBytes(CmykJpeg(16, 8, {0, 255, 255, 255}), &picture);
    ASSERT_EQ(picture.size(), QSize(16, 8));
    const QRgb pixel = picture.pixel(8, 4);
    // A tolerance of 3 allows for JPEG rounding around the expected (0, 255, 255).
    EXPECT_LE(qRed(pixel), 3);
    EXPECT_GE(qGreen(pixel), 252);
    EXPECT_GE(qBlue(pixel), 252);
}

TEST(JpegLoading, MissingPictureIsRefused)
{
    // The bytes are a valid picture, so the only reason to refuse is the null target.
    EXPECT_EQ(ErrorText(SaveAsJpeg(Quadrants(QImage::Format_RGB32)), nullptr),
              QStringLiteral("Unassigned picture reference"));
}

TEST(JpegLoading, UndecodableBytesRaiseTheDecodersReasonAndKeepThePicture)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    Quadrants(QImage::Format_RGB32).save(&buffer, "PNG");
    const QByteArray jpeg = SaveAsJpeg(Quadrants(QImage::Format_RGB32));

    // Starts from a format the decoder would not produce, so any change to the target shows in the
    // comparison.
    const QImage previous = Quadrants(QImage::Format_RGB888);
    // The bad inputs are empty bytes, a PNG, the first 40 bytes of a JPEG, and four bytes that are
    // too short to hold any picture.
    for (const QByteArray& bad : {QByteArray(), png, jpeg.left(40), QByteArray("\xFF\xD8\xFF\xD9", 4)}) {
        QImage picture = previous;
        const QString text = ErrorText(bad, &picture);
        EXPECT_TRUE(text.startsWith(QStringLiteral("Unable to read the JPEG picture: "))) << text.toStdString();
        // The prefix is 33 characters long, so the decoder must add at least two characters of its
        // own reason.
        EXPECT_GT(text.size(), 34) << "the decoder's reason is missing";
        EXPECT_EQ(picture, previous);
    }
}

TEST(JpegLoading, HugeClaimedSizeIsRefusedBeforeAllocating)
{
    QByteArray jpeg = SaveAsJpeg(Quadrants(QImage::Format_RGB32));
    // Qt writes a baseline frame header. The search must find it after the start of the stream, so
    // index 0 is not accepted.
    const qsizetype frame = jpeg.indexOf(QByteArray("\xFF\xC0", 2));
    ASSERT_GT(frame, 0);
    // Five bytes past the marker (two marker, two length, one precision) come the two-byte height
    // and width.
    jpeg.replace(frame + 5, 4, QByteArray("\xFF\xDC\xFF\xDC", 4)); // 65500 x 65500
    QImage picture;
    EXPECT_EQ(ErrorText(jpeg, &picture), QStringLiteral("Unable to read the JPEG picture: picture of 65500 x 65500 pixels too large"));
}

TEST(JpegLoading, TruncatedScanStillGivesThePicture)
{
    QImage gradient(256, 128, QImage::Format_RGB32);
    for (int y = 0; y < gradient.height(); ++y) {
        for (int x = 0; x < gradient.width(); ++x) {
            gradient.setPixel(x, y, qRgb(x, y * 2, (x * y) & 0xFF));
        }
    }
    const QByteArray jpeg = SaveAsJpeg(gradient);
    QImage picture;
    // Keeps two thirds of the bytes, cutting the scan part-way. The picture must still have the
    // whole declared size.
    LoadJpegFromBytes(jpeg.left(jpeg.size() * 2 / 3), &picture);
    EXPECT_EQ(picture.size(), gradient.size());
}
