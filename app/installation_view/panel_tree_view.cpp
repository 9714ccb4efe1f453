/*
 * Wraps the tree model in a selection model that consults the view's veto before any move of the
 * current node or the selection, so mouse, keyboard and SelectNode all pass the same check. The
 * quiet_ flag is set only inside ClearNodeSelection: there it lets the clear pass without the veto
 * and keeps NodeChanged from being emitted. Each reset of the model applies the model's expansion
 * choices again, so a rebuilt tree opens the same nodes as the first one.
 */
#include "app/installation_view/panel_tree_view.h"

#include "app/installation_view/panel_tree_model.h"

#include <QItemSelectionModel>

// Refuses a move of the current node, or a selection, that the view's veto does not allow.
class TPanelTreeView::TVetoSelectionModel : public QItemSelectionModel
{
public:
    TVetoSelectionModel(QAbstractItemModel* model, TPanelTreeView& view) : QItemSelectionModel(model, &view), view_(view) {}

    void setCurrentIndex(const QModelIndex& index, QItemSelectionModel::SelectionFlags command) override
    {
        if (Allowed(index))
            QItemSelectionModel::setCurrentIndex(index, command);
    }
    void select(const QModelIndex& index, QItemSelectionModel::SelectionFlags command) override
    {
        if (Allowed(index))
            QItemSelectionModel::select(index, command);
    }
    void select(const QItemSelection& selection, QItemSelectionModel::SelectionFlags command) override
    {
        // A selection of several indexes is judged by its first index only; an empty selection
        // always passes.
        if (selection.isEmpty() || Allowed(selection.indexes().value(0)))
            QItemSelectionModel::select(selection, command);
    }

private:
    bool Allowed(const QModelIndex& index) const
    {
        // Checks in order: quiet mode, an invalid index (a clear) and the node already current
        // always pass; with no veto set everything passes; only otherwise is the veto asked.
        return view_.quiet_ || !index.isValid() || index == currentIndex() || !view_.veto_ || view_.veto_(index);
    }

    TPanelTreeView& view_;
};

TPanelTreeView::TPanelTreeView(QWidget* parent) : QTreeView(parent)
{
    setHeaderHidden(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setIconSize(QSize(20, 20));
}

void TPanelTreeView::SetTreeModel(TPanelTreeModel* model)
{
    treeModel_ = model;
    // Taken before setModel and deleted only after setSelectionModel has put the veto model in
    // place, so the view never points at a freed selection model.
    QItemSelectionModel* previous = selectionModel();
    setModel(model);
    selection_ = new TVetoSelectionModel(model, *this);
    setSelectionModel(selection_);
    delete previous;
    // Only changes made outside ClearNodeSelection, and only to a real node, are reported; a move
    // to no node emits nothing.
    connect(selection_, &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& current) {
        if (!quiet_ && current.isValid())
            emit NodeChanged(current);
    });
    // After every rebuild the view opens the nodes the model asks for; the direct call below does
    // the same for the tree already built.
    connect(model, &QAbstractItemModel::modelReset, this, &TPanelTreeView::ExpandAsModelSays);
    ExpandAsModelSays();
}

void TPanelTreeView::SetChangingVeto(ChangingVeto veto)
{
    veto_ = std::move(veto);
}

bool TPanelTreeView::SelectNode(const QModelIndex& index)
{
    selection_->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    // The veto may have refused the move, so success is read back from the current index rather
    // than assumed.
    return selection_->currentIndex() == index;
}

void TPanelTreeView::ClearNodeSelection()
{
    // Between these two lines Allowed always passes and currentChanged emits nothing.
    quiet_ = true;
    selection_->clear();
    quiet_ = false;
}

void TPanelTreeView::ExpandAsModelSays()
{
    // Visits nodes by list position, so nested nodes are reached without walking the tree.
    for (int position = 0; position < treeModel_->NodeCount(); ++position) {
        const QModelIndex index = treeModel_->IndexAtPosition(position);
        setExpanded(index, treeModel_->StartsExpanded(index));
    }
}
