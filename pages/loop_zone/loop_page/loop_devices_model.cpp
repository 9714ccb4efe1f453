/*
 * Serves a physical loop's devices to the loop page's list as a Qt table model, one row per entry
 * of the loop's device list, read live on every call. Each column is one row of kLoopColumns,
 * whose function pointers give the shown text, the sort text, the CSV text and the picture, so
 * data() picks the entry by column and the field by role. Labels typed in the device editor sit in
 * editedLabels_ and replace the Label column's text until AggiornaLista or a new link clears them.
 * The panel and language are plain pointers kept from LinkPhisicalLoop and LinkLangMngr and handed
 * to each text function through SColumnContext.
 */
#include "pages/loop_zone/loop_page/loop_devices_model.h"

#include "app/pictures/gui_shared.h"
#include "common/generic_model/phisical_loop.h"
#include "common/text/translated.h"
#include "pages/loop_zone/loop_page/loop_device_texts.h"
#include "panel_model/devices/qv_loop_device.h"

#include <QColor>
#include <QFont>

namespace {
// What a column shows of a device, with the panel and language it needs.
struct SColumnContext {
    // A reference, so a context lives only for the one data() call on the device that DeviceAt
    // returned.
    const TQVLoopDevice& device;
    const TTavrinPanel* panel;
    const TlanguageMngr* language;
};

QString AddressText(const SColumnContext& c)
{
    return QString::number(c.device.addressOnLoop());
}
QString DeviceTypeText(const SColumnContext& c)
{
    return TQVLoopDevice::GetDeviceTypeString(c.device.DeviceType());
}
QString CategoryText(const SColumnContext& c)
{
    return Tr(c.language, CategoryEnglish(CategoryOf(c.device.DeviceType())));
}
QString LabelText(const SColumnContext& c)
{
    return c.device.name();
}
QString EnabledColumnText(const SColumnContext& c)
{
    return EnabledText(c.device, c.panel, c.language);
}
QString DirtyLevelColumnText(const SColumnContext& c)
{
    return DirtyLevelText(c.device);
}
QString BaseCodeText(const SColumnContext& c)
{
    const int code = BaseCode(c.device);
    // Code 0 (no base) leaves the cell's text empty, while the CSV column goes through
    // BaseCodeCsvText instead.
    return code == 0 ? QString() : QString::number(code);
}
QString BaseCsvText(const SColumnContext& c)
{
    return BaseCodeCsvText(BaseCode(c.device));
}
QString IsolatorColumnText(const SColumnContext& c)
{
    return IsolatorText(c.device, c.language);
}
int CategoryPicture(const TQVLoopDevice& device)
{
    return CategoryImage(CategoryOf(device.DeviceType()));
}
int BasePicture(const TQVLoopDevice& device)
{
    return BaseCodeImage(BaseCode(device));
}

// One entry of the column table; the entries' order must match EColumn, since data(),
// headerData(), ColumnWidth and CsvCaption all index the table by column number.
struct SLoopColumn {
    const char* caption;     // English; translated when shown
    const char* csvCaption;  // the CSV header's caption; nullptr: not exported
    int width;               // 0 hidden, -1 fills the rest; a picture's column holds 20 px and the cell's margins
    QString (*text)(const SColumnContext&);     // the list's text (and sort text)
    QString (*csvText)(const SColumnContext&);  // the CSV text
    int (*picture)(const TQVLoopDevice&);       // the picture drawn in place of the text, or nullptr
    bool byAddress;                             // sorted as numbers
    Qt::Alignment alignment;
};
// The first entry (colPic) has width 0 and no CSV caption, so it stays hidden and is left out of
// the export; it still sorts by address like colAddress.
const SLoopColumn kLoopColumns[] = {
    {"Pic.", nullptr, 0, AddressText, AddressText, nullptr, true, Qt::AlignLeft},
    {"Add.", "Add.", 40, AddressText, AddressText, nullptr, true, Qt::AlignCenter},
    {"Device", "Device", 75, DeviceTypeText, DeviceTypeText, nullptr, false, Qt::AlignLeft},
    {"T", "Type", 26, CategoryText, CategoryText, CategoryPicture, false, Qt::AlignCenter},
    {"Label", "Label", -1, LabelText, LabelText, nullptr, false, Qt::AlignLeft},
    {"Ena.", "Ena.", 60, EnabledColumnText, EnabledColumnText, nullptr, false, Qt::AlignLeft},
    {"DL", "DL", 40, DirtyLevelColumnText, DirtyLevelColumnText, nullptr, false, Qt::AlignLeft},
    {"B", "Base", 26, BaseCodeText, BaseCsvText, BasePicture, false, Qt::AlignCenter},
    {"Isol.", "Isol.", 50, IsolatorColumnText, IsolatorColumnText, nullptr, false, Qt::AlignLeft},
};
// Adding a column to EColumn without an entry here, or an entry without a column, stops the build.
static_assert(std::size(kLoopColumns) == TLoopDevicesModel::colCount);

QFont ItalicFont()
{
    QFont font;
    font.setItalic(true);
    return font;
}
} // namespace

