#pragma once
// Pictures of the loop-device editor's sounder rows on a plain panel, over the sounders of the
// first logic loop of a second-family panel: the first QV112UOG (a beacon with a high level)
// alone, then every sounder of the loop together (the rows show only what all of them share).
class PageWalk;
class QString;
class TQVInstallation;

void PictureSounderRows(PageWalk& walk, const QString& family, const TQVInstallation& installation);
