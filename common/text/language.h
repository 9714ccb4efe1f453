#pragma once
// One translation table: numeric code -> text, loaded from a language file. The console's
// own texts and the panels' display texts share this line format:
//   <code>=<text>
// The code is a non-zero decimal integer (blanks before it allowed, none after it); the first
// "=" ends it and the rest of the line, further "=" and blanks included, is the text. Any other
// line (blank, comment, no "=", no number) is skipped; a repeated code takes the later text.
// Encoding by byte-order mark, Windows code page without one; lines end in CR LF, LF or CR.
#include <QHash>
#include <QList>
#include <QString>
#include <cstdint>

class QIODevice;

class Tlanguage
{
public:
    explicit Tlanguage(const QString& languageName);

    const QString& LanguageName() const { return FName; }
    int Count() const { return static_cast<int>(FStringsDictionary.size()); }

    // False when the file cannot be opened or read; the table is then left as it was.
    bool LoadFromFile(const QString& fullFilePath);
    // Replaces the table with the lines of the whole stream.
    bool LoadFromStream(QIODevice& stream);
    void LoadFromText(const QString& text);

    bool Contains(std::int32_t code) const { return FStringsDictionary.contains(code); }
    // The text of the code, empty when the table has no such code.
    QString CaricaStringa(std::int32_t code) const { return FStringsDictionary.value(code); }
    // Every code of the table in ascending order.
    QList<std::int32_t> Codes() const;

private:
    QString FName;
    QHash<std::int32_t, QString> FStringsDictionary;
};
