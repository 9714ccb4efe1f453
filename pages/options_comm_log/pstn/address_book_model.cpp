/*
 * A two-level tree model. The top rows are the three groups, with internal id kGroupId; under each
 * group sit its entries, whose internal id is the entry index plus one. Reload sorts the
 * communicator's entries into members_, which holds entry indices per group. parent() and
 * IndexOfEntry find an entry's group by searching members_. data() fetches the entry from the
 * communicator on every call, so nothing but the grouping is cached.
 */
#include "pages/options_comm_log/pstn/address_book_model.h"

#include "common/text/translated.h"
#include "panel_model/communicators/qv733_pstn.h"
#include "panel_model/communicators/qv733_pstn_add_bk_entry.h"

#include <QFont>
#include <QGuiApplication>
#include <QPalette>
#include <algorithm>

namespace {
// Untranslated caption keys, translated by Tr when shown. GroupData indexes kGroupCaptions by
// group row, so their order must follow EGroup: alarm, fault, general.
struct SGroupCaption {
    const char* title;
    const char* use;
};
constexpr SGroupCaption kGroupCaptions[] = {
    {"Alarm Numbers", "for Alarm and Delay to Alarm"},
    {"Fault Numbers", "for Fault, Warning and Test"},
    {"General Purpose Numbers", "for any event"},
};
// Indexed by EColumn, so the order must stay Id, Name, Number.
constexpr const char* kColumnCaptions[] = {"Id", "Name", "Number"};

TAddressBookModel::EGroup GroupOf(const TQV733PstnAddBkEntry& entry)
{
    // alarmsOnly is checked first, so an entry with both flags set falls into the alarm group.
    if (entry.alarmsOnly)
        return TAddressBookModel::grpAlarm;
    return entry.faultsOnly ? TAddressBookModel::grpFault : TAddressBookModel::grpGeneral;
}
}  // namespace

SAddressBookLook AddressBookEntryLook(const TQV733PstnAddBkEntry& entry, int number)
{
    SAddressBookLook look;
    // The band follows the 1-based number: 1 to 8 red, 9 to 16 orange, above that black. For
    // example, number 9 gets 0xFF8C00.
    look.band = number <= 8 ? QColor(0xFF0000) : number <= 16 ? QColor(0xFF8C00) : QColor(Qt::black);
    // An invalid entry keeps bold false and gets the disabled text colour, but still gets its
    // band.
    if (!entry.IsValid()) {
        look.text = QGuiApplication::palette().color(QPalette::Disabled, QPalette::Text);
        return look;
    }
    look.bold = true;
    switch (entry.Behaviour()) {
    case EAddBkEntryBehaviour_Type::pbVOICE_MESSAGE: look.text = QColor(0x0000FF); break;
    case EAddBkEntryBehaviour_Type::pbTELEMONITORING: look.text = QColor(0x006400); break;
    default: look.text = QColor(Qt::black); break;
    }
    return look;
}

void TAddressBookModel::Link(const TQV733Pstn* pstn, const TlanguageMngr* language)
{
    pstn_ = pstn;
    language_ = language;
    Reload();
}

void TAddressBookModel::Reload()
{
    beginResetModel();
    // The groups are emptied inside the reset, so views drop every old index before the rows
    // change.
    for (std::vector<int>& members : members_)
        members.clear();
    if (pstn_ != nullptr) {
        // Entries that are not TQV733PstnAddBkEntry go into no group, so they get no row and
        // IndexOfEntry returns an invalid index for them.
        for (int idx = 0; idx < pstn_->NUM_ENTRIES_ADDRESS_BOOK(); ++idx) {
            if (const auto* entry = dynamic_cast<const TQV733PstnAddBkEntry*>(pstn_->GetAddressBookEntry(quint8(idx))))
                members_[GroupOf(*entry)].push_back(idx);
        }
    }
    endResetModel();
}

void TAddressBookModel::Refresh()
{
    // The rows stay as they are: only the group captions and each group's whole block of entry
    // cells are reported as changed. A change that moves an entry to another group needs Reload.
    for (int group = 0; group < kGroups; ++group) {
        const QModelIndex parent = GroupIndex(EGroup(group));
        emit dataChanged(parent, parent);
        if (!members_[group].empty())
            emit dataChanged(index(0, 0, parent), index(int(members_[group].size()) - 1, kColumns - 1, parent));
    }
}

int TAddressBookModel::EntryIndex(const QModelIndex& index) const
{
    // Group rows have id 0 and entries have index + 1, so entry 0 (id 1) never looks like a group.
    // For example, id 5 gives entry 4.
    return index.isValid() && index.internalId() != kGroupId ? int(index.internalId() - 1) : -1;
}

