/*
 * FromString fills the four parts, and the text constructor and text compareTo depend on it,
 * throwing when it refuses. AsString and compareTo both stop at the first wildcard.
 */
#include "common/settings/version_number.h"

#include "common/codecs/decimal_text.h"
#include "common/settings/qv_exception.h"

#include <QStringList>

namespace {
[[noreturn]] void ThrowInvalidVersion()
{
    throw QvException(QStringLiteral("Invalid version string"));
}
} // namespace

TVersionNumber::TVersionNumber(const QString& verString)
{
    if (!FromString(verString))
        ThrowInvalidVersion();
}

bool TVersionNumber::FromString(const QString& verString, QChar separator)
{
    if (verString.isEmpty())
        return false;
    QStringList pieces = verString.split(separator);
    if (pieces.size() > 1 && pieces.last().isEmpty())
        pieces.removeLast();
    // Starting from zeros makes missing parts 0, and the whole version is replaced, not merged.
    std::array<std::int32_t, 4> parts{};
    for (qsizetype i = 0; i < pieces.size() && i < static_cast<qsizetype>(parts.size()); ++i)
        parts[static_cast<size_t>(i)] = ParseDecimalInt32(pieces[i]).value_or(kWildcard);
    ver = parts;
    return true;
}

QString TVersionNumber::AsString(QChar separator) const
{
    QString text;
    for (size_t i = 0; i < ver.size(); ++i) {
        // The separator before the wildcard is already appended, so {2,X,1,0} gives "2.x".
        if (ver[i] == kWildcard)
            return text + u'x';
        text += QString::number(ver[i]);
        if (i + 1 < ver.size())
            text += separator;
    }
    return text;
}

int TVersionNumber::compareTo(const TVersionNumber& other) const
{
    for (size_t i = 0; i < ver.size(); ++i) {
        // Whichever side first reaches a wildcard, the remaining parts are ignored.
        if (ver[i] == kWildcard || other.ver[i] == kWildcard)
            return 0;
        if (ver[i] != other.ver[i])
            return ver[i] < other.ver[i] ? -1 : 1;
    }
    return 0;
}

int TVersionNumber::compareTo(const QString& otherString) const
{
    // The temporary version throws on empty text before any comparison.
    return compareTo(TVersionNumber(otherString));
}
