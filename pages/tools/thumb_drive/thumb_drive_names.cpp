/*
 * Turns a file kind, a panel code and a variant letter into the drive's folder names and numbered
 * file names, and finds the next number to use in a folder. FileNumber is the single parser:
 * listing and next-number choice accept a name only when it returns 0 to 99, so names of another
 * length or with non-digits never affect numbering. DriveFilePrefix checks the code and
 * VariantLetter maps the panel variant; both raise QvException on anything else.
 */
#include "pages/tools/thumb_drive/thumb_drive_names.h"

#include "common/settings/qv_exception.h"
#include "panel_model/panel/qv_panel.h"

#include <algorithm>

namespace {
constexpr int kNumberDigits = 2;
const QString kExtension = QStringLiteral(".bin");

QChar KindLetter(EDriveFile kind)
{
    switch (kind) {
    case EDriveFile::Programming:
        return u'P';
    case EDriveFile::Audio:
        return u'A';
    case EDriveFile::Log:
        return u'L';
    }
    // Reached only for a value outside the three enumerators.
    return u'?';
}

// The number of a name of the form prefix + two digits + ".bin"; -1 for any other name.
int FileNumber(const QString& name, const QString& prefix)
{
    // Length is checked first: with prefix "P1234A" a name must have 6 + 2 + 4 = 12 characters,
    // and prefix and extension compare ignoring case.
    if (name.size() != prefix.size() + kNumberDigits + kExtension.size()
        || !name.startsWith(prefix, Qt::CaseInsensitive) || !name.endsWith(kExtension, Qt::CaseInsensitive))
        return -1;
    const QChar tens = name.at(prefix.size());
    const QChar units = name.at(prefix.size() + 1);
    // Only ASCII '0' to '9' pass; "P1234A0x.bin" gives -1, while "p1234a05.BIN" gives 0 * 10 + 5 =
    // 5.
    if (tens < u'0' || tens > u'9' || units < u'0' || units > u'9')
        return -1;
    return (tens.unicode() - u'0') * 10 + (units.unicode() - u'0');
}
} // namespace

QString DriveFolderName(EDriveFile kind)
{
    switch (kind) {
    case EDriveFile::Programming:
        return QStringLiteral("F_prog");
    case EDriveFile::Audio:
        return QStringLiteral("F_audio");
    case EDriveFile::Log:
        return QStringLiteral("F_log");
    }
    return {};
}

QString FirmwareFolderName()
{
    return QStringLiteral("F_fw");
}

QChar VariantLetter(const TQVPanel& panel)
{
    switch (panel.PanelVariant()) {
    case Epanel_Variant::pvQV736E:
    case Epanel_Variant::pvQV736G:
        return u'A';
    case Epanel_Variant::pvQV736NE:
        return u'U';
    default:
        break;
    }
    throw QvException(QStringLiteral("Unexpected Product Code 0x")
                      + QStringLiteral("%1").arg(panel.ProductCode(), 2, 16, QLatin1Char('0')).toUpper());
}

QString DriveFilePrefix(EDriveFile kind, const QString& panelCode, QChar variant)
{
    // Letters must be ASCII; for example Programming, "1234" and 'A' give "P1234A".
    const bool usable = panelCode.size() == 4 && std::ranges::all_of(panelCode, [](QChar c) {
                            return c.isDigit() || (c.unicode() < 0x80 && c.isLetter());
                        });
    if (!usable)
        throw QvException(QStringLiteral("Panel code not usable in a file name"));
    return KindLetter(kind) + panelCode + variant;
}

QStringList NumberedFiles(const QDir& folder, const QString& prefix)
{
    QStringList names;
    for (const QString& name : folder.entryList(QDir::Files)) {
        if (FileNumber(name, prefix) >= 0)
            names << name;
    }
    // Sorting by the parsed number puts "P1234A09.bin" before "P1234A10.bin" whatever order
    // entryList returned.
    std::ranges::sort(names, [&prefix](const QString& a, const QString& b) {
        return FileNumber(a, prefix) < FileNumber(b, prefix);
    });
    return names;
}

QString LastNumberedFile(const QDir& folder, const QString& prefix)
{
    const QStringList names = NumberedFiles(folder, prefix);
    return names.isEmpty() ? QString() : names.last();
}

QString NewNumberedFile(const QDir& folder, const QString& prefix)
{
    const QString last = LastNumberedFile(folder, prefix);
    // A last file of "P1234A07.bin" gives 08; a last number of 99 gives min(100, 99) = 99, so the
    // same name is reused.
    const int number = last.isEmpty() ? 0 : std::min(FileNumber(last, prefix) + 1, 99);
    return prefix + QStringLiteral("%1").arg(number, kNumberDigits, 10, QLatin1Char('0')) + kExtension;
}
