/*
 * Runs the loop page's panel commands and its CSV export. A read or a send first works out its
 * addresses with AddressesToTransfer, opens one TPanelOperation and passes the per-device request
 * to CheckThenTransferEach as a lambda. That function checks the panel once, then calls the lambda
 * for each address in order and stops at the first failure. After a full read that succeeded, the
 * dirty levels are read in one more step, and a scope guard refreshes the list and the tree
 * however the read ends. The CSV lines come from the view's model, so they follow the order the
 * view shows.
 */
#include "pages/loop_zone/loop_page/loop_page_commands.h"

#include "app/installation_view/installation_progress.h"
#include "app/page_framework/page_host.h"
#include "app/page_framework/panel_operation.h"
#include "common/generic_model/generic_panel_types.h"
#include "common/text/translated.h"
#include "pages/loop_zone/page_csv_print.h"
#include "pages/loop_zone/loop_page/frame_loop_page.h"
#include "panel_link/message_manager/message_manager.h"
#include "panel_model/devices/qv_logic_loop.h"
#include "panel_model/installation/qv_installation.h"
#include "panel_model/panel/qv_panel.h"

#include <QScopeGuard>
#include <QTableView>

QList<quint16> TLoopPageCommands::AddressesToTransfer(bool selectionOnly) const
{
    QList<quint16> addresses;
    // Selected slots count from 0 and addresses from 1, so slots 0 and 4 give addresses 1 and 5.
    // When every row is selected, the full address range is used instead.
    if (selectionOnly && !page_.AllRowsSelected()) {
        for (const quint16 slot : page_.SelectedSlots())
            addresses << static_cast<quint16>(slot + 1);
        return addresses;
    }
    const TQVLogicLoop* loop = page_.LogicLoop();
    // With no logic loop the list stays empty; otherwise it runs from 1 to MAX_DEVICES_NUM,
    // including addresses where no device sits.
    for (quint16 address = 1; loop != nullptr && address <= loop->MAX_DEVICES_NUM(); ++address)
        addresses << address;
    return addresses;
}

bool TLoopPageCommands::CheckThenTransferEach(TPanelOperation& operation, const QList<quint16>& addresses,
                                              const QString& boldText, const QString& stepText, const TTransfer& transfer)
{
    IPageHost& host = *page_.Host();
    const TlanguageMngr* language = page_.LinkedLang();
    TQVMessageManager& manager = host.Manager();
    EmmErrorCode errorCode = mmeNONE;
    // The panel is checked before any request, so a wrong or missing panel stops the run before
    // the first device is touched.
    operation.Step(Tr(language, "Verifying Connected Panel"));
    if (!manager.CheckPanelAndVersion(errorCode)) {
        host.ShowErrorMessageDialog(errorCode);
        return false;
    }
    host.Progress().IncrementPb(0, boldText);
    for (const quint16 address : addresses) {
        operation.Step({}, stepText + Tr(language, "Device") + QStringLiteral(" #") + QString::number(address));
        // The last request of the run closes the channel (and, for a send, ends the writing).
        if (!transfer(manager, static_cast<std::uint8_t>(address), address == addresses.back(), errorCode)) {
            // The first failing address ends the run: the addresses after it get no request, and
            // those before it keep what was transferred.
            host.ShowErrorMessageDialog(errorCode);
            return false;
        }
    }
    return true;
}

void TLoopPageCommands::tbtn5UploadClick(ELoopReadScope scope)
{
    IPageHost* host = page_.Host();
    if (host == nullptr || page_.LogicLoop() == nullptr)
        return;
    const QList<quint16> addresses = AddressesToTransfer(scope == ELoopReadScope::Selection);
    TPanelOperation operation(*host, static_cast<int>(addresses.size()) + 1);
    // When the operation is not acquired, the read does nothing, and the form and selection are
    // left as they were.
    if (!operation.Acquired())
        return;
    // The form's edits are stored and the selection is cleared before the list is detached for the
    // duration of the read.
    page_.FormToData();
    page_.ClearSelection();
    page_.DetachList();
    // Runs before the operation ends, on every way out (a failure, a raised exception): the
    // list and the tree show what the read left, then progress and busy go.
    const auto refresh = qScopeGuard([&] {
        page_.DataToForm();
        host->AggiornaTestoLoopSuAlbero();
    });
    const TlanguageMngr* language = page_.LinkedLang();
    // For example, physical loop 2 gives "Loop 2 ", which prefixes each device step ("Loop 2
    // Device #17") and the dirty-level step.
    const QString loopText = Tr(language, "Loop") + u' ' + QString::number(page_.PhiLoopIdx()) + u' ';
    const quint8 loopIndex = page_.LogicLoopIndex();
    const quint8 phisicalLoop = page_.PhiLoopRelIdx();
    const bool read = CheckThenTransferEach(
        operation, addresses, Tr(language, "Reading From Panel"), loopText,
        [&](TQVMessageManager& manager, std::uint8_t address, bool last, EmmErrorCode& errorCode) {
            return manager.ReadDispositivoLoop(loopIndex, address, phisicalLoop, errorCode, last);
        });
    // Dirty levels are read only after a full read that succeeded; a selection read or a failure
    // returns here, and the guard still refreshes the list and tree.
    if (!read || scope == ELoopReadScope::Selection)
        return;
    operation.Step({}, loopText + Tr(language, "Dirty level"));
    EmmErrorCode errorCode = mmeNONE;
    // The last argument is true, as for the last device of a run; if this fails, the error is
    // shown but the devices already read stay as they are.
    if (!host->Manager().ReadRtLogicalLoopStatus(loopIndex, EqvRtLoopStsParam_Type::rtlscDIRTY_LEVEL, errorCode, true))
        host->ShowErrorMessageDialog(errorCode);
}

