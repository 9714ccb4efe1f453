/*
 * Compares Windows1252ToText and TextToWindows1252 with python3's cp1252 codec, run as a child
 * process. The five unassigned bytes are expected to map to themselves. Every byte must decode as
 * Python decodes it and encode back. The encoder must accept exactly Python's encodable characters
 * plus those five, and refuse the rest with a message naming the character and its position. If
 * python3 fails, the helpers return empty results and the size asserts stop each test.
 */
#include "common/settings/qv_exception.h"
#include "common/text/windows1252.h"

#include <QProcess>
#include <gtest/gtest.h>

namespace {
// Python's own cp1252 codec is the reference. It leaves five bytes unassigned (U+FFFD here),
// which Windows, and we, map to the control character of the same value.
QString PythonDecodesEveryByte()
{
    QProcess python;
    python.start(QStringLiteral("python3"),
                 {QStringLiteral("-c"), QStringLiteral("import sys; sys.stdout.buffer.write(bytes(range(256)).decode('cp1252', 'replace').encode('utf-16-le'))")});
    // Waits up to 60 seconds; a timeout or a nonzero exit gives an empty result, which the
    // caller's size check reports.
    if (!python.waitForFinished(60000) || python.exitCode() != 0)
        return {};
    const QByteArray out = python.readAllStandardOutput();
    // The UTF-16-LE output is read directly as QChar units, which matches on a little-endian
    // machine; two bytes make one unit.
    return QString(reinterpret_cast<const QChar*>(out.constData()), out.size() / 2);
}

// Every code point of the Basic Multilingual Plane that Python's cp1252 can encode, as a
// string of '1' and '0' indexed by code point.
QByteArray PythonEncodableMap()
{
    QProcess python;
    python.start(QStringLiteral("python3"),
                 {QStringLiteral("-c"), QStringLiteral("import sys\n"
                                                       "def ok(c):\n"
                                                       "    try:\n"
                                                       "        chr(c).encode('cp1252'); return '1'\n"
                                                       "    except UnicodeEncodeError:\n"
                                                       "        return '0'\n"
                                                       "sys.stdout.write(''.join(ok(c) for c in range(0x10000)))")});
    if (!python.waitForFinished(60000) || python.exitCode() != 0)
        return {};
    // The output is one '1' or '0' per code point, 65536 characters in all, indexed by code point.
    return python.readAllStandardOutput();
}

const char kUnassigned[] = {'\x81', '\x8D', '\x8F', '\x90', '\x9D'};

bool IsUnassigned(int byte)
{
    // The byte < 256 check matters because code points up to 0xFFFF also arrive here: casting
    // 0x181 to char would fold it onto 0x81.
    return byte < 256 && std::find(std::begin(kUnassigned), std::end(kUnassigned), static_cast<char>(byte)) != std::end(kUnassigned);
}
} // namespace

TEST(Windows1252, EveryByteDecodesAsPythonsCodecAndEncodesBack)
{
    const QString reference = PythonDecodesEveryByte();
    ASSERT_EQ(reference.size(), 256) << "python3 did not answer";
    QByteArray all(256, '\0');
    for (int b = 0; b < 256; ++b)
        all[b] = static_cast<char>(b);
    const QString text = Windows1252ToText(all);
    ASSERT_EQ(text.size(), 256);
    for (int b = 0; b < 256; ++b) {
        // Python decodes the unassigned bytes to U+FFFD, so the expected value there is the byte
        // itself.
        const char16_t expected = IsUnassigned(b) ? char16_t(b) : reference[b].unicode();
        EXPECT_EQ(text[b].unicode(), expected) << "byte " << b;
    }
    EXPECT_EQ(TextToWindows1252(text), all);
}

TEST(Windows1252, EncodesWhatPythonsCodecEncodesAndRefusesTheRest)
{
    const QByteArray encodable = PythonEncodableMap();
    ASSERT_EQ(encodable.size(), 0x10000) << "python3 did not answer";
    QString accepted;
    for (int c = 0; c < 0x10000; ++c) {
        if (encodable[c] == '1' || IsUnassigned(c))
            accepted.append(QChar(static_cast<char16_t>(c)));
    }
    // That is Python's 251 encodable characters plus the five unassigned ones: exactly one
    // character per byte.
    ASSERT_EQ(accepted.size(), 256);
    EXPECT_EQ(Windows1252ToText(TextToWindows1252(accepted)), accepted);

    // Every refused character near the code page's own (Latin, punctuation, symbols), and a
    // few far ones: each refused alone, none changed into something else.
    QList<char32_t> refused;
    // The range covers code points below 0x300 and 0x2000 to 0x22FF, skipping the ones the code
    // page holds.
    for (char32_t c = 0; c < 0x2300; ++c) {
        if ((c < 0x300 || c >= 0x2000) && encodable[c] == '0' && !IsUnassigned(static_cast<int>(c)))
            refused.append(c);
    }
    // U+1F525 lies beyond the BMP, so fromUcs4 builds it as a surrogate pair.
    refused << 0x3000 << 0xFFFD << 0xFFFF << 0x1F525;
    for (const char32_t c : refused)
        EXPECT_THROW(TextToWindows1252(QString::fromUcs4(&c, 1)), QvException) << "U+" << std::hex << static_cast<int>(c);
}

TEST(Windows1252, RefusalNamesTheCharacterAndItsPosition)
{
    // The cases are a BMP character, a surrogate pair reported as one code point at the index of
    // its high unit, and a lone low surrogate reported as itself.
    const QString cases[] = {QStringLiteral("ab\u0100"), QStringLiteral("ab\U0001F525"), QStringLiteral("ab") + QChar(0xDC00)};
    const char* expected[] = {"U+0100 at position 2", "U+1F525 at position 2", "U+DC00 at position 2"};
    for (int i = 0; i < 3; ++i) {
        try {
            TextToWindows1252(cases[i]);
            ADD_FAILURE() << "accepted " << expected[i];
        } catch (const QvException& error) {
            EXPECT_EQ(error.text(), QStringLiteral("The character %1 cannot be held by code page Windows-1252").arg(QLatin1String(expected[i])));
        }
    }
}
