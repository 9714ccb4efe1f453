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
