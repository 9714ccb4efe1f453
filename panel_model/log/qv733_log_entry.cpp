/*
 * Reads typed fields straight from a log entry's bytes. Each getter goes through Byte, which
 * re-checks the length and the sum on every call and throws QvException rather than read a damaged
 * record. Class and event code share byte 3, while the time and zone are built from several bytes.
 */
#include "panel_model/log/qv733_log_entry.h"

#include "common/settings/qv_exception.h"
#include "common/xml/xml_date_time.h"

namespace {
// 79 is the highest byte whose top five bits plus one stay within class 10 (79 / 8 + 1 = 10).
constexpr int kHighestClassByte = 79;
}

bool TQv733LogEntry::isReadable() const
{
    return entry_.RawData().size() >= kMinimumLength && entry_.isValid();
}

quint8 TQv733LogEntry::Byte(int index) const
{
    if (!isReadable())
        throw QvException(QStringLiteral("Entry not valid"));
    return static_cast<quint8>(entry_.RawData().at(index));
}

E_LogEvtClass_Type TQv733LogEntry::Classe() const
{
    const quint8 raw = Byte(3);
    // For example, 0x08 gives class 2 and 0x2D (45) gives 6, while 0x52 (82) gives evcNONE.
    return raw > kHighestClassByte ? E_LogEvtClass_Type::evcNONE : static_cast<E_LogEvtClass_Type>(raw / 8 + 1);
}

quint16 TQv733LogEntry::CodiceEvento() const
{
    return static_cast<quint16>((Byte(3) & 7) * 256 + Byte(4));
}

E_LogEvtSource_Type TQv733LogEntry::OriginatorType() const
{
    using S = E_LogEvtSource_Type;
    switch (Byte(5)) {
    case 0: return S::evsZONE;
    case 1: return S::evsOUTPUT;
    case 4:
    case 9: return S::evsNETWORK;
    case 6: return S::evsLOOPDEV;
    case 7: return S::evsSYSTEM;
    case 8: return S::evsCOMMUNICATOR;
    case 11: return S::evsOPTION;
    case 12: return S::evsPANEL;
    case 13: return S::evsCONVENTIONAL_ZONE;
    case 14: return S::evsNAC_FIRE;
    case 15: return S::evsUSER;
    case 17: return S::evsRELAY_FIRE;
    default: return S::evsNONE;
    }
}

QDateTime TQv733LogEntry::TimeTag() const
{
    // Day 31 of month 13 fails the validity check and yields the 1900 fallback.
    const QDate date(2000 + Byte(12), Byte(11), Byte(10));
    const QTime time(Byte(9), Byte(8), Byte(7));
    if (!date.isValid() || !time.isValid())
        return WallClockDateTime(QDate(1900, 1, 1), QTime(0, 0));
    return WallClockDateTime(date, time);
}

quint16 TQv733LogEntry::Zona() const
{
    // Big-endian, e.g. bytes 0x01 and 0x05 give 261.
    return static_cast<quint16>(Byte(13) * 256 + Byte(14));
}
