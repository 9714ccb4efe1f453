#pragma once
// The index of the pictures: "index.html" in the pictures folder, one section per family with
// a row per picture (node, page class, tabs, the picture itself), the whole windows, the nodes
// that would not open, and the message boxes the console showed meanwhile.
#include "tools/page_pictures/page_picture.h"

#include <QStringList>
#include <vector>

inline constexpr char kPictureIndexName[] = "index.html";

// Writes the index through a temporary file; raises a QvException when it cannot.
void WritePictureIndex(const QString& folder, const std::vector<PagePicture>& pictures, const QStringList& messages);
