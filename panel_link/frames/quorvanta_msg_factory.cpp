/*
 * Maps each application command to the classes that represent it, and builds one from a received
 * frame. The frame is first parsed as a plain PlexaMessage to read its link command and
 * application command. ClassesOf finds the row in kMessageClasses, and the direction picks its
 * reply or request maker. Most request makers build a real request and then make it bare, so a
 * later parse accepts whatever the sender put in. Reply makers default-construct the reply class.
 */
#include "panel_link/frames/quorvanta_msg_factory.h"

#include "common/settings/qv_exception.h"
#include "panel_link/frames/qv_bridge_messages.h"
#include "panel_link/frames/qv_config_messages.h"
#include "panel_link/frames/qv_log_messages.h"
#include "panel_link/frames/qv_realtime_messages.h"
#include "panel_link/frames/qv_to_pc_msg_error.h"
#include "panel_link/frames/wire_bytes.h"

namespace {
using MessagePtr = std::unique_ptr<QuorVantaMessage>;
using MessageMaker = MessagePtr (*)();

// Instantiated once per reply class, so each table row can hold a plain function pointer.
template <class Reply>
MessagePtr MakeReply()
{
    return std::make_unique<Reply>();
}

// A received request: any command and size pass its parse.
MessagePtr Bare(MessagePtr request)
{
    request->makeBare();
    return request;
}

// The makers are capture-less lambdas converted to MessageMaker. Rows that return make_unique
// directly state -> MessagePtr, so the lambda returns the base pointer type the function pointer
// needs; Bare already returns that type. request is null where nothing sends the command to the
// panel.
struct MessageClasses {
    QvCmd command;
    MessageMaker request;
    MessageMaker reply;
};

// Requests are built bare, except those the panel side builds with their own constructor.
const MessageClasses kMessageClasses[] = {
    {QvCmd::READ_VERSION, [] { return Bare(std::make_unique<PcToQvMsgReadVer>(0)); }, MakeReply<QvToPcMsgReadVer>},
    {QvCmd::READ_PARAMETERS, [] { return Bare(std::make_unique<PcToQvMsgReadParameter>(EqvProgrammingPage_Type::ppNONE, 0, 0)); },
     MakeReply<QvToPcMsgReadParameter>},
    {QvCmd::WRITE_SINGLE_PAGE,
     [] { return Bare(std::make_unique<PcToQvMsgWriteSinglePage>(EqvProgrammingPage_Type::ppNONE, 0, 0, QByteArray(), false)); },
     MakeReply<QvToPcMsgWriteSinglePage>},
    {QvCmd::WRITE_BLOCK_PAGE, [] { return Bare(std::make_unique<PcToQvMsgWriteBlockPage>(EqvProgrammingPage_Type::ppNONE, 0, 0)); },
     MakeReply<QvToPcMsgWriteBlockPage>},
    {QvCmd::WRITING_END, []() -> MessagePtr { return std::make_unique<PcToQvMsgWritingEnd>(); }, MakeReply<QvToPcMsgWritingEnd>},
    {QvCmd::READ_LOG, [] { return Bare(std::make_unique<PcToQvMsgReadLog>(0, 0)); }, MakeReply<QvToPcMsgReadLog>},
    {QvCmd::ACTIVATE_BRIDGE_PERIPHERAL, [] { return Bare(std::make_unique<PcToQvMsgBridgeDataToPeripheral>(QByteArray())); },
     MakeReply<QvToPcMsgBridgeDataToPeripheral>},
    {QvCmd::STOP_UPGRADE_FW_PERIPHERAL, [] { return Bare(std::make_unique<PcToQvMsgStopBridgeUpgradePeripheralFirmware>(0)); },
     MakeReply<QvToPcMsgStopBridgeUpgradePeripheralFirmware>},
    {QvCmd::FACTORY_DEFAULTS, []() -> MessagePtr { return std::make_unique<PcToQvMsgFactoryReset>(); },
     MakeReply<QvToPcMsgFactoryReset>},
    {QvCmd::START_BRIDGE_READ, [] { return Bare(std::make_unique<PcToQvMsgStartBridgeRead>(0)); },
     MakeReply<QvToPcMsgStartBridgeRead>},
    {QvCmd::PACKET_BRIDGE_READ, [] { return Bare(std::make_unique<PcToQvMsgPacketBridgeRead>(QByteArray())); },
     MakeReply<QvToPcMsgPacketBridgeRead>},
    {QvCmd::STOP_BRIDGE_READ, [] { return Bare(std::make_unique<PcToQvMsgStopBridgeRead>(0)); },
     MakeReply<QvToPcMsgStopBridgeRead>},
    {QvCmd::PERIPHERAL_PROGRAMMING,
     [] { return Bare(std::make_unique<PcToQvMsgStartPeripheralProgramming>(EqvPeripheral_Type::ptMAIN_CTRLR)); },
     MakeReply<QvToPcMsgStartPeripheralProgramming>},
    {QvCmd::UPDATE_DISPLAY_LANGUAGE, [] { return Bare(std::make_unique<PcToQvMsgUpdateLanguageDisplay>(0, 0, QByteArray())); },
     MakeReply<QvToPcMsgUpdateLanguageDisplay>},
    {QvCmd::RT_LOOP,
     []() -> MessagePtr { return std::make_unique<PcToQvMsgRtLoop>(1, EqvRtLoopStsParam_Type::rtlscSTATO_DISPOSITIVO); },
     MakeReply<QvToPcMsgRtLoop>},
    {QvCmd::RT_LOOP_DEVICE, []() -> MessagePtr { return std::make_unique<PcToQvMsgRtLoopDevice>(1, 1); },
     MakeReply<QvToPcMsgRtLoopDevice>},
    {QvCmd::RT_PANEL, [] { return Bare(std::make_unique<PcToQvMsgRtPanel>(0)); }, MakeReply<QvToPcMsgRtPanel>},
    {QvCmd::RT_ZONE, [] { return Bare(std::make_unique<PcToQvMsgRtZone>(0, 0)); }, MakeReply<QvToPcMsgRtZone>},
    {QvCmd::KEYBOARD_COMMAND_SIMULATE,
     [] { return Bare(std::make_unique<PcToQvMsgKeypadCmd>(EqvRtKeyboardCommand_Type::rtkcNONE, QByteArray())); },
     MakeReply<QvToPcMsgKeypadCmd>},
    {QvCmd::START_BRIDGE_PERIPHERAL_PHASE_2,
     [] { return Bare(std::make_unique<PcToQvMsgStartBridgeUpgradePeripheralFirmwareP2>(0, 0)); },
     MakeReply<QvToPcMsgStartBridgeUpgradePeripheralFirmwareP2>},
    {QvCmd::START_BRIDGE_MODE, [] { return Bare(std::make_unique<PcToQvStartBridgeMode>(0, 0, 0, 0)); },
     MakeReply<QvToPcStartBridgeMode>},
    {QvCmd::BRIDGE_MODE_DATA, [] { return Bare(std::make_unique<PcToQvBridgeModeData>(0, 0, QByteArray())); },
     MakeReply<QvToPcBridgeModeData>},
    {QvCmd::STOP_BRIDGE_MODE, [] { return Bare(std::make_unique<PcToQvStopBridgeMode>(0, 0)); },
     MakeReply<QvToPcStopBridgeMode>},
    {QvCmd::RT_ACTION, [] { return Bare(std::make_unique<PcToQvRtAction>(0, QByteArray(), 0, QByteArray())); },
     MakeReply<QvToPcRtAction>},
    // The panel sends error replies; nothing ever sends it one.
    {QvCmd::ERROR_MSG, nullptr, MakeReply<QvToPcMsgError>},
};

// Linear search: the first row with the command wins, and an unknown command gives nullptr.
const MessageClasses* ClassesOf(std::uint16_t command)
{
    for (const MessageClasses& classes : kMessageClasses) {
        if (static_cast<std::uint16_t>(classes.command) == command) {
            return &classes;
        }
    }
    return nullptr;
}
} // namespace

