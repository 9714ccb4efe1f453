#pragma once
// The mark-up of a battery grid cell: three letters (font style, background colour, font
// colour), then optionally "^" (a device picture) or "_" (a base picture) with the type code
// + 32 as the next character, then the text. A cell of fewer than four characters is drawn on
// white with its text unchanged.
#include <QColor>
#include <QString>

struct SBatteryCellLook {
    enum class Picture { None, Device, Base };

    bool bold = false;
    bool italic = false;
    bool underline = false;
    QColor background = Qt::white;
    QColor font = Qt::black;
    Picture picture = Picture::None;
    int pictureType = 0;  // the device or base type of the picture
    QString text;         // what the cell shows
};

SBatteryCellLook BatteryCellLook(const QString& cell);

// The cell's text as the CSV export writes it: without its mark-up; empty for a cell of three
// characters or fewer.
QString BatteryCellExportText(const QString& cell);
