#pragma once
// Pictures of the loop page of the first physical loop on its address grid: out of real time
// after a click on the list/grid button, and in real time, where the page opens on the grid,
// with the first devices of the loop in each live state the grid colours.
class PageWalk;
class QString;
class QWidget;
class TQVInstallation;

void PictureLoopGrid(PageWalk& walk, const QString& family, QWidget& view, const TQVInstallation& installation, bool realTime);
