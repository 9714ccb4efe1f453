/*
 * Presents the linked installation's selected panel as a Qt tree. The nodes are kept flat in
 * nodes_ in creation order, and an index's internal id is the node's position there; each node
 * records its parent's position, its row among its siblings and its children's positions.
 * BuildPanelTree rebuilds the whole list inside a model reset. The other calls only rewrite the
 * captions or state images of existing nodes and emit dataChanged. Each node carries the page kind
 * and parameter used when it is picked, exposed through the custom roles in data.
 */
#include "app/installation_view/panel_tree_model.h"

#include "app/installation_view/viewed_installation.h"
#include "common/settings/qv_exception.h"
#include "common/text/language_mngr.h"
#include "common/text/translated.h"
#include "panel_model/catalogue/cfg_db.h"
#include "panel_model/communicators/qv733_ip.h"
#include "panel_model/communicators/qv733_pstn.h"
#include "panel_model/panel/qv_mcu_firmware.h"
#include "panel_model/panel/qv_panel.h"

#include <algorithm>

namespace {
// Pictures of the shared 20 x 20 list.
constexpr int kFirstFamilyPanelImage = 0;
constexpr int kSecondFamilyPanelImage = 35;
constexpr int kNetworkExtenderPanelImage = 83;
constexpr int kLoopImage = 1;

// Only the enabled state counts, and a null communicator counts as absent.
bool PresentAndEnabled(const TPanelCommunicator* communicator)
{
    return communicator != nullptr && communicator->Presence == Epresence_Type::prtPRESENT_AND_ENABLED;
}

// Present counts whether the communicator is enabled or not; null counts as absent.
bool Present(const TPanelCommunicator* communicator)
{
    return communicator != nullptr && (communicator->Presence == Epresence_Type::prtPRESENT_NOT_ENABLED ||
                                       communicator->Presence == Epresence_Type::prtPRESENT_AND_ENABLED);
}
} // namespace

TPanelTreeModel::TPanelTreeModel(QObject* parent) : QAbstractItemModel(parent) {}

TPanelTreeModel::~TPanelTreeModel() = default;

void TPanelTreeModel::SetIconLookup(IconLookup lookup)
{
    iconLookup_ = std::move(lookup);
    // With no nodes there is no valid range to report, and only the decoration role is refreshed,
    // since the lookup affects icons only.
    if (!nodes_.empty())
        emit dataChanged(IndexAtPosition(0), IndexAtPosition(NodeCount() - 1), {Qt::DecorationRole});
}

void TPanelTreeModel::BuildPanelTree(EpanelNet_Type role)
{
    beginResetModel();
    nodes_.clear();
    topLevel_.clear();
    // A missing installation, or no panel for the role, leaves the tree empty after the reset.
    panel_ = installation_ != nullptr ? installation_->GetPanel(role) : nullptr;
    if (panel_ != nullptr) {
        // The mode is sampled here, at build time; CanSelect and the caption refresh use this
        // stored value until the next build.
        installerMode_ = installation_->WorkingMode() == EWorkingMode::wmINSTALLER_MODE;
        // The root is added first, so it sits at position 0, and the loop nodes follow at
        // positions 1 up to the loop count; AggiornaTestoLoopSuAlbero relies on this layout.
        const int root = AddNode(-1, RootCaption(), RootImage(*panel_), EswPage_Type::ptPANEL_DETAILS);
        nodes_[root].expanded = true;
        if (installerMode_) {
            // One node per physical loop, numbered from 1, with the loop number as the page
            // parameter; e.g. two loops give positions 1 and 2 with parameters 1 and 2.
            for (int loop = 1; loop <= panel_->TOTAL_PHISICAL_LOOPS_NUM(); ++loop)
                AddNode(root, LoopCaption(static_cast<quint8>(loop)), kLoopImage, EswPage_Type::ptLOOP,
                        static_cast<quint8>(loop));
            AddTranslatedNode(root, "Zones", 2, EswPage_Type::ptZONE);
            AddTranslatedNode(root, "Panel outputs", 3, EswPage_Type::ptOUTPUTS);
            AddTranslatedNode(root, "General options", 4, EswPage_Type::ptOPTIONS);
            const int communicators = AddTranslatedNode(root, "Communicators", 5, EswPage_Type::ptCOMMUNICATORS);
            AddTranslatedNode(communicators, "PSTN", 6, EswPage_Type::ptPSTN);
            AddTranslatedNode(communicators, "IP", 7, EswPage_Type::ptIP);
            AddTranslatedNode(communicators, "Events", 8, EswPage_Type::ptEVENTS);
            AddTranslatedNode(root, "Clock", 13, EswPage_Type::ptCLOCK);
            AddTranslatedNode(root, "Log", 14, EswPage_Type::ptLOG);
            AddTranslatedNode(root, "Utilities", 34, EswPage_Type::ptUTILS);
        } else {
            // Outside installer mode, only the zones appear under the panel.
            AddTranslatedNode(root, "Zones", 2, EswPage_Type::ptZONE);
        }
        // User Mode is a second top-level node, and it starts expanded only outside installer
        // mode.
        const int userMode = AddTranslatedNode(-1, "User Mode", 16, EswPage_Type::ptUSER_MODE);
        nodes_[userMode].expanded = !installerMode_;
        AddTranslatedNode(userMode, "Graphic Maps", 18, EswPage_Type::ptGRAPHIC_MAPS);
    }
    endResetModel();
}

