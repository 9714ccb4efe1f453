/*
 * Tests the Tlanguage tables, which are filled from "code=text" lines, and TlanguageMngr, which
 * loads an ENGLISH default and an active language from a LanguageTree folder. The manager answers
 * lookups by code or by English text, falls back to English, and switches languages. Tr is checked
 * last. A lookup by text that English knows but the active language lacks comes back as "#text#".
 * A text unknown to English comes back as "§text§".
 */
#include "common/settings/qv_exception.h"
#include "common/text/language.h"
#include "common/text/language_mngr.h"
#include "common/text/translated.h"
#include "test_support/common/language_files_fixture.h"

#include <QBuffer>
#include <QDir>
#include <gtest/gtest.h>

namespace {
struct LineCase {
    QString line;
    std::int32_t code;  // 0: the line must be skipped
    QString text;
};

// The code is the decimal before the first "=", with an optional sign and leading blanks.
// Everything after the first "=" is kept verbatim, including a later "=" and a trailing blank.
// These lines are skipped: code 0, a value beyond int32, a hex code, a blank before "=", or no "="
// at all.
const LineCase kLineCases[] = {
    {QStringLiteral("120=a=b c "), 120, QStringLiteral("a=b c ")},
    {QStringLiteral("   7=leading blanks"), 7, QStringLiteral("leading blanks")},
    {QStringLiteral("-3=negative"), -3, QStringLiteral("negative")},
    {QStringLiteral("+4=signed"), 4, QStringLiteral("signed")},
    {QStringLiteral("5="), 5, QString()},
    {QStringLiteral("8 =blank after code"), 0, {}},
    {QStringLiteral("abc=letters"), 0, {}},
    {QStringLiteral("0=zero"), 0, {}},
    {QStringLiteral("no equals sign"), 0, {}},
    {QStringLiteral("2147483648=too large"), 0, {}},
    {QStringLiteral("0x10=hexadecimal"), 0, {}},
    {QStringLiteral("; 9=comment"), 0, {}},
    {QString(), 0, {}},
};

Tlanguage TableOf(const QString& text)
{
    Tlanguage language(QStringLiteral("TEST"));
    language.LoadFromText(text);
    return language;
}

// The raw bytes go through a QBuffer, so LoadFromStream has to pick the encoding itself; a false
// return fails the calling test.
Tlanguage TableOfBytes(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    Tlanguage language(QStringLiteral("TEST"));
    EXPECT_TRUE(language.LoadFromStream(buffer));
    return language;
}

std::unique_ptr<TlanguageMngr> Manager(const LanguageTree& tree, const QString& active)
{
    // The default is always ENGLISH with extension ln1; constructing can throw QvException when
    // that default is missing.
    return std::make_unique<TlanguageMngr>(tree.Root(), QStringLiteral("ENGLISH"), active, QStringLiteral("ln1"));
}
} // namespace

TEST(Tlanguage, ReadsCodeEqualsTextLinesAndSkipsTheRest)
{
    for (const LineCase& c : kLineCases) {
        const Tlanguage language = TableOf(c.line);
        // A parsed line yields exactly one entry, a skipped line none.
        EXPECT_EQ(language.Count(), c.code != 0 ? 1 : 0) << c.line.toStdString();
        if (c.code != 0) {
            EXPECT_EQ(language.CaricaStringa(c.code), c.text) << c.line.toStdString();
        }
    }
}

TEST(Tlanguage, SplitsAnyLineEndAndLetsTheLaterCodeWin)
{
    // \r\n, \n and a lone \r all end a line, and the empty line adds nothing. The second "1="
    // replaces the text, yet Codes still holds code 1 only once.
    const Tlanguage language = TableOf(QStringLiteral("1=a\r\n2=b\n3=c\r4=d\r\n\r\n1=again"));
    EXPECT_EQ(language.Codes(), (QList<std::int32_t>{1, 2, 3, 4}));
    EXPECT_EQ(language.CaricaStringa(1), QStringLiteral("again"));
    EXPECT_EQ(language.CaricaStringa(3), QStringLiteral("c"));
    // An unknown code gives an empty QString rather than a marker.
    EXPECT_EQ(language.CaricaStringa(99), QString());
}