void TLoopPageCommands::tbtn6DownloadClick(ELoopSendScope scope)
{
    IPageHost* host = page_.Host();
    if (host == nullptr || page_.LogicLoop() == nullptr)
        return;
    const QList<quint16> addresses = AddressesToTransfer(scope == ELoopSendScope::Selection);
    TPanelOperation operation(*host, static_cast<int>(addresses.size()) + 1);
    // Unlike the read, the send stores no form, clears no selection and sets no refresh guard
    // here; OpenSend receives the address count and can stop the send before it starts.
    if (!page_.OpenSend(operation, addresses.size()))
        return;
    const TlanguageMngr* language = page_.LinkedLang();
    const quint8 loopIndex = page_.LogicLoopIndex();
    const quint8 phisicalLoop = page_.PhiLoopRelIdx();
    CheckThenTransferEach(operation, addresses, Tr(language, "Writing To Panel"), QString(),
                          [&](TQVMessageManager& manager, std::uint8_t address, bool last, EmmErrorCode& errorCode) {
                              // The flag is passed in both of its positions, so only the write of
                              // the last address carries it.
                              return manager.WriteDispositivoLoop(loopIndex, address, phisicalLoop, errorCode, last, false, last);
                          });
}

void TLoopPageCommands::tbtn9PrintClick()
{
    // PrintPageCsv receives the export as a callback and calls it with the file name and separator
    // it obtains.
    PrintPageCsv(page_, "Print Loop Configuration to a file", [this](const QString& fileName, const QString& separator) { ExportCsv(fileName, separator); });
}

bool TLoopPageCommands::ExportCsv(const QString& fileName, const QString& separator)
{
    // The rows are built before the export starts, from the list as it stands at that moment.
    return ExportPageCsv(page_, fileName, separator, "Printing Loop Configuration to file", CsvRows());
}

QList<QStringList> TLoopPageCommands::CsvRows() const
{
    const TlanguageMngr* language = page_.LinkedLang();
    const TQVPanel* panel = page_.LinkedPanel();
    const TQVInstallation* installation = page_.LinkedInstallation();
    QList<QStringList> rows = {
        {Tr(language, "Installation") + u':', installation != nullptr ? installation->name() : QString()},
        {Tr(language, "Panel") + u':', panel != nullptr ? panel->name() : QString(),
         panel != nullptr ? PanelNetTypeToText(panel->PanelNetType()) : QString()},
        {Tr(language, "Loop") + u':', QString::number(page_.PhiLoopIdx())},
        {},
    };
    // Every field is followed by the separator: each line ends with an empty field.
    const TLoopDevicesModel& model = page_.Model();
    // Captions start at colAddress, which skips the hidden Pic. column; the data fields below skip
    // it the same way.
    QStringList header;
    for (int column = TLoopDevicesModel::colAddress; column < TLoopDevicesModel::colCount; ++column)
        header << model.CsvCaption(column);
    rows << (header << QString());
    // The view's model rather than the TLoopDevicesModel itself, so the rows come in the order the
    // view shows them.
    const QAbstractItemModel& shown = *page_.lvDevices->model();
    for (int row = 0; row < shown.rowCount(); ++row) {
        QStringList fields;
        for (int column = TLoopDevicesModel::colAddress; column < TLoopDevicesModel::colCount; ++column)
            fields << shown.index(row, column).data(TLoopDevicesModel::kCsvRole).toString();
        rows << (fields << QString());
    }
    return rows;
}
