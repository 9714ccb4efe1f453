/*
 * Turns one first-family record into the grid's columns: 0 the class, 1 the event, 2 the
 * originating node, 3 to 6 the loop, device, mode and threshold or channel unless the loop byte is
 * 255, 7 the zone, and 8 and 9 the date and time. The event text is chosen by class and by whether
 * the record came from a loop device. The device columns ask the ILogDecodingPanel for the slot
 * that the loop and address bytes name. Every field is read through TQv733LogEntry, so the record
 * must pass the readability check before any getter is called.
 */
#include "panel_model/log/qv733_log_decoder.h"

#include "common/generic_model/log_entry.h"
#include "panel_model/log/qv733_log_entry.h"

namespace {
// Loop byte 255 marks an event outside the loops. Byte 254 is also off the wire, but it still gets
// a loop column (see FillLoopColumns).
constexpr quint8 kNotOnALoop = 255;
constexpr quint8 kHighestLoopOnTheWire = 253;

QString Bracketed(int value)
{
    return QStringLiteral(" [%1]").arg(value);
}

QString UnknownType(const TLogTexts& texts, int address)
{
    return texts.Console(96) + QStringLiteral(" (Type:%1)").arg(address);
}

QString EventText(const TQv733LogEntry& record, const TLogTexts& texts)
{
    const int cls = EnumOrdinal(record.Classe());
    const quint16 code = record.CodiceEvento();
    const quint8 loop = record.Loop();
    switch (cls) {
    case 2:
    case 3:
    case 4:
    // Off-loop events (255) other than code 6 take the panel's string 1001 + code. On-loop events
    // and code 6 take console text 1000 + code, e.g. loop 1 with code 1 gives Console(1001).
    case 7: return loop == kNotOnALoop && code != 6 ? texts.Panel(1001 + code) : texts.Console(1000 + code);
    case 1:
    // Codes 128 to 192 map into the panel's 20000 range, so code 130 reads Panel(20130). Other
    // codes use Panel(1001 + code).
    case 5: return code >= 128 && code <= 192 ? texts.Panel(20000 + code) : texts.Panel(1001 + code);
    // Loop bytes 254 and 255 select the panel's string; device loops select the console's.
    case 6: return loop > kHighestLoopOnTheWire ? texts.Panel(1001 + code) : texts.Console(1000 + code);
    case 8:
    case 9: break;
    default: return QStringLiteral("UNKNOWN [%1]").arg(code);
    }
    // Classes 8 and 9 from a loop device show one fixed text, whatever byte 5 holds.
    if (loop <= kHighestLoopOnTheWire)
        return texts.Console(410);
    // For off-loop events byte 2 is the originator's sub-kind. It is unsigned, so only the upper
    // bound needs checking before a table is indexed.
    const int address = record.OriginatorDesc();
    const int zone = record.Zona();
    using S = E_LogEvtSource_Type;
    switch (record.OriginatorType()) {
    case S::evsZONE: return texts.Console(413) + Bracketed(zone);
    case S::evsOUTPUT: {
        static constexpr qint32 kOutputs[] = {130, 181, 131};
        // Address 1 reads Console(181), so a disabled output with zone bytes 3 shows Console(129),
        // Console(181) and " [3]".
        const QString kind = address < 3 ? texts.Console(kOutputs[address]) : UnknownType(texts, address);
        return texts.Console(129) + u' ' + kind + Bracketed(zone);
    }
    case S::evsNETWORK: {
        static constexpr qint32 kNodes[] = {520, 9, 3029};
        // Only a known node appends the zone; an unknown sub-kind shows its number inside the type
        // text instead.
        const QString node = address < 3 ? texts.Console(kNodes[address]) + Bracketed(zone) : UnknownType(texts, address);
        return texts.Console(536) + u' ' + node;
    }
    case S::evsLOOPDEV: return texts.Console(410);
    case S::evsSYSTEM: return texts.Console(3);
    case S::evsCOMMUNICATOR: {
        static constexpr qint32 kParts[] = {600, 3174, 3175, 679, 3176, 3177, 3178, 3179, 3180};
        // Nine communicator parts are indexed by the sub-kind, e.g. 3 gives Console(679).
        const QString part = address < 9 ? texts.Console(kParts[address]) : UnknownType(texts, address);
        return texts.Console(127) + u' ' + part;
    }
    case S::evsOPTION: return texts.Console(29);
    case S::evsPANEL: return texts.Console(95);
    case S::evsCONVENTIONAL_ZONE: return texts.Console(320);
    case S::evsNAC_FIRE: return texts.Console(317);
    // Kinds with no case here fall to the raw kind byte and address, including users and fire
    // relays, which TQv733LogEntry does recognise.
    default:
        return QStringLiteral("UNKNOWN Grp:[%1] Type:[%2]").arg(record.OriginatorTypeRaw()).arg(address);
    }
}

// The panel, repeater or MFI that logged the event, by its RS-485 address.
QString OriginatorText(quint8 centrale, const TLogTexts& texts)
{
    // 17 to 24 are numbered from 1, e.g. 18 gives Console(520) then "2". 49 to 55 take every
    // second panel string from 11002, e.g. 50 gives Panel(11004). 62 takes Panel(11000) itself. 96
    // to 99 are numbered from 1 after Console(3029).
    if (centrale >= 17 && centrale <= 24)
        return texts.Console(520) + QString::number(centrale - 16);
    if (centrale >= 49 && centrale <= 55)
        return texts.Panel(11000 + 2 * (centrale - 48));
    if (centrale == 62)
        return texts.Panel(11000);
    if (centrale >= 96 && centrale <= 99)
        return texts.Console(3029) + QString::number(centrale - 95);
    return QStringLiteral("UNK [%1]").arg(centrale);
}

// Mode names are fixed strings, not looked up. Mode 0 never arrives because FillDeviceColumns
// skips it.
QString DetectorModeText(quint8 mode)
{
    switch (mode) {
    case 1: return QStringLiteral("A1R");
    case 2: return QStringLiteral("A2S");
    case 3: return QStringLiteral("CR");
    case 4: return QStringLiteral("Fumo");
    case 6: return QStringLiteral("FUMO DEFAULT");
    case 8: return QStringLiteral("FUMO ENHANCED");
    case 10: return QStringLiteral("CO DEFAULT");
    case 11: return QStringLiteral("UNI");
    case 12: return QStringLiteral("CO ENHANCED");
    case 13: return QStringLiteral("HIMM");
    default: return QStringLiteral("UNK [%1]").arg(mode);
    }
}

QString InputWiringText(quint8 mode)
{
    switch (mode) {
    case 1: return QStringLiteral("Style B, NO");
    case 2: return QStringLiteral("Style C, NO");
    case 3: return QStringLiteral("Style C, NC");
    default: return QStringLiteral("UNK [%1]").arg(mode);
    }
}

// Column 5 gets the detector mode or the module's input wiring when byte 5 is non-zero. Column 6
// gets the detector threshold for classes 1 to 7, or the module channel, when byte 6 is non-zero.
// Other device kinds leave both columns empty.
void FillDeviceColumns(const TQv733LogEntry& record, const SLogDevice& device, const TLogTexts& texts,
                       TLogColumns& columns)
{
    const bool ioWithInputs = device.Kind == ELogDeviceKind::InOutModule && !device.InputChannels.isEmpty();
    if (const quint8 mode = record.Modo(); mode != 0) {
        if (device.Kind == ELogDeviceKind::Detector)
            columns[5] = DetectorModeText(mode);
        else if (ioWithInputs)
            columns[5] = InputWiringText(mode);
    }
    // Threshold 0 means neither a threshold nor a channel. Returning here also keeps threshold - 1
    // below from reaching -1.
    const quint8 threshold = record.Soglia();
    if (threshold == 0)
        return;
    const int cls = EnumOrdinal(record.Classe());
    if (device.Kind == ELogDeviceKind::Detector) {
        if (cls >= 1 && cls <= 7)
            columns[6] = DetectorThresholdText(record.CodiceEvento(), threshold, texts.Locale());
    } else if (ioWithInputs) {
        // A channel number the module does not have shows without a channel name.
        columns[6] = QStringLiteral("Canale %1").arg(threshold);
        // Channel n sits at position n - 1 of the list, and a slot with no channel holds an empty
        // entry, so both the size and the entry are checked.
        if (threshold <= device.InputChannels.size() && device.InputChannels[threshold - 1])
            columns[6] += QStringLiteral(" -[") + *device.InputChannels[threshold - 1] + u']';
    }
}

void FillLoopColumns(const TQv733LogEntry& record, const ILogDecodingPanel& panel, const TLogTexts& texts,
                     TLogColumns& columns)
{
    // The wire numbers the first loop 1 and the second 0: (2 × loop + 2) mod 3 gives 1 and 2.
    const int loopNumber = (2 * record.Loop() + 2) % 3;
    columns[3] = QString::number(loopNumber);
    // Loop byte 254 gives loop number (2 × 254 + 2) mod 3 = 0, so loopIdx is -1. TQVPanelLogView
    // answers 0 slots for it, and only column 3 is filled.
    const int loopIdx = loopNumber - 1;
    const int address = record.Address();
    // Addresses beyond the loop's slots leave the device columns empty.
    if (address >= panel.DeviceSlots(loopIdx))
        return;
    // The address is shown 1-based, e.g. byte 4 gives "[5]"; the name follows only when the slot
    // holds a device.
    columns[4] = QStringLiteral("[%1]").arg(address + 1);
    if (const std::optional<SLogDevice> device = panel.Device(loopIdx, address)) {
        columns[4] += u' ' + device->Name;
        FillDeviceColumns(record, *device, texts, columns);
    }
}
} // namespace