TEST(Tlanguage, DecodesByByteOrderMarkAndWindowsCodePageWithoutOne)
{
    const QString expected = QStringLiteral("Caf\u00e9 \u20ac");
    // The same text arrives four ways: UTF-8 with its byte-order mark, UTF-16 little-endian with
    // its mark, UTF-16 big-endian with its mark, and unmarked bytes read as Windows-1252.
    EXPECT_EQ(TableOfBytes("\xEF\xBB\xBF" "1=Caf\xC3\xA9 \xE2\x82\xAC").CaricaStringa(1), expected);
    EXPECT_EQ(TableOfBytes(QByteArray("\xFF\xFE" "1\0=\0C\0a\0f\0\xE9\0 \0\xAC\x20", 18)).CaricaStringa(1), expected);
    EXPECT_EQ(TableOfBytes(QByteArray("\xFE\xFF" "\0" "1\0=\0C\0a\0f\0\xE9\0 \x20\xAC", 18)).CaricaStringa(1), expected);
    EXPECT_EQ(TableOfBytes("1=Caf\xE9 \x80").CaricaStringa(1), expected);
}

TEST(Tlanguage, MissingFileFailsAndKeepsTheTable)
{
    Tlanguage language(QStringLiteral("TEST"));
    language.LoadFromText(QStringLiteral("1=kept"));
    // A failed load must leave the entries loaded before it.
    EXPECT_FALSE(language.LoadFromFile(QStringLiteral("/nonexistent/TEST/TEST.ln1")));
    EXPECT_EQ(language.CaricaStringa(1), QStringLiteral("kept"));
}

TEST(TlanguageMngr, LooksUpByCodeAndByEnglishTextInAFolderOfAnotherCase)
{
    LanguageTree tree;
    AddEnglishAndItalian(tree);
    const auto mngr = Manager(tree, QStringLiteral("ITALIANO"));

    EXPECT_EQ(mngr->GetActiveLanguageName(), QStringLiteral("ITALIANO"));
    EXPECT_EQ(mngr->GetDefaultLanguageName(), QStringLiteral("ENGLISH"));
    EXPECT_EQ(mngr->CaricaStringa(1), QStringLiteral("Sì"));
    EXPECT_EQ(mngr->CaricaStringa(120), QStringLiteral("Salva=tutto"));
    // By code, an entry missing from the active language falls back to the English text without
    // any marker.
    EXPECT_EQ(mngr->CaricaStringa(3), QStringLiteral("OK"));  // not translated: English
    EXPECT_EQ(mngr->CaricaStringa(999), QString());

    EXPECT_EQ(mngr->CaricaStringa(QStringLiteral("Yes")), QStringLiteral("Sì"));
    EXPECT_EQ(mngr->CaricaStringa(QStringLiteral("Save=all")), QStringLiteral("Salva=tutto"));
    // By text, the same missing entry is marked "#OK#", and a text English itself lacks is marked
    // with "§".
    EXPECT_EQ(mngr->CaricaStringa(QStringLiteral("OK")), QStringLiteral("#OK#"));
    EXPECT_EQ(mngr->CaricaStringa(QStringLiteral("Unknown")), QStringLiteral("§Unknown§"));
}

TEST(TlanguageMngr, ActiveEqualToDefaultMapsEveryEnglishTextToItself)
{
    LanguageTree tree;
    AddEnglishAndItalian(tree);
    const auto mngr = Manager(tree, QStringLiteral("ENGLISH"));
    for (const char* text : {"Yes", "No", "OK", "Cancel", "Save=all"})
        EXPECT_EQ(mngr->CaricaStringa(QString::fromUtf8(text)), QString::fromUtf8(text));
    // The active language is also the default, yet it is listed only once.
    EXPECT_EQ(mngr->LanguageList().count(QStringLiteral("ENGLISH")), 1);
}

TEST(TlanguageMngr, MissingActiveLanguageFallsBackToEnglish)
{
    LanguageTree tree;
    AddEnglishAndItalian(tree);
    const auto mngr = Manager(tree, QStringLiteral("FRANCAIS"));
    // The requested name is kept even though its folder is missing; code lookups fall to English,
    // and text lookups are marked.
    EXPECT_EQ(mngr->GetActiveLanguageName(), QStringLiteral("FRANCAIS"));
    EXPECT_EQ(mngr->CaricaStringa(1), QStringLiteral("Yes"));
    EXPECT_EQ(mngr->CaricaStringa(QStringLiteral("Yes")), QStringLiteral("#Yes#"));
    EXPECT_FALSE(mngr->LanguageList().contains(QStringLiteral("FRANCAIS")));
}

