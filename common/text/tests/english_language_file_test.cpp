// The English language file shipped beside the program.
#include "common/codecs/decimal_text.h"
#include "common/presentation/msg_dlg_types.h"
#include "common/text/bom_text.h"
#include "common/text/language_mngr.h"

#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {
// The shipped files are found under the folder named by the QV_RUNTIME_DIR environment variable,
// so the test needs it set.
QString LanguageRoot()
{
    return qEnvironmentVariable("QV_RUNTIME_DIR") + QStringLiteral("/language");
}
} // namespace

TEST(EnglishLanguageFile, TranslatesEveryDialogButtonToItself)
{
    // Default and active language are both ENGLISH, so each button caption is looked up in the
    // English file and must come back unchanged.
    const TlanguageMngr english(LanguageRoot(), QStringLiteral("ENGLISH"), QStringLiteral("ENGLISH"), QStringLiteral("ln1"));
    for (const MsgDlgBtn button : kAllMsgDlgButtons)
        EXPECT_EQ(english.CaricaStringa(MsgDlgButtonName(button)), MsgDlgButtonName(button));
}

TEST(EnglishLanguageFile, KeepsItsCodesInAscendingOrderWithoutRepeats)
{
    QFile file(LanguageRoot() + QStringLiteral("/ENGLISH/ENGLISH.ln1"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    ASSERT_TRUE(bytes.startsWith("\xEF\xBB\xBF")) << "the file is UTF-8 with a byte-order mark";
    // Starting at 0 means the first code must also be positive.
    std::int32_t previous = 0;
    int lineNumber = 0;
    for (const QString& line : DecodeBomText(bytes).split(QRegularExpression(QStringLiteral("\r\n|\r|\n")))) {
        ++lineNumber;
        const auto code = ParseDecimalInt32(line.section(u'=', 0, 0).trimmed());
        // Lines without "=", or whose text before the first "=" is not a decimal number, are
        // skipped; every other code must be strictly greater than the one before, so codes rise
        // and never repeat.
        if (!line.contains(u'=') || !code)
            continue;
        EXPECT_GT(*code, previous) << "line " << lineNumber << ": " << line.toStdString();
        previous = *code;
    }
}

TEST(EnglishLanguageFile, KeepsTheBlankThatEndsAText)
{
    // A sentence fragment that the IP board's reset warning continues with the address.
    const QString fragment = QStringLiteral("This includes also the IP address (reset to ");
    const TlanguageMngr english(LanguageRoot(), QStringLiteral("ENGLISH"), QStringLiteral("ENGLISH"), QStringLiteral("ln1"));
    // The trailing blank must survive loading and lookup; an entry trimmed on either side would no
    // longer match the fragment.
    EXPECT_EQ(english.CaricaStringa(fragment), fragment);
}
