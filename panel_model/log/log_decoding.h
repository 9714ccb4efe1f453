#pragma once
// What the decoding of a panel's event-log records needs, apart from the record itself: a
// view of the panel (its zones and the devices of its loops) and the text sources (the
// console's translations, the panel's own strings and the locale that formats numbers, dates
// and times). The two families decode the record into ten text columns:
//   0 class, 1 event, 2 originator, 3 loop, 4 device, 5 mode, 6 threshold or channel,
//   7 zone, 8 date, 9 time.
// A record that cannot be read (its sum does not close, or it is too short) decodes to an
// error line instead: column 0 says so and column 1 shows its bytes, so one damaged record
// never hides the others of a log page.
#include "common/text/language.h"
#include "common/text/language_mngr.h"

#include <QList>
#include <QLocale>
#include <QString>
#include <array>
#include <optional>

class TLogEntry;
class TQv733LogEntry;

using TLogColumns = std::array<QString, 10>;

// How the log names a device's mode and threshold byte.
enum class ELogDeviceKind { Other, Detector, InOutModule, OutputDevice };

// One loop device as the log decoding sees it. A channel slot without a channel is nullopt.
struct SLogDevice {
    ELogDeviceKind Kind = ELogDeviceKind::Other;
    QString Name;
    QList<std::optional<QString>> InputChannels;
    QList<std::optional<QString>> OutputChannels;
};

class ILogDecodingPanel
{
public:
    virtual ~ILogDecodingPanel() = default;
    virtual quint16 ZonesNum() const = 0;
    // The name of the zone at an index below ZonesNum.
    virtual QString ZoneName(quint16 zoneIdx) const = 0;
    // The device slots of a logic loop; 0 for a loop the panel does not have.
    virtual int DeviceSlots(int loopIdx) const = 0;
    // The device in a slot of a logic loop; nullopt for an empty slot.
    virtual std::optional<SLogDevice> Device(int loopIdx, int slot) const = 0;
    virtual int TotalPhisicalLoops() const = 0;
};

class TLogTexts
{
public:
    TLogTexts(const TlanguageMngr& console, const Tlanguage& panelStrings, const QLocale& locale)
        : console_(console), panelStrings_(panelStrings), locale_(locale)
    {
    }

    QString Console(qint32 code) const { return console_.CaricaStringa(code); }
    QString Console(const char* english) const { return console_.CaricaStringa(QString::fromLatin1(english)); }
    // The panel string with its end mark dropped and trimmed (see TQvDataDefaultMapper).
    QString Panel(qint32 code) const;
    const QLocale& Locale() const { return locale_; }

private:
    const TlanguageMngr& console_;
    const Tlanguage& panelStrings_;
    QLocale locale_;
};

// Decimal number padded on the left with "0" to three digits.
QString ThreeDigits(int value);
// The measured value behind a detector's threshold byte, by event code: 1 obscuration in
// %/m, 2 temperature in °C, 3 carbon monoxide in ppm, any other code percent.
QString DetectorThresholdText(quint16 eventCode, quint8 threshold, const QLocale& locale);
// "[zzz] <name>" for a zone number of the panel (1 to ZonesNum, at most 255); empty otherwise.
QString ZoneColumn(quint16 zone, const ILogDecodingPanel& panel);
// The record's date and time in the locale's short date and time-of-day formats.
void FillDateAndTime(const TQv733LogEntry& record, const QLocale& locale, TLogColumns& texts);
// Whether the record can be decoded; when not, the texts become the error line.
bool CheckReadable(const TLogEntry& entry, TLogColumns& texts);
// The panel's "clear" record: a generic event (class 6) outside the loops with code 300.
// A record that cannot be read is not.
bool IsClearRecord(const TLogEntry& entry);
