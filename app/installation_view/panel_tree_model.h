#pragma once
// The panel tree of the installation view: the selected panel of an installation as a tree
// of the pages it offers. Installer mode lists, under the panel's root node, one node per
// physical loop ("Loop n (devices)"), then "Zones", "Panel outputs", "General options",
// "Communicators" (with "PSTN", "IP" and "Events"), "Clock", "Log" and "Utilities"; a second
// top-level node "User Mode" holds "Graphic Maps". User mode offers only the root with
// "Zones", and "User Mode" with "Graphic Maps".
//
// Nodes are numbered in the order they are listed (the root is 0); each node knows the page it
// opens, the parameter for that page (the physical loop number of a loop node, otherwise 0),
// its picture in the shared 20 x 20 list and its state picture (the selection mark).
#include "app/installation_view/sw_page_type.h"
#include "common/generic_model/generic_panel_types.h"

#include <QAbstractItemModel>
#include <QIcon>
#include <functional>
#include <vector>

class IViewedInstallation;
class TlanguageMngr;
class TQVPanel;

class TPanelTreeModel : public QAbstractItemModel
{
    Q_OBJECT

public:
    enum Role {
        PageRole = Qt::UserRole + 1,  // EswPage_Type as int
        ParameterRole,                // the page's parameter
        PositionRole,                 // the node's number in list order
        ImageIndexRole,               // position of its picture in the shared 20 x 20 list
        StateImageRole,               // position of its state picture in the 11 x 11 list; -1 none
    };
    // The state picture of the node whose page is shown.
    static constexpr int kSelectedStateImage = 1;

    // Draws the node pictures; without one the tree shows no pictures.
    using IconLookup = std::function<QIcon(int imageIndex)>;

    explicit TPanelTreeModel(QObject* parent = nullptr);
    ~TPanelTreeModel() override;

    // Links kept, not owned. Without a language manager the node texts stay in English.
    void LinkInstallation(const IViewedInstallation* installation) { installation_ = installation; }
    void LinkLangMngr(const TlanguageMngr* language) { language_ = language; }
    void SetIconLookup(IconLookup lookup);

    // Rebuilds the tree for the installation's panel at that network position, in the
    // installation's working mode. Without an installation or without that panel the tree is
    // empty and SelectedPanel is nullptr.
    void BuildPanelTree(EpanelNet_Type role);
    TQVPanel* SelectedPanel() const { return panel_; }

    // Rewrites the root caption and, in installer mode, the loop captions (after a read).
    void AggiornaTestoLoopSuAlbero();
    // Clears the state picture of every node.
    void RemoveSelectedNodePicture();
    // Gives the node the selection mark and clears it from every other node.
    void MarkSelectedNode(const QModelIndex& index);

    int NodeCount() const { return static_cast<int>(nodes_.size()); }
    QModelIndex IndexAtPosition(int position) const;
    // The page a node opens and its parameter; ptLOGO and 0 for an index of no node.
    EswPage_Type PageOf(const QModelIndex& index) const;
    quint8 ParameterOf(const QModelIndex& index) const;
    // Whether the user may move the selection to the node: the PSTN page only with a PSTN
    // communicator present and enabled; the IP page when the panel is reached over TCP or
    // has an IP communicator that is present; the events page only when either communicator
    // is present and enabled.
    bool CanSelect(const QModelIndex& index, bool reachedOverTcp) const;
    // Nodes the view opens after a rebuild: the root, and in user mode "User Mode".
    bool StartsExpanded(const QModelIndex& index) const;

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    struct Node {
        QString caption;
        int image = 0;
        EswPage_Type page = EswPage_Type::ptLOGO;
        quint8 parameter = 0;
        int parent = -1;  // position of the parent; -1 at the top level
        int row = 0;      // row under its parent
        std::vector<int> children;
        int stateImage = -1;
        bool expanded = false;
    };

    int AddNode(int parent, const QString& caption, int image, EswPage_Type page, quint8 parameter = 0);
    int AddTranslatedNode(int parent, const char* english, int image, EswPage_Type page);
    QString Translated(const char* english) const;
    QString RootCaption() const;
    QString LoopCaption(quint8 phisicalLoop) const;
    static int RootImage(const TQVPanel& panel);
    const Node* NodeOf(const QModelIndex& index) const;
    void SetStateImages(int markedPosition);

    const IViewedInstallation* installation_ = nullptr;
    const TlanguageMngr* language_ = nullptr;
    IconLookup iconLookup_;
    TQVPanel* panel_ = nullptr;
    bool installerMode_ = true;
    std::vector<Node> nodes_;  // in list order: a node's position is its index here
    std::vector<int> topLevel_;
};
