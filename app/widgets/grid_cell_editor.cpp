/*
 * Lays an edit widget over the grid's current cell.
 */
#include "app/widgets/grid_cell_editor.h"

#include <QAbstractItemView>

void PlaceEditOnGridCell(const QAbstractItemView* grid, QWidget* edit)
{
    if (grid == nullptr || edit == nullptr || !grid->currentIndex().isValid()) {
        return;
    }
    const QRect cell = grid->visualRect(grid->currentIndex());
    // Mapped through global coordinates, so the edit box may have any parent; without a parent the
    // global point is used.
    QPoint topLeft = grid->viewport()->mapToGlobal(cell.topLeft());
    if (const QWidget* parent = edit->parentWidget()) {
        topLeft = parent->mapFromGlobal(topLeft);
    }
    edit->setGeometry(QRect(topLeft, cell.size()));
}
