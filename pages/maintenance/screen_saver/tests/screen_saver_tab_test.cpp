// The screen-saver tab: the preview lights the dots of the display's font, each line is stored
// as exactly 40 display bytes, and the message travels to the simulated panel and back.
#include "pages/maintenance/screen_saver/frame_screen_saver_tab.h"

#include "pages/maintenance/screen_saver/lcd_preview.h"
#include "pages/maintenance/panel_details/tests/tab_on_sim.h"
#include "panel_model/panel/qv_panel.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {
using namespace Qt::StringLiterals;

// The display's "A" as its font draws it, row by row from the top.
constexpr const char* kGlyphA[7] = {".###.", "#...#", "#...#", "#...#", "#####", "#...#", "#...#"};

QList<QRect> DrawnDots(int cell, const char* const (&rows)[7])
{
    QList<QRect> dots;
    for (int column = 0; column < 5; ++column) {
        for (int row = 0; row < 7; ++row) {
            if (rows[row][column] == '#')
                dots.append(QRect(5 + 18 * (cell % 40) + 3 * column, 10 + 27 * (cell / 40) + 3 * row, 3, 3));
        }
    }
    return dots;
}
} // namespace

TEST(LcdPreview, ALettersDotsAreLitInItsCellAndBlanksLightNothing)
{
    EXPECT_EQ(TLcdPreview::LitDots("A"), DrawnDots(0, kGlyphA));
    // Cell 41 starts the second display row.
    EXPECT_EQ(TLcdPreview::LitDots(QByteArray(40, ' ') + "A"), DrawnDots(40, kGlyphA));
    EXPECT_EQ(TLcdPreview::LitDots(QByteArray(39, ' ') + "A").front(), DrawnDots(39, kGlyphA).front());
    EXPECT_TRUE(TLcdPreview::LitDots(QByteArray(160, ' ')).isEmpty());
    // Nothing beyond the 160 cells is drawn.
    EXPECT_TRUE(TLcdPreview::LitDots(QByteArray(160, ' ') + "A").isEmpty());
}

using ScreenSaverOnSim = TabOnSim<TFrameScreenSaverTab>;

TEST_F(ScreenSaverOnSim, EditedLinesAreSentAs40BytesAndReadBack)
{
    tab.eLinea[0]->clear();
    QTest::keyClicks(tab.eLinea[0], u"Fire Panel A"_s);
    tab.eLinea[2]->clear();
    QTest::keyClicks(tab.eLinea[2], u"x"_s);
    tab.eLinea[2]->clear();
    tab.cmbLinea[1]->setCurrentIndex(2);
    emit tab.cmbLinea[1]->activated(2);
    // The preview shows the edited first line from cell 1.
    EXPECT_EQ(tab.pbxLcdDisplay->Codes().left(40), QByteArray("Fire Panel A").leftJustified(40, ' '));

    tab.btnUploadWelcomeMsg->click();
    EXPECT_TRUE(host.errors.isEmpty());
    EXPECT_FALSE(host.busy);
    const TScreenSaverMsg& message = *panel->ScreenSaverMsg();
    EXPECT_EQ(message.Lines[0].MainLine, QByteArray("Fire Panel A").leftJustified(40, ' '));
    EXPECT_EQ(message.Lines[2].MainLine, QByteArray(40, ' '));
    EXPECT_EQ(message.Lines[1].Effects, 2);
    const QStringList writes = panels.sim().Requests(u"WRITE_SINGLE_PAGE"_s);
    ASSERT_FALSE(writes.isEmpty());
    EXPECT_TRUE(QString(writes.back()).remove(u' ').contains(QString::fromLatin1(message.Lines[0].MainLine.toHex()), Qt::CaseInsensitive));

    // What the panel holds comes back over what the console had.
    panel->ScreenSaverMsg()->Lines[0].MainLine = QByteArray(40, 'z');
    tab.btnDownloadWelcomeMsg->click();
    EXPECT_TRUE(host.errors.isEmpty());
    EXPECT_EQ(panel->ScreenSaverMsg()->Lines[0].MainLine, QByteArray("Fire Panel A").leftJustified(40, ' '));
    EXPECT_EQ(tab.eLinea[0]->text(), u"Fire Panel A"_s);
    EXPECT_EQ(tab.cmbLinea[1]->currentData().toInt(), 2);
}

TEST_F(ScreenSaverOnSim, ACharacterTheDisplayLacksIsRefusedAtTheKey)
{
    tab.eLinea[3]->clear();
    QTest::keyClicks(tab.eLinea[3], u"a{b"_s);
    EXPECT_EQ(tab.eLinea[3]->text(), u"ab"_s);
}

TEST_F(ScreenSaverOnSim, AFailedReadKeepsTheMessageAndShowsTheError)
{
    const QByteArray before = panel->ScreenSaverMsg()->Lines[0].MainLine;
    panels.sim().Control(u"mode ErrorReply@0xBE02/21"_s);
    tab.btnDownloadWelcomeMsg->click();
    EXPECT_EQ(host.errors.size(), 1);
    EXPECT_EQ(panel->ScreenSaverMsg()->Lines[0].MainLine, before);
    EXPECT_FALSE(host.busy);
}
