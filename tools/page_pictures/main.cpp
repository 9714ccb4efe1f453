// The page-picture command: qv_page_pictures <folder> writes a PNG of every page and tab of
// the console, for a populated installation of each panel family, and an index.html listing
// them. It runs offscreen with DejaVu Sans at 96 dpi, so the pictures are the same on every
// machine.
#include "common/settings/qv_exception.h"
#include "tools/page_pictures/page_pictures.h"
#include "tools/page_pictures/picture_index.h"

#include <QApplication>
#include <QDir>
#include <cstdio>

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_FONT_DPI", "96");
    qputenv("QT_SCALE_FACTOR", "1");
    // The catalogue, language files and pictures beside the console of this build.
    if (qEnvironmentVariableIsEmpty("QV_RUNTIME_DIR"))
        qputenv("QV_RUNTIME_DIR", QV_BUILD_RUNTIME_DIR);
    QApplication application(argc, argv);
    const QString folder = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    try {
        const std::size_t count = MakePagePictures(folder).size();
        std::printf("%zu pictures, listed in %s\n", count, qPrintable(QDir(folder).filePath(QLatin1StringView(kPictureIndexName))));
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
