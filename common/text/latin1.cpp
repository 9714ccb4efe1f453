#include "common/text/latin1.h"

#include "common/text/windows1252.h"

namespace {
constexpr int kCodePageId = 1252;
constexpr int kCharsetId = 0;  // the ANSI font character set
} // namespace

Latin1::Latin1() : TCodePage(kCodePageId, kCharsetId, Windows1252Table()) {}

TCodePage::Table Latin1::Windows1252Table()
{
    Table table = PlainTable();
    // Only 0x80 to 0x9F differ from the plain page. The system code-page conversion keeps the
    // undefined codes as the control characters of the same value; on a code page they read as '?'.
    for (int code = 0x80; code <= 0x9F; ++code) {
        const QChar character = Windows1252ToText(QByteArray(1, static_cast<char>(code))).front();
        SetEntry(table, code, character.unicode() == code ? u'?' : character.unicode(), static_cast<quint8>(code));
    }
    return table;
}

const Latin1& Latin1CodePage()
{
    static const Latin1 codePage;
    return codePage;
}
