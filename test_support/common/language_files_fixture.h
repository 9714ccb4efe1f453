#pragma once
// A language folder tree in a temporary folder, written file by file as the tests need it.
#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// Writes the bytes to the path, creating the missing folders.
void WriteTestFile(const QString& path, const QByteArray& bytes);

class LanguageTree
{
public:
    QString Root() const { return dir_.path(); }
    // Writes <root>/<folder>/<file> (UTF-8 with byte-order mark for text).
    void Add(const QString& folder, const QString& file, const QString& text);
    void AddBytes(const QString& folder, const QString& file, const QByteArray& bytes);

private:
    QTemporaryDir dir_;
};

// ENGLISH/ENGLISH.ln1: 1=Yes 2=No 3=OK 4=Cancel 120=Save=all; italiano/Italiano.LN1 translates
// 1, 2, 4 and 120 but not 3, and holds a few damaged lines.
void AddEnglishAndItalian(LanguageTree& tree);
