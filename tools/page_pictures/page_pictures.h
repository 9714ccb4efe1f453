#pragma once
// The picture walk: a console offscreen at a fixed size with a populated installation of each
// panel family open, every node and tab of each installation's view pictured, the loop page on
// its address grid, then the view with real time on (the loop grid live too) and the main
// window; the index last. What the page-picture command runs.
#include "tools/page_pictures/page_walk.h"

#include <QSize>
#include <vector>

inline constexpr QSize kPictureWindowSize{1280, 800};

// Writes the pictures and the index into the folder (created when missing) and returns the
// pictures; the visitor, when given, sees every picture's widget as it is pictured. Raises a
// QvException when the console cannot show an installation or a file cannot be written.
std::vector<PagePicture> MakePagePictures(const QString& folder, PageVisitor visitor = {});
