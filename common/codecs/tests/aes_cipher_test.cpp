/*
 * Tests the AES helpers against published FIPS-197 vectors, the zero-fill of a short last block,
 * block-by-block behaviour, key-text validation, stream failures and byte-for-byte agreement with
 * the openssl command line. The string and stream entry points are checked against each other
 * through in-memory QBuffers. ErrorText turns a raised QvException into its text, so each fixed
 * message can be compared.
 */
#include "common/codecs/aes_cipher.h"

#include "common/settings/qv_exception.h"
#include "test_support/common/random_bytes_fixture.h"

#include <QBuffer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
const QString kFipsKey = QStringLiteral("000102030405060708090a0b0c0d0e0f");
const QString kOtherKey = QStringLiteral("2B7E151628AED2A6ABF7158809CF4F3C");

// Pads with zero bytes up to the next multiple of 16; the outer modulo leaves a whole size as it
// is, e.g. 17 bytes get 15 zeros and 32 bytes get none.
QByteArray ZeroFilled(const QByteArray& data)
{
    return data + QByteArray((16 - data.size() % 16) % 16, '\0');
}

// The input is copied because QBuffer needs a non-const array; both buffers must be open before
// EncryptStream runs, and out.data() then holds all that was written.
QByteArray EncryptThroughStreams(const QByteArray& plain, const QString& key)
{
    QByteArray source = plain;
    QBuffer in(&source);
    QBuffer out;
    EXPECT_TRUE(in.open(QIODevice::ReadOnly) && out.open(QIODevice::WriteOnly));
    EncryptStream(in, key, out);
    return out.data();
}

QByteArray DecryptThroughStreams(const QByteArray& cipher, const QString& key)
{
    QByteArray source = cipher;
    QBuffer in(&source);
    QBuffer out;
    EXPECT_TRUE(in.open(QIODevice::ReadOnly) && out.open(QIODevice::WriteOnly));
    DecryptStream(in, key, out);
    return out.data();
}

// Runs the call and returns the text of any QvException it raises; an empty text means nothing was
// raised, while other exception types pass through to gtest.
template <typename Call>
QString ErrorText(Call call)
{
    try {
        call();
    } catch (const QvException& error) {
        return error.text();
    }
    return {};
}
} // namespace

// FIPS-197 appendix C.1 and the cipher example of appendix B.
TEST(AesCipher, PublishedVectorsBothWays)
{
    struct Vector {
        QString key;
        QByteArray plain;
        QByteArray cipher;
    };
    // The second entry repeats the first with an upper-case key, so key text must be read in
    // either case.
    const Vector vectors[] = {
        {kFipsKey, QByteArray::fromHex("00112233445566778899aabbccddeeff"),
         QByteArray::fromHex("69c4e0d86a7b0430d8cdb78070b4c55a")},
        {kFipsKey.toUpper(), QByteArray::fromHex("00112233445566778899aabbccddeeff"),
         QByteArray::fromHex("69c4e0d86a7b0430d8cdb78070b4c55a")},
        {kOtherKey, QByteArray::fromHex("3243f6a8885a308d313198a2e0370734"),
         QByteArray::fromHex("3925841d02dc09fbdc118597196a0b32")},
    };
    for (const Vector& v : vectors) {
        EXPECT_EQ(AesEncryptString(v.plain, v.key).toHex(), v.cipher.toHex()) << v.key.toStdString();
        EXPECT_EQ(AesDecryptString(v.cipher, v.key).toHex(), v.plain.toHex()) << v.key.toStdString();
    }
}

TEST(AesCipher, ShortLastBlockIsZeroFilledAndCiphertextIsWholeBlocks)
{
    struct Case {
        qsizetype plainSize;
        qsizetype cipherSize;
    };
    // Ciphertext size is the plain size rounded up to 16: 0 stays 0, 1 and 16 give 16, 17 gives
    // 32, and 100003 gives 100016.
    for (const Case c : {Case{0, 0}, Case{1, 16}, Case{16, 16}, Case{17, 32}, Case{100003, 100016}}) {
        const QByteArray plain = RandomBytes(c.plainSize, 11);
        const QByteArray cipher = AesEncryptString(plain, kOtherKey);
        EXPECT_EQ(cipher.size(), c.cipherSize);
        // The padding is exactly zero bytes: enciphering the pre-filled text gives the same
        // result, and deciphering returns the fill rather than stripping it.
        EXPECT_EQ(cipher, AesEncryptString(ZeroFilled(plain), kOtherKey));
        EXPECT_EQ(AesDecryptString(cipher, kOtherKey), ZeroFilled(plain));
        EXPECT_EQ(EncryptThroughStreams(plain, kOtherKey), cipher);
        EXPECT_EQ(DecryptThroughStreams(cipher, kOtherKey), ZeroFilled(plain));
    }
}

TEST(AesCipher, DecipheringAPartialBlockZeroFillsItFirst)
{
    const QByteArray cipher = AesEncryptString(RandomBytes(40, 12), kOtherKey);
    // 37 bytes leave a 5-byte tail in the third block, which must decipher as if it were
    // zero-filled to 48.
    const QByteArray cut = cipher.first(37);
    EXPECT_EQ(AesDecryptString(cut, kOtherKey), AesDecryptString(ZeroFilled(cut), kOtherKey));
}

TEST(AesCipher, EqualBlocksGiveEqualCipherBlocks)
{
    const QByteArray block = RandomBytes(16, 13);
    // Blocks 0 and 4 (offset 64) carry the same plain text, so with no chaining between blocks
    // they encipher alike.
    const QByteArray cipher = AesEncryptString(block + RandomBytes(48, 14) + block, kOtherKey);
    EXPECT_EQ(cipher.first(16), cipher.sliced(64, 16));
}

