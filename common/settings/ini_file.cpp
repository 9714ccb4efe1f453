/*
 * Parses and writes INI text while keeping each value in its stored form: FromBytes keeps the raw
 * text after "=", Value decodes quotes and '@' prefixes when read, and SetValue encodes when
 * written. Sections and entries are lists in file order, searched linearly, so saving writes keys
 * in the order they were first seen. Keys found before any header go to "General".
 */
#include "common/settings/ini_file.h"

#include <QFile>
#include <QSaveFile>

#include <algorithm>

namespace {
// Characters that make a written value need quotes to read back as the same text.
bool NeedsQuotes(const QString& value)
{
    // An empty value is written bare, and "key=" reads back as empty.
    if (value.isEmpty())
        return false;
    // Leading or trailing spaces would be lost to trimming on read, and a leading '@' would read
    // as a typed value, so such values are quoted.
    if (value.front().isSpace() || value.back().isSpace() || value.startsWith(u'@'))
        return true;
    for (const QChar c : value) {
        // E.g. "a=b" is written as "\"a=b\"" so that it reads back as the same text.
        if (c == u'"' || c == u',' || c == u';' || c == u'\\' || c == u'=' || c.unicode() < 0x20)
            return true;
    }
    return false;
}

QString Quoted(const QString& value)
{
    QString text = QStringLiteral("\"");
    for (const QChar c : value) {
        if (c == u'"' || c == u'\\')
            text += u'\\';
        text += c;
    }
    return text + u'"';
}

// Skips the first and last characters, the quotes; a backslash makes the next character literal
// unless that character is the closing quote. Example: "a\"b" gives a"b.
QString Unquoted(const QString& text)
{
    QString value;
    for (qsizetype i = 1; i + 1 < text.size(); ++i) {
        if (text[i] == u'\\' && i + 2 < text.size())
            ++i;
        value += text[i];
    }
    return value;
}
} // namespace

TIniFile TIniFile::Load(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? FromBytes(file.readAll()) : TIniFile();
}

TIniFile TIniFile::FromBytes(const QByteArray& bytes)
{
    TIniFile ini;
    // Created first, so keys before any header have a home; ToBytes leaves it out while it is
    // empty.
    Section* current = &ini.SectionNamed(QStringLiteral("General"));
    for (const QByteArray& rawLine : bytes.split('\n')) {
        // Trimming drops the '\r' of CRLF files and any indentation.
        const QString line = QString::fromUtf8(rawLine).trimmed();
        if (line.isEmpty() || line.startsWith(u';'))
            continue;
        if (line.startsWith(u'[')) {
            // "[]" and a header without ']' are skipped, and the keys after it stay in the
            // previous section.
            if (line.endsWith(u']') && line.size() > 2)
                current = &ini.SectionNamed(line.mid(1, line.size() - 2));
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        // -1 means no '=', 0 means no key before it; such lines are dropped.
        if (equals <= 0)
            continue;
        const QString key = line.left(equals).trimmed();
        const QString value = line.mid(equals + 1).trimmed();
        auto& entries = current->entries;
        // A repeated key keeps its first position and takes the last value.
        const auto same = std::find_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.key == key; });
        if (same != entries.end())
            same->value = value;
        else
            entries.append({key, value});
    }
    return ini;
}

std::optional<QString> TIniFile::Value(const QString& section, const QString& key) const
{
    for (const Section& s : sections) {
        if (s.name != section)
            continue;
        for (const Entry& e : s.entries) {
            if (e.key != key)
                continue;
            // "@@x" reads as "@x"; any other leading '@' marks a typed value.
            if (e.value.startsWith(QStringLiteral("@@")))
                return e.value.mid(1);
            if (e.value.startsWith(u'@'))
                return std::nullopt;
            // The size check keeps a lone '"' from being unquoted.
            if (e.value.size() >= 2 && e.value.startsWith(u'"') && e.value.endsWith(u'"'))
                return Unquoted(e.value);
            return e.value;
        }
    }
    return std::nullopt;
}

void TIniFile::SetValue(const QString& section, const QString& key, const QString& value)
{
    // Stored encoded so Value decodes it back: " x" is stored as "\" x\"".
    const QString text = NeedsQuotes(value) ? Quoted(value) : value;
    auto& entries = SectionNamed(section).entries;
    for (Entry& e : entries) {
        if (e.key == key) {
            e.value = text;
            return;
        }
    }
    entries.append({key, text});
}

TIniFile::Section& TIniFile::SectionNamed(const QString& name)
{
    for (Section& s : sections) {
        if (s.name == name)
            return s;
    }
    // A new section goes to the end; the returned reference is valid only until the list grows
    // again.
    sections.append({name, {}});
    return sections.back();
}

QByteArray TIniFile::ToBytes() const
{
    QByteArray bytes;
    for (const Section& s : sections) {
        // Sections without entries, such as an unused "General", are not written.
        if (s.entries.isEmpty())
            continue;
        if (!bytes.isEmpty())
            bytes += '\n';
        bytes += '[' + s.name.toUtf8() + "]\n";
        for (const Entry& e : s.entries)
            bytes += e.key.toUtf8() + '=' + e.value.toUtf8() + '\n';
    }
    return bytes;
}

bool TIniFile::Save(const QString& path) const
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // QSaveFile's commit fails when an earlier write failed, so the result covers the write too.
    file.write(ToBytes());
    return file.commit();
}
