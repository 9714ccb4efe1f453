/*
 * Builds panels whose link parts find no ports, and a page host that refuses panel operations.
 * Opens pages in the installation view's order. Turns the simulated panel's log into a short
 * request journal, which JournalWrites can then filter down to writes.
 */
#include "pages/options_comm_log/tests/linked_page_fixture.h"

#include "common/settings/qv_exception.h"
#include "panel_link/message_manager/qv_panel_link_parts.h"
#include "test_support/panel_link/panel_sim_fixture.h"

#include <QHash>
#include <QRegularExpression>

// Members are built in declaration order, so services and ports_ already exist when installed_
// receives this object.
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
    // Any panel operation started while real time runs fails the test loudly instead of reaching a
    // link.
    throw QvException(QStringLiteral("no panel operation may run while real time runs"));
}

void OpenPage(TFramePageSimple& page, IPageHost& host, TQVPanel& panel)
{
    page.LinkHost(&host);
    page.LinkPanel(&panel, nullptr);
    page.LinkLangMngr(nullptr);
    page.ComputeVisibility();
    page.CaricaLingua();
    // The form is filled last, once the panel, visibility and captions are in place.
    page.DataToForm();
}

QStringList PageJournal(const PanelSimFixture& sim, qsizetype from)
{
    // The simulated panel notes each page request and writing end it took, decoded by its own
    // page table: "page read: page 2 ZONE parameters 0 13", "writing end: 1 block pages ...".
    static const QRegularExpression note(QStringLiteral(" page (read|write single|write block): page (\\d+) | panel (writing end)"));
    static const QHash<QString, QString> kinds{{QStringLiteral("read"), QStringLiteral("READ ")},
                                               {QStringLiteral("write single"), QStringLiteral("SINGLE ")},
                                               {QStringLiteral("write block"), QStringLiteral("BLOCK ")}};
    const QStringList lines = sim.LogLines();
    QStringList journal;
    for (qsizetype i = from; i < lines.size(); ++i) {
        const QRegularExpressionMatch match = note.match(lines[i]);
        if (!match.hasMatch())
            continue;
        // Group 3 matches only a writing end, which gives "END". Otherwise the kind prefix and
        // page number are used, so "page read: page 2 ..." gives "READ 2". Lines that do not match
        // are skipped.
        journal << (match.captured(3).isEmpty() ? kinds.value(match.captured(1)) + match.captured(2) : QStringLiteral("END"));
    }
    return journal;
}

QStringList JournalWrites(const QStringList& journal)
{
    QStringList writes;
    for (const QString& entry : journal) {
        // Reads are the only entries starting with "READ", so SINGLE, BLOCK and END entries stay.
        if (!entry.startsWith(QStringLiteral("READ")))
            writes << entry;
    }
    return writes;
}
