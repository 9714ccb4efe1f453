/*
 * Exercises RegisterFileAssociation against a freedesktop desktop. The desktop entry it writes
 * must pass desktop-file-validate, and gio must launch it with the arguments intact. The new MIME
 * type must be compiled and known to gio, a known type must be reused, and bad input must be
 * refused. SetUp points XDG_DATA_HOME into a temporary folder, and TearDown puts the old value
 * back, so registrations never reach the user's real data folder. The desktop-file-validate, gio
 * and update-mime-database tools must be installed.
 */
#include "common/settings/file_association.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

namespace {
// The defaults, exit code -1 with empty output, stand for a tool that did not finish.
struct ToolResult {
    int exitCode = -1;
    QString output;
};

ToolResult RunTool(const QString& program, const QStringList& arguments)
{
    QProcess process;
    // Errors are merged into the output so they appear in the failure message.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    // After 60 seconds, or if the program could not be started, the default result is returned.
    if (!process.waitForFinished(60000)) {
        return {};
    }
    return {process.exitCode(), QString::fromUtf8(process.readAll())};
}

// The user's data folder points into a temporary folder for the whole test.
class FileAssociation : public ::testing::Test
{
protected:
    void SetUp() override
    {
        oldDataHome = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", dataHome().toLocal8Bit());
        // A program in a folder whose name needs quoting; it records the arguments it gets.
        // The launcher does not wait for it: the record is written beside and renamed into
        // place, so args.txt exists only once it is whole.
        ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("Quor Vanta $bin")));
        QFile program(programPath());
        ASSERT_TRUE(program.open(QIODevice::WriteOnly));
        // The script prints each argument in brackets on its own line into args.tmp, then renames
        // that file to args.txt.
        program.write("#!/bin/sh\nd=\"$(dirname \"$0\")\"\n"
                      "for a in \"$@\"; do printf '[%s]\\n' \"$a\"; done > \"$d/args.tmp\"\n"
                      "mv \"$d/args.tmp\" \"$d/args.txt\"\n");
        program.close();
        // Without the owner's execute bit, the launcher could not run the script.
        program.setPermissions(program.permissions() | QFileDevice::ExeOwner);
        QFile icon(dir.filePath(QStringLiteral("qvi.ico")));
        // Opening for writing creates an empty icon file; only its path matters.
        ASSERT_TRUE(icon.open(QIODevice::WriteOnly));
    }
    void TearDown() override { qputenv("XDG_DATA_HOME", oldDataHome); }

    QString dataHome() const { return dir.filePath(QStringLiteral("share")); }
    // The space and the $ in the folder name and the backslash in the file name all need escaping
    // in the Exec line of the desktop entry.
    QString programPath() const { return dir.filePath(QStringLiteral("Quor Vanta $bin/con\\sole.sh")); }
    // The entry name is built from the extension, "file-" and the lower-cased verb: qvi with Open
    // gives qvifile-open.desktop, and txt with Edit gives txtfile-edit.desktop.
    QString entryPath() const { return dataHome() + QStringLiteral("/applications/qvifile-open.desktop"); }

    QTemporaryDir dir;
    QByteArray oldDataHome;
};
} // namespace