void TPanelTreeModel::AggiornaTestoLoopSuAlbero()
{
    if (nodes_.empty())
        return;
    // The root caption is refreshed in either mode, since it carries the firmware version.
    nodes_[0].caption = RootCaption();
    emit dataChanged(IndexAtPosition(0), IndexAtPosition(0), {Qt::DisplayRole});
    if (!installerMode_)
        return;
    // The loop nodes are the first children of the root, one per physical loop.
    const int loops = std::min<int>(panel_->TOTAL_PHISICAL_LOOPS_NUM(), static_cast<int>(nodes_[0].children.size()));
    for (int loop = 1; loop <= loops; ++loop)
        nodes_[loop].caption = LoopCaption(static_cast<quint8>(loop));
    // With no loops there is no range to report.
    if (loops > 0)
        emit dataChanged(IndexAtPosition(1), IndexAtPosition(loops), {Qt::DisplayRole});
}

void TPanelTreeModel::RemoveSelectedNodePicture()
{
    SetStateImages(-1);
}

void TPanelTreeModel::MarkSelectedNode(const QModelIndex& index)
{
    // An index from another model, or one that is out of range, clears every mark.
    SetStateImages(NodeOf(index) != nullptr ? static_cast<int>(index.internalId()) : -1);
}

void TPanelTreeModel::SetStateImages(int markedPosition)
{
    // Only the nodes whose state image actually changes emit dataChanged, with one signal each.
    for (int position = 0; position < NodeCount(); ++position) {
        const int wanted = position == markedPosition ? kSelectedStateImage : -1;
        if (nodes_[position].stateImage != wanted) {
            nodes_[position].stateImage = wanted;
            const QModelIndex changed = IndexAtPosition(position);
            emit dataChanged(changed, changed, {StateImageRole});
        }
    }
}

QModelIndex TPanelTreeModel::IndexAtPosition(int position) const
{
    // Out-of-range positions, including the -1 parent of top-level nodes, give an invalid index,
    // and parent() relies on that to report the root.
    if (position < 0 || position >= NodeCount())
        return {};
    // The row is the node's place among its siblings, stored when the node was added.
    return createIndex(nodes_[position].row, 0, static_cast<quintptr>(position));
}

EswPage_Type TPanelTreeModel::PageOf(const QModelIndex& index) const
{
    const Node* node = NodeOf(index);
    // An invalid index maps to the logo page, and to parameter 0 below.
    return node != nullptr ? node->page : EswPage_Type::ptLOGO;
}

quint8 TPanelTreeModel::ParameterOf(const QModelIndex& index) const
{
    const Node* node = NodeOf(index);
    return node != nullptr ? node->parameter : 0;
}

bool TPanelTreeModel::CanSelect(const QModelIndex& index, bool reachedOverTcp) const
{
    // Without a panel, or outside installer mode, every node may be selected.
    if (panel_ == nullptr || !installerMode_)
        return true;
    const TPanelCommunicator* pstn = panel_->CommunicatorPSTN();
    const TPanelCommunicator* ip = panel_->CommunicatorIP();
    switch (PageOf(index)) {
    case EswPage_Type::ptPSTN:
        return PresentAndEnabled(pstn);
    case EswPage_Type::ptIP:
        // IP can be selected when the panel is reached over TCP, even if no IP communicator is
        // present.
        return reachedOverTcp || Present(ip);
    case EswPage_Type::ptEVENTS:
        // Events needs at least one enabled communicator; e.g. PSTN present but not enabled, with
        // IP enabled, is selectable.
        return PresentAndEnabled(ip) || PresentAndEnabled(pstn);
    default:
        return true;
    }
}

bool TPanelTreeModel::StartsExpanded(const QModelIndex& index) const
{
    const Node* node = NodeOf(index);
    return node != nullptr && node->expanded;
}

QModelIndex TPanelTreeModel::index(int row, int column, const QModelIndex& parent) const
{
    if (column != 0 || row < 0)
        return {};
    // Top-level rows come from topLevel_, and child rows come from the parent node's children
    // list.
    const std::vector<int>* rows = &topLevel_;
    if (parent.isValid()) {
        const Node* parentNode = NodeOf(parent);
        if (parentNode == nullptr)
            return {};
        rows = &parentNode->children;
    }
    if (row >= static_cast<int>(rows->size()))
        return {};
    // The internal id stores the node's position in nodes_, which NodeOf reads back.
    return createIndex(row, 0, static_cast<quintptr>((*rows)[row]));
}

