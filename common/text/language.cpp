/*
 * Parses "code=text" lines into a code-to-text hash. LoadFromFile opens the file, LoadFromStream
 * reads it whole and decodes it by its byte-order mark, and LoadFromText splits the lines and
 * replaces the whole table in one move.
 */
#include "common/text/language.h"

#include "common/codecs/decimal_text.h"
#include "common/text/bom_text.h"

#include <QFile>
#include <algorithm>
#include <optional>

namespace {
// The code of a "code=text" line, or nothing when the line is no such line.
std::optional<std::int32_t> LineCode(QStringView line, qsizetype equalsPos)
{
    // Only leading blanks and tabs are stripped. What remains goes to ParseDecimalInt32, and a
    // failed parse or a code of 0 drops the line.
    QStringView code = line.first(equalsPos);
    while (!code.isEmpty() && (code.front() == u' ' || code.front() == u'\t'))
        code = code.sliced(1);
    const auto value = ParseDecimalInt32(code);
    if (!value || *value == 0)
        return std::nullopt;
    return value;
}
} // namespace

Tlanguage::Tlanguage(const QString& languageName) : FName(languageName) {}

bool Tlanguage::LoadFromFile(const QString& fullFilePath)
{
    QFile file(fullFilePath);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    return LoadFromStream(file);
}

bool Tlanguage::LoadFromStream(QIODevice& stream)
{
    const QByteArray bytes = stream.readAll();
    // A read error is detected only on a QFile. The bytes read from any other device are used as
    // they are.
    if (auto* file = qobject_cast<QFile*>(&stream); file && file->error() != QFileDevice::NoError)
        return false;
    LoadFromText(DecodeBomText(bytes));
    return true;
}

void Tlanguage::LoadFromText(const QString& text)
{
    QHash<std::int32_t, QString> table;
    const QStringView all(text);
    qsizetype start = 0;
    while (start < all.size()) {
        qsizetype end = start;
        // A line ends at CR or LF. Below, a CR followed by an LF is skipped as one break, so
        // "1=a\r\n2=b" gives two lines with no empty line between them.
        while (end < all.size() && all[end] != u'\r' && all[end] != u'\n')
            ++end;
        const QStringView line = all.sliced(start, end - start);
        const qsizetype equalsPos = line.indexOf(u'=');
        if (equalsPos >= 0) {
            if (const auto code = LineCode(line, equalsPos))
                table.insert(*code, line.sliced(equalsPos + 1).toString());
        }
        start = end;
        if (start < all.size() && all[start] == u'\r')
            ++start;
        if (start < all.size() && all[start] == u'\n')
            ++start;
    }
    FStringsDictionary = std::move(table);
}

QList<std::int32_t> Tlanguage::Codes() const
{
    QList<std::int32_t> codes = FStringsDictionary.keys();
    std::sort(codes.begin(), codes.end());
    return codes;
}
