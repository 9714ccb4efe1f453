/*
 * Table model for the outputs page. Link rebuilds the row list from the panel's slots inside a
 * model reset, keeping only programmable outputs. Cells are computed on each call from the live
 * outputs. The name and enabled state can be overlaid by values keyed by output pointer, which the
 * editor fills while it is open. Refresh drops those overlays and switches the Type column from
 * the short captions to the enumerator text. Header captions and widths come from kColumns, whose
 * order must follow EColumn.
 */
#include "pages/loop_zone/outputs/panel_outputs_model.h"

#include "common/text/translated.h"
#include "panel_model/panel/qv_panel.h"
#include "panel_model/panel/qv_panel_out.h"

#include <QColor>

namespace {
struct SOutputColumn {
    const char* caption;
    int width;        // -1 fills the rest
    bool translated;  // "#" and the blank last caption stay as they are
};
// One entry per EColumn value, in the same order; ColumnWidth indexes this array directly, so
// callers must pass 0 to colCount - 1.
const SOutputColumn kColumns[] = {{"#", 30, false},    {"Type", 60, true}, {"Pin", 60, true},
                                  {"Name", -1, true}, {"Ena.", 50, true}, {"   ", 30, false}};

// The kind as the list first shows it.
const char* KindCaption(EpanelOutput_Type kind)
{
    switch (kind) {
    case EpanelOutput_Type::potNAC: return "SC/NAC";
    case EpanelOutput_Type::potSOC: return "SOC";
    case EpanelOutput_Type::potOC: return "OC";
    case EpanelOutput_Type::potDRY_RELAY: return "RELAY";
    default: return "UNK";
    }
}
} // namespace

void TPanelOutputsModel::Link(const TQVPanel* panel, const TlanguageMngr* language)
{
    beginResetModel();
    panel_ = panel;
    language_ = language;
    outputs_.clear();
    // A newly linked panel shows the short captions again until the next Refresh.
    enumeratorTypes_ = false;
    editedNames_.clear();
    editedEnabled_.clear();
    // A null panel leaves the list empty. Row order is slot order, so row numbers and slots differ
    // wherever an output is skipped.
    for (quint8 slot = 0; panel != nullptr && slot < panel->OUTPUTS_NUM(); ++slot) {
        TQVPanelOut* output = panel->GetOutputBySlot(slot);
        if (output != nullptr && output->IsProgrammable())
            outputs_ << output;
    }
    endResetModel();
}

void TPanelOutputsModel::Refresh()
{
    enumeratorTypes_ = true;
    editedNames_.clear();
    editedEnabled_.clear();
    // With no rows, rowCount() - 1 would be -1 and give an invalid index, so nothing is signalled.
    if (!outputs_.isEmpty())
        emit dataChanged(index(0, 0), index(rowCount() - 1, colCount - 1));
}

void TPanelOutputsModel::ShowEditedName(const QList<TQVPanelOut*>& outputs, const QString& name)
{
    // Every given output shows the same text; two selected rows edited to "Doors" both read
    // "Doors" until Refresh.
    for (const TQVPanelOut* output : outputs)
        editedNames_.insert(output, name);
    if (!outputs_.isEmpty())
        emit dataChanged(index(0, colName), index(rowCount() - 1, colName));
}

void TPanelOutputsModel::ShowEditedEnabled(const QList<TQVPanelOut*>& outputs, bool enabled)
{
    for (const TQVPanelOut* output : outputs)
        editedEnabled_.insert(output, enabled);
    // The whole table is signalled, not just Ena., because the enabled state also sets every
    // cell's text colour.
    if (!outputs_.isEmpty())
        emit dataChanged(index(0, 0), index(rowCount() - 1, colCount - 1));
}

TQVPanelOut* TPanelOutputsModel::OutputAt(int row) const
{
    return row >= 0 && row < outputs_.size() ? outputs_[row] : nullptr;
}

int TPanelOutputsModel::ColumnWidth(int column)
{
    return kColumns[column].width;
}

int TPanelOutputsModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(outputs_.size());
}

int TPanelOutputsModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : colCount;
}

bool TPanelOutputsModel::ShownEnabled(const TQVPanelOut& output) const
{
    if (editedEnabled_.contains(&output))
        return editedEnabled_.value(&output);
    // An edited value wins. Otherwise a NAC-fire output shows slot 0's enabled state: if slot 0 is
    // disabled, the NAC-fire row shows "No" and turns grey, even when the row's own output is
    // enabled.
    const TQVPanelOut* first = output.SetAsNacFire && panel_ != nullptr ? panel_->GetOutputBySlot(0) : nullptr;
    return first != nullptr ? first->enabled() : output.enabled();
}

QString TPanelOutputsModel::Text(const TQVPanelOut& output, int column) const
{
    switch (column) {
    case colIndex: return QString::number(output.Idx());
    case colType:
        // Before the first Refresh a NAC reads "SC/NAC"; after it, the enumerator text such as
        // "NAC".
        return enumeratorTypes_ ? PanelOutputTypeAsString(output.PanelOutputType) : Tr(language_, KindCaption(output.PanelOutputType));
    case colPin: return output.TerminalLabel;
    // Falls back to the output's own name when no edited name is held for it.
    case colName: return editedNames_.value(&output, output.name());
    case colEnabled: return Tr(language_, ShownEnabled(output) ? "Yes" : "No");
    default: return {};
    }
}

QVariant TPanelOutputsModel::data(const QModelIndex& index, int role) const
{
    const TQVPanelOut* output = OutputAt(index.row());
    if (output == nullptr || index.column() < 0 || index.column() >= colCount)
        return {};
    switch (role) {
    case Qt::DisplayRole: return Text(*output, index.column());
    // Disabled rows, as ShownEnabled decides, are drawn grey across all columns.
    case Qt::ForegroundRole: return QColor(ShownEnabled(*output) ? QColor(Qt::black) : QColor(128, 128, 128));
    default: return {};
    }
}

QVariant TPanelOutputsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Vertical headers, other roles and out-of-range sections are left to the base class.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= colCount)
        return QAbstractTableModel::headerData(section, orientation, role);
    const SOutputColumn& column = kColumns[section];
    return column.translated ? Tr(language_, column.caption) : QString::fromLatin1(column.caption);
}
