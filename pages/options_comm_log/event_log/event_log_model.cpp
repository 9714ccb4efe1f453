/*
 * Serves the event log as a table model that stores positions into the panel's log rather than
 * copies of entries. FillLogGrid records which positions pass the filter, and Decoded turns an
 * entry into its column texts on first use and caches them by position. data reads through both.
 * LinkPanel and LinkLanguage swap the sources, ClearLogGrid empties the rows before the log
 * changes, and GridTexts renders every shown row for printing.
 */
#include "pages/options_comm_log/event_log/event_log_model.h"

#include "common/generic_model/log_entry.h"
#include "common/text/translated.h"
#include "panel_model/panel/qv_panel.h"

namespace {
constexpr const char* kHeaders[TEventLogModel::kColumnCount] = {
    "N.", "Date", "Time", "Class", "Description", "Panel", "Loop", "Device", "Mode", "Thr./Chan.", "Zone"};

// The decoded text behind each grid column after "N." (see log_decoding.h).
constexpr int kDecodedColumn[TEventLogModel::kColumnCount] = {-1, 8, 9, 0, 1, 2, 3, 4, 5, 6, 7};
}  // namespace

TEventLogModel::TEventLogModel(QObject* parent) : QAbstractTableModel(parent) {}

void TEventLogModel::LinkLanguage(const TlanguageMngr* language)
{
    language_ = language;
    // Only the headers depend on the language, so only they are marked changed.
    emit headerDataChanged(Qt::Horizontal, 0, kColumnCount - 1);
}

void TEventLogModel::LinkPanel(const TQVPanel* panel)
{
    panel_ = panel;
    // A newly linked panel is shown through a default-constructed filter.
    FillLogGrid({});
}

void TEventLogModel::FillLogGrid(const SLogFilter& filter)
{
    // The reset brackets both vectors, so views never see shown_ and decoded_ out of step with the
    // log.
    beginResetModel();
    shown_.clear();
    decoded_.clear();
    if (panel_ != nullptr) {
        const auto& log = panel_->PanelLog();
        const Epanel_Type family = panel_->PanelType();
        // Creates one empty cache slot per log position so Decoded can index by position; nothing
        // is decoded here.
        decoded_.resize(log.size());
        shown_.reserve(log.size());
        for (std::size_t position = 0; position < log.size(); ++position) {
            if (PassesLogFilter(*log[position], filter, family))
                shown_.push_back(position);
        }
    }
    endResetModel();
}

void TEventLogModel::ClearLogGrid()
{
    beginResetModel();
    shown_.clear();
    decoded_.clear();
    endResetModel();
}

const TLogEntry* TEventLogModel::EntryAt(int row) const
{
    // rowCount is the size of shown_, so this check also keeps the shown_ index in range.
    if (panel_ == nullptr || row < 0 || row >= rowCount())
        return nullptr;
    return panel_->PanelLog()[shown_[static_cast<std::size_t>(row)]].get();
}

const TLogColumns& TEventLogModel::Decoded(std::size_t position) const
{
    // Decodes on first request and keeps the texts in the mutable cache; positions come from
    // shown_, so they fall within the size FillLogGrid gave decoded_.
    std::optional<TLogColumns>& texts = decoded_[position];
    if (!texts) {
        texts.emplace();
        panel_->DecodeLogEvent(panel_->PanelLog()[position].get(), *texts);
    }
    return *texts;
}

QString TEventLogModel::CellText(int row, int column) const
{
    const std::size_t position = shown_[static_cast<std::size_t>(row)];
    if (column == colNumber) {
        const auto count = static_cast<qint64>(panel_->PanelLog().size());
        // Numbers run backwards from the entry's Idx: with 500 entries, Idx 1 shows as 500 and Idx
        // 500 shows as 1.
        return QString::number(count - panel_->PanelLog()[position]->Idx() + 1);
    }
    return Decoded(position)[static_cast<std::size_t>(kDecodedColumn[column])];
}

QList<QStringList> TEventLogModel::GridTexts() const
{
    QList<QStringList> rows;
    QStringList header;
    // Headers go through headerData, so the print carries the translated titles.
    for (int column = 0; column < kColumnCount; ++column)
        header << headerData(column, Qt::Horizontal).toString();
    rows << header;
    // Every shown row is decoded here for the print.
    for (int row = 0; row < rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < kColumnCount; ++column)
            cells << CellText(row, column);
        rows << cells;
    }
    return rows;
}

int TEventLogModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(shown_.size());
}

int TEventLogModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : kColumnCount;
}

QVariant TEventLogModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= kColumnCount)
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return CellText(index.row(), index.column());
    case Qt::BackgroundRole:
        // Only the number column is coloured: its background follows the entry's class, and its
        // text is fixed black.
        return index.column() == colNumber ? QVariant(LogClassColour(*EntryAt(index.row()))) : QVariant();
    case Qt::ForegroundRole:
        return index.column() == colNumber ? QVariant(QColor(Qt::black)) : QVariant();
    default:
        return {};
    }
}

QVariant TEventLogModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Anything other than the horizontal display text falls back to the base class; the titles are
    // translated from kHeaders on each call.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= kColumnCount)
        return QAbstractTableModel::headerData(section, orientation, role);
    return Tr(language_, kHeaders[section]);
}
