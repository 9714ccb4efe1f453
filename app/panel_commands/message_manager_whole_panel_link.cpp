/*
 * Carries out the single operations of whole-panel runs on the message manager. A call's op picks
 * a row of an adapter table kept in EWholePanelOp order, and each adapter calls one manager method
 * with fixed arguments. Reads pass on the call's close flag, while writes pass false for their
 * three flags. Every call into the manager runs inside KeepWindowPainted, which swaps in an
 * exchange hook for that call only. Failures come back through errorCode; the error dialog joins
 * the manager's message with any extra text.
 */
#include "app/panel_commands/message_manager_whole_panel_link.h"

#include "common/presentation/translated_message_dlg.h"
#include "panel_link/frames/qv_link_enumerations.h"
#include "panel_link/message_manager/message_manager.h"

#include <QCoreApplication>
#include <iterator>

namespace {
using Op = EWholePanelOp;
using Manager = TQVMessageManager;
using Call = SWholePanelCall;
using Operation = bool (*)(Manager& manager, const Call& call, EmmErrorCode& errorCode);

// A page read: closing when the run asks.
template <bool (Manager::*Read)(EmmErrorCode&, bool)>
bool PageRead(Manager& manager, const Call& call, EmmErrorCode& errorCode)
{
    // Only the call's closeOnTermination is used; index and address are ignored.
    return (manager.*Read)(errorCode, call.closeOnTermination);
}

// A page write of the run: block pages on the open channel, no writing end of its own.
template <bool (Manager::*Write)(EmmErrorCode&, bool, bool, bool)>
bool BlockWrite(Manager& manager, const Call&, EmmErrorCode& errorCode)
{
    return (manager.*Write)(errorCode, false, false, false);
}

// The op is kept beside the adapter only so the compile-time check can prove that each row sits at
// its op's index.
struct OperationRow {
    Op op;
    Operation operation;
};

// One row per operation of the runs, in the order of EWholePanelOp.
constexpr OperationRow kOperations[] = {
    {Op::opReadVersioniTotale,
     [](Manager& m, const Call&, EmmErrorCode& e) { return m.ReadVersioniTotale(e, false); }},
    {Op::opReadOpzioniCentrale,
     [](Manager& m, const Call& c, EmmErrorCode& e) { return m.ReadOpzioniCentrale(e, c.closeOnTermination, false); }},
    {Op::opReadSetSoglieNXB, PageRead<&Manager::ReadSetSoglieNXB>},
    {Op::opReadPanelLanguagesNames, PageRead<&Manager::ReadPanelLanguagesNames>},
    {Op::opReadDispositivoLoop,
     [](Manager& m, const Call& c, EmmErrorCode& e) {
         // static_cast keeps the low 8 bits, so index and address must stay within 0–255; for
         // example, 300 would reach the manager as 44.
         return m.ReadDispositivoLoop(static_cast<std::uint8_t>(c.index), static_cast<std::uint8_t>(c.address),
                                      Manager::kAllPhisicalLoops, e, c.closeOnTermination);
     }},
    {Op::opReadRtLogicalLoopStatus,
     [](Manager& m, const Call& c, EmmErrorCode& e) {
         // The index goes through unchanged, and the parameter read is always the dirty level.
         return m.ReadRtLogicalLoopStatus(c.index, EqvRtLoopStsParam_Type::rtlscDIRTY_LEVEL, e, c.closeOnTermination);
     }},
    {Op::opReadZona,
     [](Manager& m, const Call& c, EmmErrorCode& e) {
         // The zone index is narrowed to 16 bits.
         return m.ReadZona(static_cast<std::uint16_t>(c.index), e, c.closeOnTermination);
     }},
    {Op::opReadUscita,
     [](Manager& m, const Call& c, EmmErrorCode& e) {
         // The output index is narrowed to 8 bits for the read.
         return m.ReadUscita(static_cast<std::uint8_t>(c.index), e, c.closeOnTermination);
     }},
    {Op::opReadDataOraCentrale, PageRead<&Manager::ReadDataOraCentrale>},
    {Op::opReadTabellaOraLegale, PageRead<&Manager::ReadTabellaOraLegale>},
    {Op::opReadPSTNAddressBookLabels, PageRead<&Manager::ReadPSTNAddressBookLabels>},
    {Op::opReadPSTNMessagesLabels, PageRead<&Manager::ReadPSTNMessagesLabels>},
    {Op::opReadPSTNBridgedData, PageRead<&Manager::ReadPSTNBridgedData>},
    {Op::opReadPSTNSiaCodes, PageRead<&Manager::ReadPSTNSiaCodes>},
    {Op::opReadPSTNCidCodes, PageRead<&Manager::ReadPSTNCidCodes>},
    {Op::opReadPSTNPanelEventsTargets, PageRead<&Manager::ReadPSTNPanelEventsTargets>},
    {Op::opReadPSTNPanelEventsMessages, PageRead<&Manager::ReadPSTNPanelEventsMessages>},
    {Op::opReadIPEventsData, PageRead<&Manager::ReadIPEventsData>},
    {Op::opReadCommunicatorsPeriodicTestData, PageRead<&Manager::ReadCommunicatorsPeriodicTestData>},
    {Op::opWriteOpzioniCentrale, BlockWrite<&Manager::WriteOpzioniCentrale>},
    {Op::opWriteSetSoglieNXB, BlockWrite<&Manager::WriteSetSoglieNXB>},
    {Op::opWriteDispositivoLoop,
     [](Manager& m, const Call& c, EmmErrorCode& e) {
         // Same 8-bit narrowing as the read; the call's close flag is not used for writes.
         return m.WriteDispositivoLoop(static_cast<std::uint8_t>(c.index), static_cast<std::uint8_t>(c.address),
                                       Manager::kAllPhisicalLoops, e, false, false, false);
     }},
    {Op::opWriteZona,
     [](Manager& m, const Call& c, EmmErrorCode& e) {
         return m.WriteZona(static_cast<std::uint16_t>(c.index), e, false, false, false);
     }},
    {Op::opWriteUscita,
     [](Manager& m, const Call& c, EmmErrorCode& e) {
         return m.WriteUscita(static_cast<std::uint16_t>(c.index), e, false, false, false);
     }},
    {Op::opWriteTabellaOraLegale, BlockWrite<&Manager::WriteTabellaOraLegale>},
    {Op::opWritePSTNAddressBookLabels, BlockWrite<&Manager::WritePSTNAddressBookLabels>},
    {Op::opWritePSTNMessagesLabels, BlockWrite<&Manager::WritePSTNMessagesLabels>},
    {Op::opWritePSTNBridgedData, BlockWrite<&Manager::WritePSTNBridgedData>},
    {Op::opWritePSTNSiaCodes, BlockWrite<&Manager::WritePSTNSiaCodes>},
    {Op::opWritePSTNCidCodes, BlockWrite<&Manager::WritePSTNCidCodes>},
    {Op::opWritePSTNPanelEventsTargets, BlockWrite<&Manager::WritePSTNPanelEventsTargets>},
    {Op::opWritePSTNPanelEventsMessages, BlockWrite<&Manager::WritePSTNPanelEventsMessages>},
    {Op::opWriteIPEventsData, BlockWrite<&Manager::WriteIPEventsData>},
    {Op::opWriteCommunicatorsPeriodicTestData, BlockWrite<&Manager::WriteCommunicatorsPeriodicTestData>},
    {Op::opSendEndWriting, [](Manager& m, const Call&, EmmErrorCode& e) { return m.SendEndWriting(e); }},
    {Op::opSendStartPeripheralProgramming,
     [](Manager& m, const Call& c, EmmErrorCode& e) {
         // The peripheral is always PSTN; only the close flag comes from the call.
         return m.SendStartPeripheralProgramming(EqvPeripheral_Type::ptPSTN, e, c.closeOnTermination);
     }},
};

// True only when every row's op equals its position and the last enumerator is the last row;
// Execute relies on this to index the table directly by op.
constexpr bool InOperationOrder()
{
    for (std::size_t i = 0; i < std::size(kOperations); ++i) {
        if (static_cast<std::size_t>(kOperations[i].op) != i)
            return false;
    }
    return std::size(kOperations) == static_cast<std::size_t>(Op::opSendStartPeripheralProgramming) + 1;
}
static_assert(InOperationOrder(), "one row per operation, in the order of EWholePanelOp");

// For one call of the run: the window repaints after each exchange, not only at the run's
// progress steps (one step may be dozens of exchanges). User input waits, so no second command
// starts in the middle of the run. Only this call's exchanges on the GUI thread turn the loop;
// a hook the manager had is called first after each exchange and put back at the end.
class KeepWindowPainted
{
public:
    // The hook in place at construction is saved, so nesting keeps the outer hook working.
    explicit KeepWindowPainted(Manager& manager) : manager_(manager), before_(manager.GetExchangeHook())
    {
        // The saved hook is captured by value, so the lambda does not depend on this object
        // staying alive.
        manager_.SetExchangeHook([before = before_] {
            if (before)
                before();
            // Repaints and timers run, while clicks and keys wait in the queue.
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        });
    }
    // The destructor puts the saved hook back on every way out, a raised failure included.
    ~KeepWindowPainted() { manager_.SetExchangeHook(before_); }
    // A copy would restore the saved hook a second time.
    KeepWindowPainted(const KeepWindowPainted&) = delete;
    KeepWindowPainted& operator=(const KeepWindowPainted&) = delete;

private:
    Manager& manager_;
    Manager::ExchangeHook before_;
};
} // namespace

