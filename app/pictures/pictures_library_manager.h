#pragma once
// The picture library: device, base and panel pictures and the logos, compiled into the program
// as a Qt resource folder that holds the index "CONTENT_XML" (see image_mapper.h) and one
// resource per picture, named by its resource id. Loaded once; read-only afterwards.
#include "app/pictures/image_mapper.h"

#include <QHash>
#include <QImage>
#include <QString>
#include <memory>
#include <vector>

class TPicturesLibraryManager
{
public:
    // The library compiled into the program.
    static const QString kLibraryRoot;

    // Loads the library below the resource folder. A missing folder or index shows an error
    // box and leaves the content empty: every lookup then answers nothing.
    explicit TPicturesLibraryManager(const QString& libraryRoot = kLibraryRoot);

    // The entries in index order. A second entry with a resource id already read is skipped;
    // an entry whose picture resource is missing keeps a null graphic.
    const std::vector<std::unique_ptr<TImageMapper>>& Content() const { return FContent; }
    TImageMapper* Find(const QString& resourceId) const;

    // A copy of the picture with that resource id; a null image when there is none.
    QImage CreatePictureFromResources(const QString& identifier) const;
    // The first entry in index order showing this kind, size, type and subtype; none when
    // nothing matches.
    TImageMapper* FirstMatchingItemInContent(const QString& objType, const QString& dimensions, int aType,
                                             int aSubtype) const;

private:
    void Load(const QString& libraryRoot);

    std::vector<std::unique_ptr<TImageMapper>> FContent;
    QHash<QString, TImageMapper*> FById;
};
