/*
 * Converts the panel's screen-saver message to and from the second family's sealed 256-byte page,
 * one 64-byte record per line. The export writes each line's length, text and effect, and marks
 * missing or empty lines with 0xFF. The import first checks the seal. It then clears every line
 * when the first line is marked empty, or otherwise overwrites up to four lines with their main
 * line and effect.
 */
#include "panel_link/config_pages/screen_saver_page.h"

#include "panel_link/page_codec/sealed_page.h"
#include "panel_model/panel/qv_panel.h"

#include <algorithm>

namespace {
constexpr int kScreenSaverPageSize = 256;

quint32 EffectCode(quint8 effects)
{
    // Only the scroll and blink codes pass. Any other effect value writes, and reads back, as 0.
    return effects == EnumOrdinal(ELineFX_Type::lfxSCROLL) || effects == EnumOrdinal(ELineFX_Type::lfxBLINK) ? effects : 0;
}

SScreenSaverLinePage LineOf(const SScreenSaverMsgLine* line)
{
    SScreenSaverLinePage page;
    if (!line) {
        page.length = kScreenSaverEmptyLine;
        return page;
    }
    // An empty main line is marked 0xFF rather than given length 0; a 12-character line writes 12.
    page.length = line->MainLine.isEmpty() ? kScreenSaverEmptyLine : static_cast<quint32>(line->MainLine.size());
    page.text = line->MainLine;
    page.effects = EffectCode(line->Effects);
    return page;
}

QByteArray MainLineOf(const QByteArray& text)
{
    const QByteArray shown = text.left(kScreenSaverMainLineChars);
    // Text stops at the first 0 byte within 40 bytes, so any padding blanks before it stay. A line
    // with no 0 byte keeps all 40 bytes.
    const qsizetype end = shown.indexOf('\0');
    return end < 0 ? shown : shown.left(end);
}
} // namespace

QByteArray ExportScreenSaverPage(const TQVPanel& panel)
{
    const TScreenSaverMsg* message = panel.ScreenSaverMsg();
    SScreenSaverPage page;
    for (int i = 0; i < kScreenSaverLines; ++i) {
        const bool has = message && i < static_cast<int>(message->Lines.size());
        page.lines[i] = LineOf(has ? &message->Lines[static_cast<std::size_t>(i)] : nullptr);
    }
    return SealedPage(kScreenSaverPageLayout, page, kScreenSaverPageSize);
}

bool ImportScreenSaverPage(TQVPanel& panel, QByteArrayView page)
{
    const auto record = ReadSealedPage(kScreenSaverPageLayout, page, kScreenSaverPageSize);
    if (!record)
        return false;
    TScreenSaverMsg* message = panel.ScreenSaverMsg();
    // A panel without a message accepts the page and changes nothing.
    if (!message)
        return true;
    if (record->lines[0].length == kScreenSaverEmptyLine) {
        for (SScreenSaverMsgLine& line : message->Lines)
            line = SScreenSaverMsgLine{};
        return true;
    }
    // Lines the message lacks are skipped.
    const int lines = std::min<int>(static_cast<int>(message->Lines.size()), kScreenSaverLines);
    for (int i = 0; i < lines; ++i) {
        SScreenSaverMsgLine& line = message->Lines[static_cast<std::size_t>(i)];
        const SScreenSaverLinePage& read = record->lines[i];
        line.MainLine = MainLineOf(read.text);
        line.ExtraLine.clear();
        line.Effects = static_cast<quint8>(EffectCode(static_cast<quint8>(read.effects)));
    }
    return true;
}
