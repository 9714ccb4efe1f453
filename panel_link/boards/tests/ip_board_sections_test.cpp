// The IP board's sections against the board settings: the bytes each section takes and gives.
#include "panel_link/boards/ip_board_sections.h"

#include <gtest/gtest.h>

namespace {
// Returns the section's bytes as lowercase hex text, so each expectation reads as a byte string.
QByteArray Encoded(std::uint16_t section, const SIpBoardSettings& settings)
{
    return IpBoardSections::Find(section)->encode(settings).toHex();
}

// Decodes into a copy of the given settings, so fields the section does not touch keep their
// passed values. Nested calls build settings across several sections.
SIpBoardSettings Decoded(std::uint16_t section, const char* hex, SIpBoardSettings settings = {})
{
    IpBoardSections::Find(section)->decode(QByteArray::fromHex(hex), settings);
    return settings;
}
} // namespace

TEST(IpBoardSections, AddressOfZerosMeansDhcpAndKeepsTheAddress)
{
    SIpBoardSettings settings;
    settings.Dhcp = false;
    settings.IpAddressBoard = QStringLiteral("10.0.0.9");
    // Four zero bytes turn DHCP on and leave the stored board address as it was; encoding with
    // DHCP on writes zeros again.
    const SIpBoardSettings dhcp = Decoded(1, "00000000", settings);
    EXPECT_TRUE(dhcp.Dhcp);
    EXPECT_EQ(dhcp.IpAddressBoard, QStringLiteral("10.0.0.9"));
    EXPECT_EQ(Encoded(1, dhcp), QByteArray("00000000"));

    const SIpBoardSettings fixed = Decoded(1, "c0a8010a", dhcp);
    EXPECT_FALSE(fixed.Dhcp);
    EXPECT_EQ(fixed.IpAddressBoard, QStringLiteral("192.168.1.10"));
    EXPECT_EQ(Encoded(1, fixed), QByteArray("c0a8010a"));
}

TEST(IpBoardSections, SpeedByteKeepsSpeedAndDuplexWhileAutomatic)
{
    SIpBoardSettings tenHalf;
    tenHalf.SpeedMbps = 10;
    tenHalf.FullDuplex = false;
    // Byte 06 sets automatic speed and keeps the input's 10 Mbps and half duplex instead of
    // overwriting them.
    const SIpBoardSettings automatic = Decoded(703, "06", tenHalf);
    EXPECT_TRUE(automatic.AutoSpeed);
    EXPECT_EQ(automatic.SpeedMbps, 10);
    EXPECT_FALSE(automatic.FullDuplex);

    // Byte 03 is a fixed 100 Mbps at half duplex.
    const SIpBoardSettings fixed = Decoded(703, "03");
    EXPECT_FALSE(fixed.AutoSpeed);
    EXPECT_EQ(fixed.SpeedMbps, 100);
    EXPECT_FALSE(fixed.FullDuplex);

    EXPECT_EQ(Encoded(703, SIpBoardSettings()), QByteArray("06"));  // automatic, 100 Mbps, full duplex
    EXPECT_EQ(Encoded(703, fixed), QByteArray("03"));
}

TEST(IpBoardSections, KeyTravelsAsTheBytesItsDigitPairsSpell)
{
    SIpBoardSettings settings;
    // The 32 hex digits become 16 bytes: section 4 carries the first 8 and section 5 the last 8.
    // Reading them back gives uppercase digits.
    settings.EncryptionKey = "00112233445566778899aabbccddeeff";
    EXPECT_EQ(Encoded(4, settings), QByteArray("0011223344556677"));
    EXPECT_EQ(Encoded(5, settings), QByteArray("8899aabbccddeeff"));
    const SIpBoardSettings read = Decoded(5, "8899aabbccddeeff", Decoded(4, "0011223344556677"));
    EXPECT_EQ(read.EncryptionKey, QByteArray("00112233445566778899AABBCCDDEEFF"));
}

TEST(IpBoardSections, BoardCodeIsFourDecimalDigitsInBcd)
{
    SIpBoardSettings settings;
    settings.IpBoardCode = 4321;
    // Each decimal digit takes one nibble: 4321 is bytes 0x43 0x21, and 0571 reads back as 571.
    EXPECT_EQ(Encoded(6, settings), QByteArray("4321"));
    EXPECT_EQ(Decoded(6, "0571").IpBoardCode, 571);
    EXPECT_EQ(Decoded(6, "4321").IpBoardCode, 4321);
}

TEST(IpBoardSections, ReceiverTimesAndSupervisionAreFixedOnTheBoard)
{
    SIpBoardSettings settings;
    settings.SupervisionEnabled = false;
    settings.rxFailureTime_s = 5;
    settings.rxRestoralTime_s = 500;
    // The board's values are fixed: section 23 writes 01 even with supervision off, and sections
    // 24 and 25 write 0x0046 (70) whatever times are set. Decoding still takes the given bytes, so
    // 0x012C reads as 300.
    EXPECT_EQ(Encoded(23, settings), QByteArray("01"));
    EXPECT_EQ(Encoded(24, settings), QByteArray("0046"));
    EXPECT_EQ(Encoded(25, settings), QByteArray("0046"));
    EXPECT_FALSE(Decoded(23, "00").SupervisionEnabled);
    EXPECT_EQ(Decoded(24, "012c").rxFailureTime_s, 300);
}

