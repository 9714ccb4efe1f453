/*
 * Runs the whole-panel operations through the message manager: a table maps each operation to a
 * function that calls the matching manager method with the call's index, address and closing flag,
 * and Execute looks the operation up and runs it. unavailable_ holds the link's own error text.
 * Each public call clears it first, so it only ever describes the last call.
 * LastAdditionalErrorInfo and the error dialog prefer that text over the manager's.
 */
#include "app/message_manager_whole_panel_link.h"

#include "common/translated_message_dlg.h"
#include "panel_link/message_manager.h"
#include "panel_link/qv_link_enumerations.h"

namespace {
using Op = EWholePanelOp;
using Manager = TQVMessageManager;
using Call = SWholePanelCall;
using Operation = bool (*)(Manager& manager, const Call& call, EmmErrorCode& errorCode);

// Each row pairs an operation with a captureless lambda, which converts to a plain function
// pointer, so the whole table can be constexpr.
struct OperationRow {
    Op op;
    Operation operation;
};

// One row per operation of the runs.
constexpr OperationRow kOperations[] = {
    {Op::opReadVersioniTotale,
     [](Manager& m, const Call&, EmmErrorCode& e) { return m.ReadVersioniTotale(e, false); }},
    {Op::opReadPanelLanguagesNames,
     [](Manager& m, const Call& c, EmmErrorCode& e) { return m.ReadPanelLanguagesNames(e, c.closeOnTermination); }},
    {Op::opReadRtLogicalLoopStatus,
     [](Manager& m, const Call& c, EmmErrorCode& e) {
         // The loop-status read always asks for the dirty-level parameter of logic loop c.index.
         return m.ReadRtLogicalLoopStatus(c.index, EqvRtLoopStsParam_Type::rtlscDIRTY_LEVEL, e, c.closeOnTermination);
     }},
    {Op::opReadDataOraCentrale,
     [](Manager& m, const Call& c, EmmErrorCode& e) { return m.ReadDataOraCentrale(e, c.closeOnTermination); }},
    {Op::opReadOpzioniCentrale,
     [](Manager& m, const Call& c, EmmErrorCode& e) { return m.ReadOpzioniCentrale(e, c.closeOnTermination, false); }},
    {Op::opReadSetSoglieNXB,
     [](Manager& m, const Call& c, EmmErrorCode& e) { return m.ReadSetSoglieNXB(e, c.closeOnTermination); }},
    {Op::opReadDispositivoLoop,
     [](Manager& m, const Call& c, EmmErrorCode& e) {
         // The device index and address are narrowed to quint8, which keeps only the low byte; for
         // example, an address of 300 reaches the manager as 44.
         return m.ReadDispositivoLoop(static_cast<quint8>(c.index), static_cast<quint8>(c.address),
                                      Manager::kAllPhisicalLoops, e, c.closeOnTermination);
     }},
    {Op::opReadZona,
     [](Manager& m, const Call& c, EmmErrorCode& e) {
         // Zones take a 16-bit index.
         return m.ReadZona(static_cast<quint16>(c.index), e, c.closeOnTermination);
     }},
    {Op::opReadUscita,
     [](Manager& m, const Call& c, EmmErrorCode& e) {
         // Outputs are read by an 8-bit index.
         return m.ReadUscita(static_cast<quint8>(c.index), e, c.closeOnTermination);
     }},
    {Op::opReadTabellaOraLegale,
     [](Manager& m, const Call& c, EmmErrorCode& e) { return m.ReadTabellaOraLegale(e, c.closeOnTermination); }},
    {Op::opWriteOpzioniCentrale,
     [](Manager& m, const Call&, EmmErrorCode& e) { return m.WriteOpzioniCentrale(e, false, false, false); }},
    {Op::opWriteSetSoglieNXB,
     [](Manager& m, const Call&, EmmErrorCode& e) { return m.WriteSetSoglieNXB(e, false, false, false); }},
    {Op::opWriteDispositivoLoop,
     [](Manager& m, const Call& c, EmmErrorCode& e) {
         // The write entries never pass the call's closeOnTermination; each one passes three false
         // flags instead.
         return m.WriteDispositivoLoop(static_cast<quint8>(c.index), static_cast<quint8>(c.address),
                                       Manager::kAllPhisicalLoops, e, false, false, false);
     }},
    {Op::opWriteZona,
     [](Manager& m, const Call& c, EmmErrorCode& e) {
         return m.WriteZona(static_cast<quint16>(c.index), e, false, false, false);
     }},
    {Op::opWriteUscita,
     [](Manager& m, const Call& c, EmmErrorCode& e) {
         return m.WriteUscita(static_cast<quint16>(c.index), e, false, false, false);
     }},
    {Op::opWriteTabellaOraLegale,
     [](Manager& m, const Call&, EmmErrorCode& e) { return m.WriteTabellaOraLegale(e, false, false, false); }},
    // The communicators' pages: writes go as block pages that the run's one writing end closes.
    {Op::opReadPSTNAddressBookLabels,
     [](Manager& m, const Call& c, EmmErrorCode& e) { return m.ReadPSTNAddressBookLabels(e, c.closeOnTermination); }},
    {Op::opReadPSTNMessagesLabels,
     [](Manager& m, const Call& c, EmmErrorCode& e) { return m.ReadPSTNMessagesLabels(e, c.closeOnTermination); }},
    {Op::opReadPSTNBridgedData,
     [](Manager& m, const Call& c, EmmErrorCode& e) { return m.ReadPSTNBridgedData(e, c.closeOnTermination); }},
    {Op::opReadPSTNSiaCodes,
     [](Manager& m, const Call& c, EmmErrorCode& e) { return m.ReadPSTNSiaCodes(e, c.closeOnTermination); }},
    {Op::opReadPSTNCidCodes,
     [](Manager& m, const Call& c, EmmErrorCode& e) { return m.ReadPSTNCidCodes(e, c.closeOnTermination); }},
    {Op::opReadPSTNPanelEventsTargets,
     [](Manager& m, const Call& c, EmmErrorCode& e) { return m.ReadPSTNPanelEventsTargets(e, c.closeOnTermination); }},
    {Op::opReadPSTNPanelEventsMessages,
     [](Manager& m, const Call& c, EmmErrorCode& e) { return m.ReadPSTNPanelEventsMessages(e, c.closeOnTermination); }},
    {Op::opReadIPEventsData,
     [](Manager& m, const Call& c, EmmErrorCode& e) { return m.ReadIPEventsData(e, c.closeOnTermination); }},
    {Op::opReadCommunicatorsPeriodicTestData,
     [](Manager& m, const Call& c, EmmErrorCode& e) { return m.ReadCommunicatorsPeriodicTestData(e, c.closeOnTermination); }},
    {Op::opWritePSTNAddressBookLabels,
     [](Manager& m, const Call&, EmmErrorCode& e) { return m.WritePSTNAddressBookLabels(e, false, false, false); }},
    {Op::opWritePSTNMessagesLabels,
     [](Manager& m, const Call&, EmmErrorCode& e) { return m.WritePSTNMessagesLabels(e, false, false, false); }},
    {Op::opWritePSTNBridgedData,
     [](Manager& m, const Call&, EmmErrorCode& e) { return m.WritePSTNBridgedData(e, false, false, false); }},
    {Op::opWritePSTNSiaCodes,
     [](Manager& m, const Call&, EmmErrorCode& e) { return m.WritePSTNSiaCodes(e, false, false, false); }},
    {Op::opWritePSTNCidCodes,
     [](Manager& m, const Call&, EmmErrorCode& e) { return m.WritePSTNCidCodes(e, false, false, false); }},
    {Op::opWritePSTNPanelEventsTargets,
     [](Manager& m, const Call&, EmmErrorCode& e) { return m.WritePSTNPanelEventsTargets(e, false, false, false); }},
    {Op::opWritePSTNPanelEventsMessages,
     [](Manager& m, const Call&, EmmErrorCode& e) { return m.WritePSTNPanelEventsMessages(e, false, false, false); }},
    {Op::opWriteIPEventsData,
     [](Manager& m, const Call&, EmmErrorCode& e) { return m.WriteIPEventsData(e, false, false, false); }},
    {Op::opWriteCommunicatorsPeriodicTestData,
     [](Manager& m, const Call&, EmmErrorCode& e) { return m.WriteCommunicatorsPeriodicTestData(e, false, false, false); }},
    {Op::opSendEndWriting, [](Manager& m, const Call&, EmmErrorCode& e) { return m.SendEndWriting(e); }},
    {Op::opSendStartPeripheralProgramming,
     [](Manager& m, const Call& c, EmmErrorCode& e) {
         // Peripheral programming is always started for the PSTN peripheral, whatever the call
         // holds.
         return m.SendStartPeripheralProgramming(EqvPeripheral_Type::ptPSTN, e, c.closeOnTermination);
     }},
};

// Linear search of the table; the first matching row wins. nullptr means the operation has no row.
Operation OperationOf(Op op)
{
    for (const OperationRow& row : kOperations) {
        if (row.op == op)
            return row.operation;
    }
    return nullptr;
}
} // namespace

