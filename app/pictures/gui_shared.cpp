/*
 * Builds the one shared GUI module and keeps a global pointer to it. The constructor loads the
 * picture library as a member and renders the built-in SVG icons into fixed list positions. It
 * then appends each library picture to the list for its size, records that position in the
 * picture's entry, and reads the hint duration. Later lookups find the first matching library
 * entry and return the position recorded for it.
 */
#include "app/pictures/gui_shared.h"

#include "app/pictures/design_pictures.h"

#include "common/codecs/decimal_text.h"
#include "common/presentation/translated_message_dlg.h"
#include "common/settings/application_configuration.h"
#include "common/text/lcd_charset.h"

#include <QApplication>
#include <QPainter>
#include <QSvgRenderer>

static void InitIconsResource()
{
    // Both icon resources are registered before any SVG path is opened; otherwise every render
    // gets an invalid renderer and stores an empty position.
    Q_INIT_RESOURCE(icons);
    Q_INIT_RESOURCE(theme_icons);
}

namespace {
TguiShared* gGuiShared = nullptr;

// Renders the SVG stretched over a transparent pixmap of the requested size. An unreadable path
// gives a null pixmap, which the list keeps as an empty position.
QPixmap RenderIcon(const QString& path, QSize size)
{
    QSvgRenderer renderer(path);
    if (!renderer.isValid())
        return {};
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    renderer.render(&painter);
    return pixmap;
}

// Only these three sizes take library pictures, and "48x48" goes to imgDev48x48, not img48x48. Any
// other size gives null, so that entry is skipped.
TImageList* ListForDimensions(TguiShared& shared, const QString& dimensions)
{
    if (dimensions == QLatin1String("250x250"))
        return &shared.img250x250;
    if (dimensions == QLatin1String("170x90"))
        return &shared.img170x90;
    if (dimensions == QLatin1String("48x48"))
        return &shared.imgDev48x48;
    return nullptr;
}

int TooltipDuration(TApplicationConfiguration& settings)
{
    constexpr int kDefaultDuration = 1000;
    if (const auto duration = ParseDecimalInt32(QStringView(settings.config.TooltipDuration_ms).trimmed()))
        return *duration;
    TranslatedMessageDlg(MsgDlgType::Warning, QStringLiteral("Warning"),
                         QStringLiteral("The Tooltips duration in the settings is not a number [")
                             + settings.config.TooltipDuration_ms + QStringLiteral("]: 1000 ms is used."),
                         {MsgDlgBtn::OK}, MsgDlgBtn::OK, nullptr);
    // Writing the default back leaves a number in the settings, so a later read of this
    // configuration parses it without the warning.
    settings.config.TooltipDuration_ms = QString::number(kDefaultDuration);
    return kDefaultDuration;
}
} // namespace

TguiShared::TguiShared(TApplicationConfiguration& settings, const QString& libraryRoot)
    : FPicturesManager(libraryRoot)
{
    LoadDesignImages();
    PlaceLibraryPictures();
    bhBaloonHint.SetDuration(TooltipDuration(settings));
}

void TguiShared::LoadDesignImages()
{
    InitIconsResource();
    for (const SDesignPicture& picture : DesignPictures()) {
        TImageList& list = this->*picture.list;
        list.Put(picture.position, RenderIcon(QLatin1String(picture.source), list.Size()));
    }
}

void TguiShared::PlaceLibraryPictures()
{
    // With no library content the lists keep what LoadDesignImages put in them. Otherwise the
    // three library lists are emptied first, so library positions count from 0 and any design
    // picture placed there is dropped.
    if (FPicturesManager.Content().empty())
        return;
    img250x250.Clear();
    img170x90.Clear();
    imgDev48x48.Clear();
    for (const auto& entry : FPicturesManager.Content()) {
        TImageList* list = ListForDimensions(*this, entry->Dimensions);
        // An entry with no decoded picture or an unplaced size keeps ImageIdx 0 and a null
        // ImageList.
        if (list == nullptr || entry->Graphic.isNull())
            continue;
        entry->ImageIdx = static_cast<std::uint8_t>(list->Add(QPixmap::fromImage(entry->Graphic)));
        entry->ImageList = list;
    }
}

int TguiShared::LibraryImageIdx(const char* objType, const char* dimensions, int aType, int aSubtype) const
{
    const TImageMapper* entry = FPicturesManager.FirstMatchingItemInContent(QLatin1String(objType), QLatin1String(dimensions),
                                                                            aType, aSubtype);
    // Only the first match counts, even if that entry was skipped during placement; its ImageIdx
    // is then still 0.
    return entry != nullptr ? entry->ImageIdx : 0;
}

int TguiShared::Get250x250PanelImageIdx(int panelType, int panelVariant) const
{
    return LibraryImageIdx("panel", "250x250", panelType, panelVariant);
}

int TguiShared::Get250x250DeviceImageIdx(int devType, int devSubtype) const
{
    return LibraryImageIdx("loopDevice", "250x250", devType, devSubtype);
}

int TguiShared::Get48x48DeviceImageIdx(int devType, int devSubtype) const
{
    return LibraryImageIdx("loopDevice", "48x48", devType, devSubtype);
}

int TguiShared::Get170x90BaseImageIdx(int baseType) const
{
    return LibraryImageIdx("loopDeviceBase", "170x90", baseType, 0);
}

FileDialogRequest TguiShared::odFwPackfile()
{
    FileDialogRequest request;
    request.filters = {QStringLiteral("Quorvanta Firmware Package (*.bin)")};
    request.defaultSuffix = QStringLiteral("bin");
    return request;
}

FileDialogRequest TguiShared::sdLogFile()
{
    return {};
}

void TguiShared::ValidateLCDCharacter(QChar& Key)
{
    if (LcdCodePage().IsPresent(Key)) {
        Key = LcdCodePage().AsAppearsOnLcd(Key);
        return;
    }
    Key = QChar(0);
    QApplication::beep();
}

QString TguiShared::ValidateLCDString(const QString& stringa)
{
    return LcdCodePage().AsAppearsOnLcd(stringa);
}

TguiShared* guiShared()
{
    return gGuiShared;
}

void SetGuiShared(TguiShared* shared)
{
    gGuiShared = shared;
}
