#pragma once
// The panel tree of the installation view: a tree view over TPanelTreeModel that asks the
// view before the current node may change (by mouse, keyboard or code) and reports each
// change the user makes. Nodes start expanded as the model says after every rebuild.
#include <QTreeView>
#include <functional>

class TPanelTreeModel;

class TPanelTreeView : public QTreeView
{
    Q_OBJECT

public:
    // True lets the current node move to the index.
    using ChangingVeto = std::function<bool(const QModelIndex& index)>;

    explicit TPanelTreeView(QWidget* parent = nullptr);

    void SetTreeModel(TPanelTreeModel* model);
    void SetChangingVeto(ChangingVeto veto);
    // Moves the current node there, when the veto allows it; true when it moved.
    bool SelectNode(const QModelIndex& index);
    // No current node and no selection, without asking and without a change report.
    void ClearNodeSelection();

signals:
    // The current node changed (not reported for ClearNodeSelection or a rebuild).
    void NodeChanged(const QModelIndex& current);

private:
    class TVetoSelectionModel;
    void ExpandAsModelSays();

    TPanelTreeModel* treeModel_ = nullptr;
    TVetoSelectionModel* selection_ = nullptr;
    ChangingVeto veto_;
    bool quiet_ = false;
};
