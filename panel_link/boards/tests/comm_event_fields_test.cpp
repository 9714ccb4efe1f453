/*
 * Checks the per-event converters used by the event pages: Contact-ID codes as three nibble
 * digits, SIA codes as a two-character word, target masks limited by the event's targets or by a
 * given width, and the general trigger states packed into one byte.
 */
#include "panel_link/boards/comm_event_fields.h"

#include <gtest/gtest.h>

TEST(CommEventFields, CodesContactIdAsThreeDigitsAndSiaAsAWord)
{
    // The digits run from the high nibble to the low one: 0x11A has nibbles 1, 1 and 0xA.
    EXPECT_EQ(CidCodeDigits(0x11A).digits, (std::array<quint32, 3>{1, 1, 10}));
    EXPECT_EQ(CidCodeOfDigits(SCidCodePage{{1, 1, 10}}), 0x11A);
    // A code wider than 12 bits keeps its low three digits.
    EXPECT_EQ(CidCodeDigits(0xF602).digits, (std::array<quint32, 3>{6, 0, 2}));
    EXPECT_EQ(SiaCodeWord({'F', 'A'}), 0x4641U);
    EXPECT_EQ(SiaCodeOfWord(0x4641), (std::array<char, 2>{'F', 'A'}));
}

TEST(CommEventFields, TargetsGoToMaskBitsBelowTheEventsTargets)
{
    TComm_Event event(5, 0, QStringLiteral("e"), nullptr);
    event.SetTarget(0, true);
    event.SetTarget(4, true);
    // Targets 0 and 4 give bits 0 and 4, that is 0x11. A width of 3 keeps only bit 0.
    EXPECT_EQ(TargetMaskOf(event), 0x11U);
    EXPECT_EQ(TargetMaskOf(event, 3), 0x01U);

    TComm_Event read(5, 0, QStringLiteral("r"), nullptr);
    // Only the five low bits of the mask land, because read has five targets: 0xF6 ends in binary
    // 10110, which gives false, true, true, false, true.
    SetTargetsFromMask(read, 0xFFFFFFF6);
    EXPECT_EQ(read.Targets_Mask(), (QList<bool>{false, true, true, false, true}));
}

TEST(CommEventFields, TriggersAreTheFiveGeneralStates)
{
    TComm_Event event(1, 0, QStringLiteral("e"), nullptr);
    event.Trigger_Mask.General().Alarm = true;
    event.Trigger_Mask.General().WalkTest = true;
    const SEventTriggersPage triggers = TriggersOf(event);
    // Alarm and WalkTest set together make 0x88 in the record's single byte.
    EXPECT_EQ(ByteOfRecord(kEventTriggersLayout, triggers), 0x88);
    TComm_Event read(1, 0, QStringLiteral("r"), nullptr);
    SetTriggers(read, triggers);
    EXPECT_TRUE(read.Trigger_Mask.General().Alarm);
    EXPECT_TRUE(read.Trigger_Mask.General().WalkTest);
    EXPECT_FALSE(read.Trigger_Mask.General().Fault);
}
