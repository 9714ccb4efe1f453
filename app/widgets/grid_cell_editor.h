#pragma once
// Grids whose cells are edited through a separate edit box laid over the current cell.
class QAbstractItemView;
class QWidget;

// Moves and sizes the edit box over the grid's current cell, wherever the edit box's parent
// lies; nothing happens without a grid, an edit box or a current cell.
void PlaceEditOnGridCell(const QAbstractItemView* grid, QWidget* edit);
