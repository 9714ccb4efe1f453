/*
 * Gives each EWholePanelOp a printable name from a table indexed by the enumerator's value.
 */
#include "app/panel_commands/whole_panel_link.h"

namespace {
// The entries follow the enum's declaration order, because the value is used directly as the
// index.
constexpr const char* kOpNames[] = {
    "ReadVersioniTotale",
    "ReadOpzioniCentrale",
    "ReadSetSoglieNXB",
    "ReadPanelLanguagesNames",
    "ReadDispositivoLoop",
    "ReadRtLogicalLoopStatus",
    "ReadZona",
    "ReadUscita",
    "ReadDataOraCentrale",
    "ReadTabellaOraLegale",
    "ReadPSTNAddressBookLabels",
    "ReadPSTNMessagesLabels",
    "ReadPSTNBridgedData",
    "ReadPSTNSiaCodes",
    "ReadPSTNCidCodes",
    "ReadPSTNPanelEventsTargets",
    "ReadPSTNPanelEventsMessages",
    "ReadIPEventsData",
    "ReadCommunicatorsPeriodicTestData",
    "WriteOpzioniCentrale",
    "WriteSetSoglieNXB",
    "WriteDispositivoLoop",
    "WriteZona",
    "WriteUscita",
    "WriteTabellaOraLegale",
    "WritePSTNAddressBookLabels",
    "WritePSTNMessagesLabels",
    "WritePSTNBridgedData",
    "WritePSTNSiaCodes",
    "WritePSTNCidCodes",
    "WritePSTNPanelEventsTargets",
    "WritePSTNPanelEventsMessages",
    "WriteIPEventsData",
    "WriteCommunicatorsPeriodicTestData",
    "SendEndWriting",
    "SendStartPeripheralProgramming",
};
// The build fails when the table and the enum differ in length, as long as
// opSendStartPeripheralProgramming stays the last enumerator.
static_assert(std::size(kOpNames) == static_cast<std::size_t>(EWholePanelOp::opSendStartPeripheralProgramming) + 1);
} // namespace

QString WholePanelOpName(EWholePanelOp op)
{
    const auto index = static_cast<std::size_t>(op);
    // An out-of-range value, possible only through a cast, gives "Op" and its number; for example,
    // 40 gives "Op40".
    return index < std::size(kOpNames) ? QString::fromLatin1(kOpNames[index]) : QStringLiteral("Op%1").arg(index);
}
