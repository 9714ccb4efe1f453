/*
 * Tests the graphic-map picture operations on a node. Pictures are written as PNG, BMP and JPEG
 * files or as bytes, then loaded or resized through the node. Qt's own JPEG reader decodes the
 * result, so the stored bytes are checked independently of the loader. A four-colour quadrant
 * picture shows stretching, shifting or swapped channels, and a node that already holds a picture
 * shows that failed calls change nothing.
 */
#include "app/pictures/graphic_map_picture.h"

#include "common/maps/graphic_map_node.h"
#include "common/settings/qv_exception.h"
#include "common/xml/xml_document_bytes.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {
// Red top left, green top right, blue bottom left, yellow bottom right: a stretched, shifted
// or channel-swapped picture shows.
constexpr QRgb kQuadrantColours[] = {qRgb(220, 30, 30), qRgb(30, 200, 40), qRgb(40, 40, 210), qRgb(230, 220, 30)};

QImage Quadrants(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // In a 40 x 30 picture, pixel (25, 20) has x at least 20 and y at least 15, so its
            // index is 1 + 2 = 3, yellow.
            image.setPixel(x, y, kQuadrantColours[(x >= width / 2 ? 1 : 0) + (y >= height / 2 ? 2 : 0)]);
        }
    }
    return image;
}

bool Near(QRgb a, QRgb b)
{
    // JPEG is lossy, so each colour channel may drift by up to 24; alpha is not compared.
    constexpr int kJpegTolerance = 24;
    return std::abs(qRed(a) - qRed(b)) <= kJpegTolerance && std::abs(qGreen(a) - qGreen(b)) <= kJpegTolerance
        && std::abs(qBlue(a) - qBlue(b)) <= kJpegTolerance;
}

// The node's picture as Qt's own JPEG reader sees it.
QImage DecodedByQt(const TTavrinGraphicMapNode& node)
{
    QImage image;
    EXPECT_TRUE(image.loadFromData(node.ImgData, "JPG"));
    return image;
}

// The centre of each quadrant keeps its colour.
void ExpectQuadrants(const QImage& image)
{
    const int w = image.width();
    const int h = image.height();
    // The quarter points stay away from the edges, where JPEG blocks and scaling blend
    // neighbouring colours. For 16 x 48 they are (4, 12), (12, 12), (4, 36) and (12, 36).
    const QPoint centres[] = {{w / 4, h / 4}, {3 * w / 4, h / 4}, {w / 4, 3 * h / 4}, {3 * w / 4, 3 * h / 4}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(Near(image.pixel(centres[i]), kQuadrantColours[i])) << "quadrant " << i;
    }
}

QByteArray JpegOf(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(image.save(&buffer, "JPG", 95));
    return bytes;
}

QByteArray XmlOf(const TTavrinGraphicMapNode& node)
{
    pugi::xml_document document;
    node.ToXmlNode(document.append_child("node"));
    return XmlDocumentToBytes(document);
}

// A node that already has a picture, to show that a failed operation leaves it alone.
struct NodeWithPicture {
    NodeWithPicture()
    {
        // An unusual ImgFmt value shows that the picture operations leave the format field alone.
        node.ImgFmt = 7;
        node.ImgData = JpegOf(Quadrants(8, 6));
        node.ImgSize = {8, 6};
    }
    void ExpectUnchanged() const
    {
        // Comparing with a fresh encoding relies on Qt producing the same bytes for the same
        // picture and quality.
        EXPECT_EQ(node.ImgData, JpegOf(Quadrants(8, 6)));
        EXPECT_EQ(node.ImgSize, QSize(8, 6));
        EXPECT_EQ(node.ImgFmt, 7);
    }
    TTavrinGraphicMapNode node;
};

class GraphicMapPictureFile : public ::testing::TestWithParam<const char*>
{
protected:
    QString PathOf(const QString& name) const { return QDir(folder.path()).filePath(name); }
    QTemporaryDir folder;
};
} // namespace

TEST_P(GraphicMapPictureFile, LoadsAsJpegWithItsSize)
{
    const QString path = PathOf(QStringLiteral("plan.%1").arg(QString::fromLatin1(GetParam())));
    // Each parameter is both the file suffix and Qt's format name for writing the file.
    ASSERT_TRUE(Quadrants(40, 30).save(path, GetParam()));
    NodeWithPicture map;

    ASSERT_TRUE(loadImageFromFile(map.node, path));

    EXPECT_TRUE(map.node.ImgData.startsWith("\xFF\xD8\xFF"));
    EXPECT_EQ(map.node.ImgSize, QSize(40, 30));
    EXPECT_EQ(map.node.ImgFmt, 7);
    const QImage decoded = DecodedByQt(map.node);
    EXPECT_EQ(decoded.size(), QSize(40, 30));
    ExpectQuadrants(decoded);
}

INSTANTIATE_TEST_SUITE_P(Formats, GraphicMapPictureFile, ::testing::Values("png", "bmp", "jpg"));

