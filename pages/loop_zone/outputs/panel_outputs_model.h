#pragma once
// The outputs page's list: one row per programmable terminal output of a panel, in slot
// order. The model reads the outputs live and owns nothing. The editor's label and enabled
// box show in the Name and Ena. columns of the selected rows while the user edits them;
// Refresh shows the outputs' own values again, with the kind as its enumerator text.
#include <QAbstractTableModel>
#include <QHash>

class TQVPanel;
class TQVPanelOut;
class TlanguageMngr;

class TPanelOutputsModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum EColumn { colIndex, colType, colPin, colName, colEnabled, colBlank, colCount };

    void Link(const TQVPanel* panel, const TlanguageMngr* language);
    // The outputs' values again (Name and Ena. as stored, Type as "NAC", "OC", ...).
    void Refresh();
    void ShowEditedName(const QList<TQVPanelOut*>& outputs, const QString& name);
    void ShowEditedEnabled(const QList<TQVPanelOut*>& outputs, bool enabled);

    TQVPanelOut* OutputAt(int row) const;
    static int ColumnWidth(int column);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QString Text(const TQVPanelOut& output, int column) const;
    // The enabled state the list shows: a NAC-fire output follows the panel's first output.
    bool ShownEnabled(const TQVPanelOut& output) const;

    const TQVPanel* panel_ = nullptr;
    const TlanguageMngr* language_ = nullptr;
    QList<TQVPanelOut*> outputs_;
    bool enumeratorTypes_ = false;
    QHash<const TQVPanelOut*, QString> editedNames_;
    QHash<const TQVPanelOut*, bool> editedEnabled_;
};
