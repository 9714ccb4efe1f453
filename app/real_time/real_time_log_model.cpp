/*
 * Builds the log grid's rows from one exported copy of the panel's real-time log. Each kept entry
 * is decoded by the panel into text columns, reordered into the grid's column order and given a
 * background colour from its event class. Rows are replaced whole inside a model reset. The view
 * reads display text, the class colour as background and black text through data. Headers are
 * translated each time they are read, so CaricaLingua only signals that they changed.
 */
#include "app/real_time/real_time_log_model.h"

#include "common/settings/qv_exception.h"
#include "common/text/language_mngr.h"
#include "common/text/translated.h"
#include "panel_model/log/log_decoding.h"
#include "panel_model/log/qv733_log_entry.h"
#include "panel_model/panel/qv_panel.h"

#include <algorithm>

namespace {
// English keys, translated by Tr on each header request.
constexpr const char* kHeaders[TRealTimeLogModel::kColumnCount] = {
    "Date", "Time", "Class", "Description", "Panel", "Loop", "Device", "Mode", "Thr./Chan.", "Zone"};

// Decoded text column shown in each grid column (see log_decoding.h): the date, time, class,
// event and originator first, then loop, device, mode, threshold or channel, and zone.
constexpr int kDecodedColumn[TRealTimeLogModel::kColumnCount] = {8, 9, 0, 1, 2, 3, 4, 5, 6, 7};

// Indexed by class minus one; ClassColour sends class 0 and anything above 9 to white.
constexpr QRgb kClassColours[] = {
    qRgb(0x00, 0x80, 0x00),  // 1 restore
    qRgb(0xFF, 0x00, 0x00),  // 2 alarm
    qRgb(0xFF, 0x63, 0x47),  // 3 prealarm
    qRgb(0xFF, 0xA5, 0x00),  // 4 warning
    qRgb(0xFF, 0xFF, 0x00),  // 5 fault
    qRgb(0x90, 0xEE, 0x90),  // 6 generic
    qRgb(0x00, 0xFF, 0xFF),  // 7 test
    qRgb(0x05, 0xCE, 0xFF),  // 8 disablement
    qRgb(0x05, 0x9F, 0x9F),  // 9 enablement
};
} // namespace

TRealTimeLogModel::TRealTimeLogModel(QObject* parent) : QAbstractTableModel(parent) {}

void TRealTimeLogModel::LinkLangMngr(const TlanguageMngr* language)
{
    language_ = language;
    CaricaLingua();
}

void TRealTimeLogModel::CaricaLingua()
{
    emit headerDataChanged(Qt::Horizontal, 0, kColumnCount - 1);
}

void TRealTimeLogModel::RefreshRealTimeLog(const TQVPanel& panel, bool userMode)
{
    // This export is the only copy the refresh reads; entries added later wait for the next
    // refresh.
    const TRealTimelog::Entries entries = panel.RtLog().ExportLog();
    if (entries.empty())
        return;
    // Only the first kMostRows positions of the export count: 12 entries give positions 0 to 7.
    const int shown = std::min(static_cast<int>(entries.size()), kMostRows);
    int first = 0;
    // User mode starts at the last clearing event among those positions, the clearing row
    // included: with clearings at 2 and 5, rows 5 to 7 are shown.
    if (userMode) {
        for (int position = 0; position < shown; ++position) {
            if (panel.IsClearLogEvent(entries[static_cast<std::size_t>(position)].get()))
                first = position;
        }
    }
    // A full reset, since every row is rebuilt from the fresh export.
    beginResetModel();
    rows_.clear();
    for (int position = first; position < shown; ++position)
        rows_.push_back(MakeRow(panel, *entries[static_cast<std::size_t>(position)]));
    endResetModel();
}

TRealTimeLogModel::Row TRealTimeLogModel::MakeRow(const TQVPanel& panel, const TLogEntry& entry)
{
    TLogColumns decoded;
    panel.DecodeLogEvent(&entry, decoded);
    Row row;
    for (int column = 0; column < kColumnCount; ++column)
        row.cells[static_cast<std::size_t>(column)] = decoded[static_cast<std::size_t>(kDecodedColumn[column])];
    row.colour = EntryColour(entry);
    return row;
}

QColor TRealTimeLogModel::EntryColour(const TLogEntry& entry)
{
    try {
        // The top bit of the class is masked off, so a class of 0x82 colours as 2, alarm.
        return ClassColour(static_cast<int>(TQv733LogEntry(entry).Classe()) & 0x7F);
    } catch (const QvException&) {
        // A record the panel garbled has no class: its error line stays white.
        return ClassColour(0);
    }
}

QColor TRealTimeLogModel::ClassColour(int eventClass)
{
    // Classes 1 to 9 are listed; 0 and 10 give white.
    const bool listed = eventClass >= 1 && eventClass <= static_cast<int>(std::size(kClassColours));
    return QColor(listed ? kClassColours[eventClass - 1] : qRgb(0xFF, 0xFF, 0xFF));
}

int TRealTimeLogModel::rowCount(const QModelIndex& parent) const
{
    // A flat table: no item has children.
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int TRealTimeLogModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : kColumnCount;
}

QVariant TRealTimeLogModel::data(const QModelIndex& index, int role) const
{
    // An index outside the rows or columns gives an empty variant instead of reading past rows_.
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= kColumnCount)
        return {};
    const Row& row = rows_[static_cast<std::size_t>(index.row())];
    switch (role) {
    case Qt::DisplayRole:
        return row.cells[static_cast<std::size_t>(index.column())];
    case Qt::BackgroundRole:
        // Every cell of a row shares its entry's colour, while the text stays black on any
        // background.
        return row.colour;
    case Qt::ForegroundRole:
        return QColor(Qt::black);
    default:
        return {};
    }
}

QVariant TRealTimeLogModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Vertical headers, other roles and bad sections go to the base class.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= kColumnCount)
        return QAbstractTableModel::headerData(section, orientation, role);
    return Tr(language_, kHeaders[section]);
}
