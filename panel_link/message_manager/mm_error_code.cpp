/*
 * Turns the message manager's error codes and the panel's error-reply codes into translated text.
 * Each code indexes a table of English texts, and that text is looked up through the language
 * manager. Codes past the end of a table get a translated "Unknown Error" followed by the code, in
 * decimal for manager codes and two-digit upper-case hex for panel codes.
 */
#include "panel_link/message_manager/mm_error_code.h"

#include "common/settings/core_services.h"
#include "common/text/language_mngr.h"

#include <array>
#include <exception>

namespace {
// Indexed by the code: the English texts the translation tables are keyed by.
constexpr std::array<const char*, kMmErrorCodeCount> kCodeTexts = {
    "Unhandled Error",
    "Wrong Programming Page Checksum Received",
    "Receive Error",
    "Response from Panel Timed Out",
    "Empty Response from Panel Received",
    "Message transmission Error",
    "Wrong Message Format",
    "No Communication Channel Linked",
    "No Communication Channel Set",
    "Communication Channel Initialization Failure",
    "Communication Channel Opening Failure",
    "Received an error message from Panel",
    "Wrong Panel Brand",
    "Wrong Panel Type",
    "Parameter Out Of Range",
    "Wrong Date & Time",
    "Wrong Data received",
    "Unknown panel type",
    "Peripheral programming failed",
    "Wrong communication channel type",
    "Error Reading address for requested Section",
    "Nack Reveived",
    "Wrong Firmware Version",
    "Wrong Panel Net Address",
    "Wrong Installer Password",
    "Panel Language File Not Found",
    "Panel Language File size is too big",
    "Panel Language differs from sw configuration",
    "Panel ID differs from sw configuration",
    "IP Board parameters are not correct",
};

// Indexed by the code of the panel's error reply; the console's own wording of each.
constexpr std::array<const char*, 27> kPanelErrorTexts = {
    "Wrong Frame Start",
    "Wrong First Lenght Byte",
    "Wrong Length",
    "Wrong QV Command",
    "Wrong Message Checksum",
    "Wrong Page Checksum",
    "Wrong Loop Index",
    "Wrong Device Index",
    "Wrong Zone Index",
    "Wrong first byte KPT to Panel",
    "Wrong second byte KPT to Panel",
    "Wrong peripheral index firmware upgrade",
    "No answer fromn peripheral",
    "Panel already at level 3",
    "Wrong output index",
    "Wrong language index",
    "Wrong strings page index",
    "Peripheral firmware upgrade not started",
    "Wrong options page index",
    "Wrong rt data start",
    "Wrong panel index",
    "Wrong baud rate",
    "Wrong daylight saving time page index",
    "Wrong user interface command code",
    "Wrong user or installer code",
    "Wrong Command",
    "Panel already at level 2",
};

// Any std::exception from the language service or its lookup yields the untranslated English, so
// an error text can always be built.
QString Translated(const char* english)
{
    const QString text = QString::fromLatin1(english);
    try {
        return CoreServices().langMngr().CaricaStringa(text);
    } catch (const std::exception&) {
        return text;
    }
}
} // namespace

QString MmErrorCodeText(EmmErrorCode code)
{
    // The table has kMmErrorCodeCount entries, so only a value outside the enum's codes falls
    // through to the unknown text.
    if (code < kCodeTexts.size())
        return Translated(kCodeTexts[code]);
    return Translated("Unknown Error") + QStringLiteral(" (code: %1)").arg(static_cast<int>(code));
}

QString MmErrorMessage(EmmErrorCode code, const QString& detail)
{
    // The code's text, a CRLF, then the detail. An empty detail still leaves the trailing CRLF.
    return MmErrorCodeText(code) + QStringLiteral("\r\n") + detail;
}

QString PanelErrorCodeToText(std::uint8_t code)
{
    // The table has 27 entries, so panel codes 27 and above are unknown.
    if (code < kPanelErrorTexts.size())
        return Translated(kPanelErrorTexts[code]);
    // For example, code 0x2A becomes "2A", giving "Unknown Error [0x2A]" with a translated prefix.
    const QString hex = QStringLiteral("%1").arg(code, 2, 16, QLatin1Char('0')).toUpper();
    return Translated("Unknown Error") + QStringLiteral(" [0x") + hex + u']';
}
