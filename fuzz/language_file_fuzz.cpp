// Any bytes as a language file: every entry read has a non-zero code and a one-line text, and
// the table written back as a UTF-8 file reads back the same.
#include "common/text/language.h"

#include <QBuffer>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    Tlanguage language(QStringLiteral("FUZZ"));
    if (!language.LoadFromStream(buffer))
        std::abort();

    QString written;
    for (const std::int32_t code : language.Codes()) {
        const QString text = language.CaricaStringa(code);
        if (code == 0 || text.contains(u'\r') || text.contains(u'\n'))
            std::abort();
        written += QString::number(code) + u'=' + text + u'\n';
    }
    Tlanguage again(QStringLiteral("FUZZ"));
    again.LoadFromText(written);
    if (again.Codes() != language.Codes())
        std::abort();
    for (const std::int32_t code : language.Codes()) {
        if (again.CaricaStringa(code) != language.CaricaStringa(code))
            std::abort();
    }
    return 0;
}
