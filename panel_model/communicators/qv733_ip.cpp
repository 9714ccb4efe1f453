/*
 * Sets up the IP communicator and moves its settings to and from XML. The constructor adds one
 * firmware entry, three receivers with ports from the defaults table, five-second supervision and
 * the logic-fault internal event. Writing puts the generic communicator's attributes first and
 * then the board's. Reading follows the same order, with three differences: the key is checked and
 * written in place, the MAC address is never read, and the firmware version goes into the first
 * firmware entry, skipped when there is none.
 */
#include "panel_model/communicators/qv733_ip.h"

#include "common/settings/qv_exception.h"
#include "common/xml/xml_attr.h"
#include "panel_model/communicators/qv733_ip_add_bk_entry.h"
#include "panel_model/communicators/qv733_ip_event.h"
#include "panel_model/panel/qv_mcu_firmware.h"

namespace {

// One row per receiver, indexed by receiver number: its name and its default local and remote
// ports.
struct ReceiverDefaults {
    const char* name;
    quint16 localPort;
    quint16 remotePort;
};

// The constructor reads rows 0 to kReceivers - 1, so the table needs at least kReceivers rows.
constexpr ReceiverDefaults kReceiverDefaults[] = {
    {"Main Receiver", 3060, 3061},
    {"Backup Receiver", 3065, 3066},
    {"Third Receiver", 40000, 40001},
};

constexpr qint32 kSupervisionPeriod_s = 5;
constexpr quint8 kLogicFaultVoiceMessage = 4;

// The board's key is hexadecimal text; anything else would not encipher and might not even
// survive saving.
bool IsHexText(const QString& text)
{
    // Accepts upper-case and lower-case hex digits; an empty string passes.
    for (const QChar c : text) {
        if (!((c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F') || (c >= u'a' && c <= u'f')))
            return false;
    }
    return true;
}

// Returns true only when the attribute exists and parses with '.' as the separator; if the
// attribute is missing, FromString is never called.
bool ReadVersion(const pugi::xml_node& node, const char* name, TVersionNumber& version)
{
    QString text;
    return ReadXmlAttrStr(node, name, text) && version.FromString(text, u'.');
}

} // namespace

// The base gets kReceivers address book slots, one internal event slot and one processor slot.
TQV733IP::TQV733IP(const QString& name, TNamed* owner, int index)
    : TQVCommunicator(name, owner, index, EPanelCommunicator_Type::pcIP, kReceivers, 1, 1)
{
    AddFirmware(std::make_unique<TQVMcuFirmware>(QStringLiteral("IP COMMUNICATOR"), this, 0, EMcuId_Type::mfIP,
                                                     QStringLiteral("0.0.0.0")));

    for (quint8 idx = 0; idx < kReceivers; ++idx) {
        const ReceiverDefaults& defaults = kReceiverDefaults[idx];
        auto receiver = std::make_unique<TQV733IpAddBkEntry>(QString::fromLatin1(defaults.name), this, idx);
        // Every receiver defaults to telemonitoring.
        receiver->SetBehaviour(EAddBkEntryBehaviour_Type::pbTELEMONITORING);
        receiver->localPort = defaults.localPort;
        receiver->remotePort = defaults.remotePort;
        // The communicator takes ownership of the receiver in slot idx.
        SetAddressBookEntry(idx, std::move(receiver));
    }

    SupervisionEnabled = true;
    SupervisionPeriod_s = kSupervisionPeriod_s;

    auto logicFault = std::make_unique<TQV733IP_Event>(EEventOwner_Type::evoCOMM_INTERNAL,
                                                       EnumOrdinal(EPanelEvent_Type::peAUTO_LOGIC_FAULT),
                                                       QStringLiteral("IP_Logic Fault"), this);
    // The trigger, SIA and CID codes take the subtype's defaults; only the voice message is set by
    // hand afterwards.
    logicFault->defaultTheTrigger();
    logicFault->defaultTheSIA();
    logicFault->defaultTheCID();
    logicFault->Id_Vocale = kLogicFaultVoiceMessage;
    // Slot 0 is the only internal event slot the base was given.
    SetInternalEvent(0, std::move(logicFault));
}

TQV733IP::~TQV733IP() = default;

TQV733IpAddBkEntry* TQV733IP::Receiver(int idx) const
{
    // Returns nullptr when the slot holds no IP receiver; idx is cut to quint8, so -1 looks up
    // slot 255.
    return dynamic_cast<TQV733IpAddBkEntry*>(GetAddressBookEntry(static_cast<quint8>(idx)));
}

const TVersionNumber* TQV733IP::FirmwareVersion() const
{
    // The version of the first firmware entry; with no entries there is none to point to.
    return FirmwareCount() > 0 ? &GetFirmware(0).Version() : nullptr;
}

void TQV733IP::SetFirmwareVersion(const TVersionNumber& version)
{
    if (FirmwareCount() > 0)
        GetFirmware(0).SetVersion(version);
}

void TQV733IP::ToXmlNode(pugi::xml_node node) const
{
    TQVCommunicator::ToXmlNode(node);
    WriteXmlAttrBool(node, "dhcp", Dhcp);
    WriteXmlAttrStr(node, "ipAddrBrd", IpAddressBoard);
    WriteXmlAttrStr(node, "subMskBrd", SubnetMaskBoard);
    WriteXmlAttrStr(node, "gtwyBrd", GatewayBoard);
    WriteXmlAttrBool(node, "autoSpd", AutoSpeed);
    WriteXmlAttrInt(node, "spdMbps", SpeedMbps);
    WriteXmlAttrBool(node, "fllDplx", FullDuplex);
    WriteXmlAttrInt(node, "ipBrdPrt", IpBoardPort);
    WriteXmlAttrInt(node, "ipBrdCd", IpBoardCode);
    WriteXmlAttrInt(node, "pssThruPrt", PassThroughPort);
    WriteXmlAttrInt(node, "idlTimeout", IdleTimeout_s);
    WriteXmlAttrStr(node, "encKey", EncryptionKey);
    WriteXmlAttrBool(node, "ledTrblNoNet", LedTroubleNoNetwork);
    WriteXmlAttrBool(node, "ledTrblPlxa", LedTroublePlexa);
    WriteXmlAttrBool(node, "outTrblNoNet", OutputTroubleNoNetwork);
    WriteXmlAttrBool(node, "outTrblPlxa", OutputTroublePlexa);
    WriteXmlAttrBool(node, "outClsOnTrbl", OutputCloseOnTrouble);
    WriteXmlAttrStr(node, "mcAddrBrd", MacAddressBoard);
    // "fwVer" is left out when there is no firmware entry, but the boot loader version below is
    // always written.
    if (const TVersionNumber* version = FirmwareVersion())
        WriteXmlAttrStr(node, "fwVer", version->AsString(u'.'));
    WriteXmlAttrStr(node, "btLdrVer", BootLoaderVersion.AsString(u'.'));
    WriteXmlAttrStr(node, "currIpAddr", CurrentIpAddress);
    WriteXmlAttrInt(node, "rxRestoral", rxRestoralTime_s);
    WriteXmlAttrInt(node, "rxFailure", rxFailureTime_s);
}

void TQV733IP::FromXmlNode(const pugi::xml_node& node)
{
    TQVCommunicator::FromXmlNode(node);
    ReadXmlAttrBool(node, "dhcp", Dhcp);
    ReadXmlAttrStr(node, "ipAddrBrd", IpAddressBoard);
    ReadXmlAttrStr(node, "subMskBrd", SubnetMaskBoard);
    ReadXmlAttrStr(node, "gtwyBrd", GatewayBoard);
    ReadXmlAttrBool(node, "autoSpd", AutoSpeed);
    // Each reader matches its field's width: Word for quint16, Byte for quint8, Int for qint32.
    ReadXmlAttrWord(node, "spdMbps", SpeedMbps);
    ReadXmlAttrBool(node, "fllDplx", FullDuplex);
    ReadXmlAttrInt(node, "ipBrdPrt", IpBoardPort);
    ReadXmlAttrInt(node, "ipBrdCd", IpBoardCode);
    ReadXmlAttrInt(node, "pssThruPrt", PassThroughPort);
    ReadXmlAttrByte(node, "idlTimeout", IdleTimeout_s);
    // The key as the file holds it: a character that the text readers would drop is no hex
    // digit either, and is refused rather than closing the gap.
    if (const pugi::xml_attribute attribute = node.attribute("encKey")) {
        // The raw attribute text, before the other string readers could change it.
        QString key = QString::fromUtf8(attribute.value());
        // Only the first 32 characters are kept and checked; in a 40-character key, the last 8
        // characters are ignored.
        key.truncate(kEncryptionKeyLength);
        if (!IsHexText(key))
            throw QvException(QStringLiteral("IP communicator \"%1\": the encryption key \"%2\" is not hexadecimal")
                                  .arg(name(), key));
        // A shorter key overwrites only the start: "AB" over the all-'0' default gives "AB"
        // followed by thirty '0's. An empty attribute changes nothing.
        EncryptionKey.replace(0, key.size(), key);
    }
    ReadXmlAttrBool(node, "ledTrblNoNet", LedTroubleNoNetwork);
    ReadXmlAttrBool(node, "ledTrblPlxa", LedTroublePlexa);
    ReadXmlAttrBool(node, "outTrblNoNet", OutputTroubleNoNetwork);
    ReadXmlAttrBool(node, "outTrblPlxa", OutputTroublePlexa);
    ReadXmlAttrBool(node, "outClsOnTrbl", OutputCloseOnTrouble);
    // Read into a temporary so that the firmware entry changes only when "fwVer" parses.
    TVersionNumber firmwareVersion;
    if (ReadVersion(node, "fwVer", firmwareVersion))
        SetFirmwareVersion(firmwareVersion);
    // If the boot loader version is missing, the current value stays.
    ReadVersion(node, "btLdrVer", BootLoaderVersion);
    ReadXmlAttrStr(node, "currIpAddr", CurrentIpAddress);
    ReadXmlAttrWord(node, "rxRestoral", rxRestoralTime_s);
    ReadXmlAttrWord(node, "rxFailure", rxFailureTime_s);
}
