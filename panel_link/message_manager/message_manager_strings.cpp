// The message manager's download of one panel language: the main controller's messages (a
// text file made into a fixed-size image closed by its CRC-32), the display's string image and
// the second family's string and help files, each cut into string pages.
#include "panel_link/message_manager/message_manager.h"

#include "common/codecs/crc32.h"
#include "common/settings/application_configuration.h"
#include "common/settings/core_services.h"
#include "panel_link/config_pages/string_pages.h"
#include "panel_link/files/whole_file.h"
#include "panel_link/message_manager/message_manager_panel.h"

#include <QFileInfo>

namespace {
// The main controller image of a first-family panel below firmware 3.0. It is not a whole
// number of 64-byte pages: only the 126 whole pages go to the panel, so its last 32 bytes,
// the CRC among them, never reach it.
constexpr int kShortMainStringsImageSize = 8096;
// The full image is 32768 bytes, 512 pages of 64. It is used for every panel except a first-family
// panel whose firmware is known to be below 3.0.
constexpr int kMainStringsImageSize = 32768;
const TVersionNumber kLongImageFirmware(QStringLiteral("3.0"));
// The CRC takes the image's last 4 bytes, so the messages may fill at most the image size minus 4.
constexpr int kCrcSize = 4;
constexpr int kMainStringsPageSize = 64;
constexpr int kDisplayStringsPageSize = 64;
// The second family's string and help files go in 256-byte pages.
constexpr int kQv736StringsPageSize = 256;
// The .lcd line: a six-character number, the message, '|'.
constexpr int kLcdMessageStart = 6;
// The display image carries at bytes 16-19 the sum of its bytes from 1024 on, little-endian.
constexpr int kDisplaySumOffset = 16;
constexpr int kDisplaySumFrom = 1024;
// 20 bytes: a file shorter than this has no room for the sum field.
constexpr int kDisplayHeaderSize = kDisplaySumOffset + 4;

// Language string pages are not repeated in single-page mode: every code ends the attempts.
SmmRetrySets NoRepetition()
{
    // The excluded set holds every code from 0 to kMmErrorCodeCount - 1.
    SmmRetrySets sets;
    for (int code = 0; code < kMmErrorCodeCount; ++code)
        sets.exclude.insert(static_cast<EmmErrorCode>(code));
    return sets;
}

// The messages of the .lcd file joined: of each line the bytes from the seventh up to its
// first '|'; a line without '|' gives nothing.
QByteArray LcdMessages(const QByteArray& file)
{
    QByteArray text;
    // Lines are split on '\n' only, and anything after the '|' (a '\r' among it) is dropped. For
    // example, the line "000001Hello|" has its bar at 11 and gives "Hello". A '|' at index 6 or
    // earlier gives nothing. Messages are joined with no separator.
    for (const QByteArray& line : file.split('\n')) {
        const qsizetype bar = line.indexOf('|');
        if (bar > kLcdMessageStart)
            text += line.mid(kLcdMessageStart, bar - kLcdMessageStart);
    }
    return text;
}

// Appends the most significant byte first: 0x11223344 appends 11 22 33 44.
void PutBigEndian32(QByteArray& bytes, quint32 value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes.append(static_cast<char>(value >> shift));
}

// An unsigned sum that wraps modulo 2^32. A file of 1024 bytes or fewer sums to 0.
quint32 DisplaySum(const QByteArray& image)
{
    quint32 sum = 0;
    for (qsizetype i = kDisplaySumFrom; i < image.size(); ++i)
        sum += static_cast<quint8>(image[i]);
    return sum;
}

// The path is the executable folder, then "language/", the id as a folder, then the id, '_', the
// suffix and the extension. For example, id "EN", suffix "qv" and ".lcd" give
// language/EN/EN_qv.lcd.
QString LanguageFilePath(const QString& idLingua, const QString& suffix, const QString& extension)
{
    return CoreServices().AppData().config.exeFolderPath + QStringLiteral("language/") + idLingua + u'/' + idLingua + u'_'
           + suffix + extension;
}
} // namespace

// An empty file is rejected like a missing one: mmeLANGUAGE_FILE_NOT_FOUND, with the given text
// followed by the path as detail.
std::optional<QByteArray> TQVMessageManager::LanguageFile(const QString& path, const QString& detailText,
                                                          EmmErrorCode& errorCode)
{
    QByteArray bytes;
    if (!ReadWholeFile(path, bytes) || bytes.isEmpty()) {
        errorCode = mmeLANGUAGE_FILE_NOT_FOUND;
        SetDetail(detailText + path);
        return std::nullopt;
    }
    return bytes;
}

