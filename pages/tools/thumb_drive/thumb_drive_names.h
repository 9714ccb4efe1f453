#pragma once
// The layout of a thumb drive that a second-family panel reads and writes: four folders at the
// root and the names of the files in them, kind letter + panel code + variant letter + a
// two-digit number + ".bin" ("P1234A00.bin"). The panel's file system ignores case, so names
// match whatever their case; a name counts only when its number is two digits.
#include <QChar>
#include <QDir>
#include <QString>

class TQVPanel;

enum class EDriveFile { Programming, Audio, Log };

// "F_prog", "F_audio", "F_log".
QString DriveFolderName(EDriveFile kind);
// "F_fw": the firmware packages, under their own names.
QString FirmwareFolderName();

// "A" for the variants pvQV736E and pvQV736G, "U" for pvQV736NE. Any other raises
// "Unexpected Product Code 0x" + the panel's product code in hexadecimal (two digits at least).
QChar VariantLetter(const TQVPanel& panel);

// Kind letter + code + variant letter. A code that is not four letters or digits (or "XXXX")
// raises "Panel code not usable in a file name", so no name ever leaves its folder.
QString DriveFilePrefix(EDriveFile kind, const QString& panelCode, QChar variant);

// The files of `folder` named `prefix` + two digits + ".bin", ignoring case, sorted by number.
QStringList NumberedFiles(const QDir& folder, const QString& prefix);
// The name with the highest number; empty when there is none.
QString LastNumberedFile(const QDir& folder, const QString& prefix);
// The name of a new file: number 00 in an empty folder, else one more than the highest, and
// 99 again once 99 is taken (that file is then replaced).
QString NewNumberedFile(const QDir& folder, const QString& prefix);
