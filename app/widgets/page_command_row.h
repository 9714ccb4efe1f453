#pragma once
// The commands a page sends to the panel (read, send and the page's own, such as a reset),
// drawn the same way on every page: one row across the top of the page, or of the tab whose
// data they move, of flat tool buttons with their picture of the shared 32 x 32 list beside
// their caption, left-aligned.
#include <initializer_list>

class QHBoxLayout;
class QToolButton;

// Pictures of the shared 32 x 32 list for the commands every page has.
inline constexpr int kPageReadImage = 4;
inline constexpr int kPageSendImage = 5;
inline constexpr int kPageResetImage = 13;

// A command button of the row, named for tests and the picture command; without the shared
// pictures (or the picture) it shows its caption only.
QToolButton* NewPageCommandButton(const char* name, int image);

// The row of the buttons in their order, then a stretch.
QHBoxLayout* NewPageCommandRow(std::initializer_list<QToolButton*> buttons);
