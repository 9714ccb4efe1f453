#pragma once
// The live zone grid's table: one tile per zone of the panel that has objects assigned, in
// ascending zone order, up to 8 a row (tile k at row k div 8, column k mod 8); other cells are
// blank. The tiles and each tile's devices are taken when the panel is linked; the live states
// are read at every paint, so a real-time refresh only repaints.
#include "pages/loop_zone/zone_grid/zone_tile_look.h"

#include <QAbstractTableModel>
#include <QList>
#include <QStringList>
#include <functional>

class TQVLoopDevice;
class TQVZone;
class TTavrinPanel;
class TZone;

class TZoneGridModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    using QAbstractTableModel::QAbstractTableModel;

    // captions: the zone list's caption of every zone of the panel, by zone index.
    void LinkPanel(const TTavrinPanel* panel, const QStringList& captions);
    // Which zone carries the red frame: the page's selection.
    void SetMarkedZone(std::function<bool(const TZone&)> marked) { marked_ = std::move(marked); }

    SZoneGridShape Shape() const { return shape_; }
    // The zone of the tile; nullptr for a blank cell.
    TQVZone* ZoneAt(const QModelIndex& index) const;
    // The cell of the zone's tile; invalid when the zone has none.
    QModelIndex IndexOf(const TZone& zone) const;
    QString Caption(const QModelIndex& index) const;
    // What the tile shows now: live states read under their locks.
    SZoneTileState TileState(const QModelIndex& index) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    // Display: the caption; tool tip: zone number ": " zone name.
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    struct STile {
        TQVZone* zone = nullptr;
        QString caption;
        QList<TQVLoopDevice*> devices;
    };
    const STile* TileAt(const QModelIndex& index) const;

    QList<STile> tiles_;
    SZoneGridShape shape_;
    std::function<bool(const TZone&)> marked_;
};
