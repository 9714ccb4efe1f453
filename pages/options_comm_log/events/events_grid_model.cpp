/*
 * Keeps the events table's cell texts apart from the panel model and moves them across in both
 * directions. Rebuild takes a new row and column map and blanks every cell except the row
 * captions. Load copies each row's event settings into the cells, and Store writes the cells back
 * onto the same events. The view, the delegate and the page only edit these texts through setData,
 * SetCell and the toggles. Rebuild must run before Load or Store, because both walk map_ and
 * cells_ and expect them to have the same row count.
 */
#include "pages/options_comm_log/events/events_grid_model.h"

#include "common/codecs/hex_text.h"
#include "common/text/translated.h"
#include "panel_model/communicators/qv733_pstn.h"
#include "panel_model/communicators/qv733_pstn_add_bk_entry.h"
#include "panel_model/communicators/qv_comm_event.h"

#include <QColor>

namespace {
constexpr int kFirstOfferedMessage = 8;
const QString kTicked = QStringLiteral("x");

// Gives at least three uppercase hex digits: code 0x2A becomes "02A" and 0x1234 stays "1234".
QString CidText(quint16 code)
{
    return QString::number(code, 16).toUpper().rightJustified(3, u'0');
}

// A blank stands for a character the field could not take: the code is its hex digits.
quint16 CidCode(const QString& text)
{
    // Blanks are dropped before the hex parse, so "1 3" reads as "13", which is 0x13.
    QString digits = text;
    digits.remove(u' ');
    return quint16(HexTextToInt(digits));
}
}  // namespace

int TargetPicture(const STargetColumn& column)
{
    // An IP column takes its picture from the type alone. A PSTN column takes it from its entry's
    // behaviour, and an entry of any other kind or behaviour gets -1.
    if (column.type == EPanelCommunicator_Type::pcIP)
        return 41;
    const auto* entry = dynamic_cast<const TQV733PstnAddBkEntry*>(column.entry);
    if (entry == nullptr)
        return -1;
    switch (entry->Behaviour()) {
    case EAddBkEntryBehaviour_Type::pbVOICE_MESSAGE: return 21;
    case EAddBkEntryBehaviour_Type::pbTELEMONITORING: return 39;
    default: return -1;
    }
}

QColor TargetBar(const STargetColumn& column, int entryIndex)
{
    if (column.type == EPanelCommunicator_Type::pcIP)
        return QColor(0x00FF00);
    // One colour marks entries 0-7 and another 8-15, and any later entry is black.
    return entryIndex < 8 ? QColor(0xFF0000) : entryIndex < 16 ? QColor(0xFF8C00) : QColor(Qt::black);
}

void TEventsGridModel::Rebuild(SEventsTableMap map, const TQV733Pstn* pstn, const TlanguageMngr* language)
{
    beginResetModel();
    map_ = std::move(map);
    pstn_ = pstn;
    language_ = language;
    // Every row starts with one empty text per column, so target cells that Load leaves alone read
    // as unticked.
    cells_.assign(map_.rows.size(), QStringList(columnCount()));
    for (size_t r = 0; r < map_.rows.size(); ++r) {
        const char* name = EventKindName(map_.rows[r].kind);
        // The caption is the one-based row number padded to two digits, then the translated kind
        // in uppercase; row 0 of kind "Auto Alarm" reads "01 AUTO ALARM".
        cells_[r][0] = QStringLiteral("%1").arg(r + 1, 2, 10, QChar(u'0'))
                       + (name == nullptr ? QStringLiteral("-UNKNOWN PANEL EVENT TYPE") : u' ' + Tr(language_, name).toUpper());
    }
    endResetModel();
}

const STargetColumn* TEventsGridModel::Target(int column) const
{
    // Grid column c maps to targets[c - 1], because column 0 is the caption.
    return IsTarget(column) ? &map_.targets[size_t(column - 1)] : nullptr;
}

int TEventsGridModel::ColumnWidth(int column) const
{
    if (column == 0)
        return 160;
    if (const STargetColumn* target = Target(column))
        return target->entry != nullptr ? kTargetWidth : 0;
    // Only the CID and SIA columns fall through to 40 here.
    return column == MessageColumn() ? 180 : 40;
}

