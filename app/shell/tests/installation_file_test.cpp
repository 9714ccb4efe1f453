// The compressed installation file is fed to zlib in chunks of 4096 bytes of text, one
// progress step each; a closing partial chunk is the step that says "Done".
#include "app/shell/installation_file.h"

#include <QList>
#include <QtEndian>
#include <gtest/gtest.h>

namespace {
// Qt's own zlib reader as the check: it wants the text's size in front, big-endian.
QByteArray QtUncompress(const QByteArray& stream, qsizetype size)
{
    QByteArray prefixed(4, '\0');
    qToBigEndian(static_cast<quint32>(size), prefixed.data());
    return qUncompress(prefixed + stream);
}
} // namespace

TEST(InstallationFile, CompressedFormStepsOncePerChunk)
{
    struct Case {
        qsizetype size;
        QList<bool> steps;  // the partial flag of each step
    };
    const Case cases[] = {
        {0, {}},
        {100, {true}},
        {4096, {false}},
        {8192, {false, false}},
        {8193, {false, false, true}},
    };
    for (const Case& c : cases) {
        QByteArray text(c.size, Qt::Uninitialized);
        for (qsizetype i = 0; i < c.size; ++i)
            text[i] = static_cast<char>('a' + (i * 7 + i / 13) % 26);
        QList<bool> steps;
        const QByteArray stream =
            InstallationFileBytes(text, InstallationFileForm::Compressed, [&steps](bool partial) { steps.append(partial); });
        EXPECT_EQ(steps, c.steps) << c.size;
        EXPECT_EQ(QtUncompress(stream, c.size), text) << c.size;
        EXPECT_EQ(InstallationFileBytes(text, InstallationFileForm::Plain), text) << c.size;
    }
}

TEST(InstallationFile, FormFollowsTheExtensionInAnyCase)
{
    EXPECT_EQ(InstallationFileFormOf(QStringLiteral("a/site.Qvi")), InstallationFileForm::Compressed);
    EXPECT_EQ(InstallationFileFormOf(QStringLiteral("site.XML")), InstallationFileForm::Plain);
    EXPECT_EQ(InstallationFileFormOf(QStringLiteral("site.txt")), std::nullopt);
    EXPECT_EQ(InstallationFileFormOf(QStringLiteral("qvi")), std::nullopt);
}
