/*
 * TCodePage holds a table of entries, each with a character, a byte code and a glyph bitmap. The
 * constructor builds an index of the characters sorted by value, which LookupCode binary-searches;
 * text-to-bytes conversion uses it, and bytes-to-text conversion uses CodeToChar. The default page
 * maps the first kFirstAlias codes to themselves and gives dot-matrix glyphs only to printable
 * ASCII.
 */
#include "common/text/code_page.h"

#include <algorithm>

TCodePage::TCodePage() : TCodePage(0, 1, PlainTable()) {}

TCodePage::TCodePage(int codePageId, int charsetId, const Table& table)
    : codePageId_(codePageId), charsetId_(charsetId), lookup_(table)
{
    // Entries below kFirstAlias are always indexed; from there on, indexing continues only up to
    // the first entry whose character is 0.
    int end = kFirstAlias;
    while (end < kEntries && lookup_[end].Character != 0) {
        ++end;
    }
    for (int index = 0; index < end; ++index) {
        codesByCharacter_.emplace_back(lookup_[index].Character, lookup_[index].Code);
    }
    // A stable sort keeps the entries of one character in table order, so the first one wins.
    std::stable_sort(codesByCharacter_.begin(), codesByCharacter_.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    // After the stable sort, unique keeps the lowest-index entry of each character.
    codesByCharacter_.erase(std::unique(codesByCharacter_.begin(), codesByCharacter_.end(),
                                        [](const auto& a, const auto& b) { return a.first == b.first; }),
                            codesByCharacter_.end());
}

TCodePage::Table TCodePage::PlainTable()
{
    Table table{};
    for (int code = 0; code < kFirstAlias; ++code) {
        SetEntry(table, code, static_cast<char16_t>(code), static_cast<quint8>(code));
    }
    // Glyphs are set only for 0x20–0x7E; all other entries keep all-zero bitmaps.
    for (int code = 0x20; code <= 0x7E; ++code) {
        SetGlyph(table, code, DotMatrixGlyph(static_cast<char16_t>(code)));
    }
    return table;
}

void TCodePage::SetEntry(Table& table, int index, char16_t character, quint8 code)
{
    table[index].Character = character;
    table[index].Code = code;
}

void TCodePage::SetGlyph(Table& table, int index, const Glyph& glyph)
{
    table[index].Bitmap = glyph;
}

std::optional<quint8> TCodePage::LookupCode(QChar character) const
{
    // The binary search needs the ordering by character that the constructor sets up.
    const auto found = std::lower_bound(codesByCharacter_.begin(), codesByCharacter_.end(), character.unicode(),
                                        [](const auto& entry, char16_t c) { return entry.first < c; });
    if (found == codesByCharacter_.end() || found->first != character.unicode()) {
        return std::nullopt;
    }
    return found->second;
}

QByteArray TCodePage::ConvertUnicodeToCodePage(QStringView text) const
{
    QByteArray bytes(text.size(), Qt::Uninitialized);
    std::transform(text.begin(), text.end(), bytes.begin(),
                   [this](QChar c) { return static_cast<char>(LookupCode(c).value_or(0x20)); });
    return bytes;
}

QString TCodePage::ConvertCodePageToUnicode(QByteArrayView bytes) const
{
    QString text(bytes.size(), Qt::Uninitialized);
    std::transform(bytes.begin(), bytes.end(), text.begin(),
                   [this](char byte) { return CodeToChar(static_cast<quint8>(byte)); });
    return text;
}

QByteArray TCodePage::ConvertCodePageToCodePage(const TCodePage& sourceCodePage, QByteArrayView bytes,
                                                const TCodePage& targetCodePage)
{
    // The conversion goes through Unicode, so characters that the target page lacks become spaces.
    return targetCodePage.ConvertUnicodeToCodePage(sourceCodePage.ConvertCodePageToUnicode(bytes));
}

QByteArray TCodePage::ConvertUnicodeToCodePageArray(QStringView text, qsizetype length) const
{
    // A negative length counts as 0. The text is cut to the width and then padded with spaces to
    // exactly that many bytes, so "AB" with length 4 gives the two codes followed by two spaces.
    const qsizetype width = std::max<qsizetype>(length, 0);
    return ConvertUnicodeToCodePage(text.first(std::min(text.size(), width))).leftJustified(width, ' ');
}

quint8 TCodePage::GetBitmapCol(int index, int column) const
{
    // An index or column out of range gives 0 instead of reading outside the table.
    if (index < 0 || index >= kEntries || column < 0 || column >= static_cast<int>(Glyph().size())) {
        return 0;
    }
    return lookup_[index].Bitmap[column];
}