// Joins the .lcd messages into one image. The image is padded with 0xFF to its size minus 4,
// closed with a big-endian CRC-32, and written in 64-byte pages that are never repeated.
bool TQVMessageManager::WriteStringheMainCtrl(std::uint8_t IndiceLingua, const QString& idLingua,
                                              const QString& PanelLanguageFileSuffix, EmmErrorCode& errorCode,
                                              bool CloseOnTermination, bool AsSinglePage, bool SendEndWriting)
{
    if (!HasPanel(errorCode))
        return false;
    const QString detail = QStringLiteral("LCD FILE : ");
    const QString path = LanguageFilePath(idLingua, PanelLanguageFileSuffix, QStringLiteral(".lcd"));
    const std::optional<QByteArray> file = LanguageFile(path, detail, errorCode);
    if (!file)
        return EndOperation(false, CloseOnTermination);
    // The first family selects the CRC variant below and may also select the short image.
    const bool firstFamily = panel_->PanelType() == Epanel_Type::ptQV733;
    const std::optional<TVersionNumber> main = panel_->FirmwareVersion(EMcuId_Type::mfMAIN_CTRL);
    // When the main controller's firmware version is unknown, the long image is used even on a
    // first-family panel.
    const bool shortImage = firstFamily && main && main->compareTo(kLongImageFirmware) < 0;
    const int imageSize = shortImage ? kShortMainStringsImageSize : kMainStringsImageSize;
    QByteArray image = LcdMessages(*file);
    // For example, with the long image, 32765 bytes of messages exceed the limit of 32764 and are
    // rejected.
    if (image.size() > imageSize - kCrcSize) {
        errorCode = mmeLANGUAGE_FILE_OVERSIZED;
        SetDetail(detail + path);
        return EndOperation(false, CloseOnTermination);
    }
    image.append(QByteArray(imageSize - kCrcSize - image.size(), '\xFF'));
    // The first family uses the MSB-first CRC with the given start value and polynomial, taking 0
    // when it gives no value. Other panels use CalcCrc32.
    const quint32 crc = firstFamily ? CalcCrc32Msb(image, 0xFFFFFFFF, 0x04C11DB7).value_or(0) : CalcCrc32(image);
    PutBigEndian32(image, crc);
    const QString pageText = AsSinglePage ? QStringLiteral("Writing Main controller strings page ")
                                          : QStringLiteral("Writing main controller strings page ");
    // Integer division: 32768 / 64 gives 512 pages, and 8096 / 64 gives 126.
    return WritePages(
        image.size() / kMainStringsPageSize,
        [&](int i) {
            // Only the high byte of the page index goes in this field: 0 for pages 0-255 and 1 for
            // pages 256-511.
            return SPageToWrite{EqvProgrammingPage_Type::ppSTRINGS_MAIN_CTRLR, IndiceLingua, static_cast<std::uint8_t>(i >> 8),
                                SliceMainCtrlStringsPage(image, i), false, pageText + QString::number(i)};
        },
        errorCode,
        {CloseOnTermination, AsSinglePage, SendEndWriting, QStringLiteral("Writing main controller strings page "),
         NoRepetition()});
}

