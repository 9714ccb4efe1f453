/*
 * Copies the settings of the panel's IP communicator into an SIpBoardSettings and back, one field
 * at a time. Without an IP communicator, both the port query and the settings query give nothing,
 * and setting does nothing. The encryption key crosses as Latin-1 bytes. The firmware version is
 * optional on both sides: it is read when the communicator has one and written only when the
 * settings carry one. Receivers come from the communicator's address book, limited to entries of
 * type TQV733IpAddBkEntry.
 */
#include "panel_link/qv_panel_mm_view.h"

#include "panel_model/qv733_ip.h"
#include "panel_model/qv733_ip_add_bk_entry.h"
#include "panel_model/qv_panel.h"

std::optional<int> TQVPanelMmView::IpCommunicatorBoardPort() const
{
    const TQV733IP* ip = panel_.CommunicatorIP();
    // Gives the port alone without building the whole settings structure.
    return ip ? std::optional<int>(ip->IpBoardPort) : std::nullopt;
}

std::optional<SIpBoardSettings> TQVPanelMmView::IpBoardSettings() const
{
    const TQV733IP* ip = panel_.CommunicatorIP();
    if (ip == nullptr)
        return std::nullopt;
    SIpBoardSettings settings;
    settings.Dhcp = ip->Dhcp;
    settings.IpAddressBoard = ip->IpAddressBoard;
    settings.SubnetMaskBoard = ip->SubnetMaskBoard;
    settings.GatewayBoard = ip->GatewayBoard;
    settings.AutoSpeed = ip->AutoSpeed;
    settings.SpeedMbps = ip->SpeedMbps;
    settings.FullDuplex = ip->FullDuplex;
    settings.IpBoardPort = ip->IpBoardPort;
    settings.IpBoardCode = ip->IpBoardCode;
    settings.PassThroughPort = ip->PassThroughPort;
    settings.IdleTimeout_s = ip->IdleTimeout_s;
    // Characters outside Latin-1 do not survive this conversion and the reverse one in
    // SetIpBoardSettings.
    settings.EncryptionKey = ip->EncryptionKey.toLatin1();
    settings.LedTroubleNoNetwork = ip->LedTroubleNoNetwork;
    settings.LedTroublePlexa = ip->LedTroublePlexa;
    settings.OutputTroubleNoNetwork = ip->OutputTroubleNoNetwork;
    settings.OutputTroublePlexa = ip->OutputTroublePlexa;
    settings.OutputCloseOnTrouble = ip->OutputCloseOnTrouble;
    settings.MacAddressBoard = ip->MacAddressBoard;
    settings.FirmwareVersion = ip->FirmwareVersion() ? std::optional<TVersionNumber>(*ip->FirmwareVersion()) : std::nullopt;
    settings.BootLoaderVersion = ip->BootLoaderVersion;
    settings.CurrentIpAddress = ip->CurrentIpAddress;
    settings.rxFailureTime_s = ip->rxFailureTime_s;
    settings.rxRestoralTime_s = ip->rxRestoralTime_s;
    settings.SupervisionEnabled = ip->SupervisionEnabled;
    settings.SupervisionPeriod_s = ip->SupervisionPeriod_s;
    // Entries of another type are skipped, so Receivers keeps book order but can be shorter than
    // the book. SetIpBoardSettings writes Receivers[i] to entry i, so the two line up only when
    // every earlier entry is of this type.
    for (quint8 i = 0; i < ip->NUM_ENTRIES_ADDRESS_BOOK(); ++i) {
        const auto* receiver = dynamic_cast<const TQV733IpAddBkEntry*>(ip->GetAddressBookEntry(i));
        if (receiver)
            settings.Receivers.append({receiver->number, receiver->customerCode, receiver->localPort, receiver->remotePort});
    }
    return settings;
}

void TQVPanelMmView::SetIpBoardSettings(const SIpBoardSettings& settings)
{
    TQV733IP* ip = panel_.CommunicatorIP();
    if (ip == nullptr)
        return;
    ip->Dhcp = settings.Dhcp;
    ip->IpAddressBoard = settings.IpAddressBoard;
    ip->SubnetMaskBoard = settings.SubnetMaskBoard;
    ip->GatewayBoard = settings.GatewayBoard;
    ip->AutoSpeed = settings.AutoSpeed;
    ip->SpeedMbps = settings.SpeedMbps;
    ip->FullDuplex = settings.FullDuplex;
    ip->IpBoardPort = settings.IpBoardPort;
    ip->IpBoardCode = settings.IpBoardCode;
    ip->PassThroughPort = settings.PassThroughPort;
    ip->IdleTimeout_s = settings.IdleTimeout_s;
    ip->EncryptionKey = QString::fromLatin1(settings.EncryptionKey);
    ip->LedTroubleNoNetwork = settings.LedTroubleNoNetwork;
    ip->LedTroublePlexa = settings.LedTroublePlexa;
    ip->OutputTroubleNoNetwork = settings.OutputTroubleNoNetwork;
    ip->OutputTroublePlexa = settings.OutputTroublePlexa;
    ip->OutputCloseOnTrouble = settings.OutputCloseOnTrouble;
    ip->MacAddressBoard = settings.MacAddressBoard;
    // Settings without a firmware version leave the communicator's current version as it was.
    if (settings.FirmwareVersion)
        ip->SetFirmwareVersion(*settings.FirmwareVersion);
    ip->BootLoaderVersion = settings.BootLoaderVersion;
    ip->CurrentIpAddress = settings.CurrentIpAddress;
    ip->rxFailureTime_s = settings.rxFailureTime_s;
    ip->rxRestoralTime_s = settings.rxRestoralTime_s;
    ip->SupervisionEnabled = settings.SupervisionEnabled;
    ip->SupervisionPeriod_s = settings.SupervisionPeriod_s;
    // Stops at whichever is shorter, the book or the list. Book entries past the list's end keep
    // their values, and extra receivers are ignored.
    for (quint8 i = 0; i < ip->NUM_ENTRIES_ADDRESS_BOOK() && i < settings.Receivers.size(); ++i) {
        if (auto* receiver = dynamic_cast<TQV733IpAddBkEntry*>(ip->GetAddressBookEntry(i))) {
            const SIpBoardReceiver& source = settings.Receivers[i];
            receiver->number = source.number;
            receiver->customerCode = source.customerCode;
            receiver->localPort = source.localPort;
            receiver->remotePort = source.remotePort;
        }
    }
}
