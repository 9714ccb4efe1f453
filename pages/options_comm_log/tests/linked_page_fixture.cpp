#include "pages/options_comm_log/tests/linked_page_fixture.h"

#include "common/settings/qv_exception.h"
#include "panel_link/message_manager/qv_panel_link_parts.h"
#include "test_support/panel_link/panel_sim_fixture.h"

#include <QRegularExpression>

OfflinePanels::OfflinePanels() : installed_(*this) {}

OfflinePanels::~OfflinePanels() = default;

QDateTime OfflinePanels::Now() const
{
    return services.Now();
}

std::unique_ptr<IPanelLinkParts> OfflinePanels::CreateLinkParts(TQVPanel& panel) const
{
    return std::make_unique<TQVPanelLinkParts>(panel, ports_);
}

TQVMessageManager& RealTimePageHost::Manager()
{
    throw QvException(QStringLiteral("no panel operation may run while real time runs"));
}

void OpenPage(TFramePageSimple& page, IPageHost& host, TQVPanel& panel)
{
    page.LinkHost(&host);
    page.LinkPanel(&panel, nullptr);
    page.LinkLangMngr(nullptr);
    page.ComputeVisibility();
    page.CaricaLingua();
    page.DataToForm();
}

QStringList PageJournal(const PanelSimFixture& sim, qsizetype from)
{
    static const QRegularExpression request(QStringLiteral(" RX .*?BE 0([2-5])(?: ([0-9A-F]{2}))?.*  ([A-Z_]+)$"));
    const QStringList lines = sim.LogLines();
    QStringList journal;
    for (qsizetype i = from; i < lines.size(); ++i) {
        const QRegularExpressionMatch match = request.match(lines[i]);
        if (!match.hasMatch())
            continue;
        const QString page = QString::number(match.captured(2).toInt(nullptr, 16));
        switch (match.captured(1).toInt()) {
        case 2: journal << QStringLiteral("READ ") + page; break;
        case 3: journal << QStringLiteral("SINGLE ") + page; break;
        case 4: journal << QStringLiteral("BLOCK ") + page; break;
        case 5: journal << QStringLiteral("END"); break;
        }
    }
    return journal;
}

QStringList JournalWrites(const QStringList& journal)
{
    QStringList writes;
    for (const QString& entry : journal) {
        if (!entry.startsWith(QStringLiteral("READ")))
            writes << entry;
    }
    return writes;
}