std::unique_ptr<QuorVantaMessage> TQuorvantaMsgFactory::CreateQuorvantaMsgFromRaw(const QByteArray& data, bool stuffed,
                                                                                 bool tryToFillMsg)
{
    // A temporary plain frame: the factory reads its link command and data here, before the right
    // class is known.
    PlexaMessage frame(EplexaProtocolCmd_Type::POLL_RQST, 0);
    if (!frame.setFromRaw(data, stuffed)) {
        throw QvException(QStringLiteral("Wrongly formatted PLexa message : ") + frame.lastError() + QStringLiteral("\r\n [")
                          + frame.toHexString() + QStringLiteral("]"));
    }
    // Only the low byte of the link command tells a reply from a request.
    const auto direction = static_cast<EplexaProtocolCmd_Type>(static_cast<std::uint16_t>(frame.fieldPxCmd()) & 0xFF);
    // Example: link command 0x0103 masks to 0x03, PANEL_TO_PC, and goes on as a reply. 0x0004
    // masks to ACK and throws.
    if (direction != EplexaProtocolCmd_Type::PANEL_TO_PC && direction != EplexaProtocolCmd_Type::PC_TO_PANEL) {
        throw QvException(QStringLiteral("Not a KPT2PANEL or A PANEL2KPT message"));
    }
    // The application command comes from frame data 0-1, the same word
    // QuorVantaMessage::fieldQvCmd reads.
    const std::uint16_t command = WireBytes::WordAt(frame.fieldPxData(), 0);
    const MessageClasses* classes = ClassesOf(command);
    if (classes == nullptr) {
        throw QvException(QStringLiteral("Unknown or Unmanaged Message"));
    }
    // Any frame that reaches this line and is not PANEL_TO_PC is PC_TO_PANEL, so it selects the
    // request maker.
    const bool isReply = direction == EplexaProtocolCmd_Type::PANEL_TO_PC;
    // Only the ERROR_MSG row has no request maker, so a PC-to-panel error message stops here.
    if (!isReply && classes->request == nullptr) {
        throw QvException(QStringLiteral("impossible to create an Error message to be sent to the panel"));
    }
    // The new object holds only what its maker built, none of the received data yet.
    MessagePtr message = isReply ? classes->reply() : classes->request();
    if (tryToFillMsg) {
        // The same bytes are parsed a second time, now with the class's own command and size
        // tests.
        message->setFromRaw(data, stuffed);
    }
    // Without tryToFillMsg, the caller gets the constructor's default contents, not the received
    // data.
    return message;
}
