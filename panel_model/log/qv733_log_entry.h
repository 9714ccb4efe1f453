#pragma once
// The typed fields of one event-log record of a fire panel, read from any log entry whatever
// class made it. Both families share the layout (first family 16 bytes, second family 32;
// the last byte closes the 8-bit sum):
//   0 originator (RS-485 address)  1 loop (above 253: not a loop-device event)
//   2 device address (0-based) or originator sub-kind
//   3 class in bits 7-3, event code bits 10-8 in bits 2-0   4 event code bits 7-0
//   5 originator kind or device working mode   6 threshold or channel
//   7-12 seconds, minutes, hours, day, month, year - 2000   13-14 zone (big-endian)
//   15 physical loop of the device (second family)
// Every getter raises "Entry not valid" on a record whose sum does not close or that is
// shorter than 16 bytes, so no getter reads past the record.
#include "common/generic_model/log_entry.h"
#include "panel_model/enumerations/panel_types.h"

#include <QDateTime>

class TQv733LogEntry
{
public:
    static constexpr int kMinimumLength = 16;

    explicit TQv733LogEntry(const TLogEntry& entry) : entry_(entry) {}

    // The sum closes and the record holds every field above.
    bool isReadable() const;

    quint8 Centrale() const { return Byte(0); }
    quint8 Loop() const { return Byte(1); }
    quint8 Address() const { return Byte(2); }
    quint8 OriginatorDesc() const { return Byte(2); }
    quint8 ClasseRaw() const { return static_cast<quint8>(Byte(3) >> 3); }
    // evcNONE when byte 3 is above 79, else its top five bits + 1.
    E_LogEvtClass_Type Classe() const;
    // An 11-bit code: the low three bits of byte 3, then byte 4.
    quint16 CodiceEvento() const;
    quint8 OriginatorTypeRaw() const { return Byte(5); }
    E_LogEvtSource_Type OriginatorType() const;
    quint8 Modo() const { return Byte(5); }
    quint8 Soglia() const { return Byte(6); }
    // The record's wall-clock time; 1900-01-01 00:00:00 when its bytes form no valid time.
    QDateTime TimeTag() const;
    quint16 Zona() const;
    quint8 GetPhisicalLoop() const { return Byte(15); }

private:
    quint8 Byte(int index) const;

    const TLogEntry& entry_;
};
