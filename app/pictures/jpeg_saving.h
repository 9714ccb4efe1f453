#pragma once
// Encodes pictures as JPEG bytes with libjpeg, the encoder that also reads them back
// (graphic-map pictures are kept in installation files as JPEG).
#include <QByteArray>

class QImage;

// The picture as a baseline colour JPEG with the encoder's default settings (quality 75,
// 4:2:0). An empty picture raises QvException.
QByteArray SaveJpegToBytes(const QImage& picture);
