#pragma once
// The page of the communicators' periodic test (ppDATE_TIME_PERIOD_OF_PERIODIC_TEST, 64 bytes):
// when the first test report goes out and the period in whole hours.
#include "panel_link/page_codec/page_field.h"

struct SPeriodicTestPage {
    quint32 second = 0;
    quint32 minute = 0;
    quint32 hour = 0;
    quint32 day = 0;
    quint32 month = 0;
    quint32 year = 0; // - 2000
    quint32 periodHours = 0;

    friend bool operator==(const SPeriodicTestPage&, const SPeriodicTestPage&) = default;
};

inline constexpr std::array kPeriodicTestPageLayout{
    NumberField<&SPeriodicTestPage::second>(0, FieldKind::Byte),
    NumberField<&SPeriodicTestPage::minute>(1, FieldKind::Byte),
    NumberField<&SPeriodicTestPage::hour>(2, FieldKind::Byte),
    NumberField<&SPeriodicTestPage::day>(3, FieldKind::Byte),
    NumberField<&SPeriodicTestPage::month>(4, FieldKind::Byte),
    NumberField<&SPeriodicTestPage::year>(5, FieldKind::Byte),
    NumberField<&SPeriodicTestPage::periodHours>(6, FieldKind::Byte),
};
static_assert(FieldsFit(kPeriodicTestPageLayout, 63));

class TQVPanel;

// From the panel's PSTN communicator (the seconds written 0); a page of zeros without one.
QByteArray ExportPeriodicTestPage(const TQVPanel& panel);
// False for a page whose sum is not 0. Without a PSTN communicator the page is taken and
// ignored. The period becomes whole hours; a period above 0 also sets the start, and a start
// that is no date-time rejects the page with nothing changed.
bool ImportPeriodicTestPage(TQVPanel& panel, QByteArrayView page);