TLoopDevicesModel::TLoopDevicesModel(QObject* parent) : QAbstractTableModel(parent) {}

void TLoopDevicesModel::LinkPhisicalLoop(const TPhisicalLoop* loop, const TTavrinPanel* panel)
{
    // The reset makes attached views drop every row and index, which is needed because the row
    // count can change with the loop; the typed labels are keyed by device pointer and do not
    // belong to the new list.
    beginResetModel();
    loop_ = loop;
    panel_ = panel;
    editedLabels_.clear();
    endResetModel();
}

void TLoopDevicesModel::AggiornaLista()
{
    // Marks every cell changed without a reset, so selection and sorting stay while views read the
    // devices' current settings; this only fits when the row count has not changed.
    editedLabels_.clear();
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, colCount - 1));
}

void TLoopDevicesModel::ShowEditedLabel(const QList<TQVLoopDevice*>& devices, const QString& label)
{
    for (const TQVLoopDevice* device : devices)
        editedLabels_.insert(device, label);
    // Only the Label column's display role is announced; with an empty list nothing is emitted,
    // because index(-1, ...) would be invalid.
    if (rowCount() > 0)
        emit dataChanged(index(0, colLabel), index(rowCount() - 1, colLabel), {Qt::DisplayRole});
}

TQVLoopDevice* TLoopDevicesModel::DeviceAt(int row) const
{
    // A row is a position in PhisLoopDevices, not an address: a loop holding devices at addresses
    // 5, 9 and 12 gives rows 0, 1 and 2.
    if (loop_ == nullptr || row < 0 || row >= loop_->PhisLoopDevices().size())
        return nullptr;
    // Every entry of the loop's device list is taken to be a TQVLoopDevice; the cast does not
    // check this.
    return static_cast<TQVLoopDevice*>(loop_->PhisLoopDevices()[row]);
}

int TLoopDevicesModel::ColumnWidth(int column)
{
    // No bounds check: column must lie between 0 and colCount - 1.
    return kLoopColumns[column].width;
}

QString TLoopDevicesModel::CsvCaption(int column) const
{
    const char* caption = kLoopColumns[column].csvCaption;
    // The hidden Pic. column has no CSV caption and gives an empty string.
    return caption != nullptr ? Tr(language_, caption) : QString();
}

int TLoopDevicesModel::rowCount(const QModelIndex& parent) const
{
    // A table has no children, so a valid parent has no rows.
    return parent.isValid() || loop_ == nullptr ? 0 : static_cast<int>(loop_->PhisLoopDevices().size());
}

int TLoopDevicesModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : colCount;
}

QVariant TLoopDevicesModel::data(const QModelIndex& index, int role) const
{
    const TQVLoopDevice* device = DeviceAt(index.row());
    if (device == nullptr || index.column() < 0 || index.column() >= colCount)
        return {};
    const SLoopColumn& column = kLoopColumns[index.column()];
    const SColumnContext context{*device, panel_, language_};
    switch (role) {
    case Qt::DisplayRole:
        // A typed label replaces the device's name only in the display role; sorting and the CSV
        // still use the stored name.
        if (index.column() == colLabel && editedLabels_.contains(device))
            return editedLabels_.value(device);
        // Picture columns (T and B) draw no text; their text still reaches the tooltip, the sort
        // role and the CSV.
        return column.picture != nullptr ? QVariant() : QVariant(column.text(context));
    case Qt::ToolTipRole:
        // Pictures and model names (cut by the column's narrow width) show their whole text.
        return column.picture != nullptr || index.column() == colDevice ? QVariant(column.text(context)) : QVariant();
    case Qt::DecorationRole: {
        // A negative number means no picture, for example a B cell whose base code is 0.
        const int picture = column.picture != nullptr ? column.picture(*device) : -1;
        if (picture < 0 || guiShared() == nullptr)
            return {};
        return guiShared()->img20x20.Pixmap(picture);
    }
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(column.alignment | Qt::AlignVCenter);
    case kSortRole:
        // Address columns sort as integers, so 10 comes after 9 rather than after 1 as the text
        // "10" would.
        return column.byAddress ? QVariant(device->addressOnLoop()) : QVariant(column.text(context));
    case kCsvRole:
        return column.csvText(context);
    case Qt::ForegroundRole:
        // RowLook is worked out again for each cell and each of the two roles; a grey row gets a
        // dark grey text colour, any other row the view's default.
        return RowLook(*device, panel_).grey ? QVariant(QColor(80, 80, 80)) : QVariant();
    case Qt::FontRole:
        return RowLook(*device, panel_).italic ? QVariant(ItalicFont()) : QVariant();
    default:
        return {};
    }
}

QVariant TLoopDevicesModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Vertical headers and out-of-range sections fall back to the base class.
    if (orientation != Qt::Horizontal || section < 0 || section >= colCount)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (role == Qt::DisplayRole)
        return Tr(language_, kLoopColumns[section].caption);
    return QAbstractTableModel::headerData(section, orientation, role);
}
