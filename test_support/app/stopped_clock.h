#pragma once
// The running panel services with the clock stopped at 2026-03-14 09:26:53.589: writing an
// installation stamps the customer's last change with the present time, so two saves give the
// same bytes only with the clock stopped. Installs itself over the running services for its
// lifetime.
#include "common/settings/qv_exception.h"
#include "panel_model/panel/panel_link_parts.h"
#include "panel_model/panel/panel_services.h"

class StoppedClock : public IPanelServices
{
public:
    StoppedClock() = default;
    StoppedClock(const StoppedClock&) = delete;
    StoppedClock& operator=(const StoppedClock&) = delete;

    QDateTime Now() const override
    {
        if (broken)
            throw QvException(QStringLiteral("clock broken"));
        return QDateTime(QDate(2026, 3, 14), QTime(9, 26, 53, 589));
    }
    std::unique_ptr<IPanelLinkParts> CreateLinkParts(TQVPanel& panel) const override { return running_.CreateLinkParts(panel); }

    // Writing an installation then fails half-way through its tree.
    bool broken = false;

private:
    const IPanelServices& running_ = PanelServices();
    ScopedPanelServices installed_{*this};
};
