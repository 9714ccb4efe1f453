/*
 * Writes and reads a date-time as seven integer attributes on one child element. kParts fixes both
 * the attribute names and their order: the value array in WriteXmlDateTime, the structured binding
 * in ReadXmlDateTime and DescribeParts' message all index it the same way. Reading checks every
 * part's range on the 64-bit values before narrowing to int.
 */
#include "common/xml/xml_date_time.h"

#include "common/settings/qv_exception.h"
#include "common/xml/xml_attr.h"

#include <array>

namespace {
constexpr std::array<const char*, 7> kParts = {"d", "m", "y", "hh", "mm", "ss", "ms"};
constexpr int kFirstYear = 1;
constexpr int kLastYear = 9999;

// Builds text such as `element "t": d=30 m=2 y=2024 hh=0 mm=0 ss=0 ms=0` for error messages.
QString DescribeParts(const pugi::xml_node& element, const std::array<qint64, 7>& values)
{
    QStringList parts;
    for (std::size_t i = 0; i < kParts.size(); ++i)
        parts << QStringLiteral("%1=%2").arg(QLatin1String(kParts[i])).arg(values[i]);
    return QStringLiteral("element \"%1\": %2").arg(QString::fromUtf8(element.name()), parts.join(QLatin1Char(' ')));
}

// Both bounds are inclusive.
bool InRange(qint64 value, qint64 low, qint64 high)
{
    return value >= low && value <= high;
}
} // namespace

QDateTime ZeroDateTime()
{
    return WallClockDateTime(QDate(1899, 12, 30), QTime(0, 0));
}

QDateTime WallClockDateTime(const QDate& date, const QTime& time)
{
    return QDateTime(date, time, Qt::UTC);
}

pugi::xml_node WriteXmlDateTime(const char* childName, pugi::xml_node parent, const QDateTime& dateTime)
{
    const QDateTime value = dateTime.isValid() ? dateTime : ZeroDateTime();
    const QDate date = value.date();
    const QTime time = value.time();
    // The year is checked before append_child, so a refused date leaves the parent without a
    // half-written child.
    if (!InRange(date.year(), kFirstYear, kLastYear)) {
        throw QvException(QStringLiteral("The date %1 cannot be written to element \"%2\": years run from 1 to 9999")
                              .arg(date.toString(Qt::ISODate), QString::fromUtf8(childName)));
    }
    pugi::xml_node child = parent.append_child(childName);
    const std::array<qint64, 7> values = {date.day(), date.month(), date.year(), time.hour(), time.minute(), time.second(), time.msec()};
    for (std::size_t i = 0; i < kParts.size(); ++i)
        WriteXmlAttrInt(child, kParts[i], values[i]);
    return child;
}

QDateTime ReadXmlDateTime(const pugi::xml_node& element)
{
    std::array<qint64, 7> values{};
    for (std::size_t i = 0; i < kParts.size(); ++i)
        ReadXmlAttrInt64(element, kParts[i], values[i]);
    const auto [day, month, year, hour, minute, second, msec] = values;
    // These bounds only guard the int narrowing. QDate still rejects combinations such as
    // 2024-02-30, where day 30 passes the check but the date is invalid and the call throws.
    const bool dateFits = InRange(year, kFirstYear, kLastYear) && InRange(month, 1, 12) && InRange(day, 1, 31);
    const QDate date = dateFits ? QDate(static_cast<int>(year), static_cast<int>(month), static_cast<int>(day)) : QDate();
    if (!date.isValid())
        throw QvException(QStringLiteral("Invalid argument to date encode (%1)").arg(DescribeParts(element, values)));
    // The limits are checked on the 64-bit values, so a huge attribute cannot narrow into an
    // in-range int. Hour 24 or second 60 is refused.
    const bool timeFits = InRange(hour, 0, 23) && InRange(minute, 0, 59) && InRange(second, 0, 59) && InRange(msec, 0, 999);
    if (!timeFits)
        throw QvException(QStringLiteral("Invalid argument to time encode (%1)").arg(DescribeParts(element, values)));
    return WallClockDateTime(date, QTime(static_cast<int>(hour), static_cast<int>(minute), static_cast<int>(second), static_cast<int>(msec)));
}
