/*
 * Checks how serial device paths map to port numbers and back: ttyS n is n+1, ttyUSB n is 65+n and
 * ttyACM n is 129+n, while any other path gets a number from 193 to 255 that stays the same on
 * repeated lookups.
 */
#include "panel_link/transport/serial_port_names.h"

#include <gtest/gtest.h>

namespace {
struct NameCase {
    const char* path;
    int number;
};

const NameCase kNumbered[] = {
    {"/dev/ttyS0", 1},   {"/dev/ttyS9", 10},    {"/dev/ttyS63", 64},  {"/dev/ttyUSB0", 65},
    {"/dev/ttyUSB1", 66}, {"/dev/ttyACM0", 129}, {"/dev/ttyACM63", 192},
};

TEST(SerialPortNames, NumberedFamiliesKeepFixedNumbersBothWays)
{
    for (const auto& c : kNumbered) {
        EXPECT_EQ(SerialPortNames::NumberForPath(QString::fromLatin1(c.path)), c.number) << c.path;
        EXPECT_EQ(SerialPortNames::PathForNumber(c.number), QString::fromLatin1(c.path)) << c.number;
    }
}

TEST(SerialPortNames, OtherDevicesGetStableNumbersFrom193)
{
    const QString pty = QStringLiteral("/dev/pts/17");
    // Only the exact ttyS form with no leading zero counts as the numbered family, so this path is
    // numbered like a pty and must get a number distinct from the one given to /dev/pts/17.
    const QString leadingZero = QStringLiteral("/dev/ttyS05"); // not ttyS5: a different name
    const int first = SerialPortNames::NumberForPath(pty);
    EXPECT_GE(first, 193);
    EXPECT_LE(first, 255);
    EXPECT_EQ(SerialPortNames::NumberForPath(pty), first);
    EXPECT_EQ(SerialPortNames::PathForNumber(first), pty);
    const int second = SerialPortNames::NumberForPath(leadingZero);
    EXPECT_NE(second, first);
    EXPECT_EQ(SerialPortNames::PathForNumber(second), leadingZero);
}

TEST(SerialPortNames, UnknownNumberNamesNoDevice)
{
    EXPECT_TRUE(SerialPortNames::PathForNumber(0).isEmpty());
    // 0 lies below every family, and 254 has not been handed to any path by this test, so both
    // give an empty path.
    EXPECT_TRUE(SerialPortNames::PathForNumber(254).isEmpty());
}
} // namespace
