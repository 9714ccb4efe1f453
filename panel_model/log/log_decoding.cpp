/*
 * Turns parts of a panel event-log record into column texts. It formats a detector's threshold
 * byte as a measured value, builds the zone column from the panel view, and formats the date and
 * time with the locale. It also detects an unreadable record, writing the error line into the
 * columns, and recognises the panel's clear record. FormatNumber and WallClockTimeFormat are the
 * local helpers behind the number and time texts.
 */
#include "panel_model/log/log_decoding.h"

#include "common/generic_model/log_entry.h"
#include "panel_model/log/qv733_log_entry.h"
#include "panel_model/panel/qv_data_default_mapper.h"

namespace {
constexpr quint16 kClearEventCode = 300;
constexpr quint8 kHighestLoopOnTheWire = 253;

// A fixed number of decimals, or up to maxDecimals with trailing zeros dropped.
QString FormatNumber(double value, int decimals, bool dropTrailingZeros, const QLocale& locale)
{
    QLocale plain = locale;
    // Group separators are left out, so large values never carry thousands marks.
    plain.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    QString text = plain.toString(value, 'f', decimals);
    // Zeros are dropped only after a decimal point: 64 with the default code gives "25.00" and
    // then "25", while a text with no decimals such as "100" is left alone.
    if (dropTrailingZeros && decimals > 0) {
        while (text.endsWith(plain.zeroDigit()))
            text.chop(plain.zeroDigit().size());
        if (text.endsWith(plain.decimalPoint()))
            text.chop(plain.decimalPoint().size());
    }
    return text;
}

// The locale's time format without a time zone: the record's time is a wall-clock value.
QString WallClockTimeFormat(const QLocale& locale)
{
    const QString format = locale.timeFormat(QLocale::LongFormat);
    QString result;
    bool quoted = false;
    for (const QChar c : format) {
        if (c == u'\'')
            quoted = !quoted;
        if (quoted || c != u't')
            result.append(c);
    }
    // Trimming removes the space left behind, so "HH:mm:ss t" becomes "HH:mm:ss".
    return result.trimmed();
}
} // namespace

QString TLogTexts::Panel(qint32 code) const
{
    return TQvDataDefaultMapper::PanelString(panelStrings_, code, true);
}

QString ThreeDigits(int value)
{
    return QStringLiteral("%1").arg(value, 3, 10, QLatin1Char('0'));
}

QString DetectorThresholdText(quint16 eventCode, quint8 threshold, const QLocale& locale)
{
    const double t = threshold;
    switch (eventCode) {
    // For example, threshold 200 gives 200 × 0.0115 = 2.3, shown as "2.3%/m".
    case 1: return FormatNumber(t * 0.0115, 1, false, locale) + QStringLiteral("%/m");
    case 2: return FormatNumber(t / 2.15 - 8.617 - 1.732, 1, false, locale) + QStringLiteral("°C");
    // For example, threshold 50 gives 50 / 2.5 + 14 = 34, shown as "34ppm" with no decimals.
    case 3: return FormatNumber(t / 2.5 + 14, 0, false, locale) + QStringLiteral("ppm");
    // The byte as a share of 256: 128 gives "50.00" and then "50%"; 1 gives "0.39%".
    default: return FormatNumber(t / 256 * 100, 2, true, locale) + u'%';
    }
}

QString ZoneColumn(quint16 zone, const ILogDecodingPanel& panel)
{
    constexpr quint16 kHighestZoneShown = 255;
    // Zone 0, a zone above the panel's count, and any zone above 255 all give an empty column.
    if (zone < 1 || zone > panel.ZonesNum() || zone > kHighestZoneShown)
        return {};
    // Zone numbers start at 1 and indices at 0, so zone 5 gives "[005] " plus ZoneName(4).
    return u'[' + ThreeDigits(zone) + QStringLiteral("] ") + panel.ZoneName(static_cast<quint16>(zone - 1));
}

void FillDateAndTime(const TQv733LogEntry& record, const QLocale& locale, TLogColumns& texts)
{
    const QDateTime when = record.TimeTag();
    texts[8] = locale.toString(when.date(), QLocale::ShortFormat);
    texts[9] = locale.toString(when.time(), WallClockTimeFormat(locale));
}

bool CheckReadable(const TLogEntry& entry, TLogColumns& texts)
{
    if (TQv733LogEntry(entry).isReadable())
        return true;
    // All columns are emptied first, so nothing from an earlier record remains beside the error
    // line.
    texts.fill(QString());
    texts[0] = QStringLiteral("Entry not valid");
    texts[1] = QString::fromLatin1(entry.RawData().toHex(' ').toUpper());
    return false;
}

bool IsClearRecord(const TLogEntry& entry)
{
    const TQv733LogEntry record(entry);
    if (!record.isReadable())
        return false;
    // A loop number above 253 marks an event from outside the loops.
    return record.Classe() == E_LogEvtClass_Type::evcGENERICO && record.Loop() > kHighestLoopOnTheWire &&
           record.CodiceEvento() == kClearEventCode;
}