bool DecodeQv733LogEvent(const TLogEntry* entry, const ILogDecodingPanel& panel, const TLogTexts& texts,
                         TLogColumns& columns)
{
    // Readability is checked first because every TQv733LogEntry getter throws on a damaged or
    // short record. CheckReadable writes the error line itself.
    if (entry == nullptr || !CheckReadable(*entry, columns))
        return false;
    const TQv733LogEntry record(*entry);
    // Clears what the row held before, so any column this record does not fill ends up empty.
    columns.fill(QString());
    const int cls = EnumOrdinal(record.Classe());
    // Ordinals 1 to 9 map to Console(339) to Console(347). evcNONE and class 10 show the raw top
    // five bits of byte 3, e.g. byte 0x52 shows "UNKNOWN Class[10]".
    columns[0] = cls >= 1 && cls <= 9 ? texts.Console(338 + cls) : QStringLiteral("UNKNOWN Class[%1]").arg(record.ClasseRaw());
    columns[1] = EventText(record, texts);
    columns[2] = OriginatorText(record.Centrale(), texts);
    // Only loop byte 255 skips the loop columns; 254 still fills column 3.
    if (record.Loop() != kNotOnALoop)
        FillLoopColumns(record, panel, texts, columns);
    columns[7] = ZoneColumn(record.Zona(), panel);
    FillDateAndTime(record, texts.Locale(), columns);
    return true;
}
