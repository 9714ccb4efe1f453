#pragma once
// Pictures of the zones page's live grid: with real time on in the installer's view (the
// master's first-loop devices spread over twelve zones, the zones and devices in live states
// by turns, the first tile marked), and in user mode without real time in a tab of its own.
#include "tools/page_pictures/populated_installations.h"

class PageWalk;
class PictureConsole;
class QString;
class QWidget;

// `view` shows `family` with real time on; the user-mode copy is opened from userModeFile.
void PictureZoneGrids(PageWalk& walk, const FamilyInstallation& family, QWidget& view, PictureConsole& console,
                      const QString& userModeFile);
