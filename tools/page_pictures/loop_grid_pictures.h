#pragma once
// Pictures of the loop page of the first physical loop on its address grid: out of real time
// after a click on the list/grid button, and in real time, where the page opens on the grid,
// with the first devices of the physical loop in each live state the grid colours.
class PageWalk;
class QString;
class QWidget;

void PictureLoopGrid(PageWalk& walk, const QString& family, QWidget& view, bool realTime);
