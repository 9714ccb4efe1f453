/*
 * Writes test files into a temporary language tree. Text goes out as UTF-8 behind a byte-order
 * mark; raw bytes go out unchanged. The sample files differ in the case of their folder and
 * extension names and in line endings, and they include values that hold '=' and malformed lines.
 */
#include "test_support/common/language_files_fixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <stdexcept>

void WriteTestFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // A short write throws just as a failed open does.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write test file " + path.toStdString());
}

void LanguageTree::Add(const QString& folder, const QString& file, const QString& text)
{
    AddBytes(folder, file, QByteArray("\xEF\xBB\xBF") + text.toUtf8());
}

void LanguageTree::AddBytes(const QString& folder, const QString& file, const QByteArray& bytes)
{
    WriteTestFile(Root() + u'/' + folder + u'/' + file, bytes);
}

void AddEnglishAndItalian(LanguageTree& tree)
{
    tree.Add(QStringLiteral("ENGLISH"), QStringLiteral("ENGLISH.ln1"),
             QStringLiteral("; English\r\n1=Yes\r\n2=No\r\n3=OK\r\n4=Cancel\r\n120=Save=all\r\n"));
    tree.Add(QStringLiteral("italiano"), QStringLiteral("Italiano.LN1"),
             QStringLiteral("1=Sì\n2=No\nsi=rotto\n0=zero\nsenza uguale\n\x01\x02=\n4=Annulla\n120=Salva=tutto\n"));
}
