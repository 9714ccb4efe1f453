#pragma once
// Decodes a whole text file by its byte-order mark: UTF-8 or UTF-16 (either byte order) when
// the file starts with one. Without a mark the bytes are read as Latin-1, the Windows 8-bit
// code page the files were made with less its 0x80-0x9F punctuation. The mark itself is not
// part of the text.
#include <QByteArray>
#include <QString>

QString DecodeBomText(const QByteArray& bytes);
