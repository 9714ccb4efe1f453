/*
 * Turns a cell's mark-up string into the way it is drawn and into its plain export text. Both
 * functions rely on HasPicture, so the picture prefix is stripped the same way on screen and in
 * the CSV.
 */
#include "pages/tools/battery/battery_cell.h"

namespace {
struct SColourLetter {
    char16_t letter;
    QRgb colour;
};

// "I" is the system's gradient inactive caption colour, here its usual light blue.
constexpr SColourLetter kColours[] = {
    {u'A', 0x00FFFF}, {u'B', 0x000000}, {u'F', 0xFF00FF}, {u'G', 0x808080}, {u'X', 0x808080},
    {u'I', 0xD7E4F2}, {u'L', 0x00FF00}, {u'M', 0x800000}, {u'N', 0x000080}, {u'O', 0x808000},
    {u'P', 0x800080}, {u'R', 0xFF0000}, {u'S', 0xC0C0C0}, {u'g', 0xC0C0C0}, {u'T', 0x008080},
    {u'V', 0x008000}, {u'W', 0xFFFFFF}, {u'Y', 0xFFFF00}, {u'b', 0x0000FF}, {u'm', 0xC0DCC0},
};

// Linear search of kColours by the letter's UTF-16 code. A letter that is not in the table gives
// the caller's default, so a background letter such as 'Z' draws on 0xFFFFFF.
QColor Colour(QChar letter, QRgb otherwise)
{
    for (const SColourLetter& entry : kColours) {
        if (entry.letter == letter.unicode())
            return QColor::fromRgb(entry.colour);
    }
    return QColor::fromRgb(otherwise);
}

bool HasPicture(const QString& cell)
{
    // The type code needs a fifth character, so a four-character cell ending in "^" has no picture
    // and shows "^" as its text.
    return cell.size() >= 5 && (cell[3] == u'^' || cell[3] == u'_');
}
} // namespace

SBatteryCellLook BatteryCellLook(const QString& cell)
{
    SBatteryCellLook look;
    // Too short for the three style letters plus text: the whole string is shown as text, with the
    // defaults of SBatteryCellLook.
    if (cell.size() < 4) {
        look.text = cell;
        return look;
    }
    // The first letter holds only one style, so bold, italic and underline never combine, and any
    // other letter leaves the font plain.
    look.bold = cell[0] == u'B';
    look.italic = cell[0] == u'I';
    look.underline = cell[0] == u'U';
    look.background = Colour(cell[1], 0xFFFFFF);
    look.font = Colour(cell[2], 0x000000);
    if (HasPicture(cell)) {
        look.picture = cell[3] == u'^' ? SBatteryCellLook::Picture::Device : SBatteryCellLook::Picture::Base;
        // Undoes the +32 offset: a type character of '!' (code 33) gives picture type 1.
        look.pictureType = cell[4].unicode() - 32;
        look.text = cell.mid(5);
    } else {
        look.text = cell.mid(3);
    }
    return look;
}

QString BatteryCellExportText(const QString& cell)
{
    if (cell.size() <= 3)
        return {};
    // Drops the same prefix as BatteryCellLook: five characters with a picture, three without.
    return cell.mid(HasPicture(cell) ? 5 : 3);
}
