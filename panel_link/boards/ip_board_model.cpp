/*
 * Copies the IP communicator's fields one to one into an SIpBoardSettings value, and back again.
 * Reading builds one receiver per address-book slot. Writing walks only as many slots as both
 * sides have. A slot's ports are copied only when dynamic_cast finds an IP entry there, while
 * number and customer code need only a non-null entry. The encryption key passes through Latin-1
 * in each direction.
 */
#include "panel_link/boards/ip_board_model.h"

#include "panel_model/communicators/qv733_ip.h"
#include "panel_model/communicators/qv733_ip_add_bk_entry.h"

namespace {
TQV733IpAddBkEntry* IpReceiver(const TQV733IP& communicator, int index)
{
    // This is null both for an empty slot and for an entry that is not an IP entry, and callers
    // skip the ports in either case.
    return dynamic_cast<TQV733IpAddBkEntry*>(communicator.GetAddressBookEntry(static_cast<quint8>(index)));
}
} // namespace

SIpBoardSettings IpBoardSettingsOf(const TQV733IP& c)
{
    SIpBoardSettings s;
    s.Dhcp = c.Dhcp;
    s.IpAddressBoard = c.IpAddressBoard;
    s.SubnetMaskBoard = c.SubnetMaskBoard;
    s.GatewayBoard = c.GatewayBoard;
    s.AutoSpeed = c.AutoSpeed;
    s.SpeedMbps = c.SpeedMbps;
    s.FullDuplex = c.FullDuplex;
    s.IpBoardPort = c.IpBoardPort;
    s.IpBoardCode = c.IpBoardCode;
    s.PassThroughPort = c.PassThroughPort;
    s.IdleTimeout_s = c.IdleTimeout_s;
    s.EncryptionKey = c.EncryptionKey.toLatin1();
    s.LedTroubleNoNetwork = c.LedTroubleNoNetwork;
    s.LedTroublePlexa = c.LedTroublePlexa;
    s.OutputTroubleNoNetwork = c.OutputTroubleNoNetwork;
    s.OutputTroublePlexa = c.OutputTroublePlexa;
    s.OutputCloseOnTrouble = c.OutputCloseOnTrouble;
    s.MacAddressBoard = c.MacAddressBoard;
    // The version is copied only when the communicator has one; otherwise the settings hold
    // nullopt.
    s.FirmwareVersion = c.FirmwareVersion() != nullptr ? std::optional<TVersionNumber>(*c.FirmwareVersion()) : std::nullopt;
    s.BootLoaderVersion = c.BootLoaderVersion;
    s.CurrentIpAddress = c.CurrentIpAddress;
    s.rxFailureTime_s = c.rxFailureTime_s;
    s.rxRestoralTime_s = c.rxRestoralTime_s;
    s.SupervisionEnabled = c.SupervisionEnabled;
    s.SupervisionPeriod_s = c.SupervisionPeriod_s;
    // One receiver is appended for each slot, empty or not, so Receivers[i] always stands for
    // address-book slot i.
    for (int i = 0; i < c.NUM_ENTRIES_ADDRESS_BOOK(); ++i) {
        const TPnlCmmAddBkEntry* entry = c.GetAddressBookEntry(static_cast<quint8>(i));
        SIpBoardReceiver receiver;
        // An empty slot leaves the receiver's number and customer code default-constructed.
        if (entry != nullptr) {
            receiver.number = entry->number;
            receiver.customerCode = entry->customerCode;
        }
        if (const TQV733IpAddBkEntry* ip = IpReceiver(c, i)) {
            receiver.localPort = ip->localPort;
            receiver.remotePort = ip->remotePort;
        }
        s.Receivers.append(receiver);
    }
    return s;
}

void ApplyIpBoardSettings(const SIpBoardSettings& s, TQV733IP& c)
{
    c.Dhcp = s.Dhcp;
    c.IpAddressBoard = s.IpAddressBoard;
    c.SubnetMaskBoard = s.SubnetMaskBoard;
    c.GatewayBoard = s.GatewayBoard;
    c.AutoSpeed = s.AutoSpeed;
    c.SpeedMbps = s.SpeedMbps;
    c.FullDuplex = s.FullDuplex;
    c.IpBoardPort = s.IpBoardPort;
    c.IpBoardCode = s.IpBoardCode;
    c.PassThroughPort = s.PassThroughPort;
    c.IdleTimeout_s = s.IdleTimeout_s;
    c.EncryptionKey = QString::fromLatin1(s.EncryptionKey);
    c.LedTroubleNoNetwork = s.LedTroubleNoNetwork;
    c.LedTroublePlexa = s.LedTroublePlexa;
    c.OutputTroubleNoNetwork = s.OutputTroubleNoNetwork;
    c.OutputTroublePlexa = s.OutputTroublePlexa;
    c.OutputCloseOnTrouble = s.OutputCloseOnTrouble;
    c.MacAddressBoard = s.MacAddressBoard;
    // A nullopt version leaves the communicator's version as it was rather than clearing it.
    if (s.FirmwareVersion)
        c.SetFirmwareVersion(*s.FirmwareVersion);
    c.BootLoaderVersion = s.BootLoaderVersion;
    c.CurrentIpAddress = s.CurrentIpAddress;
    c.rxFailureTime_s = s.rxFailureTime_s;
    c.rxRestoralTime_s = s.rxRestoralTime_s;
    c.SupervisionEnabled = s.SupervisionEnabled;
    c.SupervisionPeriod_s = s.SupervisionPeriod_s;
    // Extra receivers in the settings are ignored, and slots beyond the settings' list keep their
    // values.
    for (int i = 0; i < std::min<int>(c.NUM_ENTRIES_ADDRESS_BOOK(), static_cast<int>(s.Receivers.size())); ++i) {
        const SIpBoardReceiver& receiver = s.Receivers[i];
        // Empty slots are skipped, and their receiver's number and code are dropped.
        if (TPnlCmmAddBkEntry* entry = c.GetAddressBookEntry(static_cast<quint8>(i))) {
            entry->number = receiver.number;
            entry->customerCode = receiver.customerCode;
        }
        if (TQV733IpAddBkEntry* ip = IpReceiver(c, i)) {
            ip->localPort = receiver.localPort;
            ip->remotePort = receiver.remotePort;
        }
    }
}
