#pragma once
// The picture walk: a console offscreen at a fixed size with a populated installation of each
// panel family open, every node and tab of each installation's view pictured, the loop page on
// its address grid, then the view with real time on (the loop grid live too) and the main
// window; the index last. What the page-picture command runs, and what the checks over every
// page run with a look of their own at each picture and each family.
#include "tools/page_pictures/page_walk.h"

#include <QSize>
#include <functional>
#include <vector>

class IInstallationView;
class PictureConsole;

inline constexpr QSize kPictureWindowSize{1280, 800};

// A family's installation as the walk has it open: in its own tab of the console, saved in the
// file fileName.
struct OpenFamily {
    const QString& family;
    PictureConsole& console;
    IInstallationView& view;
    const QString& fileName;
};

// What a check over the whole walk adds: the visitor sees every picture's widget as it is
// pictured, list pages are walked with the rows given, and each family is handed over as it
// opens and again once every node of its panel tree has been shown, before its editors are
// opened and real time goes on.
struct WalkCheck {
    PageVisitor visitor;
    PageWalk::ERows rows = PageWalk::ERows::First;
    std::function<void(const OpenFamily&)> opened;
    std::function<void(const OpenFamily&)> treeWalked;
};

// Writes the pictures and the index into the folder (created when missing) and returns the
// pictures; an empty folder: neither, the walk only looks. Raises a QvException when the
// console cannot show an installation or a file cannot be written.
std::vector<PagePicture> MakePagePictures(const QString& folder, const WalkCheck& check = {});
