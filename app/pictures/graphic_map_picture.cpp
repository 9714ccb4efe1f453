/*
 * Puts pictures into a graphic map node as JPEG bytes together with their pixel size. The picture
 * can come from an image file, from JPEG bytes already held, or from rescaling the node's own
 * JPEG. Each path stores through StoreJpeg, so ImgData and ImgSize are replaced together.
 */
#include "app/pictures/graphic_map_picture.h"

#include "app/pictures/jpeg_loading.h"
#include "app/pictures/jpeg_saving.h"
#include "common/maps/graphic_map_node.h"
#include "common/settings/qv_exception.h"

#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QPainter>

namespace {
void StoreJpeg(TTavrinGraphicMapNode& node, QByteArray jpeg, QSize size)
{
    node.ImgData = std::move(jpeg);
    node.ImgSize = size;
}

// A refused size is reported as a QvException naming the width and height that were asked for.
[[noreturn]] void RefuseSize(int width, int height)
{
    throw QvException(QStringLiteral("Unable to resize the picture to %1 x %2").arg(width).arg(height));
}
} // namespace

bool loadImageFromFile(TTavrinGraphicMapNode& node, const QString& fileName)
{
    // A path that is not a regular file gives false without throwing; a file that cannot be
    // decoded throws with the reader's error text.
    if (!QFileInfo(fileName).isFile()) {
        return false;
    }
    QImageReader reader(fileName);
    const QImage picture = reader.read();
    if (picture.isNull()) {
        throw QvException(QStringLiteral("Unable to read the picture \"%1\": %2").arg(fileName, reader.errorString()));
    }
    // Transparent parts of a PNG or GIF show the white of the canvas, as on a printed map.
    QImage canvas(picture.size(), QImage::Format_RGB32);
    canvas.fill(Qt::white);
    // Drawing onto the opaque RGB32 canvas drops the alpha channel before the JPEG encoding.
    QPainter(&canvas).drawImage(0, 0, picture);
    StoreJpeg(node, SaveJpegToBytes(canvas), canvas.size());
    return true;
}

bool loadImageFromJpg(TTavrinGraphicMapNode& node, const QByteArray& theJpeg)
{
    if (theJpeg.isEmpty()) {
        throw QvException(QStringLiteral("Error loadImageFromJpg no Jpeg image found"));
    }
    QImage picture;
    LoadJpegFromBytes(theJpeg, &picture);
    // The given bytes are stored unchanged, not re-encoded; only their decoded size is taken.
    StoreJpeg(node, theJpeg, picture.size());
    return true;
}

void ResizeImage(TTavrinGraphicMapNode& node, int newWidth, int newHeight)
{
    // JPEG holds at most 65500 pixels a side; the canvas is bounded like a decoded picture.
    constexpr int kMaxSide = 65500;
    constexpr qint64 kMaxPixels = 64 * 1024 * 1024;
    // qint64 keeps the product from overflowing int. 65500 x 65500 passes the side limit but is
    // refused against the 67108864-pixel cap, and so is 8193 x 8192.
    if (newWidth < 1 || newHeight < 1 || newWidth > kMaxSide || newHeight > kMaxSide
        || qint64{newWidth} * newHeight > kMaxPixels) {
        RefuseSize(newWidth, newHeight);
    }
    QImage picture;
    LoadJpegFromBytes(node.ImgData, &picture);
    // The aspect ratio is ignored, so the picture is stretched to exactly the size asked for.
    const QImage stretched = picture.scaled(newWidth, newHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    StoreJpeg(node, SaveJpegToBytes(stretched), stretched.size());
}
