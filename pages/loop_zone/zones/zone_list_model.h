#pragma once
// The zones page's list: one row per zone of the panel (row = zone index), captioned
// "number - name". A zone with any object assigned (device, channel or panel output) is drawn
// bold, a disabled zone grey. The captions and marks are taken when the list is loaded or
// refreshed; a label being typed shows at once on the rows it is typed for.
#include <QAbstractListModel>
#include <QList>
#include <QStringList>

class TTavrinPanel;
class TZone;

class TZoneListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    using QAbstractListModel::QAbstractListModel;

    // LoadZoneList: the rows of the panel's zones (none without a panel).
    void LinkPanel(const TTavrinPanel* panel);
    // AggiornaLista: captions and marks taken again from the zones.
    void AggiornaLista();
    // The rows show "number - text" until the next refresh.
    void ShowTypedLabel(const QList<int>& rows, const QString& text);

    TZone* ZoneAt(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    void TakeFromZones();

    const TTavrinPanel* panel_ = nullptr;
    QStringList captions_;
    QList<bool> assigned_;
};
