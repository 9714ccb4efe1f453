/*
 * Drives the whole walk. A PictureConsole opens each populated family installation in turn. A
 * PageWalk then pictures its tree, device editors, channel tabs and grids, before and after real
 * time goes on. The main window is pictured last. The console lives in an inner block, so it and
 * its window are destroyed before the index is written; the pictures and the message texts outlive
 * it.
 */
#include "tools/page_pictures/page_pictures.h"

#include "app/installation_view/installation_view.h"
#include "app/shell/frm_main.h"
#include "panel_model/installation/qv_installation.h"
#include "tools/page_pictures/channel_tab_pictures.h"
#include "tools/page_pictures/loop_editor_pictures.h"
#include "tools/page_pictures/loop_grid_pictures.h"
#include "tools/page_pictures/page_walk.h"
#include "tools/page_pictures/picture_console.h"
#include "tools/page_pictures/picture_index.h"
#include "tools/page_pictures/populated_installations.h"
#include "tools/page_pictures/scope_pictures.h"
#include "tools/page_pictures/sounder_row_pictures.h"
#include "tools/page_pictures/zone_grid_pictures.h"

#include <QTemporaryDir>

std::vector<PagePicture> MakePagePictures(const QString& folder, const WalkCheck& check)
{
    PageWalk walk(folder, check.rows, check.visitor);
    // Copied out of the console inside the block, because the console is destroyed at the block's
    // end.
    QStringList messages;
    {
        PictureConsole console(kPictureWindowSize);
        const QTemporaryDir files;
        for (const FamilyInstallation& family : PopulatedInstallations(console.Country())) {
            const QString fileName = files.filePath(family.family + QStringLiteral(".xml"));
            IInstallationView& view = console.Open(*family.installation, fileName);
            const OpenFamily open{family.family, console, view, fileName};
            // The check hooks run at fixed points: opened before any node is selected, and
            // treeWalked after the whole tree but before the editors and real time.
            if (check.opened)
                check.opened(open);
            walk.WalkTree(family.family, *view.Widget());
            if (check.treeWalked)
                check.treeWalked(open);
            PictureLoopDeviceEditors(walk, family.family, *view.Widget(), *family.installation);
            PictureChannelTabs(walk, family.family, *view.Widget(), *family.installation);
            // The loop grid is pictured twice: with false here before real time, and with true
            // after GoLive below.
            PictureLoopGrid(walk, family.family, *view.Widget(), false);
            view.GoLive(0);
            walk.PictureWhole(family.family, QStringLiteral("view-real-time"), QStringLiteral("Installation view, real time on"),
                              *view.Widget());
            PictureScopeWindows(walk, family.family, *view.Widget(), *family.installation);
            PictureSounderRows(walk, family.family, *family.installation);
            PictureLoopGrid(walk, family.family, *view.Widget(), true);
            PictureZoneGrids(walk, family, *view.Widget(), console, files.filePath(family.family + QStringLiteral("-user.xml")));
        }
        walk.PictureWhole(QString(), QStringLiteral("main-window"), QStringLiteral("Main window"), console.Window());
        messages = console.Messages();
    }
    if (!folder.isEmpty())
        WritePictureIndex(folder, walk.Pictures(), messages);
    return walk.Pictures();
}
