#pragma once
// The events table as the page shows it: row captions, target cells ("x" when the event is
// reported to the entry), Contact-ID, SIA and message cells. The cells hold the page's texts:
// Load fills them from the events, Store writes them back, so an edit reaches the model only
// when the page stores (tab change, send, reset, closing).
#include "pages/options_comm_log/events/events_table_map.h"

#include <QAbstractTableModel>
#include <QStringList>

class TQV733Pstn;
class TlanguageMngr;

class TEventsGridModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    static constexpr int kStateRole = Qt::UserRole + 1;    // ETargetState of a target cell
    static constexpr int kBarRole = Qt::UserRole + 2;      // the entry group's colour, row 0
    static constexpr int kPictureRole = Qt::UserRole + 3;  // picture index of a ticked cell
    static constexpr int kTargetWidth = 23;

    void Rebuild(SEventsTableMap map, const TQV733Pstn* pstn, const TlanguageMngr* language);
    const SEventsTableMap& Map() const { return map_; }

    int TargetCount() const { return int(map_.targets.size()); }
    int CidColumn() const { return TargetCount() + 1; }
    int SiaColumn() const { return TargetCount() + 2; }
    int MessageColumn() const { return TargetCount() + 3; }
    bool IsTarget(int column) const { return column >= 1 && column <= TargetCount(); }
    const STargetColumn* Target(int column) const;
    // The width of a column: hidden targets have width 0.
    int ColumnWidth(int column) const;

    void Load();
    void Store();

    // A click on a target cell: toggles it when every event of its communicator accepts it.
    void ToggleCell(int row, int column);
    // A click on a target header: toggles every row whose events the entry accepts.
    void ToggleColumn(int column);
    // The message list's items: "None", then messages 8 on.
    QStringList MessageItems() const;
    bool MessageEditable(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    QString MessageText(quint8 id) const;
    void SetCell(int row, int column, const QString& text);

    SEventsTableMap map_;
    const TQV733Pstn* pstn_ = nullptr;
    const TlanguageMngr* language_ = nullptr;
    std::vector<QStringList> cells_;  // per row, one text per column
};

// The picture of a ticked target cell: 21 voice message, 39 telemonitoring, 41 IP; -1 none.
int TargetPicture(const STargetColumn& column);
// The colour of the bar over a target column's first row.
QColor TargetBar(const STargetColumn& column, int entryIndex);
