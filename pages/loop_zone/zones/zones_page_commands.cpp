/*
 * Runs the zones page's read, send and CSV export. Read and send build the zone list from the
 * scope and open a TPanelOperation with one step per zone plus one for the panel check. They
 * verify the panel, then talk zone by zone through the host's message manager, stopping at the
 * first failure once its error is shown. Read stores the form first, clears the selection and
 * reloads the form on every way out; send opens through the page's OpenSend and checks the panel's
 * delays against the zones' delays to alarm before any write. Export builds the CSV rows in memory
 * and hands them to the shared page CSV helpers.
 */
#include "pages/loop_zone/zones/zones_page_commands.h"

#include "app/installation_view/installation_progress.h"
#include "app/page_framework/page_host.h"
#include "app/page_framework/panel_operation.h"
#include "common/generic_model/generic_panel_types.h"
#include "common/presentation/translated_message_dlg.h"
#include "common/text/translated.h"
#include "pages/loop_zone/page_csv_print.h"
#include "pages/loop_zone/zones/assigned_object_texts.h"
#include "pages/loop_zone/zones/frame_zone_page.h"
#include "pages/loop_zone/zones/zone_delay_budget.h"
#include "panel_link/message_manager/message_manager.h"
#include "panel_model/installation/qv_installation.h"
#include "panel_model/panel/qv_panel.h"
#include "panel_model/panel/qv_zone.h"

#include <QScopeGuard>

namespace {
void ShowMessage(MsgDlgType kind, const QString& caption, const QString& text)
{
    TranslatedMessageDlg(kind, caption, text, {MsgDlgBtn::OK}, MsgDlgBtn::OK, nullptr);
}

// Gives the progress text for a zone: zone 7 becomes "Zone #7", with "Zone" translated.
QString ZoneStepText(const TlanguageMngr* language, quint16 zone)
{
    return Tr(language, "Zone") + QStringLiteral(" #") + QString::number(zone);
}
} // namespace

// Selection gives the selected zones' IDs in the order the page returns them, possibly none. All
// gives 1 to ZONES_NUM, or nothing without a linked panel; a panel of 4 zones yields 1, 2, 3, 4.
QList<quint16> TZonesPageCommands::ZoneNumbers(EZonesScope scope) const
{
    QList<quint16> zones;
    if (scope == EZonesScope::Selection) {
        for (const TQVZone* zone : page_.SelectedZones())
            zones << zone->ZoneId();
        return zones;
    }
    const TQVPanel* panel = page_.LinkedPanel();
    for (quint16 zone = 1; panel != nullptr && zone <= panel->ZONES_NUM(); ++zone)
        zones << zone;
    return zones;
}

bool TZonesPageCommands::CheckPanel(TPanelOperation& operation)
{
    // The host is dereferenced without a check; both callers return earlier when it is null.
    IPageHost& host = *page_.Host();
    operation.Step(Tr(page_.LinkedLang(), "Verifying Connected Panel") + QStringLiteral("..."));
    EmmErrorCode errorCode = mmeNONE;
    // On failure the manager's error code is shown here, so callers only need to stop.
    if (host.Manager().CheckPanelAndVersion(errorCode))
        return true;
    host.ShowErrorMessageDialog(errorCode);
    return false;
}

void TZonesPageCommands::tbtn5UploadClick(EZonesScope scope)
{
    IPageHost* host = page_.Host();
    if (host == nullptr || page_.LinkedPanel() == nullptr)
        return;
    const QList<quint16> zones = ZoneNumbers(scope);
    // Reading 3 selected zones gives the operation a maximum of 4 steps: one per zone plus the
    // panel check.
    TPanelOperation operation(*host, static_cast<int>(zones.size()) + 1);
    // When the operation is not acquired, the form, the selection and the panel are all left
    // untouched.
    if (!operation.Acquired())
        return;
    // FormToData and ClearSelection run before any panel traffic. The guard below then calls
    // DataToForm even when the check or a read fails.
    page_.FormToData();
    page_.ClearSelection();
    // Runs before the operation ends, on every way out: the list shows what the read left.
    const auto refresh = qScopeGuard([&] { page_.DataToForm(); });
    if (!CheckPanel(operation))
        return;
    const TlanguageMngr* language = page_.LinkedLang();
    host->Progress().IncrementPb(0, Tr(language, "Reading From Panel"));
    EmmErrorCode errorCode = mmeNONE;
    for (const quint16 zone : zones) {
        operation.Step({}, ZoneStepText(language, zone));
        // The last argument is true only for the final zone of the list: with zones 2, 5, 9, only
        // the read of zone 9 passes true.
        if (!host->Manager().ReadZona(zone, errorCode, zone == zones.back())) {
            host->ShowErrorMessageDialog(errorCode);
            return;
        }
    }
}

