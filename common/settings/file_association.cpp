/*
 * Registers a per-user file type for the desktop by writing up to two files under the generic data
 * folder: a shared-mime-info package, written only when no known MIME type matches the extension,
 * and a hidden desktop entry whose Exec line runs the program on the document.
 * RegisterFileAssociation checks its inputs before anything is written, picks the MIME type,
 * writes the package, then the entry, and runs the cache tools only after those writes succeed.
 * Every file goes through QSaveFile, so the old content stays until the new one is committed. File
 * names come from the lowered extension and verb, so registering again overwrites the same files.
 */
#include "common/settings/file_association.h"

#include <QDir>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QProcess>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>

#include <algorithm>

namespace {
// Extension and verb become parts of file names and of the type name.
bool IsPlainName(const QString& name)
{
    // Rejects empty names, dots, slashes and spaces: "lcd" passes, while "tar.gz" or "../x" fails,
    // because the value becomes part of paths and of the MIME type name.
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_+-]+$"));
    return plain.match(name).hasMatch();
}

// Control characters below 0x20 and DEL would break the line-based entry file; a newline in a path
// could add a key of its own.
bool HasControlCharacter(const QString& text)
{
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7F; });
}

// One argument of an Exec key: quoted when it holds a reserved character, with '"', '`',
// '$' and '\' escaped inside the quotes; '%' is written "%%" so it is no field code.
QString ExecArgument(QString argument)
{
    // Spaces, quotes, backslash, shell operators and glob characters; any one of them forces the
    // whole argument into quotes.
    static const QString reserved = QStringLiteral(" \t\"'\\><~|&;$*?#()`");
    // Done before the quote test, so '%' alone never causes quoting: "50%" becomes "50%%".
    argument.replace(u'%', QStringLiteral("%%"));
    // An empty argument is quoted as "" so that it stays an argument instead of vanishing.
    const bool quote = argument.isEmpty()
                       || std::any_of(argument.cbegin(), argument.cend(), [](QChar c) { return reserved.contains(c); });
    if (!quote) {
        return argument;
    }
    QString quoted = QStringLiteral("\"");
    for (const QChar c : argument) {
        // Example: a\b"c becomes "a\\b\"c".
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\') {
            quoted += u'\\';
        }
        quoted += c;
    }
    return quoted + u'"';
}

// A value of a desktop entry key: backslashes are the file format's escape character.
QString EntryValue(QString value)
{
    // Applied after ExecArgument, so each backslash is doubled again: a path's single '\' becomes
    // "\\" for Exec and "\\\\" in the file.
    return value.replace(u'\\', QStringLiteral("\\\\"));
}

QString MimeTypeFor(const QString& extension)
{
    // A made-up file name lets the database match by extension alone, without reading any file.
    const QMimeType known = QMimeDatabase().mimeTypeForFile(QStringLiteral("document.") + extension,
                                                           QMimeDatabase::MatchExtension);
    // isDefault means no pattern matched, so the program defines its own type; lowering makes
    // "LCD" and "lcd" share "application/x-lcd".
    return known.isDefault() ? QStringLiteral("application/x-") + extension.toLower() : known.name();
}

bool WriteFile(const QString& path, const QString& content)
{
    // mkpath also returns true when the folder already exists, so only a failure to create it
    // stops the write.
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        return false;
    }
    QSaveFile file(path);
    const QByteArray bytes = content.toUtf8();
    // A short write returns before commit, and the uncommitted QSaveFile leaves the existing file
    // untouched.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

QString MimePackage(const QString& mimeType, const QString& extension)
{
    // The comment uses the upper-case extension and the glob the lower-case one, e.g. "LCD file"
    // with "*.lcd".
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
                          "  <mime-type type=\"%1\">\n"
                          "    <comment>%2 file</comment>\n"
                          "    <glob pattern=\"*.%3\"/>\n"
                          "  </mime-type>\n"
                          "</mime-info>\n")
        .arg(mimeType, extension.toUpper(), extension.toLower());
}

