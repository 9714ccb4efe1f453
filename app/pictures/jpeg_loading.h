#pragma once
// JPEG pictures held as bytes (graphic-map backgrounds and symbols in installation files).
#include <QByteArray>

class QImage;

// Decodes the JPEG bytes (grey, colour or CMYK) and assigns the image to the picture. A
// missing picture raises QvException "Unassigned picture reference"; bytes the decoder
// cannot read raise QvException naming the decoder's reason, and the picture stays as it
// was. Damage the decoder can bridge (a truncated scan) still yields the picture.
void LoadJpegFromBytes(const QByteArray& data, QImage* picture);
