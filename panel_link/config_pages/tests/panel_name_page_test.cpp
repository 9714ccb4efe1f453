// The programming file's panel name page: read back in the display code page it is written in.
#include "common/text/lcd_charset.h"
#include "common/xml/named.h"
#include "panel_link/config_pages/panel_name_page.h"
#include "panel_link/page_codec/page_checksum.h"

#include <gtest/gtest.h>
#include <algorithm>

TEST(PanelNamePage, ANameOfDisplayCharactersComesBackAsItWasWritten)
{
    // Cyrillic letters of their own shape have display codes in the upper half, which the system
    // code page would read as Latin letters.
    const QString name = LcdCodePage().AsAppearsOnLcd(QStringLiteral("ПЖДБ Пожар"));
    ASSERT_TRUE(std::any_of(name.begin(), name.end(), [](QChar c) { return c.unicode() > 0xFF; }));
    const TNamed panel(name);
    const QByteArray page = ExportPanelNamePage(panel);
    EXPECT_TRUE(PageSumIsZero(page));
    TNamed read(QStringLiteral("Old name"));
    ASSERT_TRUE(ImportPanelNamePage(read, page));
    EXPECT_EQ(read.name(), name);
}

TEST(PanelNamePage, NamesAreCutAndTrimmedAndABlankNameLeavesThePanels)
{
    TNamed read(QStringLiteral("Old name"));
    ASSERT_TRUE(ImportPanelNamePage(read, ExportPanelNamePage(TNamed(QStringLiteral("  North wing, second floor  ")))));
    EXPECT_EQ(read.name(), QStringLiteral("North wing, second"));
    ASSERT_TRUE(ImportPanelNamePage(read, ExportPanelNamePage(TNamed(QStringLiteral("   ")))));
    EXPECT_EQ(read.name(), QStringLiteral("North wing, second"));
    QByteArray damaged = ExportPanelNamePage(TNamed(QStringLiteral("Other")));
    damaged[3] = static_cast<char>(damaged[3] ^ 0x01);
    EXPECT_FALSE(ImportPanelNamePage(read, damaged));
    EXPECT_EQ(read.name(), QStringLiteral("North wing, second"));
}
