#pragma once
// Text fields of the programming pages. A text the panel shows (names of zones, outputs,
// delays, users' codes, device labels) lies in its page as a fixed-width field of the panel
// display's code page; a few pages carry 8-bit text of the system code page instead.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QtGlobal>

enum class PageTextCode : quint8 {
    // Display code page, cut to the width and padded with blanks; read back whole, every byte
    // converted and the blanks kept.
    Lcd,
    // Display code page as above, read back up to the first 0 byte (the panel name).
    LcdUpToZero,
    // System code page (Windows-1252), cut and blank-padded; read back up to the first 0 byte
    // (the PSTN address-book labels).
    Ansi,
    // System code page, cut and filled with 0 bytes after the end; read back up to the first 0
    // byte (voice-message labels, threshold-set names, SIA customer code). For every Latin-1
    // character the byte is the character's low byte.
    AnsiZeroFilled,
};

// Exactly `width` bytes.
QByteArray EncodePageText(PageTextCode code, const QString& text, int width);
QString DecodePageText(PageTextCode code, QByteArrayView field);
