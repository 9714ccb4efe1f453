#pragma once
// The 5 x 7 dot-matrix font of the panel display, drawn for the console's preview of what the
// display will show: printable ASCII, the display's Cyrillic letters and symbols, and its own
// signs. The panel draws from its own font; this one only feeds the screen.
#include <QtGlobal>
#include <array>

// Columns 0 to 4 from left to right; in each column bit r (0 to 6) is the dot of row r counted
// from the top. Bit 7 is never used.
using Glyph = std::array<quint8, 5>;

// A few codes of the display show signs of their own that stand for no character (they read as
// '?'); the font keeps them in the private-use area at this base plus their code.
constexpr char16_t kDisplaySignBase = 0xE000;

// The glyph of a character; all columns 0 when the font has none.
Glyph DotMatrixGlyph(char16_t character);
