#pragma once
// Decodes a whole text file by its byte-order mark: UTF-8 or UTF-16 (either byte order) when
// the file starts with one, otherwise Windows-1252, the 8-bit code page the files were made
// with. The mark itself is not part of the text.
#include <QByteArray>
#include <QString>

QString DecodeBomText(const QByteArray& bytes);
