/*
 * Writes small language files into a temporary folder so that each decoded log text shows where it
 * came from. The console gets an English and a TEST language over the same codes, the panel
 * strings are loaded from generated text, and TLogTexts is built on both. FakeLogPanel answers
 * zone and device lookups from plain containers filled by the test, and LogRecord builds
 * checksummed records.
 */
#include "test_support/panel_model/log_texts_fixture.h"

#include "common/codecs/byte_sums.h"

#include <QDir>
#include <QFile>

namespace {
// The words get console codes from kFirstWordCode upward in this order, so "Restore" is 500000 and
// "Alarm" is 500001.
const char* const kWords[] = {
    "Restore", "Alarm", "Delay to Alarm", "Warning", "Fault", "Generic", "Walk test", "Disabling", "Enabling",
    "Unk.", "Device", "Zone", "Output", "NAC", "OS", "OC", "Network", "Repeater", "Slave", "My Net i/f", "MFI",
    "System", "PSTN Interface", "Alarm > TEL", "Fault > TEL", "IP Interface", "Alarm > IP", "Fault > IP",
    "GSM Interface", "Alarm > GSM", "Fault > GSM", "Options", "Panel", "Conventional Zone", "Installer", "User",
    "FIRE Relay", "A1R", "A2S", "CR", "Smoke", "Enhanced", "CO", "UNI", "HI IMM.", "B, NO", "C, NO", "C, NC",
    "Channel", "In", "Out"};
constexpr int kFirstWordCode = 500000;

// Every code the decoders ask the console for by number, in the tests' records.
QList<int> ConsoleCodes()
{
    QList<int> codes = {3, 9, 29, 95, 96, 127, 129, 130, 131, 181, 317, 320, 410, 413, 520, 536, 600, 679, 3029};
    for (int code = 339; code <= 347; ++code)
        codes.append(code);
    for (int code = 3174; code <= 3180; ++code)
        codes.append(code);
    // Adds two ranges of 2048 codes each, starting at 1000 and at 91000.
    for (int code = 0; code < 2048; ++code) {
        codes.append(1000 + code);
        codes.append(91000 + code);
    }
    for (int centrale = 0; centrale < 256; ++centrale)
        codes.append(90000 + centrale);
    return codes;
}

void WriteText(const QString& path, const QString& text)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    // The file starts with the UTF-8 byte-order mark, then the text in UTF-8. Missing parent
    // folders are created first.
    file.write("\xEF\xBB\xBF" + text.toUtf8());
}

QString PanelStringsText()
{
    QString text;
    // Each line ends with '|', which is the end mark that the header says is dropped when the text
    // is read.
    for (int code = 1; code < 24000; ++code)
        text += QStringLiteral("%1=p%1|\n").arg(code);
    // Strings whose shape the generic events rewrite.
    text += QStringLiteral("1341=Zone ---|\n1314=Sxxx rest|\n");
    return text;
}

std::unique_ptr<TlanguageMngr> MakeConsole(const QTemporaryDir& dir)
{
    QString english;
    QString test;
    for (const int code : ConsoleCodes()) {
        // The same codes go into both languages, English as "eN" and TEST as "cN", so a test can
        // tell which language answered.
        english += QStringLiteral("%1=e%1\n").arg(code);
        test += QStringLiteral("%1=c%1\n").arg(code);
    }
    int code = kFirstWordCode;
    for (const char* word : kWords) {
        english += QStringLiteral("%1=%2\n").arg(code).arg(QLatin1StringView(word));
        // TEST gives each word with a leading '~', so a translated word shows its mark.
        test += QStringLiteral("%1=~%2\n").arg(code).arg(QLatin1StringView(word));
        ++code;
    }
    WriteText(dir.filePath(QStringLiteral("ENGLISH/ENGLISH.ln1")), english);
    WriteText(dir.filePath(QStringLiteral("TEST/TEST.ln1")), test);
    return std::make_unique<TlanguageMngr>(dir.path(), QStringLiteral("ENGLISH"), QStringLiteral("TEST"),
                                           QStringLiteral("ln1"));
}
} // namespace

LogTextsFixture::LogTextsFixture(const QLocale& locale)
    : console_(MakeConsole(dir_)), panelStrings_(QStringLiteral("ENGLISH")), texts_(*console_, panelStrings_, locale)
{
    panelStrings_.LoadFromText(PanelStringsText());
}

int FakeLogPanel::DeviceSlots(int loopIdx) const
{
    // A negative or too-large loop index gives 0 slots instead of failing.
    return loopIdx >= 0 && loopIdx < static_cast<int>(slotCounts.size()) ? slotCounts[static_cast<std::size_t>(loopIdx)] : 0;
}

std::optional<SLogDevice> FakeLogPanel::Device(int loopIdx, int slot) const
{
    // Looks up the device by the pair of loop and slot. A pair that is not in the map gives no
    // device.
    const auto found = devices.find({loopIdx, slot});
    if (found == devices.end())
        return std::nullopt;
    return found->second;
}

QByteArray LogRecord(int length, std::initializer_list<int> bytes)
{
    // Bytes are placed from index 0 and the rest stay zero. The last byte is then overwritten by
    // Checksum8Buf over the first length minus 1 bytes, so LogRecord(4, {1, 2}) gives 01 02 00 and
    // the checksum.
    QByteArray record(length, '\0');
    int i = 0;
    for (const int byte : bytes)
        record[i++] = static_cast<char>(byte);
    record[length - 1] = static_cast<char>(Checksum8Buf(record.constData(), static_cast<std::size_t>(length - 1)));
    return record;
}