// The file extension depends on the panel type. The byte sum from offset 1024 is stored
// little-endian at bytes 16-19, and the image is written in 64-byte pages with the default retry
// sets, so pages may be repeated.
bool TQVMessageManager::WriteStringheDisplayLCD(std::uint8_t IndiceLingua, const QString& idLingua,
                                                const QString& PanelLanguageFileSuffix, EmmErrorCode& errorCode,
                                                bool CloseOnTermination, bool AsSinglePage, bool SendEndWriting)
{
    if (!HasPanel(errorCode))
        return false;
    QString extension;
    switch (panel_->PanelType()) {
    case Epanel_Type::ptQV733:
        extension = QStringLiteral(".bin");
        break;
    case Epanel_Type::ptQV736:
        extension = QStringLiteral(".rpt");
        break;
    default:
        errorCode = mmeUNKNOWN_PANEL_TYPE;
        SetDetail(QStringLiteral("Error Message Panel not managed for WriteStringheDisplayLCD"));
        return EndOperation(false, CloseOnTermination);
    }
    const QString detail = QStringLiteral("BIN FILE : ");
    std::optional<QByteArray> image = LanguageFile(LanguageFilePath(idLingua, PanelLanguageFileSuffix, extension), detail, errorCode);
    if (!image)
        return EndOperation(false, CloseOnTermination);
    // The sum is written into bytes 16-19, so a shorter file would be written past its end.
    if (image->size() < kDisplayHeaderSize) {
        errorCode = mmeWRONG_DATA_RECEIVED;
        SetDetail(detail + QStringLiteral("shorter than its %1-byte header").arg(kDisplayHeaderSize));
        return EndOperation(false, CloseOnTermination);
    }
    const quint32 sum = DisplaySum(*image);
    // Little-endian: a sum of 0x00012345 becomes 45 23 01 00.
    for (int i = 0; i < 4; ++i)
        (*image)[kDisplaySumOffset + i] = static_cast<char>(sum >> (8 * i));
    const QString pageText = AsSinglePage ? QStringLiteral("Writing Lcd Display / Repeater page ")
                                          : QStringLiteral("Writing Lcd Display / Repeater strings page ");
    // Rounds up: a 1000-byte file makes 16 pages, the last holding 40 bytes.
    return WritePages(
        static_cast<int>((image->size() + kDisplayStringsPageSize - 1) / kDisplayStringsPageSize),
        [&](int i) {
            return SPageToWrite{EqvProgrammingPage_Type::ppSTRINGS_UI_REP, IndiceLingua, static_cast<std::uint8_t>(i),
                                SliceDisplayStringsPage(*image, i), false, pageText + QString::number(i)};
        },
        errorCode, {CloseOnTermination, AsSinglePage, SendEndWriting, QStringLiteral("Writing Lcd Display / Repeater strings page "), {}});
}

// TipoFile 0 sends the .bin string file and 1 sends the .hlp help file; other values are rejected
// before any file is read.
bool TQVMessageManager::WriteStringheQv736(std::uint8_t TipoFile, std::uint8_t IndiceLingua, const QString& idLingua,
                                           const QString& PanelLanguageFileSuffix, EmmErrorCode& errorCode,
                                           bool CloseOnTermination, bool AsSinglePage, bool SendEndWriting)
{
    if (!HasPanel(errorCode))
        return false;
    if (TipoFile > 1) {
        errorCode = mmePARAMETER_OUT_OF_RANGE;
        SetDetail(QStringLiteral("WriteStringheQv736: TipoFile Unknown [%1]").arg(TipoFile));
        return EndOperation(false, CloseOnTermination);
    }
    const QString detail = TipoFile == 0 ? QStringLiteral("BIN FILE : ") : QStringLiteral("HELP BIN FILE : ");
    const QString extension = TipoFile == 0 ? QStringLiteral(".bin") : QStringLiteral(".hlp");
    const std::optional<QByteArray> file =
        LanguageFile(LanguageFilePath(idLingua, PanelLanguageFileSuffix, extension), detail, errorCode);
    if (!file)
        return EndOperation(false, CloseOnTermination);
    // The panel takes whole 256-byte pages only: a file of any other length would lose its end.
    if (file->size() % kQv736StringsPageSize != 0) {
        errorCode = mmeWRONG_DATA_RECEIVED;
        SetDetail(detail + QStringLiteral("%1 bytes, not whole %2-byte pages").arg(file->size()).arg(kQv736StringsPageSize));
        return EndOperation(false, CloseOnTermination);
    }
    // For example, the help file (TipoFile 1) for language 2 goes in as 18.
    const auto first = static_cast<std::uint8_t>(TipoFile * 16 + IndiceLingua);
    const QString pageText = QStringLiteral("Writing qv736 strings page ");
    // The length is exact here, because it was checked above to be a multiple of 256.
    return WritePages(
        static_cast<int>(file->size() / kQv736StringsPageSize),
        [&](int i) {
            return SPageToWrite{EqvProgrammingPage_Type::ppSTRINGS_QV736, first, static_cast<std::uint8_t>(i >> 8),
                                SliceQv736StringsPage(*file, i), false, pageText + QString::number(i)};
        },
        errorCode, {CloseOnTermination, AsSinglePage, SendEndWriting, pageText, NoRepetition()});
}
