/*
 * Turns the ordinals of the shared enums into display names and baud rates by indexing tables, so
 * each table must list its values in the same order as its enum.
 */
#include "panel_link/transport/comm_types.h"

#include <array>

namespace {
const std::array<const char*, 4> kChannelTypeNames = {"NONE", "SERIAL", "TCP", "USB"};
const std::array<const char*, 10> kErrorNames = {
    "NONE", "PORT NOT EXISTING", "PORT ALREADY IN USE", "INITIALIZATION FAIL", "OPEN FAIL",
    "CHANNEL NOT INITIALIZED", "CLOSE FAIL", "SEND FAIL", "RECEIVE FAIL", "TIMED OUT"};
const std::array<int, 16> kBaudRates = {110, 300, 600, 1200, 2400, 4800, 9600, 14400,
                                        19200, 38400, 57600, 115200, 256000, 230400, 460800, 921600};

template <std::size_t N>
QString NameOf(const std::array<const char*, N>& names, int value)
{
    // An ordinal outside the table, such as 10 for the ten error names, gives "ENUM NOT SET"
    // instead of reading past the end.
    if (value < 0 || static_cast<std::size_t>(value) >= N)
        return QStringLiteral("ENUM NOT SET");
    return QString::fromLatin1(names[static_cast<std::size_t>(value)]);
}
} // namespace

QString ChannelTypeName(int type)
{
    return NameOf(kChannelTypeNames, type);
}

QString ChannelErrorName(int code)
{
    return NameOf(kErrorNames, code);
}

int BaudRateValue(TBaudRate rate)
{
    // at() throws std::out_of_range past ordinal 15; br256000 (12) gives 256000 and br230400 (13)
    // gives 230400.
    return kBaudRates.at(rate);
}
