#pragma once
// An 8-bit character set: conversion between text and its bytes, and the dot-matrix glyph of
// every code for previews. The panel display's set (`LcdCharset`) and Windows-1252 (`Latin1`)
// derive from this plain page, in which code c reads as U+00c.
//
// The table has 512 entries. Entry c (0 to 255) is code c: the character it reads as and the
// glyph the display shows for it. Entries 256 to 511 are aliases, further characters written as
// an existing code (an accented letter as its plain one); the aliases end at the first entry whose
// character is 0. A character converts to the first entry that holds it, codes before aliases and
// the lowest code first, so '?' is 0x3F although other codes may read as '?' too. Nothing fails:
// a character without an entry becomes a blank and every byte has a character.
//
// A page never changes after construction, so any thread may convert through it without a lock.
#include "common/text/dot_matrix_font.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QChar>
#include <QString>
#include <QStringView>

#include <array>
#include <optional>
#include <utility>
#include <vector>

struct SCodePageEntry {
    char16_t Character = 0;
    quint8 Code = 0;
    Glyph Bitmap{};
};

class TCodePage
{
public:
    // The plain page: code page 0, font character set 1 (the system default); code c reads as
    // U+00c; the printable ASCII codes 0x20 to 0x7E carry their glyphs, all others none.
    TCodePage();

    int GetCodePageId() const { return codePageId_; }
    int GetCharsetId() const { return charsetId_; }

    // One byte per UTF-16 unit; a unit without an entry becomes 0x20.
    QByteArray ConvertUnicodeToCodePage(QStringView text) const;
    // One character per byte, control codes and blanks included.
    QString ConvertCodePageToUnicode(QByteArrayView bytes) const;
    static QByteArray ConvertCodePageToCodePage(const TCodePage& sourceCodePage, QByteArrayView bytes,
                                                const TCodePage& targetCodePage);
    bool IsPresent(QChar character) const { return LookupCode(character).has_value(); }

    // A fixed-width field of `length` bytes: the converted text cut to the width or padded
    // with 0x20 blanks.
    QByteArray ConvertUnicodeToCodePageArray(QStringView text, qsizetype length) const;
    // Every byte of the field converts; trailing blanks and zero bytes stay.
    QString ConvertCodePageArrayToUnicode(QByteArrayView field) const { return ConvertCodePageToUnicode(field); }

    // Column `column` (0 to 4) of the glyph of entry `index`; 0 for any other column or entry.
    quint8 GetBitmapCol(int index, int column) const;

protected:
    static constexpr int kEntries = 512;
    static constexpr int kFirstAlias = 256;
    using Table = std::array<SCodePageEntry, kEntries>;

    // The table of the plain page, for a derived page to change before handing it in.
    static Table PlainTable();
    static void SetEntry(Table& table, int index, char16_t character, quint8 code);
    static void SetGlyph(Table& table, int index, const Glyph& glyph);

    TCodePage(int codePageId, int charsetId, const Table& table);

    std::optional<quint8> LookupCode(QChar character) const;
    QChar CodeToChar(quint8 code) const { return QChar(lookup_[code].Character); }

private:
    int codePageId_;
    int charsetId_;
    Table lookup_;
    // Every character of the table with the code of its first entry, sorted by character.
    std::vector<std::pair<char16_t, quint8>> codesByCharacter_;
};