int TAddressBookModel::GroupOfEntry(int entry) const
{
    // An entry is in at most one group, because Reload puts each index only into the group GroupOf
    // gives it.
    for (int group = 0; group < kGroups; ++group) {
        if (std::ranges::find(members_[group], entry) != members_[group].end())
            return group;
    }
    return -1;
}

QModelIndex TAddressBookModel::IndexOfEntry(int entry) const
{
    const int group = GroupOfEntry(entry);
    if (group < 0)
        return {};
    // The row is the entry's position within its group. For example, with members [2, 5, 9], entry
    // 5 is row 1 with id 6.
    const auto row = std::ranges::find(members_[group], entry) - members_[group].begin();
    return createIndex(int(row), 0, quintptr(entry + 1));
}

QModelIndex TAddressBookModel::parent(const QModelIndex& child) const
{
    // A group row gives EntryIndex -1, which no group holds, so group rows get an invalid parent
    // and sit at the top level.
    const int group = GroupOfEntry(EntryIndex(child));
    return group < 0 ? QModelIndex() : createIndex(group, 0, kGroupId);
}

QModelIndex TAddressBookModel::index(int row, int column, const QModelIndex& parent) const
{
    if (column < 0 || column >= kColumns || row < 0)
        return {};
    if (!parent.isValid())
        return row < kGroups ? createIndex(row, column, kGroupId) : QModelIndex();
    // Children exist only under a group row. An entry row given as parent yields no index.
    if (parent.internalId() != kGroupId || parent.row() >= kGroups)
        return {};
    const std::vector<int>& members = members_[parent.row()];
    return row < int(members.size()) ? createIndex(row, column, quintptr(members[row] + 1)) : QModelIndex();
}

int TAddressBookModel::rowCount(const QModelIndex& parent) const
{
    if (!parent.isValid())
        return kGroups;
    // Only column 0 of a group row has children; entry rows and the other group cells report none.
    if (parent.internalId() == kGroupId && parent.column() == 0)
        return int(members_[parent.row()].size());
    return 0;
}

int TAddressBookModel::columnCount(const QModelIndex&) const
{
    return kColumns;
}

Qt::ItemFlags TAddressBookModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    // Group rows can be shown but not selected; only entry rows can be selected.
    return EntryIndex(index) < 0 ? Qt::ItemIsEnabled : Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

QVariant TAddressBookModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || pstn_ == nullptr)
        return {};
    const int entryIdx = EntryIndex(index);
    // This role is answered before the group/entry split, so it gives -1 on group rows.
    if (role == kEntryIndexRole)
        return entryIdx;
    if (entryIdx < 0)
        return GroupData(index.row(), role);
    // The entry is looked up again on each call; if it is no longer an address-book entry, the
    // cell is empty.
    const auto* entry = dynamic_cast<const TQV733PstnAddBkEntry*>(pstn_->GetAddressBookEntry(quint8(entryIdx)));
    return entry != nullptr ? EntryData(*entry, index.column(), role) : QVariant();
}

QVariant TAddressBookModel::GroupData(int group, int role) const
{
    switch (role) {
    case Qt::DisplayRole:
        // Joins the translated title and use as "title (use)".
        return Tr(language_, kGroupCaptions[group].title) + QStringLiteral(" (") + Tr(language_, kGroupCaptions[group].use)
               + u')';
    case Qt::TextAlignmentRole: return int(Qt::AlignCenter);
    case Qt::FontRole: {
        QFont font;
        font.setBold(true);
        return font;
    }
    }
    return {};
}

QVariant TAddressBookModel::EntryData(const TQV733PstnAddBkEntry& entry, int column, int role) const
{
    // The shown Id and the band both use Idx + 1, so entry index 0 shows as "1" and gets the red
    // band.
    const int number = entry.Idx() + 1;
    switch (role) {
    case Qt::DisplayRole:
        switch (column) {
        case colId: return QString::number(number);
        case colName: return entry.name();
        case colNumber: return entry.number;
        }
        return {};
    case Qt::TextAlignmentRole:
        return column == colNumber ? int(Qt::AlignRight | Qt::AlignVCenter) : int(Qt::AlignLeft | Qt::AlignVCenter);
    case Qt::FontRole: {
        QFont font;
        font.setBold(AddressBookEntryLook(entry, number).bold);
        return font;
    }
    case Qt::ForegroundRole: return AddressBookEntryLook(entry, number).text;
    // Only the Id column carries a band; the other columns return an empty value for this role.
    case kBandRole: return column == colId ? QVariant(AddressBookEntryLook(entry, number).band) : QVariant();
    }
    return {};
}

QVariant TAddressBookModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Only horizontal display captions are given; vertical headers and other roles are empty.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= kColumns)
        return {};
    return Tr(language_, kColumnCaptions[section]);
}