// Reads the panel's alarm, investigation and prealarm delays and collects the zones to be sent. It
// then asks DelayBudgetRefusal: no value lets the send go on, while a value is the suggested delay
// to alarm quoted in the warning.
bool TZonesPageCommands::DelaysAllowSending(const QList<quint16>& zones)
{
    IPageHost& host = *page_.Host();
    const TlanguageMngr* language = page_.LinkedLang();
    SPanelDelays delays;
    EmmErrorCode errorCode = mmeNONE;
    std::int32_t alarm = 0;
    std::int32_t investigation = 0;
    std::int32_t prealarm = 0;
    if (!host.Manager().ReadGeneralOptionsDelays(errorCode, alarm, investigation, prealarm)) {
        host.ShowErrorMessageDialog(errorCode);
        return false;
    }
    delays = {alarm, investigation, prealarm};
    QList<const TZone*> sent;
    // Zone numbers are 1-based but GetQVZone takes a 0-based index, so zone 1 is fetched as index
    // 0.
    for (const quint16 zone : zones)
        sent << page_.LinkedPanel()->GetQVZone(static_cast<quint16>(zone - 1));
    const std::optional<int> suggested = DelayBudgetRefusal(delays, sent);
    if (!suggested)
        return true;
    // The suggestion is printed in seconds: a suggested value of 30 ends the text with "30s".
    ShowMessage(MsgDlgType::Warning, Tr(language, "Warning") + QStringLiteral(" (EN54)"),
                Tr(language, "System delays are not aligned with the connected panel") + u'.' + u'\n'
                    + Tr(language, "Impossible to perform the requested operation") + u'.' + QStringLiteral("\n\n")
                    + Tr(language, "To solve the problem do one of the following:") + u'\n' + QStringLiteral("1. ")
                    + Tr(language, "Send the general options page to panel") + u'\n' + QStringLiteral("2. ")
                    + Tr(language, "Reduce the Delays to Alarm, in the zones to send, to the value") + u' '
                    + QString::number(*suggested) + u's');
    return false;
}

void TZonesPageCommands::tbtn6DownloadClick(EZonesScope scope)
{
    IPageHost* host = page_.Host();
    if (host == nullptr || page_.LinkedPanel() == nullptr)
        return;
    const QList<quint16> zones = ZoneNumbers(scope);
    TPanelOperation operation(*host, static_cast<int>(zones.size()) + 1);
    // OpenSend gets the operation and the zone count; a false return ends the send before any
    // panel traffic.
    if (!page_.OpenSend(operation, zones.size()))
        return;
    const TlanguageMngr* language = page_.LinkedLang();
    // The panel check runs before the delay read, so a wrong panel stops the send before its
    // delays are asked for.
    if (!CheckPanel(operation) || !DelaysAllowSending(zones))
        return;
    host->Progress().IncrementPb(0, Tr(language, "Writing To Panel"));
    EmmErrorCode errorCode = mmeNONE;
    for (const quint16 zone : zones) {
        operation.Step({}, ZoneStepText(language, zone));
        const bool last = zone == zones.back();
        // Both of WriteZona's flags fed from last are true only for the final zone of the list,
        // while the flag between them is always false.
        if (!host->Manager().WriteZona(zone, errorCode, last, false, last)) {
            host->ShowErrorMessageDialog(errorCode);
            return;
        }
    }
}

void TZonesPageCommands::tbtn9PrintClick()
{
    // PrintPageCsv gets the dialog caption and a callback that writes the chosen file with the
    // chosen separator.
    PrintPageCsv(page_, "Print Zones Configuration to a file", [this](const QString& fileName, const QString& separator) { ExportZonesCsv(fileName, separator); });
}

bool TZonesPageCommands::ExportZonesCsv(const QString& fileName, const QString& separator)
{
    return ExportPageCsv(page_, fileName, separator, "Printing Zone Configuration to file", CsvLines());
}

// The installation, panel and header rows come first even without a panel; the zone summary and
// the details need the linked panel.
CsvRows TZonesPageCommands::CsvLines() const
{
    const TlanguageMngr* language = page_.LinkedLang();
    const TQVPanel* panel = page_.LinkedPanel();
    const TQVInstallation* installation = page_.LinkedInstallation();
    CsvRows rows = {
        {Tr(language, "Installation") + u':', installation != nullptr ? installation->name() : QString()},
        {Tr(language, "Panel") + u':', panel != nullptr ? panel->name() : QString(),
         panel != nullptr ? PanelNetTypeToText(panel->PanelNetType()) : QString()},
        {},
        {Tr(language, "Zones") + u':'},
        {QStringLiteral("#"), Tr(language, "Label"), Tr(language, "Enabled"),
         QStringLiteral("# ") + Tr(language, "Assigned devices") + u'/' + Tr(language, "Assigned panel outputs")},
    };
    if (panel == nullptr)
        return rows;
    QList<QList<SAssignedObject>> assigned;
    // The assigned objects are gathered once per zone into a list indexed like idx, so the details
    // pass below reuses them.
    for (quint16 idx = 0; idx < panel->ZONES_NUM(); ++idx) {
        const TQVZone& zone = *panel->GetQVZone(idx);
        assigned << AssignedObjects(zone, language);
        const qsizetype count = assigned.back().size();
        // In the count column, a zone with 3 assigned objects shows "3" and a zone with none shows
        // the translated "None".
        rows << QStringList{QString::number(zone.ZoneId()), zone.name(), Tr(language, zone.enabled() ? "Yes" : "No"),
                            count > 0 ? QString::number(count) : Tr(language, "None")};
    }
    rows << QStringList() << QStringList{Tr(language, "Details") + u':'};
    for (quint16 idx = 0; idx < panel->ZONES_NUM(); ++idx) {
        // Zones with no assigned objects get no details block.
        if (assigned.at(idx).isEmpty())
            continue;
        const TQVZone& zone = *panel->GetQVZone(idx);
        rows << QStringList{Tr(language, "Zone") + u' ' + QString::number(zone.ZoneId()), zone.name(),
                            Tr(language, zone.enabled() ? "Enabled" : "Disabled")};
        // There are two passes over the same list: devices first (panelOutput false), then panel
        // outputs. Each pass gets its own heading even when it lists nothing.
        for (const bool outputs : {false, true}) {
            rows << QStringList{QString(), Tr(language, outputs ? "Assigned panel outputs" : "Assigned devices")};
            for (const SAssignedObject& object : assigned.at(idx)) {
                if (object.panelOutput == outputs)
                    rows << QStringList{QString(), QString(), object.text};
            }
        }
        // An empty row separates one zone's details block from the next.
        rows << QStringList();
    }
    return rows;
}
