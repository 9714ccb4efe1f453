#include "app/message_manager_whole_panel_link.h"

#include "common/translated_message_dlg.h"
#include "panel_link/message_manager.h"
#include "panel_link/qv_link_enumerations.h"

namespace {
using Op = EWholePanelOp;
using Manager = TQVMessageManager;
using Call = SWholePanelCall;
using Operation = bool (*)(Manager& manager, const Call& call, EmmErrorCode& errorCode);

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
         return m.ReadDispositivoLoop(static_cast<quint8>(c.index), static_cast<quint8>(c.address),
                                      Manager::kAllPhisicalLoops, e, c.closeOnTermination);
     }},
    {Op::opReadZona,
     [](Manager& m, const Call& c, EmmErrorCode& e) {
         return m.ReadZona(static_cast<quint16>(c.index), e, c.closeOnTermination);
     }},
    {Op::opReadUscita,
     [](Manager& m, const Call& c, EmmErrorCode& e) {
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
    {Op::opSendEndWriting, [](Manager& m, const Call&, EmmErrorCode& e) { return m.SendEndWriting(e); }},
    {Op::opSendStartPeripheralProgramming,
     [](Manager& m, const Call& c, EmmErrorCode& e) {
         return m.SendStartPeripheralProgramming(EqvPeripheral_Type::ptPSTN, e, c.closeOnTermination);
     }},
};

Operation OperationOf(Op op)
{
    for (const OperationRow& row : kOperations) {
        if (row.op == op)
            return row.operation;
    }
    return nullptr;
}
} // namespace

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

bool TMessageManagerWholePanelLink::Execute(const SWholePanelCall& call, EmmErrorCode& errorCode)
{
    unavailable_.clear();
    const Operation operation = OperationOf(call.op);
    if (operation == nullptr) {
        errorCode = mmeUNKNOWN_PANEL_TYPE;
        unavailable_ = WholePanelOpName(call.op) + QStringLiteral(" is not available");
        return false;
    }
    return operation(manager_, call, errorCode);
}

QString TMessageManagerWholePanelLink::LastAdditionalErrorInfo() const
{
    return unavailable_.isEmpty() ? manager_.LastAdditionalErrorInfo() : unavailable_;
}

void TMessageManagerWholePanelLink::ShowErrorMessageDialog(EmmErrorCode errorCode)
{
    TranslatedMessageDlg(MsgDlgType::Error, QStringLiteral("Error"), MmErrorMessage(errorCode, LastAdditionalErrorInfo()),
                         {MsgDlgBtn::OK}, MsgDlgBtn::OK, nullptr);
}
