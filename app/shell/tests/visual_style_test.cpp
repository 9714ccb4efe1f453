// The visual styles: the default look, the system's styles by name, and a name no style
// answers to.
#include "app/shell/visual_style.h"
#include "test_support/app/scripted_dialogs.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>
#include <gtest/gtest.h>

TEST(VisualStyle, SystemStylesApplyAndAnUnknownNameLeavesTheLook)
{
    // Collects the error box that TrySetStyle shows for an unknown name, read back through
    // Messages.
    ScriptedDialogs dialogs;
    // Taken before any change, so restoring the default can be compared with it at the end.
    const QString startup = QApplication::style()->name();
    const QStringList names = AvailableStyleNames();
    ASSERT_FALSE(names.isEmpty());
    EXPECT_EQ(names.first(), kDefaultStyleName);
    ASSERT_TRUE(names.contains(QStringLiteral("Fusion"))) << names.join(u' ').toStdString();

    EXPECT_TRUE(TrySetStyle(QStringLiteral("Fusion")));
    EXPECT_EQ(ActiveStyleName(), QStringLiteral("Fusion"));
    EXPECT_EQ(QApplication::style()->name().toLower(), QStringLiteral("fusion"));

    // An unknown name leaves Fusion active and reports the name in the message.
    EXPECT_FALSE(TrySetStyle(QStringLiteral("Carbon Glass")));
    EXPECT_EQ(dialogs.Messages(), QStringList{QStringLiteral("Style 'Carbon Glass' not found")});
    EXPECT_EQ(ActiveStyleName(), QStringLiteral("Fusion"));

    // The default name brings back the style Qt started with, not a style of that name.
    EXPECT_TRUE(TrySetStyle(kDefaultStyleName));
    EXPECT_EQ(ActiveStyleName(), kDefaultStyleName);
    EXPECT_EQ(QApplication::style()->name(), startup);
}
