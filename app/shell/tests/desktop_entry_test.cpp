// The desktop entry shipped with the console.
#include "test_support/app/gui_test_support.h"

#include <QProcess>
#include <QStandardPaths>
#include <gtest/gtest.h>

// Passing needs both a zero exit code and empty standard output, so any message the validator
// prints fails the test, not only a non-zero exit.
TEST(DesktopEntry, PassesDesktopFileValidate)
{
    const QString validator = QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
    ASSERT_FALSE(validator.isEmpty()) << "desktop-file-utils is installed by scripts/install-deps";
    QProcess validate;
    validate.start(validator, {SourceDir() + QStringLiteral("/resources/desktop/quorvanta-console.desktop")});
    // waitForFinished returns false on a timeout after 60 seconds or if the process never started,
    // so a hung or unstartable validator stops here instead of giving an exit code to read.
    ASSERT_TRUE(validate.waitForFinished(60000));
    EXPECT_EQ(validate.exitCode(), 0) << validate.readAllStandardOutput().toStdString() << validate.readAllStandardError().toStdString();
    EXPECT_TRUE(validate.readAllStandardOutput().isEmpty());
}