TEST(TlanguageMngr, MissingDefaultLanguageIsCritical)
{
    LanguageTree tree;
    tree.Add(QStringLiteral("ITALIANO"), QStringLiteral("ITALIANO.ln1"), QStringLiteral("1=Sì"));
    try {
        Manager(tree, QStringLiteral("ITALIANO"));
        FAIL() << "no exception";
    } catch (const QvException& error) {
        // The exact message is checked, not just the exception type.
        EXPECT_EQ(error.text(), QStringLiteral("Critical: Default Language Resource not found"));
    }
}

TEST(TlanguageMngr, ListsEachLanguageOnceInUpperCase)
{
    LanguageTree tree;
    AddEnglishAndItalian(tree);
    tree.Add(QStringLiteral("deutsch"), QStringLiteral("deutsch.ln1"), QStringLiteral("1=Ja"));
    tree.Add(QStringLiteral("extra"), QStringLiteral("deutsch.LN1"), QStringLiteral("1=Ja"));
    tree.Add(QStringLiteral("extra"), QStringLiteral("notes.txt"), QStringLiteral("1=x"));
    const auto mngr = Manager(tree, QStringLiteral("ITALIANO"));
    // Folder names are upper-cased and each language appears once. The "extra" folder, which holds
    // a differently named .ln1 and a .txt, adds no entry of its own.
    EXPECT_EQ(mngr->LanguageList(),
              (QStringList{QStringLiteral("ENGLISH"), QStringLiteral("ITALIANO"), QStringLiteral("DEUTSCH")}));
}

TEST(TlanguageMngr, SwitchesLanguageFoundInAnyLetterCase)
{
    LanguageTree tree;
    AddEnglishAndItalian(tree);
    tree.Add(QStringLiteral("deutsch"), QStringLiteral("deutsch.ln1"), QStringLiteral("1=Ja\n3=OK\n"));
    const auto mngr = Manager(tree, QStringLiteral("ITALIANO"));
    ASSERT_TRUE(mngr->SetActiveLanguage(QStringLiteral("DEUTSCH")));
    EXPECT_EQ(mngr->GetActiveLanguageName(), QStringLiteral("DEUTSCH"));
    EXPECT_EQ(mngr->CaricaStringa(1), QStringLiteral("Ja"));
    EXPECT_EQ(mngr->CaricaStringa(QStringLiteral("Yes")), QStringLiteral("Ja"));
    EXPECT_EQ(mngr->CaricaStringa(QStringLiteral("No")), QStringLiteral("#No#"));
    // "OK" comes back unmarked because the German file has code 3; "No" is marked because it lacks
    // that code.
    EXPECT_EQ(mngr->CaricaStringa(QStringLiteral("OK")), QStringLiteral("OK"));
}

TEST(TlanguageMngr, FailedSwitchKeepsThePreviousLanguageEntirely)
{
    LanguageTree tree;
    AddEnglishAndItalian(tree);
    // A folder where the file should be: it exists but cannot be read as a file.
    QDir().mkpath(tree.Root() + QStringLiteral("/BROKEN/BROKEN.ln1"));
    const auto mngr = Manager(tree, QStringLiteral("ITALIANO"));
    // A missing folder, an unreadable file and a name with a path part must each fail. Each
    // failure leaves the active name and both kinds of lookup as they were.
    for (const char* name : {"FRANCAIS", "BROKEN", "../ITALIANO"}) {
        EXPECT_FALSE(mngr->SetActiveLanguage(QString::fromUtf8(name))) << name;
        EXPECT_EQ(mngr->GetActiveLanguageName(), QStringLiteral("ITALIANO"));
        EXPECT_EQ(mngr->CaricaStringa(1), QStringLiteral("Sì"));
        EXPECT_EQ(mngr->CaricaStringa(QStringLiteral("Cancel")), QStringLiteral("Annulla"));
        EXPECT_EQ(mngr->CaricaStringa(QStringLiteral("OK")), QStringLiteral("#OK#"));
    }
}

TEST(Tr, TranslatesThroughTheManagerAndKeepsTheEnglishTextWithoutOne)
{
    LanguageTree tree;
    AddEnglishAndItalian(tree);
    const auto mngr = Manager(tree, QStringLiteral("ITALIANO"));

    EXPECT_EQ(Tr(mngr.get(), "Yes"), QStringLiteral("Sì"));
    EXPECT_EQ(Tr(mngr.get(), QStringLiteral("Save=all")), QStringLiteral("Salva=tutto"));
    // With no manager the English text comes back as given, and the char* overload behaves the
    // same.
    EXPECT_EQ(Tr(nullptr, "Yes"), QStringLiteral("Yes"));
}