TEST(IpBoardSections, CustomerCodeOfTheFirstReceiverGoesToEveryReceiver)
{
    SIpBoardSettings settings;
    settings.Receivers = {{QStringLiteral("10.0.0.1"), QStringLiteral("0123456789"), 3060, 3061},
                          {QStringLiteral("0.0.0.0"), QStringLiteral("FFFFFFFFFF"), 0, 0}};
    EXPECT_EQ(Encoded(3, settings), QByteArray("0123456789"));
    EXPECT_EQ(Encoded(7, settings), QByteArray("0a000001"));
    EXPECT_EQ(Encoded(9, settings), QByteArray("0bf4"));
    // The decoded code is uppercased and copied into both receivers, replacing receiver 1's own
    // code.
    const SIpBoardSettings read = Decoded(3, "abcdef0123", settings);
    EXPECT_EQ(read.Receivers[0].customerCode, QStringLiteral("ABCDEF0123"));
    EXPECT_EQ(read.Receivers[1].customerCode, QStringLiteral("ABCDEF0123"));
}

TEST(IpBoardSections, BitsOfTheTroubleSections)
{
    struct Case {
        std::uint16_t section;
        bool SIpBoardSettings::*flag;
        const char* on;
    };
    // Each case gives the section, the flag it carries and the byte the flag produces when set.
    // Sections 716 and 35 carry the same flag in bit 1.
    const Case cases[] = {{713, &SIpBoardSettings::OutputCloseOnTrouble, "01"},
                          {716, &SIpBoardSettings::LedTroublePlexa, "02"},
                          {35, &SIpBoardSettings::LedTroublePlexa, "02"},
                          {717, &SIpBoardSettings::LedTroubleNoNetwork, "02"},
                          {33, &SIpBoardSettings::OutputTroublePlexa, "04"},
                          {34, &SIpBoardSettings::OutputTroubleNoNetwork, "01"}};
    for (const Case& c : cases) {
        SIpBoardSettings settings;
        // Each flag is checked three ways: set encodes as the case's byte, clear encodes as 00,
        // and decoding the case's byte sets the flag again.
        settings.*c.flag = true;
        EXPECT_EQ(Encoded(c.section, settings), QByteArray(c.on)) << c.section;
        settings.*c.flag = false;
        EXPECT_EQ(Encoded(c.section, settings), QByteArray("00")) << c.section;
        EXPECT_TRUE(Decoded(c.section, c.on, settings).*c.flag) << c.section;
    }
    // The output-close section counts only the value 1.
    EXPECT_FALSE(Decoded(713, "03").OutputCloseOnTrouble);
}

TEST(IpBoardSections, LedSectionsFollowTheBoardFirmware)
{
    using IpBoardSections::ForFirmware;
    EXPECT_EQ(ForFirmware(716, TVersionNumber()), std::nullopt);
    EXPECT_EQ(ForFirmware(716, std::nullopt), std::nullopt);
    EXPECT_EQ(ForFirmware(716, TVersionNumber(QStringLiteral("0.9.12.0"))), 35);
    EXPECT_EQ(ForFirmware(717, TVersionNumber(QStringLiteral("0.9.12.0"))), 36);
    EXPECT_EQ(ForFirmware(716, TVersionNumber(QStringLiteral("0.9.12.1"))), 716);
    EXPECT_EQ(ForFirmware(717, TVersionNumber(QStringLiteral("0.9.13.0"))), 717);
    EXPECT_EQ(ForFirmware(21, std::nullopt), 21);
}

TEST(IpBoardSections, VersionsAndAddressesFromTheBoardAreReadOnly)
{
    // Nested decodes fill three read-only fields. Section 805 gives the MAC as dashed uppercase
    // pairs, 808 gives the bootloader version byte by byte, and 901 gives the current address.
    const SIpBoardSettings read = Decoded(901, "c0a80132", Decoded(808, "01020304", Decoded(805, "001b7a0001ff")));
    EXPECT_EQ(read.MacAddressBoard, QStringLiteral("00-1B-7A-00-01-FF"));
    EXPECT_EQ(read.BootLoaderVersion.AsString(), QStringLiteral("1.2.3.4"));
    EXPECT_EQ(read.CurrentIpAddress, QStringLiteral("192.168.1.50"));
    EXPECT_EQ(Decoded(806, "00090c01").FirmwareVersion->AsString(), QStringLiteral("0.9.12.1"));
    SIpBoardSettings noFirmwareEntry;
    noFirmwareEntry.FirmwareVersion.reset();
    // Once FirmwareVersion has been reset, section 806 leaves it empty instead of creating it.
    EXPECT_FALSE(Decoded(806, "00090c01", noFirmwareEntry).FirmwareVersion);
    // These four sections have no encoder, so their values are never sent to the board.
    for (const std::uint16_t section : {805, 806, 808, 901})
        EXPECT_EQ(IpBoardSections::Find(section)->encode, nullptr) << section;
}