QString TEventsGridModel::MessageText(quint8 id) const
{
    if (id == 0)
        return Tr(language_, "None");
    // An id from the panel or a file may lie beyond the list: it keeps its number, no name.
    const QString name = pstn_ != nullptr && id <= pstn_->VoiceMessages().size() ? pstn_->VoiceMessage(id - 1).name() : QString();
    // Store reads the id back from the three digits after the bracket, so this "[005] " layout
    // must not change.
    return QStringLiteral("[%1] ").arg(id, 3, 10, QChar(u'0')) + name;
}

QStringList TEventsGridModel::MessageItems() const
{
    QStringList items{Tr(language_, "None")};
    // Messages below 8 are not offered here, although MessageText still names them when an event
    // already holds one.
    for (int id = kFirstOfferedMessage; pstn_ != nullptr && id <= int(pstn_->VoiceMessages().size()); ++id)
        items << MessageText(quint8(id));
    return items;
}

bool TEventsGridModel::MessageEditable(int row) const
{
    // Only a row whose first event belongs to the panel gets an editable message. A row with no
    // events never does.
    return row >= 0 && size_t(row) < map_.rows.size() && !map_.rows[size_t(row)].events.isEmpty()
           && map_.rows[size_t(row)].events.first()->evtOwner() == EEventOwner_Type::evoPANEL;
}

void TEventsGridModel::Load()
{
    for (size_t r = 0; r < map_.rows.size(); ++r) {
        const SEventRow& row = map_.rows[r];
        for (int c = 1; c <= TargetCount(); ++c) {
            const STargetColumn& target = *Target(c);
            // A cell reads the row's first event of the column's communicator type, and only when
            // the column has an entry. The entry's Idx picks the event's target bit, and an index
            // outside the event's target count leaves the cell's text as it was.
            const TQVComm_Event* event = target.entry != nullptr ? FirstEventOf(row, target.type) : nullptr;
            const int idx = target.entry != nullptr ? target.entry->Idx() : -1;
            if (event != nullptr && idx >= 0 && idx < event->NUM_AVAILABLE_TARGETS())
                cells_[r][c] = event->Target(idx) ? kTicked : QString();
        }
        // Each PSTN event of the row overwrites the code and message cells, so when there are
        // several, the last one's values are shown.
        for (const TQVComm_Event* event : row.events) {
            if (event->CommType() != EPanelCommunicator_Type::pcPSTN)
                continue;
            cells_[r][CidColumn()] = CidText(event->CidCode);
            cells_[r][SiaColumn()] = QString::fromLatin1(event->SiaCode.data(), 2);
            cells_[r][MessageColumn()] = MessageText(event->Id_Vocale);
        }
    }
    // One signal covers the whole table. An empty table skips it, because index(-1, …) would be
    // invalid.
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

void TEventsGridModel::Store()
{
    for (size_t r = 0; r < map_.rows.size(); ++r) {
        const SEventRow& row = map_.rows[r];
        for (int c = 1; c <= TargetCount(); ++c) {
            const STargetColumn& target = *Target(c);
            TQVComm_Event* event = target.entry != nullptr ? FirstEventOf(row, target.type) : nullptr;
            const int idx = target.entry != nullptr ? target.entry->Idx() : -1;
            if (event != nullptr && idx >= 0 && idx < event->NUM_AVAILABLE_TARGETS())
                event->SetTarget(idx, !cells_[r][c].isEmpty());
        }
        // The row's one set of code and message cells is written to every PSTN event in the row.
        for (TQVComm_Event* event : row.events) {
            if (event->CommType() != EPanelCommunicator_Type::pcPSTN)
                continue;
            event->CidCode = CidCode(cells_[r][CidColumn()]);
            const QByteArray sia = cells_[r][SiaColumn()].toLatin1();
            // A SIA text shorter than two characters leaves the event's SIA code unchanged.
            if (sia.size() >= 2)
                event->SiaCode = {sia[0], sia[1]};
            bool number = false;
            // The text "[012] name" gives 12. "None" gives the letters "one", which are no number,
            // so the id becomes 0.
            const int id = cells_[r][MessageColumn()].mid(1, 3).toInt(&number);
            event->Id_Vocale = number && id >= 0 && id <= 255 ? quint8(id) : 0;
        }
    }
}

void TEventsGridModel::SetCell(int row, int column, const QString& text)
{
    // The row and column are used as given, without a range check. Callers pass indexes they have
    // already checked.
    cells_[size_t(row)][column] = text;
    emit dataChanged(index(row, column), index(row, column));
}

void TEventsGridModel::ToggleCell(int row, int column)
{
    const STargetColumn* target = Target(column);
    if (target == nullptr || target->entry == nullptr || row < 0 || size_t(row) >= map_.rows.size())
        return;
    // A click only changes the cell when every event of the column's type in the row is accepted
    // by the entry, so rows with no such event or with a refused one stay as they are.
    if (TargetState(map_.rows[size_t(row)], *target) == ETargetState::Allowed)
        SetCell(row, column, cells_[size_t(row)][column].isEmpty() ? kTicked : QString());
}

void TEventsGridModel::ToggleColumn(int column)
{
    const STargetColumn* target = Target(column);
    if (target == nullptr || target->entry == nullptr)
        return;
    for (size_t r = 0; r < map_.rows.size(); ++r) {
        // Any row with at least one accepted event is flipped. Each such cell is inverted on its
        // own, so after a header click a mixed column stays mixed.
        if (FirstAcceptedEvent(map_.rows[r], *target) != nullptr)
            SetCell(int(r), column, cells_[r][column].isEmpty() ? kTicked : QString());
    }
}

int TEventsGridModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(map_.rows.size());
}

