#pragma once
// The loop page's list: one row per device of a physical loop, in the order of its device
// list. The model reads the loop live and owns nothing; linking the loop again follows a change
// of the device list (add, remove, paste, read), AggiornaLista a change of device settings. The nine
// columns are described once (loop_devices_model.cpp): the view, its sorting and the CSV
// export all read that table.
#include <QAbstractTableModel>
#include <QHash>
#include <QStringList>

class TPhisicalLoop;
class TQVLoopDevice;
class TTavrinPanel;
class TlanguageMngr;

class TLoopDevicesModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    // Addresses as numbers for the first two columns, the listed texts for the others.
    static constexpr int kSortRole = Qt::UserRole + 1;
    // The column's text as the CSV export writes it.
    static constexpr int kCsvRole = Qt::UserRole + 2;
    enum EColumn { colPic, colAddress, colDevice, colType, colLabel, colEnabled, colDirtyLevel, colBase, colIsolator, colCount };

    explicit TLoopDevicesModel(QObject* parent = nullptr);

    // Rows rebuilt for the loop's device list (none for no loop).
    void LinkPhisicalLoop(const TPhisicalLoop* loop, const TTavrinPanel* panel);
    void LinkLangMngr(const TlanguageMngr* language) { language_ = language; }
    void AggiornaLista();
    // The label the device editor is being typed into, shown in the Label column of these
    // devices until the list is refreshed from the devices again.
    void ShowEditedLabel(const QList<TQVLoopDevice*>& devices, const QString& label);

    // The device of a row; nullptr outside the list.
    TQVLoopDevice* DeviceAt(int row) const;
    // The column's width in the list: 0 hidden, -1 fills the rest.
    static int ColumnWidth(int column);
    // The caption the CSV export writes for a column ("Type" and "Base" for "T" and "B").
    QString CsvCaption(int column) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    const TPhisicalLoop* loop_ = nullptr;
    const TTavrinPanel* panel_ = nullptr;
    const TlanguageMngr* language_ = nullptr;
    QHash<const TQVLoopDevice*, QString> editedLabels_;
};