TEST_F(FileAssociation, DesktopEntryIsValidAndLaunchesWithTheDocument)
{
    // The extra arguments hold a quoted phrase and a literal percent sign, which Exec lines treat
    // as a field code; both must reach the program unchanged.
    ASSERT_TRUE(RegisterFileAssociation(QStringLiteral("qvi"), QStringLiteral("Open"), programPath(),
                                        QStringLiteral("-usr \"two words\" 100%"), dir.filePath(QStringLiteral("qvi.ico"))));

    const ToolResult validation = RunTool(QStringLiteral("desktop-file-validate"), {entryPath()});
    EXPECT_EQ(validation.exitCode, 0) << validation.output.toStdString();
    // Empty output means the validator reported no warnings either, not only no errors.
    EXPECT_TRUE(validation.output.isEmpty()) << validation.output.toStdString();

    // GLib's launcher is the reference for the quoting of the command line.
    const QString document = dir.filePath(QStringLiteral("Site 1.qvi"));
    const ToolResult launch = RunTool(QStringLiteral("gio"), {QStringLiteral("launch"), entryPath(), document});
    ASSERT_EQ(launch.exitCode, 0) << launch.output.toStdString();
    QFile arguments(dir.filePath(QStringLiteral("Quor Vanta $bin/args.txt")));
    // Only a guard against a launcher that never starts the program, as long as RunTool's.
    for (const QDeadlineTimer guard(60000); !arguments.exists() && !guard.hasExpired();)
        QThread::msleep(20);
    ASSERT_TRUE(arguments.open(QIODevice::ReadOnly));
    // The three given arguments must arrive split and unquoted, with the document path appended
    // last.
    EXPECT_EQ(QString::fromUtf8(arguments.readAll()), QStringLiteral("[-usr]\n[two words]\n[100%]\n[") + document + QStringLiteral("]\n"));
}

TEST_F(FileAssociation, DesktopKnowsTheNewTypeAndItsHandler)
{
    // The upper-case extension must still give the lower-case type application/x-qvi and the glob
    // *.qvi.
    ASSERT_TRUE(RegisterFileAssociation(QStringLiteral("QVI"), QStringLiteral("Open"), programPath(), QString(), QString()));

    const QString globs = dataHome() + QStringLiteral("/mime/globs2");
    QFile compiled(globs);
    // globs2 exists only after update-mime-database has compiled the registered package.
    ASSERT_TRUE(compiled.open(QIODevice::ReadOnly)) << "update-mime-database did not run";
    EXPECT_TRUE(compiled.readAll().contains("application/x-qvi:*.qvi"));

    const ToolResult handlers = RunTool(QStringLiteral("gio"), {QStringLiteral("mime"), QStringLiteral("application/x-qvi")});
    EXPECT_TRUE(handlers.output.contains(QStringLiteral("qvifile-open.desktop"))) << handlers.output.toStdString();

    QFile entry(entryPath());
    ASSERT_TRUE(entry.open(QIODevice::ReadOnly));
    EXPECT_FALSE(entry.readAll().contains("Icon=")); // no icon given
}

TEST_F(FileAssociation, KnownTypeIsReusedWithoutDefiningAnother)
{
    // txt already has a system type, text/plain, so no MIME package is written for it.
    ASSERT_TRUE(RegisterFileAssociation(QStringLiteral("txt"), QStringLiteral("Edit"), programPath(), QString(), QString()));
    QFile entry(dataHome() + QStringLiteral("/applications/txtfile-edit.desktop"));
    ASSERT_TRUE(entry.open(QIODevice::ReadOnly));
    EXPECT_TRUE(entry.readAll().contains("MimeType=text/plain;"));
    EXPECT_FALSE(QFile::exists(dataHome() + QStringLiteral("/mime/packages/txtfile.xml")));
}

TEST_F(FileAssociation, RefusesWhatCannotBeRegistered)
{
    // An empty extension, an extension with a slash, and an empty program path are each refused.
    EXPECT_FALSE(RegisterFileAssociation(QString(), QStringLiteral("Open"), programPath(), QString(), QString()));
    EXPECT_FALSE(RegisterFileAssociation(QStringLiteral("q/vi"), QStringLiteral("Open"), programPath(), QString(), QString()));
    EXPECT_FALSE(RegisterFileAssociation(QStringLiteral("qvi"), QStringLiteral("Open"), QString(), QString(), QString()));

    // The data folder cannot be created: a file stands where it should be.
    QFile blocker(dataHome());
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_FALSE(RegisterFileAssociation(QStringLiteral("qvi"), QStringLiteral("Open"), programPath(), QString(), QString()));
}
