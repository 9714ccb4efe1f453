/*
 * Checks the start of the bytes against each byte-order mark in turn and decodes with the matching
 * encoding; when none matches, the bytes are converted from Windows-1252.
 */
#include "common/text/bom_text.h"

#include "common/text/windows1252.h"

#include <QStringDecoder>

QString DecodeBomText(const QByteArray& bytes)
{
    struct Mark {
        QByteArrayView bytes;
        QStringConverter::Encoding encoding;
    };
    // The three marks differ in their first byte, so at most one can match.
    static const Mark kMarks[] = {
        {QByteArrayView("\xEF\xBB\xBF", 3), QStringConverter::Utf8},
        {QByteArrayView("\xFF\xFE", 2), QStringConverter::Utf16LE},
        {QByteArrayView("\xFE\xFF", 2), QStringConverter::Utf16BE},
    };
    for (const Mark& mark : kMarks) {
        if (bytes.startsWith(mark.bytes)) {
            // The decoder drops the leading mark itself.
            QStringDecoder decoder(mark.encoding);
            return decoder.decode(bytes);
        }
    }
    // Without a mark, all bytes go to Windows-1252, including empty input.
    return Windows1252ToText(bytes);
}