// Clearing the link's own text here and in the next two calls makes later error info come from the
// manager.
bool TMessageManagerWholePanelLink::CheckPanelAndVersion(EmmErrorCode& errorCode)
{
    unavailable_.clear();
    return manager_.CheckPanelAndVersion(errorCode);
}

bool TMessageManagerWholePanelLink::ReadPanelId(EmmErrorCode& errorCode)
{
    unavailable_.clear();
    return manager_.ReadPanelId(errorCode);
}

bool TMessageManagerWholePanelLink::VerifyCentrale(EmmErrorCode& errorCode, quint8& ActiveLangIdx)
{
    unavailable_.clear();
    return manager_.VerifyCentrale(errorCode, ActiveLangIdx, true);
}

// An operation missing from the table fails without touching the manager.
bool TMessageManagerWholePanelLink::Execute(const SWholePanelCall& call, EmmErrorCode& errorCode)
{
    unavailable_.clear();
    const Operation operation = OperationOf(call.op);
    if (operation == nullptr) {
        // The link reports the operation as unknown through the manager's error code, and records
        // the operation's name followed by " is not available" as the additional info.
        errorCode = mmeUNKNOWN_PANEL_TYPE;
        unavailable_ = WholePanelOpName(call.op) + QStringLiteral(" is not available");
        return false;
    }
    // The result and errorCode come from the manager method that the row calls.
    return operation(manager_, call, errorCode);
}

// A non-empty text of the link's own wins; otherwise the manager's last info is used.
QString TMessageManagerWholePanelLink::LastAdditionalErrorInfo() const
{
    return unavailable_.isEmpty() ? manager_.LastAdditionalErrorInfo() : unavailable_;
}

void TMessageManagerWholePanelLink::ShowErrorMessageDialog(EmmErrorCode errorCode)
{
    // The message combines the text for the error code with the additional info, and the only
    // button is OK.
    TranslatedMessageDlg(MsgDlgType::Error, QStringLiteral("Error"), MmErrorMessage(errorCode, LastAdditionalErrorInfo()),
                         {MsgDlgBtn::OK}, MsgDlgBtn::OK, nullptr);
}
