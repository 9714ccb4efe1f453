#pragma once
// The screen-saver page of the second family (ppSCREEN_SAVER, 256 bytes): four lines of 64 bytes,
// each the length of its main line (0xFF for an empty line), 60 bytes of text already in the
// display code page with blanks after it, and its effect; the page checksum ends the last line.
#include "panel_link/page_codec/page_field.h"

inline constexpr int kScreenSaverLines = 4;
inline constexpr int kScreenSaverLineSize = 64;
inline constexpr int kScreenSaverTextWidth = 60;
// What the reader takes of a line's text.
inline constexpr int kScreenSaverMainLineChars = 40;
inline constexpr quint8 kScreenSaverEmptyLine = 0xFF;

struct SScreenSaverLinePage {
    quint32 length = 0;
    QByteArray text;
    quint32 effects = 0; // 1 scroll, 2 blink, otherwise none

    friend bool operator==(const SScreenSaverLinePage&, const SScreenSaverLinePage&) = default;
};

inline constexpr std::array kScreenSaverLineLayout{
    NumberField<&SScreenSaverLinePage::length>(0, FieldKind::Byte),
    BytesField<&SScreenSaverLinePage::text>(1, kScreenSaverTextWidth, ' '),
    NumberField<&SScreenSaverLinePage::effects>(62, FieldKind::Byte),
};
static_assert(FieldsFit(kScreenSaverLineLayout, kScreenSaverLineSize - 1));

struct SScreenSaverPage {
    std::array<SScreenSaverLinePage, kScreenSaverLines> lines{};

    friend bool operator==(const SScreenSaverPage&, const SScreenSaverPage&) = default;
};

inline constexpr std::array kScreenSaverPageLayout{
    GroupField<&SScreenSaverPage::lines, kScreenSaverLineLayout>(0, kScreenSaverLineSize - 1, kScreenSaverLineSize),
};
static_assert(FieldsFit(kScreenSaverPageLayout, 255));

class TQVPanel;

// The panel's screen-saver lines; a line the message lacks, or every line of a panel without
// one, is written as an empty line.
QByteArray ExportScreenSaverPage(const TQVPanel& panel);
// False for a page whose sum is not 0. A first line marked empty clears every line; otherwise
// each line takes the first 40 text bytes up to a 0 byte as its main line, loses its extra line
// and takes its effect. The length bytes are not read.
bool ImportScreenSaverPage(TQVPanel& panel, QByteArrayView page);
