#pragma once
// Listing the files of a folder that match a mask, for the folders the console fills itself
// (language files, panel-language files, firmware packages).
#include <QDir>
#include <QStringList>

// The names (without folder) of the entries matching the mask ("/path/*.lcd"; letters match
// in either case; "*.*" matches every name) and the attribute set (QDir::Files, Dirs,
// Hidden, ...), in the order the file system returns them. With a maximum name length above
// 0, longer names are left out. A missing folder or no match gives an empty list.
QStringList ListFiles(const QString& pathMask, QDir::Filters attributes, int maxNameLength);
