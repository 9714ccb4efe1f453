/*
 * Builds the open-file request for map pictures and scales a node's picture proportionally so that
 * it fits a box.
 */
#include "pages/maintenance/graphic_maps/map_picture_choice.h"

#include "app/pictures/graphic_map_picture.h"
#include "common/maps/graphic_map_node.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

FileDialogRequest MapPictureRequest(const QString& caption)
{
    FileDialogRequest request;
    request.caption = caption;
    request.filters = {u"Bitmap (*.bmp *.BMP)"_s, u"Portable Network Graphics  (*.png *.PNG)"_s,
                       u"JPEG (*.jpg *.jpeg *.JPG *.JPEG)"_s, u"Graphics Interchange Format (*.gif *.GIF)"_s};
    request.selectedFilter = 2;
    request.defaultSuffix = u"jpg"_s;
    return request;
}

void FitPictureInto(TTavrinGraphicMapNode& node, QSize box)
{
    const QSize picture = node.ImgSize;
    // A picture without a positive size is left alone, which also avoids dividing by zero.
    if (picture.width() <= 0 || picture.height() <= 0)
        return;
    // The smaller ratio makes both sides fit. For a 400 x 200 picture and a 300 x 300 box, the
    // ratios are 0.75 and 1.5, so the result is 300 x 150. Small boxes can still give a side of 1.
    const double factor = std::min(double(box.width()) / picture.width(), double(box.height()) / picture.height());
    ResizeImage(node, std::max(1, int(std::nearbyint(picture.width() * factor))),
                std::max(1, int(std::nearbyint(picture.height() * factor))));
}
