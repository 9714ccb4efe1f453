#pragma once
// Pictures of an installation view, found through its panel tree and its page widgets only:
// every node of the tree is selected as the user would, the page it opens is pictured, then
// every tab of every tab widget in that page (tabs within tabs too), and a list page once more
// with its first row selected. A page or tab added
// later is pictured without any change here. Files are "<family>/<nn>-<node>[--<tab>...].png",
// nn the node's place in the tree.
#include "tools/page_pictures/page_picture.h"

#include <QDir>
#include <functional>
#include <vector>

class QWidget;

// Called with every picture taken and the widget it shows, as it is shown.
using PageVisitor = std::function<void(const PagePicture&, QWidget&)>;

class PageWalk
{
public:
    // Pictures go below the folder, which is created when missing.
    explicit PageWalk(const QString& folder, PageVisitor visitor = {});

    // Visits every node of the panel tree in the view. Raises a QvException when the view has
    // no panel tree or a picture cannot be written.
    void WalkTree(const QString& family, QWidget& view);
    // A picture of the whole widget as it is now, in the file baseName, described by `what`.
    void PictureWhole(const QString& family, const QString& baseName, const QString& what, QWidget& widget);

    const std::vector<PagePicture>& Pictures() const { return pictures_; }

private:
    void PictureTabs(const PagePicture& shown, const QString& baseName, QWidget& page, QWidget& within);
    // A list page once more with the first row of its list selected, as a user opens its editor.
    void PictureFirstRowSelected(const PagePicture& shown, const QString& baseName, QWidget& page);
    void Save(PagePicture picture, const QString& baseName, QWidget& widget);

    QDir folder_;
    PageVisitor visitor_;
    std::vector<PagePicture> pictures_;
};
