/*
 * Moves the PSTN communicator's periodic-test start and period between the panel model and the
 * 64-byte sealed page laid out by kPeriodicTestPageLayout. Export fills the record from the
 * communicator and seals it. Import reads the sealed page back and checks the date and time before
 * it writes anything into the communicator.
 */
#include "panel_link/boards/periodic_test_page.h"

#include "common/xml/xml_date_time.h"
#include "panel_link/page_codec/sealed_page.h"
#include "panel_model/communicators/qv733_pstn.h"
#include "panel_model/panel/qv_panel.h"

namespace {
constexpr int kPeriodicTestPageSize = 64;
constexpr int kFirstYear = 2000;
constexpr qint32 kSecondsPerHour = 3600;
} // namespace

QByteArray ExportPeriodicTestPage(const TQVPanel& panel)
{
    SPeriodicTestPage page;
    if (const TQV733Pstn* pstn = panel.CommunicatorPSTN()) {
        const QDateTime& start = pstn->SupervisionStartTime;
        if (start.isValid()) {
            page.minute = static_cast<quint32>(start.time().minute());
            page.hour = static_cast<quint32>(start.time().hour());
            page.day = static_cast<quint32>(start.date().day());
            page.month = static_cast<quint32>(start.date().month());
            // The year is stored as an offset from 2000 in one byte: 2024 is written as 24.
            page.year = static_cast<quint32>(start.date().year() - kFirstYear);
        }
        // Whole hours, truncated: a period of 5400 s is written as 1.
        page.periodHours = static_cast<quint32>(pstn->SupervisionPeriod_s / kSecondsPerHour);
    }
    return SealedPage(kPeriodicTestPageLayout, page, kPeriodicTestPageSize);
}

bool ImportPeriodicTestPage(TQVPanel& panel, QByteArrayView page)
{
    const auto record = ReadSealedPage(kPeriodicTestPageLayout, page, kPeriodicTestPageSize);
    if (!record)
        return false;
    TQV733Pstn* pstn = panel.CommunicatorPSTN();
    if (!pstn)
        return true;
    // Example: periodHours 24 gives 86400 s. A 0 gives 0, which skips the start below but still
    // sets the period to 0.
    const qint32 period_s = static_cast<qint32>(record->periodHours) * kSecondsPerHour;
    if (period_s > 0) {
        const QDate date(kFirstYear + static_cast<int>(record->year), static_cast<int>(record->month),
                         static_cast<int>(record->day));
        const QTime time(static_cast<int>(record->hour), static_cast<int>(record->minute), static_cast<int>(record->second));
        if (!date.isValid() || !time.isValid())
            return false;
        pstn->SupervisionStartTime = WallClockDateTime(date, time);
    }
    pstn->SupervisionPeriod_s = period_s;
    return true;
}
