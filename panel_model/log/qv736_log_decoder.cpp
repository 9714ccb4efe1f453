/*
 * Turns one second-family record into the grid's ten columns, looking most texts up by their
 * English wording and upper-casing the class and event columns. The event text is chosen by class:
 * console texts for device events, panel strings for off-loop ones, and for off-loop classes 8 and
 * 9 an originator text built from the kind byte, sub-kind and zone. Device columns come from logic
 * loop 0 of the ILogDecodingPanel, while column 3 shows the physical loop from byte 15. The zone
 * column is left empty when the event text already carries the zone bytes.
 */
#include "panel_model/log/qv736_log_decoder.h"

#include "common/generic_model/log_entry.h"
#include "panel_model/log/qv733_log_entry.h"

namespace {
// Loop bytes up to 253 are device loops; 254 and 255 are not. For classes 2, 3, 4, 7 and 10, only
// 255 picks panel strings.
constexpr quint8 kNotOnALoop = 255;
constexpr quint8 kHighestLoopOnTheWire = 253;

QString Bracketed(int value)
{
    return QStringLiteral(" [%1]").arg(value);
}

QString Unknown(const TLogTexts& texts)
{
    return texts.Console("Unk.");
}

QString UnknownType(const TLogTexts& texts, int address)
{
    return Unknown(texts) + QStringLiteral(" (Type:%1)").arg(address);
}

QString ClassText(const TQv733LogEntry& record, const TLogTexts& texts)
{
    // Index 0 is never used because ordinals start at 1. Ordinal 10 reads "Restore", as ordinal 1
    // does.
    static constexpr const char* kClasses[] = {nullptr,   "Restore",   "Alarm",     "Delay to Alarm",
                                               "Warning", "Fault",     "Generic",   "Walk test",
                                               "Disabling", "Enabling", "Restore"};
    const int cls = EnumOrdinal(record.Classe());
    // Anything outside 1 to 10, such as evcNONE for a byte 3 above 79, shows the raw class bits
    // instead.
    if (cls >= 1 && cls <= 10)
        return texts.Console(kClasses[cls]).toUpper();
    return QStringLiteral("UNKNOWN Class[%1]").arg(record.ClasseRaw());
}

// A generic event outside the loops: the panel string, with the zone or the mode put in where
// the panel's text holds their place.
QString GenericEventText(const TQv733LogEntry& record, const TLogTexts& texts)
{
    const quint16 code = record.CodiceEvento();
    QString text = texts.Panel(1001 + code);
    switch (code) {
    case 340:
    // The last three characters of the panel text give way to the zone in three digits, e.g. zone
    // 7 ends the text in "007". The std::max stops a text shorter than three characters from
    // handing QString::left a negative count, which would keep the whole text.
    case 341: return text.left(std::max<qsizetype>(0, text.size() - 3)) + ThreeDigits(record.Zona());
    case 311:
    case 312:
    case 321:
    // The mode is appended after a space in three digits.
    case 322: return text + u' ' + ThreeDigits(record.Modo());
    case 313:
    case 314:
    // Keeps the first character, puts the mode's three digits over characters 1 to 3 and keeps the
    // rest from position 4. Code 313 with mode 12 reads "S012 REST" in the tests.
    case 323: return text.left(1) + ThreeDigits(record.Modo()) + text.mid(4);
    default: return text;
    }
}

// Used for classes 8 and 9 off the loop: byte 5 picks the kind, byte 2 the sub-kind or address,
// and bytes 13 and 14 give the number shown in brackets.
QString OriginatorEventText(const TQv733LogEntry& record, const TLogTexts& texts)
{
    const int address = record.OriginatorDesc();
    const int zone = record.Zona();
    using S = E_LogEvtSource_Type;
    switch (record.OriginatorType()) {
    case S::evsZONE: return texts.Console("Zone") + Bracketed(zone);
    case S::evsOUTPUT: {
        static constexpr const char* kOutputs[] = {"NAC", "OS", "OC"};
        const QString kind = address < 3 ? texts.Console(kOutputs[address]) : UnknownType(texts, address);
        return texts.Console("Output") + u' ' + kind + Bracketed(zone);
    }
    case S::evsNETWORK: {
        QString node;
        switch (address) {
        // Only the own network interface, sub-kind 2, shows no bracketed number.
        case 0: node = texts.Console("Repeater") + Bracketed(zone); break;
        case 1: node = texts.Console("Slave") + Bracketed(zone); break;
        case 2: node = texts.Console("My Net i/f"); break;
        case 3: node = texts.Console("MFI") + Bracketed(zone); break;
        default: node = UnknownType(texts, address); break;
        }
        return texts.Console("Network") + u' ' + node;
    }
    case S::evsLOOPDEV: return texts.Console("Device");
    case S::evsSYSTEM: return texts.Console("System");
    case S::evsCOMMUNICATOR: {
        static constexpr const char* kParts[] = {"PSTN Interface", "Alarm > TEL", "Fault > TEL",
                                                 "IP Interface",   "Alarm > IP",  "Fault > IP",
                                                 "GSM Interface",  "Alarm > GSM", "Fault > GSM"};
        const QString part = address < 9 ? texts.Console(kParts[address]) : UnknownType(texts, address);
        // The communicator heading is a console code, while its parts are looked up by English
        // words.
        return texts.Console(127) + u' ' + part;
    }
    case S::evsOPTION: return texts.Console("Options");
    case S::evsPANEL: return texts.Console("Panel");
    case S::evsCONVENTIONAL_ZONE: return texts.Console("Conventional Zone");
    case S::evsNAC_FIRE: return QStringLiteral("NAC1");
    case S::evsUSER:
        // Sub-kinds 0 and 1 are followed by the zone bytes in brackets. Other sub-kinds show the
        // address, e.g. 5 gives "Unk. Addr.[5]".
        if (address == 0)
            return texts.Console("Installer") + Bracketed(zone);
        if (address == 1)
            return texts.Console("User") + Bracketed(zone);
        return Unknown(texts) + QStringLiteral(" Addr.[%1]").arg(address);
    case S::evsRELAY_FIRE: return texts.Console("FIRE Relay");
    default:
        // Also reached by evsNONE, for any kind byte that TQv733LogEntry does not map.
        return Unknown(texts) + QStringLiteral(" Grp:[%1] Type:[%2]").arg(record.OriginatorTypeRaw()).arg(address);
    }
}

QString EventText(const TQv733LogEntry& record, const TLogTexts& texts)
{
    const quint16 code = record.CodiceEvento();
    const quint8 loop = record.Loop();
    switch (EnumOrdinal(record.Classe())) {
    case 1:
    // Codes 288 to 352 map to the panel string 20001 + code. For example, bytes 0x01 and 0x2C give
    // class 1 and code 300, which reads Panel(20301).
    case 5: return code >= 288 && code <= 352 ? texts.Panel(20001 + code) : texts.Panel(1001 + code);
    // Device events use console text 91000 + code. Off-loop generic events use the panel string
    // with the zone or mode filled in.
    case 6: return loop <= kHighestLoopOnTheWire ? texts.Console(91000 + code) : GenericEventText(record, texts);
    case 2:
    case 3:
    case 4:
    case 7:
    // Loop byte 255 with any code but 6 takes the panel string. Loop bytes up to 254, and code 6,
    // take console text 91000 + code.
    case 10: return loop == kNotOnALoop && code != 6 ? texts.Panel(1001 + code) : texts.Console(91000 + code);
    case 8:
    // Loop devices show one fixed text; off-loop events name their originator.
    case 9: return loop <= kHighestLoopOnTheWire ? texts.Console("Device") : OriginatorEventText(record, texts);
    default: return Unknown(texts) + Bracketed(code);
    }
}

// The panel, repeater or MFI that logged the event, by its RS-485 address.
QString OriginatorText(quint8 centrale, const TLogTexts& texts)
{
    // Known addresses are 17 to 24, 49 to 55, 62 and 97 to 100, each read as console text 90000 +
    // address, e.g. 62 gives Console(90062). Address 96 is unknown here and shows "Unk. [96]".
    const bool known = (centrale >= 17 && centrale <= 24) || (centrale >= 49 && centrale <= 55) || centrale == 62 ||
                       (centrale >= 97 && centrale <= 100);
    return known ? texts.Console(90000 + centrale) : Unknown(texts) + Bracketed(centrale);
}

QString DetectorModeText(quint8 mode, const TLogTexts& texts)
{
    switch (mode) {
    case 1: return texts.Console("A1R");
    case 2: return texts.Console("A2S");
    case 3: return texts.Console("CR");
    case 6: return texts.Console("Smoke");
    case 8: return texts.Console("Smoke") + u' ' + texts.Console("Enhanced");
    case 10: return texts.Console("CO");
    case 11: return texts.Console("UNI");
    case 12: return texts.Console("CO") + u' ' + texts.Console("Enhanced");
    case 13: return texts.Console("HI IMM.");
    default: return Unknown(texts) + Bracketed(mode);
    }
}

QString InputWiringText(quint8 mode, const TLogTexts& texts)
{
    switch (mode) {
    case 1: return texts.Console("B, NO");
    case 2: return texts.Console("C, NO");
    case 3: return texts.Console("C, NC");
    default: return Unknown(texts) + Bracketed(mode);
    }
}

// Channels 1 to 4 are inputs; 5 to 8 are outputs 1 to 4. For example, channel 6 is output 2 and
// reads "Out 2 -[name]" when that slot holds a channel. A channel in range with no named slot
// keeps "Channel n", and one above 8 is marked as impossible. Channel 0 never arrives because
// FillDeviceColumns returns on threshold 0.
QString ChannelText(quint8 channel, const SLogDevice& device, const TLogTexts& texts)
{
    constexpr int kInputs = 4;
    constexpr int kLastChannel = 8;
    QString text = texts.Console("Channel") + u' ' + QString::number(channel);
    if (channel <= kInputs) {
        if (channel <= device.InputChannels.size() && device.InputChannels[channel - 1]) {
            text = texts.Console("In") + u' ' + QString::number(channel) + QStringLiteral(" -[") +
                   *device.InputChannels[channel - 1] + u']';
        }
    } else if (channel <= kLastChannel) {
        const int output = channel - kInputs;
        if (output <= device.OutputChannels.size() && device.OutputChannels[output - 1]) {
            text = texts.Console("Out") + u' ' + QString::number(output) + QStringLiteral(" -[") +
                   *device.OutputChannels[output - 1] + u']';
        }
    } else {
        text += QStringLiteral(" -!!! UNEXISTING CHANNEL ON DEVICE !!!");
    }
    return text;
}

void FillDeviceColumns(const TQv733LogEntry& record, const SLogDevice& device, const TLogTexts& texts,
                       TLogColumns& columns)
{
    // Unlike the first family, output devices and modules with only outputs also get a channel
    // text in column 6.
    const bool isModule = device.Kind == ELogDeviceKind::InOutModule;
    if (const quint8 mode = record.Modo(); mode != 0) {
        if (device.Kind == ELogDeviceKind::Detector)
            columns[5] = DetectorModeText(mode, texts);
        else if (isModule && !device.InputChannels.isEmpty())
            columns[5] = InputWiringText(mode, texts);
    }
    const quint8 threshold = record.Soglia();
    if (threshold == 0)
        return;
    const int cls = EnumOrdinal(record.Classe());
    if (device.Kind == ELogDeviceKind::Detector) {
        if (cls >= 1 && cls <= 7)
            columns[6] = DetectorThresholdText(record.CodiceEvento(), threshold, texts.Locale());
    } else if (device.Kind == ELogDeviceKind::OutputDevice ||
               (isModule && (!device.InputChannels.isEmpty() || !device.OutputChannels.isEmpty()))) {
        columns[6] = ChannelText(threshold, device, texts);
    }
}

void FillLoopColumns(const TQv733LogEntry& record, const ILogDecodingPanel& panel, const TLogTexts& texts,
                     TLogColumns& columns)
{
    // The panel has one logic loop, index 0, and byte 15 tells which physical loop the device is
    // wired to.
    constexpr int kOnlyLoop = 0;
    constexpr quint8 kLoopItself = 254;
    const int phisicalLoop = record.GetPhisicalLoop();
    // Physical loops are 0-based in the record, so byte 15 = 3 on a panel with 3 physical loops is
    // unknown.
    const bool knownPhisicalLoop = phisicalLoop < panel.TotalPhisicalLoops();
    const int address = record.Address();
    // Addresses beyond the slots fill no device columns. Only address 254 with a known physical
    // loop still shows the loop number, e.g. physical loop 0 shows as "1".
    if (address >= panel.DeviceSlots(kOnlyLoop)) {
        if (address == kLoopItself && knownPhisicalLoop)
            columns[3] = QString::number(phisicalLoop + 1);
        return;
    }
    columns[4] = QStringLiteral("[%1]").arg(address + 1);
    // With an unknown physical loop the device is not looked up: column 4 keeps only the bracketed
    // address, and columns 5 and 6 stay empty.
    if (!knownPhisicalLoop) {
        columns[3] = QStringLiteral("?[%1]").arg(phisicalLoop);
        return;
    }
    columns[3] = QString::number(phisicalLoop + 1);
    if (const std::optional<SLogDevice> device = panel.Device(kOnlyLoop, address)) {
        columns[4] += u' ' + device->Name;
        FillDeviceColumns(record, *device, texts, columns);
    }
}

// Events of a network node, an output or a user name it in column 1 already.
bool ZoneNamedInEvent(const TQv733LogEntry& record)
{
    using S = E_LogEvtSource_Type;
    const int cls = EnumOrdinal(record.Classe());
    const S originator = record.OriginatorType();
    // The rule holds only for off-loop classes 8 and 9, where OriginatorEventText brackets the
    // zone bytes. Zone-kind and other events still fill column 7.
    return (cls == 8 || cls == 9) && record.Loop() > kHighestLoopOnTheWire &&
           (originator == S::evsOUTPUT || originator == S::evsNETWORK || originator == S::evsUSER);
}
} // namespace

bool DecodeQv736LogEvent(const TLogEntry* entry, const ILogDecodingPanel& panel, const TLogTexts& texts,
                         TLogColumns& columns)
{
    // A null entry returns before the fill, so the caller's columns stay as they were.
    if (entry == nullptr)
        return false;
    // Cleared before CheckReadable, so any column the error line does not write starts empty.
    columns.fill(QString());
    if (!CheckReadable(*entry, columns))
        return false;
    const TQv733LogEntry record(*entry);
    columns[0] = ClassText(record, texts);
    // Event texts are upper-cased here, so console wording and panel strings read alike.
    columns[1] = EventText(record, texts).toUpper();
    columns[2] = OriginatorText(record.Centrale(), texts);
    // Loop bytes 254 and 255 skip the loop columns.
    if (record.Loop() <= kHighestLoopOnTheWire)
        FillLoopColumns(record, panel, texts, columns);
    if (!ZoneNamedInEvent(record))
        columns[7] = ZoneColumn(record.Zona(), panel);
    FillDateAndTime(record, texts.Locale(), columns);
    return true;
}
