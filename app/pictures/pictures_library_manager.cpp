/*
 * Loads the picture library once, at construction. It opens the index in the resource folder and
 * turns each Picture element into an entry. It decodes the resource named by the entry's id
 * according to the entry's format, then keeps the entries in index order with a hash by id. A
 * missing folder or index shows an error box and stops loading; a missing or undecodable picture
 * only leaves that entry's graphic null.
 */
#include "app/pictures/pictures_library_manager.h"

#include "common/presentation/translated_message_dlg.h"
#include "common/xml/xml_document_bytes.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QSvgRenderer>

// Outside any namespace, as Qt requires: links the compiled-in library into the program.
static void InitPicturesResource()
{
    Q_INIT_RESOURCE(pictures);
}

namespace {
const QString kIndexName = QStringLiteral("CONTENT_XML");
// The library as the error texts name it, wherever its pictures are kept.
const QString kLibraryName = QStringLiteral("Pictures.dll");

void ShowLoadError(const QString& message)
{
    TranslatedMessageDlg(MsgDlgType::Error, QStringLiteral("Error"), message, {MsgDlgBtn::OK}, MsgDlgBtn::OK, nullptr);
}

QImage DecodePicture(const QByteArray& bytes, const TImageMapper& entry)
{
    if (entry.Format == QLatin1String("svg")) {
        QSvgRenderer renderer(bytes);
        const QStringList size = entry.Dimensions.split(u'x');
        // "250x250" gives 250 by 250. In a malformed text the bad part becomes 0, the size is
        // empty, and the result is null.
        const QSize target(size.value(0).toInt(), size.value(1).toInt());
        if (!renderer.isValid() || target.isEmpty())
            return {};
        // Transparent premultiplied ARGB, so areas the SVG leaves unpainted stay see-through.
        QImage image(target, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        renderer.render(&painter);
        return image;
    }
    if (entry.Format == QLatin1String("png") || entry.Format == QLatin1String("bmp"))
        return QImage::fromData(bytes, entry.Format.toLatin1().constData());
    return {};
}
} // namespace

const QString TPicturesLibraryManager::kLibraryRoot = QStringLiteral(":/Pictures");

TPicturesLibraryManager::TPicturesLibraryManager(const QString& libraryRoot)
{
    InitPicturesResource();
    Load(libraryRoot);
}

void TPicturesLibraryManager::Load(const QString& libraryRoot)
{
    if (!QDir(libraryRoot).exists()) {
        ShowLoadError(QStringLiteral("Library Not Found: ") + kLibraryName);
        return;
    }
    QFile index(libraryRoot + u'/' + kIndexName);
    if (!index.open(QIODevice::ReadOnly)) {
        ShowLoadError(kIndexName + QStringLiteral(" Not Found within resources of ") + kLibraryName);
        return;
    }
    pugi::xml_document document;
    XmlDocumentFromBytes(document, index.readAll());
    for (const pugi::xml_node picture : document.document_element().children("Picture")) {
        auto entry = std::make_unique<TImageMapper>();
        entry->FromXmlNode(picture);
        if (FById.contains(entry->ResourceId))
            continue;
        QFile resource(libraryRoot + u'/' + entry->ResourceId);
        if (resource.open(QIODevice::ReadOnly))
            entry->Graphic = DecodePicture(resource.readAll(), *entry);
        // The hash keeps raw pointers to objects the vector owns. Moving the unique_ptr into the
        // vector leaves the object where it is, so the pointer stays valid.
        FById.insert(entry->ResourceId, entry.get());
        FContent.push_back(std::move(entry));
    }
}

TImageMapper* TPicturesLibraryManager::Find(const QString& resourceId) const
{
    return FById.value(resourceId, nullptr);
}

QImage TPicturesLibraryManager::CreatePictureFromResources(const QString& identifier) const
{
    const TImageMapper* entry = Find(identifier);
    // copy() gives a separate image, so a caller painting on it leaves the library's picture
    // alone.
    return entry != nullptr ? entry->Graphic.copy() : QImage();
}

TImageMapper* TPicturesLibraryManager::FirstMatchingItemInContent(const QString& objType, const QString& dimensions,
                                                                  int aType, int aSubtype) const
{
    for (const auto& entry : FContent) {
        if (entry->Matches(objType, dimensions, aType, aSubtype))
            return entry.get();
    }
    return nullptr;
}
