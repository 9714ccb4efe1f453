/*
 * Walks an installation view by its widgets alone: the panel tree is found by its model, and its
 * nodes are listed depth first and selected one by one. The page then shown is saved, followed by
 * its tabs (recursively) and its selected-row states. Every capture passes through Save, which
 * names the file, writes the PNG when there is a folder, calls the visitor and records the
 * picture.
 */
#include "tools/page_pictures/page_walk.h"

#include "app/installation_view/panel_tree_model.h"
#include "app/page_framework/frame_page.h"
#include "common/settings/qv_exception.h"
#include "common/xml/class_name.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QPixmap>
#include <QSaveFile>
#include <QTabWidget>
#include <QTreeView>

namespace {
const QString kSeparator = QStringLiteral(" / ");

// Lower-case letters and digits, every other run of characters one dash.
QString Slug(const QString& text)
{
    // Runs of other characters become one dash, none at the start and a trailing one chopped:
    // "Loop 1 (A)" gives "loop-1-a". A text with no letters or digits gives an empty slug.
    QString slug;
    for (const QChar c : text.toLower()) {
        if ((c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9'))
            slug += c;
        else if (!slug.isEmpty() && !slug.endsWith(u'-'))
            slug += u'-';
    }
    while (slug.endsWith(u'-'))
        slug.chop(1);
    return slug;
}

QString Joined(const QString& path, const QString& part)
{
    return path.isEmpty() ? part : path + kSeparator + part;
}

// Lets layouts settle and pages closed by the view go.
void Settle()
{
    QCoreApplication::processEvents();
    // processEvents does not carry out deleteLater deletions outside an event loop, so posted
    // deferred deletes are sent explicitly, removing the pages the view let go.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QTreeView& PanelTree(QWidget& view)
{
    for (QTreeView* tree : view.findChildren<QTreeView*>()) {
        if (qobject_cast<TPanelTreeModel*>(tree->model()) != nullptr)
            return *tree;
    }
    throw QvException(QStringLiteral("The installation view shows no panel tree"));
}

// Whether another widget of the type lies between the widget and `top`.
template <class Widget>
bool InsideAnother(const QWidget& widget, const QWidget& top)
{
    for (const QWidget* parent = widget.parentWidget(); parent != nullptr && parent != &top; parent = parent->parentWidget()) {
        if (qobject_cast<const Widget*>(parent) != nullptr)
            return true;
    }
    return false;
}

// The page the view shows in its body: a visible page not inside another page.
TFramePageSimple* ShownPage(QWidget& view)
{
    for (TFramePageSimple* page : view.findChildren<TFramePageSimple*>()) {
        // findChildren also returns pages nested inside pages; skipping them leaves the outermost
        // visible page.
        if (page->isVisible() && !InsideAnother<TFramePageSimple>(*page, view))
            return page;
    }
    return nullptr;
}

// Every index of the model, parents before their children, in the order the tree lists them.
void CollectNodes(const QAbstractItemModel& model, const QModelIndex& parent, QList<QModelIndex>& nodes)
{
    // Pre-order over column 0: a node, then its subtree, so a node's place is its row in the fully
    // expanded tree.
    for (int row = 0; row < model.rowCount(parent); ++row) {
        const QModelIndex index = model.index(row, 0, parent);
        nodes.append(index);
        CollectNodes(model, index, nodes);
    }
}

QString NodePath(const QModelIndex& index)
{
    QString path = index.data().toString();
    for (QModelIndex parent = index.parent(); parent.isValid(); parent = parent.parent())
        path = parent.data().toString() + kSeparator + path;
    return path;
}

// Selects the node as the user does; false when the view refused it.
bool SelectNode(QTreeView& tree, const QModelIndex& index)
{
    // Every ancestor is expanded so the node has a visible row to become current. The comparison
    // after settling catches a view that refused the node or moved the current index elsewhere.
    for (QModelIndex parent = index.parent(); parent.isValid(); parent = parent.parent())
        tree.expand(parent);
    tree.scrollTo(index);
    tree.setCurrentIndex(index);
    Settle();
    return tree.currentIndex() == index;
}

void SelectRows(QAbstractItemView& list, const QItemSelection& rows)
{
    list.selectionModel()->select(rows, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    Settle();
}
} // namespace

PageWalk::PageWalk(const QString& folder, ERows rows, PageVisitor visitor)
    : folder_(folder), writes_(!folder.isEmpty()), rows_(rows), visitor_(std::move(visitor))
{
    if (writes_ && !folder_.mkpath(QStringLiteral(".")))
        throw QvException(QStringLiteral("Cannot create the folder ") + folder);
}

void PageWalk::SelectRoot(QWidget& view)
{
    QTreeView& tree = PanelTree(view);
    SelectNode(tree, tree.model()->index(0, 0));
}

void PageWalk::WalkTree(const QString& family, QWidget& view)
{
    QTreeView& tree = PanelTree(view);
    QList<QModelIndex> nodes;
    CollectNodes(*tree.model(), {}, nodes);
    for (int place = 0; place < nodes.size(); ++place) {
        const QModelIndex index = nodes[place];
        const bool selected = SelectNode(tree, index);
        PagePicture shown;
        shown.family = family;
        shown.node = NodePath(index);
        shown.pageKind = index.data(TPanelTreeModel::PageRole).toInt();
        // A node the view would not make current is still recorded, with an empty file, so the
        // index lists it as not opening.
        if (!selected) {
            pictures_.push_back(shown);
            continue;
        }
        // The place is zero-padded to two digits: node 3 captioned "Zones" gives "03-zones", and
        // node 123 gives "123-zones".
        const QString baseName = QStringLiteral("%1-%2").arg(place, 2, 10, QChar(u'0')).arg(Slug(index.data().toString()));
        TFramePageSimple* page = ShownPage(view);
        if (page == nullptr) {
            Save(shown, baseName, view);
            continue;
        }
        // typeid on the dereferenced pointer gives the page's dynamic class, not TFramePageSimple.
        shown.page = ClassNameOf(typeid(*page));
        Save(shown, baseName, *page);
        PictureTabs(shown, baseName, *page, *page);
        PictureRowsSelected(shown, baseName, *page);
    }
}

void PageWalk::PictureRowsSelected(const PagePicture& shown, const QString& baseName, QWidget& page)
{
    auto* listPage = qobject_cast<TFramePage*>(&page);
    if (listPage == nullptr)
        return;
    // Only the first list in the left panel that is visible, uses extended selection and has rows
    // is pictured; the return below ends the loop after it.
    for (QAbstractItemView* list : listPage->pnlLeft->findChildren<QAbstractItemView*>()) {
        if (!list->isVisibleTo(&page) || list->selectionMode() != QAbstractItemView::ExtendedSelection
            || list->model() == nullptr || list->model()->rowCount() == 0)
            continue;
        const QAbstractItemModel& model = *list->model();
        const int lastColumn = model.columnCount() - 1;
        // First pictures row 0 only. EachThenAll with 3 rows gives files ending
        // "--first-row-selected", "--row-2-selected" and "--row-3-selected", then
        // "--all-rows-selected".
        const int rows = rows_ == ERows::First ? 1 : model.rowCount();
        for (int row = 0; row < rows; ++row) {
            SelectRows(*list, QItemSelection(model.index(row, 0), model.index(row, lastColumn)));
            PagePicture picture = shown;
            picture.tabs = row == 0 ? QStringLiteral("first row selected") : QStringLiteral("row %1 selected").arg(row + 1);
            Save(picture, baseName + QStringLiteral("--") + Slug(picture.tabs), page);
        }
        if (rows_ == ERows::EachThenAll) {
            SelectRows(*list, QItemSelection(model.index(0, 0), model.index(model.rowCount() - 1, lastColumn)));
            PagePicture picture = shown;
            picture.tabs = QStringLiteral("all rows selected");
            Save(picture, baseName + QStringLiteral("--all-rows-selected"), page);
        }
        return;
    }
}

void PageWalk::PictureTabs(const PagePicture& shown, const QString& baseName, QWidget& page, QWidget& within)
{
    for (QTabWidget* tabs : within.findChildren<QTabWidget*>()) {
        // Tab widgets nested in another tab widget under `within` are skipped here; the recursion
        // below reaches them through their own tab's widget.
        if (InsideAnother<QTabWidget>(*tabs, within) || !tabs->isVisibleTo(&page))
            continue;
        const int opened = tabs->currentIndex();
        for (int tab = 0; tab < tabs->count(); ++tab) {
            if (!tabs->isTabVisible(tab) || !tabs->isTabEnabled(tab))
                continue;
            tabs->setCurrentIndex(tab);
            Settle();
            const QString caption = tabs->tabText(tab).remove(u'&');
            PagePicture picture = shown;
            // Nested tabs extend both the caption path and the file name: tab "Alarms" inside
            // "General" of "03-zones" gives tabs "General / Alarms" and the file
            // "03-zones--general--alarms".
            picture.tabs = Joined(shown.tabs, caption);
            const QString tabName = baseName + QStringLiteral("--") + Slug(caption);
            Save(picture, tabName, page);
            PictureTabs(picture, tabName, page, *tabs->widget(tab));
        }
        // The tab that was open beforehand is restored, so the row pictures see the page as it
        // opened.
        tabs->setCurrentIndex(opened);
        Settle();
    }
}

void PageWalk::PictureWhole(const QString& family, const QString& baseName, const QString& what, QWidget& widget)
{
    Settle();
    PagePicture picture;
    picture.family = family;
    picture.whole = what;
    Save(picture, baseName, widget);
}

void PageWalk::Save(PagePicture picture, const QString& baseName, QWidget& widget)
{
    picture.file = (picture.family.isEmpty() ? QString() : picture.family + u'/') + baseName + QStringLiteral(".png");
    if (writes_) {
        const QString path = folder_.filePath(picture.file);
        folder_.mkpath(QFileInfo(path).path());
        QSaveFile file(path);
        // QSaveFile replaces the target only on commit, so a failure leaves no partial PNG behind.
        if (!file.open(QIODevice::WriteOnly) || !widget.grab().save(&file, "PNG") || !file.commit())
            throw QvException(QStringLiteral("Cannot write the picture ") + path + QStringLiteral(": ") + file.errorString());
    }
    // The visitor runs and the picture is recorded whether or not a file was written.
    if (visitor_)
        visitor_(picture, widget);
    pictures_.push_back(std::move(picture));
}
