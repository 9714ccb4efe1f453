#pragma once
// Pictures of the loop page of a second-family panel with an input module selected (the
// single-input, dual-detector and door modules), its editor on the In1 tab, as a user opens an
// input to edit it.
class PageWalk;
class QString;
class QWidget;
class TQVInstallation;

void PictureInputChannelTabs(PageWalk& walk, const QString& family, QWidget& view, const TQVInstallation& installation);
