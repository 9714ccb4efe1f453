/*
 * Tests the whole-file zlib routines against Python's zlib: files compressed here decompress there
 * and the other way round, an empty file round-trips, damaged or foreign streams and missing files
 * raise each routine's fixed text, and a failed CompressFile leaves an existing destination
 * untouched. Each test works in its own temporary folder provided by the fixture.
 */
#include "common/codecs/file_compression.h"

#include "common/settings/qv_exception.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {
// Python's zlib is the outside reference for the stream format.
QByteArray RunPython(const QString& script, const QStringList& arguments)
{
    // Runs python3 -c with the script and its arguments and waits up to a minute; a non-zero exit
    // fails the test and prints Python's error output.
    QProcess python;
    python.start(QStringLiteral("python3"), QStringList{QStringLiteral("-c"), script} + arguments);
    EXPECT_TRUE(python.waitForFinished(60000));
    EXPECT_EQ(python.exitCode(), 0) << python.readAllStandardError().constData();
    return python.readAllStandardOutput();
}

// An ASSERT inside a void helper ends only this helper, not the calling test.
void WriteFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(content), content.size());
}

QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

// Installation-like content: repetitive XML with a varying part, larger than one chunk.
QByteArray SampleContent()
{
    QByteArray content;
    for (int i = 0; i < 40000; ++i) {
        // The product varies the attribute text so the content is not one repeated line; 40000
        // lines come to over a megabyte.
        content += "<dev idx=\"" + QByteArray::number(i) + "\" v=\""
                   + QByteArray::number((i * 2654435761U) >> 7) + "\"/>\n";
    }
    return content;
}

// Fails the test if the action returns normally and compares the text when a QvException is
// raised; any other exception escapes to gtest.
void ExpectQvError(const std::function<void()>& action, const char* text)
{
    try {
        action();
        ADD_FAILURE() << "no exception, expected: " << text;
    } catch (const QvException& error) {
        EXPECT_EQ(error.text(), QString::fromLatin1(text));
    }
}

class FileCompression : public ::testing::Test
{
protected:
    QString PathOf(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
    QTemporaryDir dir;
};
} // namespace

TEST_F(FileCompression, CompressedFileDecompressesWithPythonZlib)
{
    const QByteArray content = SampleContent();
    WriteFile(PathOf("plain.xml"), content);
    ASSERT_TRUE(CompressFile(PathOf("plain.xml"), PathOf("packed.qvi")));

    const QByteArray unpacked = RunPython(
        QStringLiteral("import sys, zlib; sys.stdout.buffer.write(zlib.decompress(open(sys.argv[1], 'rb').read()))"),
        {PathOf("packed.qvi")});
    EXPECT_EQ(unpacked, content);
    // The in-memory stream must be byte-identical to the file that CompressFile wrote.
    EXPECT_EQ(CompressFileToStream(PathOf("plain.xml")), ReadFile(PathOf("packed.qvi")));
}

TEST_F(FileCompression, PythonZlibStreamDecompressesWhateverTheRatio)
{
    const QByteArray content = SampleContent();
    WriteFile(PathOf("plain.xml"), content);
    // Both files use level 9; the second holds 16 MiB of zero bytes.
    RunPython(QStringLiteral("import sys, zlib\n"
                             "open(sys.argv[2], 'wb').write(zlib.compress(open(sys.argv[1], 'rb').read(), 9))\n"
                             "open(sys.argv[3], 'wb').write(zlib.compress(bytes(16 << 20), 9))\n"),
              {PathOf("plain.xml"), PathOf("python.qvi"), PathOf("zeros.qvi")});

    EXPECT_EQ(DecompressFileToStream(PathOf("python.qvi")), content);
    // 16 MiB from about 16 KiB: the output buffer must grow far beyond any fixed ratio.
    EXPECT_EQ(DecompressFileToStream(PathOf("zeros.qvi")), QByteArray(16 << 20, '\0'));
}

TEST_F(FileCompression, EmptyFileRoundTrips)
{
    WriteFile(PathOf("empty"), QByteArray());
    ASSERT_TRUE(CompressFile(PathOf("empty"), PathOf("empty.z")));
    EXPECT_EQ(DecompressFileToStream(PathOf("empty.z")), QByteArray());
}

TEST_F(FileCompression, DamagedStreamsRaiseTheDecompressionError)
{
    WriteFile(PathOf("plain.xml"), SampleContent());
    const QByteArray packed = CompressFileToStream(PathOf("plain.xml"));
    QByteArray corrupt = packed;
    corrupt[corrupt.size() / 2] = static_cast<char>(corrupt[corrupt.size() / 2] ^ 0x55);
    // A stream cut at any point, an empty file, one flipped byte in the middle and plain XML that
    // is not zlib at all must each be rejected rather than returned partly decoded.
    const QByteArray cases[] = {
        packed.left(packed.size() - 1), // checksum cut off
        packed.left(packed.size() / 2), // truncated in the middle
        packed.left(1),
        QByteArray(),
        corrupt,
        QByteArray("<?xml version=\"1.0\"?>"),
    };
    for (const QByteArray& bad : cases) {
        WriteFile(PathOf("bad.qvi"), bad);
        ExpectQvError([&] { DecompressFileToStream(PathOf("bad.qvi")); },
                      "File DeCompression to Stream failed ");
    }
}

TEST_F(FileCompression, MissingFilesRaiseEachRoutinesText)
{
    ExpectQvError([&] { CompressFileToStream(PathOf("missing")); }, "File Compression to Stream failed ");
    ExpectQvError([&] { CompressFile(PathOf("missing"), PathOf("out")); }, "File Compression failed ");
    ExpectQvError([&] { DecompressFileToStream(PathOf("missing")); }, "File DeCompression to Stream failed ");
    // A failed CompressFile must not create the destination.
    EXPECT_FALSE(QFile::exists(PathOf("out")));
}

TEST_F(FileCompression, FailingCompressionKeepsTheOldDestination)
{
    WriteFile(PathOf("site.qvi"), "previous installation");
    ExpectQvError([&] { CompressFile(PathOf("missing"), PathOf("site.qvi")); }, "File Compression failed ");
    EXPECT_EQ(ReadFile(PathOf("site.qvi")), QByteArray("previous installation"));

    WriteFile(PathOf("plain.xml"), "data");
    // The source is readable here, so only the missing destination folder makes this fail.
    ExpectQvError([&] { CompressFile(PathOf("plain.xml"), PathOf("no-such-folder/site.qvi")); },
                  "File Compression failed ");
}