int TEventsGridModel::columnCount(const QModelIndex& parent) const
{
    // The four extra columns are the caption, CID, SIA and message. For example, 5 targets give
    // CID at 6, SIA at 7, message at 8 and 9 columns in all.
    return parent.isValid() ? 0 : TargetCount() + 4;
}

Qt::ItemFlags TEventsGridModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    // Target cells are never editable here, so ticks can only come from ToggleCell and
    // ToggleColumn.
    const bool editable = index.column() == CidColumn() || index.column() == SiaColumn()
                          || (index.column() == MessageColumn() && MessageEditable(index.row()));
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | (editable ? Qt::ItemIsEditable : Qt::NoItemFlags);
}

QVariant TEventsGridModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || size_t(index.row()) >= cells_.size())
        return {};
    const STargetColumn* target = Target(index.column());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole: return cells_[size_t(index.row())][index.column()];
    case kStateRole: return target != nullptr ? QVariant(int(TargetState(map_.rows[size_t(index.row())], *target))) : QVariant();
    case kBarRole:
        // The bar is only given for row 0 of a column that has an entry, so the delegate draws it
        // once above each shown column.
        return target != nullptr && index.row() == 0 && target->entry != nullptr ? QVariant(TargetBar(*target, target->entry->Idx()))
                                                                                 : QVariant();
    case kPictureRole:
        // Empty target cells have no picture, so only ticked cells show one.
        return target != nullptr && !cells_[size_t(index.row())][index.column()].isEmpty() ? QVariant(TargetPicture(*target))
                                                                                            : QVariant();
    }
    return {};
}

bool TEventsGridModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    // This check stops the view's editor from writing to a target cell or a non-editable message
    // cell.
    if (role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable))
        return false;
    SetCell(index.row(), index.column(), value.toString());
    return true;
}

QVariant TEventsGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal)
        return {};
    const STargetColumn* target = Target(section);
    if (role == Qt::DisplayRole) {
        if (target != nullptr)
            return target->header;
        if (section == CidColumn())
            return QStringLiteral("C-ID");
        if (section == SiaColumn())
            return QStringLiteral("SIA");
        if (section == MessageColumn())
            return Tr(language_, "Message").toUpper();
        return {};
    }
    if (role == Qt::ToolTipRole && target != nullptr && target->entry != nullptr) {
        if (target->type == EPanelCommunicator_Type::pcIP)
            return Tr(language_, "Receivers");
        // A PSTN column's tooltip joins the entry's name and its number.
        return target->entry->name() + QStringLiteral(": ") + target->entry->number;
    }
    return {};
}
