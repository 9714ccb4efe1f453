#pragma once
// What a whole-panel read or send asks of the panel's message manager, one call per page or
// group of pages. The calls are named after the message manager's operations; the link
// makes each with the flags of a whole-panel run: reads close the channel when asked and
// never fail on a different version or an options mismatch; writes keep the channel open,
// send no single-page form and no writing end of their own (the run ends with one
// opSendEndWriting).
#include "panel_link/message_manager/mm_error_code.h"

#include <QList>
#include <QString>
#include <QtGlobal>

enum class EWholePanelOp : quint8 {
    opReadVersioniTotale,
    opReadOpzioniCentrale,
    opReadSetSoglieNXB,
    opReadPanelLanguagesNames,
    opReadDispositivoLoop,      // logic loop, address, all physical loops
    opReadRtLogicalLoopStatus,  // logic loop, its dirty level
    opReadZona,                 // zone number
    opReadUscita,               // output number
    opReadDataOraCentrale,
    opReadTabellaOraLegale,
    opReadPSTNAddressBookLabels,
    opReadPSTNMessagesLabels,
    opReadPSTNBridgedData,
    opReadPSTNSiaCodes,
    opReadPSTNCidCodes,
    opReadPSTNPanelEventsTargets,
    opReadPSTNPanelEventsMessages,
    opReadIPEventsData,
    opReadCommunicatorsPeriodicTestData,
    opWriteOpzioniCentrale,
    opWriteSetSoglieNXB,
    opWriteDispositivoLoop,  // logic loop, address, all physical loops
    opWriteZona,             // zone number
    opWriteUscita,           // output number
    opWriteTabellaOraLegale,
    opWritePSTNAddressBookLabels,
    opWritePSTNMessagesLabels,
    opWritePSTNBridgedData,
    opWritePSTNSiaCodes,
    opWritePSTNCidCodes,
    opWritePSTNPanelEventsTargets,
    opWritePSTNPanelEventsMessages,
    opWriteIPEventsData,
    opWriteCommunicatorsPeriodicTestData,
    opSendEndWriting,
    opSendStartPeripheralProgramming,  // of the PSTN board
};

// The operation's name without its "op" ("ReadZona").
QString WholePanelOpName(EWholePanelOp op);

struct SWholePanelCall {
    EWholePanelOp op;
    int index = 0;    // logic loop (from 0), zone or output (from 1)
    int address = 0;  // device address on the logic loop (from 1)
    bool closeOnTermination = false;
};

// A device a loop read found on the panel but the logic loop does not allow: it was skipped,
// and the model keeps what it had at that address.
struct SSkippedLoopDevice {
    int logicLoop = 0;  // from 0
    int address = 0;
};

class IWholePanelLink
{
public:
    virtual ~IWholePanelLink() = default;

    virtual bool CheckPanelAndVersion(EmmErrorCode& errorCode) = 0;
    virtual bool ReadPanelId(EmmErrorCode& errorCode) = 0;
    // Reads the panel's options page (closing the channel) and gives its active language.
    virtual bool VerifyCentrale(EmmErrorCode& errorCode, quint8& ActiveLangIdx) = 0;
    virtual bool Execute(const SWholePanelCall& call, EmmErrorCode& errorCode) = 0;
    // The detail of the last failure (the panel's version after mmeWRONG_FIRMWARE_VERSION).
    virtual QString LastAdditionalErrorInfo() const = 0;
    // The error box of a failed operation: the code's text and the detail, then the epilogue
    // (when given) after a blank line.
    virtual void ShowErrorMessageDialog(EmmErrorCode errorCode, const QString& epilogue = {}) = 0;
    // The devices loop reads skipped since the last call, which forgets them.
    virtual QList<SSkippedLoopDevice> TakeSkippedLoopDevices() = 0;
};
