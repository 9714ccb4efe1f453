#pragma once
// Paints a row of the zones page's assigned-devices list: in real time filled with the live
// colour of the loop device the row stands for (the device, the owner of its channel, the
// device that carries its base), with no fill otherwise; a selected row gets a red outline
// two pixels short of the bottom; the caption 5 pixels from the left.
#include <QStyledItemDelegate>
#include <functional>

class TAssignedDeviceDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    // The role under which a row keeps the object it shows (a TNamedIndexed*).
    static constexpr int kObjectRole = Qt::UserRole + 1;

    TAssignedDeviceDelegate(std::function<bool()> realTime, QObject* parent);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    std::function<bool()> realTime_;
};