TEST(AesCipher, RefusesKeysThatAreNotThirtyTwoHexDigits)
{
    // Empty text, 31 and 33 digits, an inner blank, a non-hex letter and a non-ASCII digit must
    // each be refused.
    const QString badKeys[] = {
        QString(),
        kFipsKey.chopped(1),
        kFipsKey + QLatin1Char('0'),
        QStringLiteral("00010203040506070809 a0b0c0d0e0f"),
        QStringLiteral("0001020304050607080g0a0b0c0d0e0f"),
        QStringLiteral("0001020304050607080９0a0b0c0d0e0f"),  // a full-width digit
    };
    for (const QString& key : badKeys) {
        EXPECT_FALSE(IsAesKeyText(key)) << key.toStdString();
        const QString expected = QStringLiteral("The AES key must be 32 hexadecimal digits");
        EXPECT_EQ(ErrorText([&] { AesEncryptString("data", key); }), expected) << key.toStdString();
        EXPECT_EQ(ErrorText([&] { AesDecryptString("data", key); }), expected) << key.toStdString();
        QByteArray source("data");
        QBuffer in(&source);
        QBuffer out;
        ASSERT_TRUE(in.open(QIODevice::ReadOnly) && out.open(QIODevice::WriteOnly));
        EXPECT_EQ(ErrorText([&] { EncryptStream(in, key, out); }), expected) << key.toStdString();
        EXPECT_EQ(ErrorText([&] { DecryptStream(in, key, out); }), expected) << key.toStdString();
        // A refused key must raise before anything reaches the output stream.
        EXPECT_TRUE(out.data().isEmpty());
    }
    EXPECT_TRUE(IsAesKeyText(kFipsKey));
    EXPECT_TRUE(IsAesKeyText(kOtherKey));
}

TEST(AesCipher, StreamThatCannotBeWrittenOrReadRaisesItsFailure)
{
    QByteArray source = RandomBytes(64, 15);
    QBuffer in(&source);
    QByteArray target;
    // A buffer opened read-only cannot take writes, and notOpen below is never opened; each
    // routine reports its failure with its own fixed text.
    QBuffer readOnlyOut(&target);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly) && readOnlyOut.open(QIODevice::ReadOnly));
    EXPECT_EQ(ErrorText([&] { EncryptStream(in, kOtherKey, readOnlyOut); }),
              QStringLiteral("EncryptStream: Exception occurred"));

    QBuffer notOpen(&source);
    QBuffer out;
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    EXPECT_EQ(ErrorText([&] { DecryptStream(notOpen, kOtherKey, out); }),
              QStringLiteral("DecryptStream: Exception occurred"));
}

// Files enciphered here decipher with openssl and the other way round, through real files.
TEST(AesCipher, InteroperatesWithOpenssl)
{
    const QString openssl = QStandardPaths::findExecutable(QStringLiteral("openssl"));
    if (openssl.isEmpty()) {
        GTEST_SKIP() << "openssl is not installed";
    }
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const auto path = [&](const char* name) { return dir.filePath(QString::fromLatin1(name)); };
    const auto writeFile = [](const QString& name, const QByteArray& bytes) {
        QFile file(name);
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    };
    const auto readFile = [](const QString& name) {
        QFile file(name);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    // -nopad makes openssl neither add nor expect padding, matching the zero-filled blocks; -K
    // passes the raw key as hex.
    const auto runOpenssl = [&](const char* direction, const QString& in, const QString& out) {
        QProcess process;
        process.start(openssl, {QStringLiteral("enc"), QString::fromLatin1(direction), QStringLiteral("-aes-128-ecb"),
                                QStringLiteral("-nopad"), QStringLiteral("-K"), kOtherKey, QStringLiteral("-in"), in,
                                QStringLiteral("-out"), out});
        return process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit &&
               process.exitCode() == 0;
    };
    // Takes either routine generically and opens real files, so the stream code runs on QFile
    // rather than QBuffer.
    const auto cipherFile = [&](auto cipher, const QString& in, const QString& out) {
        QFile source(in);
        QFile dest(out);
        ASSERT_TRUE(source.open(QIODevice::ReadOnly) && dest.open(QIODevice::WriteOnly));
        cipher(source, kOtherKey, dest);
    };

    const QByteArray plain = RandomBytes(100003, 16);
    ASSERT_TRUE(writeFile(path("plain.bin"), plain));
    // openssl with -nopad rejects input that is not whole blocks, so its side enciphers the
    // pre-filled copy.
    ASSERT_TRUE(writeFile(path("plain-filled.bin"), ZeroFilled(plain)));

    cipherFile(EncryptStream, path("plain.bin"), path("ours.enc"));
    ASSERT_TRUE(runOpenssl("-d", path("ours.enc"), path("ours.dec")));
    EXPECT_EQ(readFile(path("ours.dec")), ZeroFilled(plain));

    ASSERT_TRUE(runOpenssl("-e", path("plain-filled.bin"), path("theirs.enc")));
    // The two enciphered files must be identical; then our routine must decipher openssl's output.
    EXPECT_EQ(readFile(path("theirs.enc")), readFile(path("ours.enc")));
    cipherFile(DecryptStream, path("theirs.enc"), path("theirs.dec"));
    EXPECT_EQ(readFile(path("theirs.dec")), ZeroFilled(plain));
}