QModelIndex TPanelTreeModel::parent(const QModelIndex& child) const
{
    const Node* node = NodeOf(child);
    return node != nullptr ? IndexAtPosition(node->parent) : QModelIndex();
}

int TPanelTreeModel::rowCount(const QModelIndex& parent) const
{
    if (!parent.isValid())
        return static_cast<int>(topLevel_.size());
    const Node* node = NodeOf(parent);
    return node != nullptr ? static_cast<int>(node->children.size()) : 0;
}

int TPanelTreeModel::columnCount(const QModelIndex& /*parent*/) const
{
    return 1;
}

QVariant TPanelTreeModel::data(const QModelIndex& index, int role) const
{
    const Node* node = NodeOf(index);
    if (node == nullptr)
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return node->caption;
    case Qt::DecorationRole:
        // Without a lookup there is no icon; the lookup turns the node's image number into a
        // picture.
        return iconLookup_ ? QVariant(iconLookup_(node->image)) : QVariant();
    case PageRole:
        return static_cast<int>(node->page);
    case ParameterRole:
        return node->parameter;
    case PositionRole:
        // The position is the internal id itself.
        return static_cast<int>(index.internalId());
    case ImageIndexRole:
        return node->image;
    case StateImageRole:
        return node->stateImage;
    default:
        return {};
    }
}

int TPanelTreeModel::AddNode(int parent, const QString& caption, int image, EswPage_Type page, quint8 parameter)
{
    // The new position is the current size, and nodes_ only grows until the next rebuild clears
    // it, so positions stay stable.
    const int position = NodeCount();
    std::vector<int>& siblings = parent < 0 ? topLevel_ : nodes_[parent].children;
    Node node;
    node.caption = caption;
    node.image = image;
    node.page = page;
    node.parameter = parameter;
    node.parent = parent;
    // The row is the number of earlier siblings; e.g. the third child gets row 2.
    node.row = static_cast<int>(siblings.size());
    // This push must come before nodes_ grows, because siblings may refer into nodes_ and growing
    // that vector can move it.
    siblings.push_back(position);
    nodes_.push_back(std::move(node));
    return position;
}

int TPanelTreeModel::AddTranslatedNode(int parent, const char* english, int image, EswPage_Type page)
{
    return AddNode(parent, Translated(english), image, page);
}

QString TPanelTreeModel::Translated(const char* english) const
{
    return ::Tr(language_, english);
}

QString TPanelTreeModel::RootCaption() const
{
    const TQVMcuFirmware* main = panel_->GetQVFirmware(EMcuId_Type::mfMAIN_CTRL);
    // The caption is the panel type's catalogue text, a dash and the main firmware version with
    // dots; without that firmware the caption ends at the dash.
    return CfgDb().AsString(panel_->PanelType()) + u'-' + (main != nullptr ? main->Version().AsString(u'.') : QString());
}

QString TPanelTreeModel::LoopCaption(quint8 phisicalLoop) const
{
    const QList<TLoopDevice*>* devices = panel_->GetRawAbsolutePhisicalLoop(phisicalLoop);
    // A loop with no device list shows a count of 0; e.g. loop 2 with 12 devices reads "Loop 2
    // (12)" in the current language.
    const qsizetype count = devices != nullptr ? devices->size() : 0;
    return Translated("Loop") + u' ' + QString::number(phisicalLoop) + QStringLiteral(" (") + QString::number(count) + u')';
}

int TPanelTreeModel::RootImage(const TQVPanel& panel)
{
    // Every panel type other than QV736 uses the first family's picture.
    if (panel.PanelType() != Epanel_Type::ptQV736)
        return kFirstFamilyPanelImage;
    // PanelVariant may throw QvException, and the catch below keeps the tree buildable.
    try {
        return panel.PanelVariant() == Epanel_Variant::pvQV736NE ? kNetworkExtenderPanelImage : kSecondFamilyPanelImage;
    } catch (const QvException&) {
        // A supply the variant table does not know: the family's own picture.
        return kSecondFamilyPanelImage;
    }
}

const TPanelTreeModel::Node* TPanelTreeModel::NodeOf(const QModelIndex& index) const
{
    // Indexes from another model are rejected, as are ids beyond nodes_, such as stale ones kept
    // across a rebuild that shrank the list.
    if (!index.isValid() || index.model() != this)
        return nullptr;
    const auto position = static_cast<qsizetype>(index.internalId());
    return position < NodeCount() ? &nodes_[static_cast<std::size_t>(position)] : nullptr;
}