QString DesktopEntry(const QString& mimeType, const QString& verb, const QString& programPath,
                     const QString& argument, const QString& iconPath)
{
    // Absolute, so the entry works whatever folder the desktop starts it from.
    QStringList exec{ExecArgument(QFileInfo(programPath).absoluteFilePath())};
    // splitCommand honours quotes: -o "a b" gives the two tokens -o and a b, each escaped again
    // for Exec.
    for (const QString& token : QProcess::splitCommand(argument)) {
        exec.append(ExecArgument(token));
    }
    // %f is the field code the desktop replaces with one document path; it is added unescaped
    // because it is the one field code wanted.
    exec.append(QStringLiteral("%f"));
    // NoDisplay keeps the entry out of application menus while it still counts as a handler of the
    // type.
    QString entry = QStringLiteral("[Desktop Entry]\n"
                                   "Type=Application\n"
                                   "Name=%1\n"
                                   "Comment=%2\n"
                                   "Exec=%3\n"
                                   "MimeType=%4;\n"
                                   "NoDisplay=true\n"
                                   "Terminal=false\n")
                        .arg(EntryValue(QFileInfo(programPath).completeBaseName()), EntryValue(verb),
                             EntryValue(exec.join(u' ')), mimeType);
    // An icon path that does not exist is left out rather than written.
    if (!iconPath.isEmpty() && QFileInfo::exists(iconPath)) {
        entry += QStringLiteral("Icon=%1\n").arg(EntryValue(QFileInfo(iconPath).absoluteFilePath()));
    }
    return entry;
}

// The desktop reads the compiled caches; without the tools the files still count.
void RefreshCache(const QString& tool, const QString& folder)
{
    // Without the tool nothing is run and registration still counts as done.
    const QString program = QStandardPaths::findExecutable(tool);
    if (program.isEmpty()) {
        return;
    }
    QProcess process;
    process.start(program, {folder});
    // Waits at most ten seconds; neither the exit code nor a timeout changes the result.
    process.waitForFinished(10000);
}
} // namespace

bool RegisterFileAssociation(const QString& extension, const QString& verb, const QString& programPath,
                             const QString& argument, const QString& iconPath)
{
    const QString dataFolder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    // All checks come before any file is touched; an empty data folder means there is nowhere to
    // write.
    if (dataFolder.isEmpty() || !IsPlainName(extension) || !IsPlainName(verb) || programPath.isEmpty()
        || HasControlCharacter(programPath + argument + iconPath)) {
        return false;
    }
    // E.g. "LCD" gives "lcdfile", the base of both the package name and the entry name.
    const QString identifier = extension.toLower() + QStringLiteral("file");
    const QString mimeType = MimeTypeFor(extension);
    const QString ownMimeType = QStringLiteral("application/x-") + extension.toLower();
    const QString mimeFolder = dataFolder + QStringLiteral("/mime");
    // The package is written only when MimeTypeFor fell back to the program's own type; a known
    // type is reused as it is.
    if (mimeType == ownMimeType
        && !WriteFile(mimeFolder + QStringLiteral("/packages/") + identifier + QStringLiteral(".xml"),
                      MimePackage(mimeType, extension))) {
        return false;
    }
    const QString applicationsFolder = dataFolder + QStringLiteral("/applications");
    // E.g. extension "lcd" and verb "Open" give "applications/lcdfile-open.desktop".
    const QString entryPath = applicationsFolder + u'/' + identifier + u'-' + verb.toLower() + QStringLiteral(".desktop");
    if (!WriteFile(entryPath, DesktopEntry(mimeType, verb, programPath, argument, iconPath))) {
        return false;
    }
    // The MIME cache is rebuilt only when a package was written.
    if (mimeType == ownMimeType) {
        RefreshCache(QStringLiteral("update-mime-database"), mimeFolder);
    }
    RefreshCache(QStringLiteral("update-desktop-database"), applicationsFolder);
    return true;
}
