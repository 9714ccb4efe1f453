#pragma once
// Pictures of the live windows a view opens while real time runs: the graph window of the
// first loop device of the first logic loop, on its Graph and its Details tab.
class PageWalk;
class QString;
class QWidget;
class TQVInstallation;

void PictureScopeWindows(PageWalk& walk, const QString& family, QWidget& view, const TQVInstallation& installation);
