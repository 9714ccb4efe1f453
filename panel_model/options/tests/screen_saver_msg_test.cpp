/*
 * Tests the screen-saver message. Its default lines come from the QV736 panel strings for English
 * and the last available firmware. The test also covers the XML round trip and a read whose line
 * count is larger than the lines held.
 */
#include "panel_model/catalogue/cfg_db.h"
#include "panel_model/catalogue/panel_cfg.h"
#include "panel_model/options/screen_saver_msg.h"
#include "panel_model/panel/qv_data_default_mapper.h"
#include "test_support/panel_model/panel_fixture.h"
#include "test_support/panel_model/xml_text_fixture.h"

#include <gtest/gtest.h>

namespace {
// The message has 4 lines, 40 characters on each main line and 20 on each extra line.
std::unique_ptr<TScreenSaverMsg> DefaultMessage(const PanelTestServices& services)
{
    const TPanelCfg& panel = services.Catalogue().PanelCfg(Epanel_Type::ptQV736);
    const TQvDataDefaultMapper mapper(QStringLiteral("ENGLISH"), Epanel_Variant::pvQV736E, *panel.AvailableFirmwares().back());
    auto message = std::make_unique<TScreenSaverMsg>(QStringLiteral("ScreenSaverMessage"), nullptr);
    message->SetDefaultLines(mapper, 4, 40, 20);
    return message;
}
} // namespace

TEST(ScreenSaverMsg, DefaultLinesComeFromThePanelStrings)
{
    const PanelTestServices services;
    const auto made = DefaultMessage(services);
    const TScreenSaverMsg& message = *made;
    ASSERT_EQ(message.Lines.size(), 4u);
    // The default main text is padded with spaces on both sides.
    EXPECT_EQ(message.Lines[0].MainLine, QByteArray("            QuorVanta QV736              "));
    EXPECT_EQ(message.Lines[1].MainLine, QByteArray("            Fire Alarm Panel             "));
    // The default extra line is all spaces, 20 of them, matching the extra-line width.
    EXPECT_EQ(message.Lines[0].ExtraLine, QByteArray(20, ' '));
    for (const SScreenSaverMsgLine& line : message.Lines)
        EXPECT_EQ(line.Effects, 0);
}

TEST(ScreenSaverMsg, XmlRoundTripAndTooManyLinesReadNothing)
{
    const PanelTestServices services;
    const auto made = DefaultMessage(services);
    TScreenSaverMsg& message = *made;
    // A byte above 0x7F checks how non-ASCII text is written to XML and read back as the same
    // byte.
    message.Lines[2].MainLine = "Caf\xE9";
    message.Lines[2].Effects = 3;
    const QString xml = XmlOf(message, "screenSaverMsg");
    EXPECT_TRUE(xml.startsWith(u"<screenSaverMsg name=\"ScreenSaverMessage\" dt=\"TScreenSaverMsg\" nLines=\"4\" "
                               u"nChrsMainLine=\"40\" nChrsXtraLine=\"20\"><line main="));
    EXPECT_TRUE(xml.contains(u"<line main=\"Café\" xtra=\"                    \" fx=\"3\"/>"));

    TScreenSaverMsg read(QString(), nullptr);
    // The reader must already hold four lines for the round trip to fill them.
    read.Lines.resize(4);
    ReadXml(read, xml);
    EXPECT_EQ(XmlOf(read, "screenSaverMsg"), xml);

    const QString fiveLines = QStringLiteral("<m nLines=\"5\"><line main=\"a\"/><line main=\"b\"/><line main=\"c\"/>"
                                             "<line main=\"d\"/><line main=\"e\"/></m>");
    ReadXml(read, fiveLines);
    EXPECT_EQ(read.num_lines, 5);
    EXPECT_EQ(read.Lines.size(), 4u);
    EXPECT_EQ(read.Lines[2].MainLine, QByteArray("Caf\xE9"));
}