bool TMessageManagerWholePanelLink::CheckPanelAndVersion(EmmErrorCode& errorCode)
{
    const KeepWindowPainted painted(manager_);
    return manager_.CheckPanelAndVersion(errorCode);
}

bool TMessageManagerWholePanelLink::ReadPanelId(EmmErrorCode& errorCode)
{
    const KeepWindowPainted painted(manager_);
    return manager_.ReadPanelId(errorCode);
}

bool TMessageManagerWholePanelLink::VerifyCentrale(EmmErrorCode& errorCode, quint8& ActiveLangIdx)
{
    const KeepWindowPainted painted(manager_);
    return manager_.VerifyCentrale(errorCode, ActiveLangIdx, true);
}

bool TMessageManagerWholePanelLink::Execute(const SWholePanelCall& call, EmmErrorCode& errorCode)
{
    // An op past the table's end fails with mmePARAMETER_OUT_OF_RANGE before the manager is
    // touched or the hook is swapped.
    const auto row = static_cast<std::size_t>(call.op);
    if (row >= std::size(kOperations)) {
        errorCode = mmePARAMETER_OUT_OF_RANGE;
        return false;
    }
    const KeepWindowPainted painted(manager_);
    return kOperations[row].operation(manager_, call, errorCode);
}

QString TMessageManagerWholePanelLink::LastAdditionalErrorInfo() const
{
    return manager_.LastAdditionalErrorInfo();
}

void TMessageManagerWholePanelLink::ShowErrorMessageDialog(EmmErrorCode errorCode, const QString& epilogue)
{
    // With the epilogue "Retry", the text becomes the message, a blank line, then "Retry"; an
    // empty epilogue adds nothing.
    QString text = MmErrorMessage(errorCode, LastAdditionalErrorInfo());
    if (!epilogue.isEmpty())
        text += QStringLiteral("\n\n") + epilogue;
    // A single OK button, with no parent window.
    TranslatedMessageDlg(MsgDlgType::Error, QStringLiteral("Error"), text, {MsgDlgBtn::OK}, MsgDlgBtn::OK, nullptr);
}

QList<SSkippedLoopDevice> TMessageManagerWholePanelLink::TakeSkippedLoopDevices()
{
    QList<SSkippedLoopDevice> skipped;
    // Copies the logical loop and address of each device the manager hands over into the link's
    // own type.
    for (const TQVMessageManager::SSkippedLoopDevice& device : manager_.TakeSkippedLoopDevices())
        skipped.append({device.logicLoop, device.address});
    return skipped;
}
