#pragma once
// The character set of the panel display: one byte per character, 5 x 7 dot glyphs, ASCII
// without '\', '{', '|', '}' and '~' (their codes show signs of the display's own), Cyrillic
// letters and a few symbols in the upper half, and no accented Latin letters: those are written
// as their plain letters. Every text bound for the display converts through the one program-wide
// instance, `LcdCodePage()`; the editing pages use it to check what the user types (`IsPresent`)
// and to preview the display.
#include "common/text/code_page.h"

class LcdCharset : public TCodePage
{
public:
    // What the display will show of the text: converted to the display's codes and back
    // (accents dropped, characters without a code as blanks, codes that read as '?' as '?').
    QString AsAppearsOnLcd(QStringView text) const;
    QChar AsAppearsOnLcd(QChar character) const;

private:
    friend const LcdCharset& LcdCodePage();
    LcdCharset();
    static Table DisplayTable();
};

// The program's one display code page, built on first use and kept to the end of the program.
const LcdCharset& LcdCodePage();
