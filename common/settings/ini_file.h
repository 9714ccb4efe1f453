#pragma once
// The settings file in INI form ("[Section]" lines, "key=value" lines), read and written by our
// own code. Every load reads the file as it is on disk now: Qt's settings class keeps parsed
// files in a process-wide cache that it trusts while size and modification time look unchanged,
// so a file rewritten within one time-stamp tick could be served stale. Saving keeps every
// section and key it does not set; lines that are neither are dropped.
#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

class TIniFile
{
public:
    // The file's sections and keys; a missing or unreadable file gives an empty one.
    static TIniFile Load(const QString& path);
    static TIniFile FromBytes(const QByteArray& bytes);

    // The text of "key" in "section", or nothing when absent. Values in quotes lose them and
    // their backslash escapes; a typed value ("@Variant(...)") of the settings class counts as
    // absent, "@@" stands for "@".
    std::optional<QString> Value(const QString& section, const QString& key) const;
    void SetValue(const QString& section, const QString& key, const QString& value);

    QByteArray ToBytes() const;
    // Writes the whole file through a temporary file renamed into place; false when it fails.
    bool Save(const QString& path) const;

private:
    struct Entry {
        QString key;
        QString value;  // as it appears after "=", escapes and quotes kept
    };
    struct Section {
        QString name;
        QList<Entry> entries;
    };
    Section& SectionNamed(const QString& name);

    QList<Section> sections;
};
