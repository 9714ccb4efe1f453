#pragma once
// The picture operations of a graphic-map node. The node keeps its picture as JPEG bytes
// (`ImgData`) with the picture's size (`ImgSize`); the node itself lives below the GUI
// layer, so loading, converting and resizing pictures happens here.
#include <QByteArray>
#include <QString>

class TTavrinGraphicMapNode;

// Loads a picture of any format Qt reads (PNG, BMP, JPEG, GIF, ...), draws it on an opaque
// white canvas of the same size, and stores it re-encoded as JPEG with its size; `ImgFmt` is
// left alone. A missing file returns false and changes nothing; a file that is not a
// readable picture raises QvException and changes nothing.
bool loadImageFromFile(TTavrinGraphicMapNode& node, const QString& fileName);

// Stores the JPEG bytes as they are, with the picture's size. No bytes raise
// "Error loadImageFromJpg no Jpeg image found"; bytes that are not a readable JPEG raise
// QvException. The node changes only on success.
bool loadImageFromJpg(TTavrinGraphicMapNode& node, const QByteArray& theJpeg);

// Stretches the node's picture to the new size and stores it re-encoded as JPEG. A size
// below 1 x 1 or a picture that does not decode raises QvException and changes nothing.
void ResizeImage(TTavrinGraphicMapNode& node, int newWidth, int newHeight);