TEST_F(GraphicMapPictureFile, TransparentPartsBecomeWhite)
{
    QImage glass(10, 10, QImage::Format_ARGB32);
    glass.fill(Qt::transparent);
    const QString path = PathOf(QStringLiteral("glass.png"));
    ASSERT_TRUE(glass.save(path));
    TTavrinGraphicMapNode node;

    ASSERT_TRUE(loadImageFromFile(node, path));

    // The centre of a fully transparent picture must come out white, not black.
    EXPECT_TRUE(Near(DecodedByQt(node).pixel(5, 5), qRgb(255, 255, 255)));
}

TEST_F(GraphicMapPictureFile, MissingFileOrFolderReturnsFalseAndChangesNothing)
{
    NodeWithPicture map;
    EXPECT_FALSE(loadImageFromFile(map.node, PathOf(QStringLiteral("absent.png"))));
    // A folder path is treated like a missing file: the call returns false rather than raising.
    EXPECT_FALSE(loadImageFromFile(map.node, folder.path()));
    map.ExpectUnchanged();
}

TEST_F(GraphicMapPictureFile, FileThatIsNoPictureRaisesAndChangesNothing)
{
    const QString path = PathOf(QStringLiteral("notes.png"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a picture at all");
    file.close();
    NodeWithPicture map;

    EXPECT_THROW(loadImageFromFile(map.node, path), QvException);
    map.ExpectUnchanged();
}

TEST_F(GraphicMapPictureFile, NodeWithLoadedPictureRoundTripsThroughXmlByteForByte)
{
    const QString path = PathOf(QStringLiteral("plan.png"));
    ASSERT_TRUE(Quadrants(64, 48).save(path));
    TTavrinGraphicMapNode map;
    map.ObjType = E_Gmap_Object_Type::gmotNODE;
    map.name = QStringLiteral("Ground floor");
    // ImgFmt 3 stays as set, because loadImageFromFile leaves it alone.
    map.ImgFmt = 3;
    ASSERT_TRUE(loadImageFromFile(map, path));
    const QByteArray xml = XmlOf(map);

    TTavrinGraphicMapNode read;
    pugi::xml_document document;
    XmlDocumentFromBytes(document, xml);
    read.FromXmlNode(document.document_element());

    EXPECT_EQ(read.ImgData, map.ImgData);
    EXPECT_EQ(read.ImgSize, QSize(64, 48));
    // Writing the read-back node must give byte-identical XML, so the JPEG data passes through the
    // XML text form unchanged.
    EXPECT_EQ(XmlOf(read), xml);
}

TEST(GraphicMapPictureJpeg, KeepsTheBytesAsTheyAreWithThePictureSize)
{
    const QByteArray jpeg = JpegOf(Quadrants(21, 13));
    NodeWithPicture map;

    ASSERT_TRUE(loadImageFromJpg(map.node, jpeg));

    // The exact input bytes are kept, not a re-encoding.
    EXPECT_EQ(map.node.ImgData, jpeg);
    EXPECT_EQ(map.node.ImgSize, QSize(21, 13));
    EXPECT_EQ(map.node.ImgFmt, 7);
}

TEST(GraphicMapPictureJpeg, NoImageOrNoJpegRaisesAndChangesNothing)
{
    NodeWithPicture map;
    try {
        loadImageFromJpg(map.node, QByteArray());
        FAIL() << "no exception";
    } catch (const QvException& error) {
        EXPECT_EQ(error.text(), QStringLiteral("Error loadImageFromJpg no Jpeg image found"));
    }
    // Thirteen bytes that are not a JPEG pass the empty check and fail in the decoder.
    EXPECT_THROW(loadImageFromJpg(map.node, QByteArray("\x89PNG\r\n\x1A\n rest", 13)), QvException);
    map.ExpectUnchanged();
}

TEST(GraphicMapPictureResize, StretchesThePictureToTheNewSize)
{
    TTavrinGraphicMapNode node;
    node.ImgFmt = 5;
    ASSERT_TRUE(loadImageFromJpg(node, JpegOf(Quadrants(32, 24))));

    ResizeImage(node, 16, 48);

    EXPECT_EQ(node.ImgSize, QSize(16, 48));
    EXPECT_EQ(node.ImgFmt, 5);
    const QImage decoded = DecodedByQt(node);
    EXPECT_EQ(decoded.size(), QSize(16, 48));
    ExpectQuadrants(decoded);
}

TEST(GraphicMapPictureResize, EmptySizeOrNoPictureRaisesAndChangesNothing)
{
    NodeWithPicture map;
    // Besides a zero or negative side, a 70000-wide size and a 60000 x 60000 size are expected to
    // raise too. The node is checked only after all four calls.
    for (const QSize size : {QSize(0, 10), QSize(10, -1), QSize(70000, 2), QSize(60000, 60000)}) {
        EXPECT_THROW(ResizeImage(map.node, size.width(), size.height()), QvException) << size.width();
    }
    map.ExpectUnchanged();

    TTavrinGraphicMapNode empty;
    EXPECT_THROW(ResizeImage(empty, 10, 10), QvException);
    // A node with no picture raises and keeps its data empty.
    EXPECT_TRUE(empty.ImgData.isEmpty());
}
