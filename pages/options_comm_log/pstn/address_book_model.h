#pragma once
// The PSTN page's address-book list: three groups (alarm numbers, fault numbers, general
// purpose numbers), each holding its entries in entry order with the columns "Id", "Name" and
// "Number". The model reads the communicator live and owns nothing; Reload follows a new
// communicator or a read, Refresh a change of the entries' texts.
#include <QAbstractItemModel>
#include <QColor>
#include <array>
#include <vector>

class TQV733Pstn;
class TQV733PstnAddBkEntry;
class TlanguageMngr;

// How an entry's row looks: bold in its behaviour's colour when valid, grey otherwise, with a
// band at its left whose colour tells its number range.
struct SAddressBookLook {
    bool bold = false;
    QColor text;
    QColor band;
};
SAddressBookLook AddressBookEntryLook(const TQV733PstnAddBkEntry& entry, int number);

class TAddressBookModel : public QAbstractItemModel
{
    Q_OBJECT

public:
    enum EColumn { colId, colName, colNumber, kColumns };
    enum EGroup { grpAlarm, grpFault, grpGeneral, kGroups };
    static constexpr int kBandRole = Qt::UserRole + 1;
    static constexpr int kEntryIndexRole = Qt::UserRole + 2;  // -1 on a group row

    void Link(const TQV733Pstn* pstn, const TlanguageMngr* language);
    void Reload();
    void Refresh();
    // The entry index of a row; -1 for a group row or an invalid index.
    int EntryIndex(const QModelIndex& index) const;
    // The first cell of the entry's row; invalid for an index beyond the book.
    QModelIndex IndexOfEntry(int entry) const;
    QModelIndex GroupIndex(EGroup group) const { return index(group, 0); }

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    static constexpr quintptr kGroupId = 0;  // entries carry their index + 1
    int GroupOfEntry(int entry) const;  // -1 when no group holds it
    QVariant GroupData(int group, int role) const;
    QVariant EntryData(const TQV733PstnAddBkEntry& entry, int column, int role) const;

    const TQV733Pstn* pstn_ = nullptr;
    const TlanguageMngr* language_ = nullptr;
    std::array<std::vector<int>, kGroups> members_;
};
