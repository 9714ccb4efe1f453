#pragma once
// Choosing and fitting the pictures of the graphic maps: the open dialog's picture formats
// and the proportional shrink of a node's picture into a box.
#include "app/dialogs/dialog_service.h"

#include <QSize>

class TTavrinGraphicMapNode;

// BMP, PNG, JPEG (selected) and GIF, proposing "jpg". The design's Windows Metafile and
// Enhanced Metafile entries are left out: Qt reads neither.
FileDialogRequest MapPictureRequest(const QString& caption);

// Stretches the node's picture by the smaller of box width / picture width and box height /
// picture height, the new sides rounded to the nearest integer (halves to even), at least 1.
void FitPictureInto(TTavrinGraphicMapNode& node, QSize box);
