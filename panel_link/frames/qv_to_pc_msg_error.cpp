/*
 * Turns the error reply's code byte into the panel's message text, using a table indexed by the
 * code.
 */
#include "panel_link/frames/qv_to_pc_msg_error.h"

#include <array>

namespace {
// Indexed by the code; the panel's own wording, misspellings included.
constexpr std::array<const char*, EnumCount<EQvErrorMessageCode_Type>()> kErrorTexts = {
    "QVE:[0x00] Wrong Frame Start",
    "QVE:[0x01] First Length Byte differs from 0",
    "QVE:[0x02] Wrong Lenght",
    "QVE:[0x03] Not a BE Command",
    "QVE:[0x04] Wrong Plexa Checksum",
    "QVE:[0x05] Wrong Programming Page Checksum",
    "QVE:[0x06] Wrong Loop Index",
    "QVE:[0x07] Wrong Device Index",
    "QVE:[0x08] Wrong Zone Idx",
    "QVE:[0x09] Wrong 1stB KPT2PNL",
    "QVE:[0x0A] Wrong 2ndB KPT2PNL",
    "QVE:[0x0B] Wrong Peripheral Idx Firmware Upgrade",
    "QVE:[0x0C] No answer from peripheral",
    "QVE:[0x0D] Panel already at Level 3",
    "QVE:[0x0E] Wrong Output Index",
    "QVE:[0x0F] Wrong Language Index",
    "QVE:[0x10] Wrong Strings Page Index",
    "QVE:[0x11] Peripheral Firmware Upgrade not started",
    "QVE:[0x12] Wrong Options Page Index",
    "QVE:[0x13] Wrong Real Time Data Index",
    "QVE:[0x14] Wrong Panel Index",
    "QVE:[0x15] Wrong Baud Rate",
    "QVE:[0x16] Wrong Daylight Saving Time Page Index",
    "QVE:[0x17] Wrong User Interface Command Code",
    "QVE:[0x18] Wrong Installer Code",
    "QVE:[0x19] Wrong Command",
    "QVE:[0x1A] Panel already at level 2",
};
} // namespace

QString QvToPcMsgError::getErrorString() const
{
    const std::uint8_t code = qvByte(0);
    // Bit 7 is masked off before the lookup: 0x98 selects entry 0x18, Wrong Installer Code. The
    // table has one entry for each enum code, 0x00 to 0x1A.
    const std::size_t selected = code & 0x7FU;
    // A masked value past the end of the table prints the whole received byte, bit 7 included, as
    // two upper-case hex digits. For example, 0xA0 masks to 0x20, which is beyond 0x1A, and gives
    // QVE:[0xA0] Unknown Error.
    const QString text = selected < kErrorTexts.size()
                             ? QString::fromLatin1(kErrorTexts[selected])
                             : QStringLiteral("QVE:[0x%1] Unknown Error").arg(QStringLiteral("%1").arg(code, 2, 16, QLatin1Char('0')).toUpper());
    return text + QStringLiteral("\r\n");
}
