#pragma once
// A four-part version number (major.minor.revision.build) as the catalogue, the firmware
// entries of devices and the panel checks use it. A part of 65535 is a wildcard: it is shown
// as "x" and makes every comparison that reaches it equal, so "1.0.x" matches any 1.0 version.
#include <QChar>
#include <QString>
#include <array>
#include <cstdint>

class TVersionNumber
{
public:
    static constexpr std::int32_t kWildcard = 65535;

    TVersionNumber() = default;  // 0.0.0.0
    // Parses "."-separated text; throws QvException "Invalid version string" when it is empty.
    explicit TVersionNumber(const QString& verString);

    std::int32_t Major() const { return ver[0]; }
    std::int32_t Minor() const { return ver[1]; }
    std::int32_t Revision() const { return ver[2]; }
    std::int32_t Build() const { return ver[3]; }

    // Up to four parts cut at the separator: a decimal integer is its value, anything else
    // (an empty piece between two separators included) a wildcard, a missing part 0; a
    // separator at the very end adds no part. Empty text: false, the version unchanged.
    bool FromString(const QString& verString, QChar separator = u'.');
    // The parts joined by the separator, stopping after the first wildcard ("1.0.x").
    QString AsString(QChar separator = u'.') const;

    // -1, 0 or 1, part by part from Major; a wildcard on either side ends it as equal.
    int compareTo(const TVersionNumber& other) const;
    // The same against "."-separated text; throws "Invalid version string" when it is empty.
    int compareTo(const QString& otherString) const;

private:
    std::array<std::int32_t, 4> ver{};
};
