#pragma once
// The event-log page's grid: one row per entry of the panel's log that passes the filter, in
// list order (newest first), eleven columns: "N." coloured by the entry's class, then the
// panel's decoded date, time, class, description, panel, loop, device, mode, threshold or
// channel and zone. The model keeps only the positions of the shown entries; texts are
// decoded when a row is first shown and kept until the log changes, so a filter change costs
// one pass over the raw bytes.
#include "pages/options_comm_log/event_log/log_filter.h"
#include "panel_model/log/log_decoding.h"

#include <QAbstractTableModel>
#include <QStringList>
#include <optional>
#include <vector>

class TLogEntry;
class TlanguageMngr;
class TQVPanel;

class TEventLogModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    static constexpr int kColumnCount = 11;
    enum Column { colNumber, colDate, colTime, colClass, colDescription, colPanel, colLoop, colDevice, colMode, colThrChan, colZone };

    explicit TEventLogModel(QObject* parent = nullptr);

    void LinkLanguage(const TlanguageMngr* language);
    // The panel whose log the grid shows (not owned); null shows nothing.
    void LinkPanel(const TQVPanel* panel);
    // Shows the entries that pass the filter; the log may have changed since the last call.
    void FillLogGrid(const SLogFilter& filter);
    // Shows no row until the next FillLogGrid: called before the log changes under the grid
    // (a read from the panel repaints the window while it refills the log).
    void ClearLogGrid();

    // The entry of a shown row; null outside the rows.
    const TLogEntry* EntryAt(int row) const;
    // The header and every shown row as texts, for the CSV print.
    QList<QStringList> GridTexts() const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QString CellText(int row, int column) const;
    const TLogColumns& Decoded(std::size_t position) const;

    const TlanguageMngr* language_ = nullptr;
    const TQVPanel* panel_ = nullptr;
    std::vector<std::size_t> shown_;
    mutable std::vector<std::optional<TLogColumns>> decoded_;
};
