#pragma once
// Key-press filters of the edit fields that accept only some characters (hex codes of
// Contact-ID, SIA codes, numbers). A filter either keeps the key or replaces it; the
// replacement character 0 swallows the key.
#include <QChar>
#include <bitset>
#include <string_view>

// A set of 8-bit characters; a key above 255 is never in it.
using AnsiCharSet = std::bitset<256>;

// The set of the given characters, and of a range of characters (both ends included);
// sets combine with '|'.
AnsiCharSet CharSetOf(std::string_view chars);
AnsiCharSet CharRange(unsigned char first, unsigned char last);

// Upper-cases the key; 0-9, A-F and the control characters 7, 8, 10 and 13 stay (True),
// any other key becomes character 0 (False).
bool FilterHexKey(QChar& key);

// True when the key is in the allowed set; otherwise the key becomes the replacement and the
// result is False.
bool FilterKey(QChar& key, const AnsiCharSet& allowed, QChar replacement);
