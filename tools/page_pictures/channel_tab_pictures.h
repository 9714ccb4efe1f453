#pragma once
// Pictures of the loop page of a second-family panel with a device selected and its editor on
// a channel tab, as a user opens a channel to edit it: the In1 tab of the single-input,
// dual-detector and door modules (the input-channel editor), and the output-channel editor on
// the Out1 tab of the multi-I/O module and the Base and Remote LED tabs of a smoke detector.
class PageWalk;
class QString;
class QWidget;
class TQVInstallation;

void PictureChannelTabs(PageWalk& walk, const QString& family, QWidget& view, const TQVInstallation& installation);
