#pragma once
// Pictures of an installation view, found through its panel tree and its page widgets only:
// every node of the tree is selected as the user would, the page it opens is pictured, then
// every tab of every tab widget in that page (tabs within tabs too), and a list page once more
// with its first row selected (or, walking every row, with each row in turn and then all rows
// selected). A page or tab added
// later is pictured without any change here. Files are "<family>/<nn>-<node>[--<tab>...].png",
// nn the node's place in the tree. A walk without a folder pictures nothing: it only brings
// each of these states about, for checks over the whole walk.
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
    enum class ERows { First, EachThenAll };

    // Pictures go below the folder, which is created when missing; an empty folder: none. The visitor
    // sees every picture the walk takes, written or not.
    explicit PageWalk(const QString& folder, ERows rows = ERows::First, PageVisitor visitor = {});

    // Visits every node of the panel tree in the view. Raises a QvException when the view has
    // no panel tree or a picture cannot be written.
    void WalkTree(const QString& family, QWidget& view);
    // A picture of the whole widget as it is now, in the file baseName, described by `what`.
    void PictureWhole(const QString& family, const QString& baseName, const QString& what, QWidget& widget);
    // Selects the root of the view's panel tree, as the user does.
    static void SelectRoot(QWidget& view);

    // The pictures written (none without a folder).
    const std::vector<PagePicture>& Pictures() const { return pictures_; }

private:
    void PictureTabs(const PagePicture& shown, const QString& baseName, QWidget& page, QWidget& within);
    // A list page once more with rows of its list selected, as a user opens its editor.
    void PictureRowsSelected(const PagePicture& shown, const QString& baseName, QWidget& page);
    void Save(PagePicture picture, const QString& baseName, QWidget& widget);

    QDir folder_;
    bool writes_;
    ERows rows_;
    PageVisitor visitor_;
    std::vector<PagePicture> pictures_;
};
