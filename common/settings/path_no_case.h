#pragma once
// Finds files whatever the letter case of their names. Language folders and panel files are
// made on Windows, where "English/english.LN1" and "ENGLISH/ENGLISH.ln1" are one file; on Linux
// they are not, so names below a known folder are matched without regard to case.
#include <QString>
#include <QStringList>

// The path of the entry of `folder` named `name` in any letter case: the exact name when it
// exists, otherwise the first matching name in alphabetical order; empty when none matches.
QString FindEntryNoCase(const QString& folder, const QString& name);

// `root` followed by each of `parts` in turn, each looked up with FindEntryNoCase;
// empty when one of them is missing. `root` itself is taken as it is.
QString ResolvePathNoCase(const QString& root, const QStringList& parts);
