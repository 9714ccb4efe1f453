// Error texts, the retry rule and the IP board's code bytes: small pure functions whose
// results the user reads or the board checks.
#include "panel_link/frames/ip_board_header.h"
#include "panel_link/message_manager/mm_error_code.h"
#include "panel_link/message_manager/mm_retry.h"
#include "test_support/panel_link/message_manager_fixture.h"

#include <gtest/gtest.h>

TEST(MmErrorCode, TextsComeFromTheShippedLanguageFile)
{
    // The texts come from the language file that ConsoleServices provides while it is installed
    // for this scope.
    ConsoleServices services;
    const ScopedCoreServices install(services);
    // Every English text must be in the language file: a missing one would read "§...§".
    for (int code = 0; code < kMmErrorCodeCount; ++code)
        EXPECT_FALSE(MmErrorCodeText(static_cast<EmmErrorCode>(code)).contains(u'§')) << code;
    // Panel codes 0 to 26 are each checked for a text; codes 40 and 0x9A below fall back to the
    // hex form.
    for (int code = 0; code < 27; ++code)
        EXPECT_FALSE(PanelErrorCodeToText(static_cast<std::uint8_t>(code)).contains(u'§')) << code;

    EXPECT_EQ(MmErrorCodeText(mmeTIMED_OUT), QStringLiteral("Response from Panel Timed Out"));
    // Texts are compared exactly as they are shipped, spelling included.
    EXPECT_EQ(MmErrorCodeText(mmeNACK_RECEIVED), QStringLiteral("Nack Reveived"));
    // A value past the enum gets a generic text carrying the number in decimal.
    EXPECT_EQ(MmErrorCodeText(static_cast<EmmErrorCode>(45)), QStringLiteral("Unknown Error (code: 45)"));
    // MmErrorMessage joins text and detail with CRLF, and keeps the CRLF when the detail is empty.
    EXPECT_EQ(MmErrorMessage(static_cast<EmmErrorCode>(45), QStringLiteral("detail")),
              QStringLiteral("Unknown Error (code: 45)\r\ndetail"));
    EXPECT_EQ(MmErrorMessage(mmeWRONG_TCP_PARAMETERS, QString()), QStringLiteral("IP Board parameters are not correct\r\n"));

    EXPECT_EQ(PanelErrorCodeToText(8), QStringLiteral("Wrong Zone Index"));
    EXPECT_EQ(PanelErrorCodeToText(12), QStringLiteral("No answer fromn peripheral"));
    EXPECT_EQ(PanelErrorCodeToText(26), QStringLiteral("Panel already at level 2"));
    EXPECT_EQ(PanelErrorCodeToText(40), QStringLiteral("Unknown Error [0x28]"));
    EXPECT_EQ(PanelErrorCodeToText(0x9A), QStringLiteral("Unknown Error [0x9A]"));
}

TEST(MmErrorCode, EnglishStandsWithoutAnInstalledCore)
{
    // No ConsoleServices is installed here, yet the English text still comes back.
    EXPECT_EQ(PanelErrorCodeToText(1), QStringLiteral("Wrong First Lenght Byte"));
}

TEST(MmRetry, RepeatsCommunicationFailuresRefusalsAndErrorRepliesOnly)
{
    struct Case {
        int attempt;
        int numAttempts;
        EmmErrorCode code;
        SmmRetrySets sets;
        bool retried;
    };
    // none has empty include and exclude sets, so only the default retry rule applies.
    const SmmRetrySets none;
    const Case cases[] = {
        {1, 3, mmeTIMED_OUT, none, true},
        {2, 3, mmeERROR_MESSAGE_RECEIVED, none, true},
        {3, 3, mmeTIMED_OUT, none, false},          // the last attempt
        {1, 1, mmeTIMED_OUT, none, false},
        {1, 3, mmeNONE, none, false},
        {1, 3, mmeNONE, {{mmeNONE}, {}}, false},   // 0 even when included
        {1, 3, mmeWRONG_PAGE_CHECKSUM, none, false},
        {1, 3, mmeWRONG_PAGE_CHECKSUM, {{mmeWRONG_PAGE_CHECKSUM, mmeWRONG_DATA_RECEIVED}, {}}, true},
        {1, 3, mmeNACK_RECEIVED, none, true},
        {1, 3, mmePERIPHERAL_PROGRAMMING_ERROR, none, true},
        {1, 3, mmeCHANNEL_OPEN_FAILURE, none, true},
        {1, 3, mmeNO_COMM_CHANNEL_LINKED, none, false},
        {1, 3, mmeWRONG_INSTALLER_PASSWORD, none, false},
        {1, 3, mmeERROR_MESSAGE_RECEIVED, {{}, {mmeERROR_MESSAGE_RECEIVED}}, false},
        {1, 3, mmeSECTION_ERROR, {{mmeSECTION_ERROR}, {mmeSECTION_ERROR}}, false},  // exclusion wins
    };
    // Going by the cases: there is no retry on the last attempt or for mmeNONE. By default,
    // timeouts, error replies, NACKs, peripheral programming errors and open failures are retried.
    // Other codes need to be in the first set, and the second set excludes a code even when the
    // first includes it.
    for (const Case& c : cases)
        EXPECT_EQ(CanRetry(c.attempt, c.numAttempts, c.code, c.sets), c.retried)
            << "attempt " << c.attempt << " of " << c.numAttempts << ", code " << int(c.code);
}

TEST(IpBoardHeader, BoardCodeIsFourDecimalDigitsInTwoBcdBytes)
{
    // Each decimal digit fills one nibble, so 571 becomes 05 71 and small codes are padded with
    // leading zeros.
    const std::pair<int, const char*> cases[] = {{571, "0571"}, {2571, "2571"}, {9999, "9999"}, {0, "0000"}, {7, "0007"}};
    for (const auto& [code, bcd] : cases)
        EXPECT_EQ(IpBoardCodeBcd(code).toHex(), QByteArray(bcd)) << code;
}

TEST(IpBoardHeader, LengthCountsThePlainFrameAndTheHeader)
{
    const QByteArray frame = QByteArray::fromHex("7E0006000802C800D87F");
    // The header is two length bytes, 0x000F = 15, which is 10 frame bytes plus 5 header bytes,
    // then 01 and the BCD board code.
    EXPECT_EQ(WrapIpBoardFrame(frame, 571, QString()).toHex(), QByteArray("000f010571") + frame.toHex());
    // Enciphered, the length still counts the plain frame plus the header, while the body that
    // follows takes 16 bytes.
    const QByteArray enciphered = WrapIpBoardFrame(frame, 571, QString::fromLatin1(kSimKey));
    EXPECT_EQ(enciphered.left(2).toHex(), QByteArray("000f"));
    EXPECT_EQ(enciphered.size(), 2 + 16);
    // A reply too short for its header holds no frame.
    EXPECT_TRUE(UnwrapIpBoardFrame(QByteArray::fromHex("000501"), QString()).isEmpty());
}
