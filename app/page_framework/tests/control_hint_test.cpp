// Hints of controls: their three parts, the tool tip with its picture, and the hint times
// that every tool tip follows.
#include "app/page_framework/control_hint.h"
#include "app/pictures/gui_shared.h"
#include "app/widgets/balloon_hint.h"
#include "app/widgets/hint_tool_tips.h"
#include "common/settings/application_configuration.h"
#include "test_support/app/scripted_dialogs.h"

#include <QAction>
#include <QApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QToolTip>
#include <gtest/gtest.h>

namespace {
// The shared GUI module over settings in a scratch folder, installed for the test's life.
struct SharedGui {
    // The settings are built inside the temporary folder, so the test touches no real
    // configuration; the folder is declared before the settings, so it exists when they are built.
    SharedGui() : settings(folder.filePath(QStringLiteral("console")), folder.path(), folder.path()), shared(settings)
    {
        // Installed here and removed in the destructor, so no later test sees a module whose
        // settings are gone.
        SetGuiShared(&shared);
    }
    ~SharedGui() { SetGuiShared(nullptr); }
    ScriptedDialogs dialogs;
    QTemporaryDir folder;
    TApplicationConfiguration settings;
    TguiShared shared;
};

// Draws rich text as a label shows it, sized to its own hint, so two tips can be compared by their
// pixels.
QImage Rendered(const QString& richText)
{
    QLabel label;
    label.setTextFormat(Qt::RichText);
    label.setText(richText);
    label.resize(label.sizeHint());
    return label.grab().toImage();
}
} // namespace

TEST(ControlHint, ReadsTitleTextAndPicture)
{
    struct Case {
        const char* hint;
        const char* title;
        const char* text;
        int image;
    };
    // A hint is title, text and picture index joined by bars; as the last two cases show, a
    // missing text gives an empty text, and a missing or non-numeric index gives -1.
    const Case cases[] = {
        {"Real Time|Switches Real Time Mode On/Off|4", "Real Time", "Switches Real Time Mode On/Off", 4},
        {"Read|Operation not possible during Real Time|12", "Read", "Operation not possible during Real Time", 12},
        {"Title only", "Title only", "", -1},
        {"A|B|x", "A", "B", -1},
    };
    for (const Case& c : cases) {
        const ControlHint hint = ParseControlHint(QLatin1String(c.hint));
        EXPECT_EQ(hint.title, QLatin1String(c.title)) << c.hint;
        EXPECT_EQ(hint.text, QLatin1String(c.text)) << c.hint;
        EXPECT_EQ(hint.imageIndex, c.image) << c.hint;
    }
}

TEST(ControlHint, ToolTipShowsTheFormattedHintWithItsPicture)
{
    const SharedGui gui;
    QToolButton button;
    QAction action;
    SetControlHint(&button, QStringLiteral("Global Read|Read <all> from Panel|4"));
    SetControlHint(&action, QStringLiteral("Global Read|Read <all> from Panel|12"));
    // The button and the action get the same hint with pictures 4 and 12, and each tip is checked
    // the same way.
    for (const QString& tip : {button.toolTip(), action.toolTip()}) {
        EXPECT_FALSE(tip.contains(u'|')) << tip.toStdString();
        // The title is bold, a line break follows it, and the text's angle brackets are escaped so
        // they show as written.
        EXPECT_TRUE(tip.contains(QStringLiteral("<b>Global Read</b><br>Read &lt;all&gt; from Panel"))) << tip.toStdString();
        // The picture is drawn: the tip looks different without it.
        const QString withoutPicture = QString(tip).remove(QRegularExpression(QStringLiteral("<img [^>]*>")));
        // Asserted first, so the pixel comparison below cannot pass on a tip that holds no image
        // tag.
        ASSERT_NE(withoutPicture, tip);
        EXPECT_NE(Rendered(tip), Rendered(withoutPicture));
    }
    // The status tip gets the text part alone, without escaping.
    EXPECT_EQ(button.statusTip(), QStringLiteral("Read <all> from Panel"));
    EXPECT_NE(button.toolTip(), action.toolTip());  // information and warning pictures differ
}

TEST(ControlHint, EachLineOfTheTextKeepsItsOwnLineInTheTip)
{
    QLabel features;
    // Each newline of the text becomes a <br>, the trailing one included.
    SetControlHint(&features, QStringLiteral("Device features|Isolator\nSounder\n|4"));
    EXPECT_TRUE(features.toolTip().contains(QStringLiteral("<b>Device features</b><br>Isolator<br>Sounder<br>")))
        << features.toolTip().toStdString();
}

TEST(HintToolTips, TipShowsAfterTheDelayForTheHideTime)
{
    // The tip filter reads its times from this object, so changing the duration between the two
    // requests changes the wait before showing.
    TBalloonHint times;
    times.SetDuration(0);  // shows after 5000 ms: not within this test
    THintToolTips tips(times);
    QLabel control;
    control.setToolTip(QStringLiteral("a tip"));
    control.show();
    // Marks the label as under the mouse without moving the real cursor.
    control.setAttribute(Qt::WA_UnderMouse);
    control.installEventFilter(&tips);

    QHelpEvent ask(QEvent::ToolTip, QPoint(1, 1), control.mapToGlobal(QPoint(1, 1)));
    EXPECT_TRUE(QApplication::sendEvent(&control, &ask));  // taken over from Qt
    QApplication::processEvents();
    // processEvents lets anything queued run; the tip must still be hidden because its delay has
    // not passed.
    EXPECT_FALSE(QToolTip::isVisible());

    times.SetDuration(1000);  // 250 ms, within the style's wake-up: shown at once
    QApplication::sendEvent(&control, &ask);
    // qWaitFor keeps processing events for up to 60 s while polling; the wide bound matters only
    // on a slow machine.
    EXPECT_TRUE(QTest::qWaitFor([] { return QToolTip::isVisible(); }, 60000));
    EXPECT_EQ(QToolTip::text(), QStringLiteral("a tip"));
    // Hidden again so the tip does not linger into later tests.
    QToolTip::hideText();
}
