#pragma once
// The shared GUI module: the image lists every page, toolbar and tree draws from, the pages'
// hint times, the picture library with its lookups of panel, device and base pictures, and
// the checks of text typed for the panel display. One instance, built at start-up after the
// main window and reached through guiShared().
#include "app/dialogs/dialog_service.h"
#include "app/pictures/image_list.h"
#include "app/pictures/pictures_library_manager.h"
#include "app/widgets/balloon_hint.h"

#include <QChar>
#include <QString>

class TApplicationConfiguration;

class TguiShared
{
public:
    // Loads the picture library, places its pictures in the lists and sets the hint times from
    // the settings' "Tooltips" duration. A duration that is not a number is reported and
    // replaced by the default 1000 ms (start-up goes on).
    explicit TguiShared(TApplicationConfiguration& settings,
                        const QString& libraryRoot = TPicturesLibraryManager::kLibraryRoot);
    TguiShared(const TguiShared&) = delete;
    TguiShared& operator=(const TguiShared&) = delete;

    TImageList img16x16{QSize(16, 16)};
    TImageList img20x20{QSize(20, 20)};
    TImageList img32x32{QSize(32, 32)};
    TImageList img48x48{QSize(48, 48)};
    TImageList img11x11{QSize(11, 11)};
    TImageList img200x142{QSize(200, 142)};
    TImageList img250x250{QSize(250, 250)};
    TImageList img170x90{QSize(170, 90)};
    TImageList imgDev48x48{QSize(48, 48)};
    TBalloonHint bhBaloonHint;

    const TPicturesLibraryManager& PicturesManager() const { return FPicturesManager; }

    // Positions of library pictures in their lists; 0 when no entry matches.
    int Get250x250PanelImageIdx(int panelType, int panelVariant) const;
    int Get250x250DeviceImageIdx(int devType, int devSubtype) const;
    int Get48x48DeviceImageIdx(int devType, int devSubtype) const;
    int Get170x90BaseImageIdx(int baseType) const;

    // The open dialog of firmware packages and the save dialog of log files.
    static FileDialogRequest odFwPackfile();
    static FileDialogRequest sdLogFile();

    // Key filter of text bound for the panel display: a character the display has becomes the
    // character as the display shows it; any other key is swallowed (character 0) with a beep.
    static void ValidateLCDCharacter(QChar& Key);
    // The text as the panel display shows it (a character it lacks becomes a blank).
    static QString ValidateLCDString(const QString& stringa);

private:
    void LoadDesignImages();
    void PlaceLibraryPictures();
    int LibraryImageIdx(const char* objType, const char* dimensions, int aType, int aSubtype) const;

    TPicturesLibraryManager FPicturesManager;
};

// The program's shared GUI module; null before start-up (or a test) installs one.
TguiShared* guiShared();
void SetGuiShared(TguiShared* shared);
