/*
 * Answers the message manager's questions about a fire panel and stores what it reads back, mostly
 * by forwarding to the TQVPanel. Firmware versions are set only from text that parses as a
 * version, and only where the processor or device exists. Log and real-time pages go to the
 * page-codec readers, and the log reader is chosen by panel type. The IP board settings are copied
 * field by field between SIpBoardSettings and the panel's IP communicator, in both directions,
 * together with the address-book receivers.
 */
#include "panel_link/message_manager/qv_panel_mm_view.h"

#include "common/real_time/real_time_log.h"
#include "panel_link/config_pages/panel_id_page.h"
#include "panel_link/live/log_pages.h"
#include "panel_link/live/rt_status_pages.h"
#include "panel_model/communicators/qv733_ip.h"
#include "panel_model/communicators/qv733_ip_add_bk_entry.h"
#include "panel_model/panel/qv_panel.h"

namespace {
// The version goes to the network device's first processor; a text that is no version leaves
// it as it was.
void SetDeviceFirmwareVersion(TQVNetwork_485_Device* device, const QString& version)
{
    TVersionNumber number;
    // A null device, or one with no firmware entries, is skipped as well.
    if (device != nullptr && device->FirmwareCount() > 0 && number.FromString(version))
        device->GetFirmware(0).SetVersion(number);
}
} // namespace

Epanel_Type TQVPanelMmView::PanelType() const
{
    return panel_.PanelType();
}

Epanel_Variant TQVPanelMmView::PanelVariant() const
{
    return panel_.PanelVariant();
}

EBrand_Type TQVPanelMmView::PanelBrand() const
{
    return panel_.PanelBrand();
}

EpanelNet_Type TQVPanelMmView::PanelNetType() const
{
    return panel_.PanelNetType();
}

QByteArray TQVPanelMmView::PanelId() const
{
    return panel_.PanelId();
}

bool TQVPanelMmView::InstallerMode() const
{
    return panel_.InstallerMode();
}

std::optional<TVersionNumber> TQVPanelMmView::FirmwareVersion(EMcuId_Type processor) const
{
    const TQVMcuFirmware* firmware = panel_.GetQVFirmware(processor);
    // A processor with no firmware gives no value rather than a default version.
    return firmware ? std::optional<TVersionNumber>(firmware->Version()) : std::nullopt;
}

void TQVPanelMmView::SetFirmwareVersion(EMcuId_Type processor, const QString& version)
{
    TVersionNumber number;
    // The rule is the same as for devices: a missing processor or text that does not parse changes
    // nothing.
    if (TQVMcuFirmware* firmware = panel_.GetQVFirmware(processor); firmware != nullptr && number.FromString(version))
        firmware->SetVersion(number);
}

int TQVPanelMmView::NumRepeaters() const
{
    return panel_.Num_Repeaters();
}

void TQVPanelMmView::SetRepeaterFirmwareVersion(int index, const QString& version)
{
    // The quint8 cast limits valid indices to 0..255; the MFIs below follow the same rule.
    SetDeviceFirmwareVersion(panel_.GetRepeater(static_cast<quint8>(index)), version);
}

int TQVPanelMmView::NumMfis() const
{
    return panel_.Num_Mfis();
}

void TQVPanelMmView::SetMfiFirmwareVersion(int index, const QString& version)
{
    SetDeviceFirmwareVersion(panel_.GetMfi(static_cast<quint8>(index)), version);
}

int TQVPanelMmView::NumLanguages() const
{
    return panel_.NUM_LANGUAGES();
}

void TQVPanelMmView::SetLanguageName(int index, const QString& name)
{
    QStringList& names = panel_.Languages();
    // The list grows with empty names up to the index: with two names and index 4, three empty
    // entries are appended and the last of them is set.
    while (names.size() <= index)
        names.append(QString());
    names[index] = name;
}

std::uint8_t TQVPanelMmView::ActiveLanguage() const
{
    return panel_.ActiveLanguage();
}

void TQVPanelMmView::SetActiveLanguage(std::uint8_t index)
{
    panel_.SetActiveLanguage(index);
}

bool TQVPanelMmView::ImportPanelIdPage(const QByteArray& page)
{
    // The global qualifier calls the page codec's free function instead of this member of the same
    // name.
    return ::ImportPanelIdPage(panel_, page);
}

QDateTime TQVPanelMmView::PanelTime() const
{
    // PanelTime is a plain field of the panel here, read and written without checks.
    return panel_.PanelTime;
}

void TQVPanelMmView::SetPanelTime(const QDateTime& time)
{
    panel_.PanelTime = time;
}

int TQVPanelMmView::NumZones() const
{
    return panel_.ZONES_NUM();
}

int TQVPanelMmView::NumLogicLoops() const
{
    return panel_.LOGICAL_LOOPS_NUM();
}

void TQVPanelMmView::ClearLog(bool realTimeLog)
{
    // true empties the real-time log; false empties the panel's stored log.
    if (realTimeLog)
        panel_.RtLog().Clear();
    else
        panel_.ClearPanelLog();
}

bool TQVPanelMmView::ImportLogPage(const QByteArray& page, bool realTimeLog, int& counter)
{
    // ptQV733 pages go to ImportLogPage16 and every other panel type to ImportLogPage32; counter
    // is passed through to either one.
    return panel_.PanelType() == Epanel_Type::ptQV733 ? ImportLogPage16(panel_, page, realTimeLog, counter)
                                                      : ImportLogPage32(panel_, page, realTimeLog, counter);
}

bool TQVPanelMmView::ImportRtPanelStatus(std::uint16_t status)
{
    return ImportRtPanelStatusPage(panel_, status);
}

bool TQVPanelMmView::ImportRtZoneStatus(std::uint8_t zoneGroup, const QByteArray& page)
{
    return ImportRtZoneStatusPage(panel_, zoneGroup, page);
}

bool TQVPanelMmView::ImportRtLoopStatus(EqvRtLoopStsParam_Type kind, int logicLoop, const QByteArray& reply)
{
    TQVLogicLoop* loop = panel_.GetQvLogicLoop(static_cast<quint8>(logicLoop));
    // An index with no logic loop returns false without reading the reply.
    return loop != nullptr && ImportRtLogicLoopStatusPage(kind, *loop, reply);
}

std::optional<int> TQVPanelMmView::IpCommunicatorBoardPort() const
{
    const TQV733IP* ip = panel_.CommunicatorIP();
    // Without an IP communicator there is no port at all, rather than port 0.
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
    // The key text travels as Latin-1 bytes, and SetIpBoardSettings turns them back with
    // fromLatin1.
    settings.EncryptionKey = ip->EncryptionKey.toLatin1();
    settings.LedTroubleNoNetwork = ip->LedTroubleNoNetwork;
    settings.LedTroublePlexa = ip->LedTroublePlexa;
    settings.OutputTroubleNoNetwork = ip->OutputTroubleNoNetwork;
    settings.OutputTroublePlexa = ip->OutputTroublePlexa;
    settings.OutputCloseOnTrouble = ip->OutputCloseOnTrouble;
    settings.MacAddressBoard = ip->MacAddressBoard;
    // The optional firmware version stays absent when the board has none.
    settings.FirmwareVersion = ip->FirmwareVersion() ? std::optional<TVersionNumber>(*ip->FirmwareVersion()) : std::nullopt;
    settings.BootLoaderVersion = ip->BootLoaderVersion;
    settings.CurrentIpAddress = ip->CurrentIpAddress;
    settings.rxFailureTime_s = ip->rxFailureTime_s;
    settings.rxRestoralTime_s = ip->rxRestoralTime_s;
    settings.SupervisionEnabled = ip->SupervisionEnabled;
    settings.SupervisionPeriod_s = ip->SupervisionPeriod_s;
    // Only entries of type TQV733IpAddBkEntry become receivers, in book order; other entries are
    // skipped.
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
    // An absent version leaves the board's firmware version as it was, unlike the other fields,
    // which are always overwritten.
    if (settings.FirmwareVersion)
        ip->SetFirmwareVersion(*settings.FirmwareVersion);
    ip->BootLoaderVersion = settings.BootLoaderVersion;
    ip->CurrentIpAddress = settings.CurrentIpAddress;
    ip->rxFailureTime_s = settings.rxFailureTime_s;
    ip->rxRestoralTime_s = settings.rxRestoralTime_s;
    ip->SupervisionEnabled = settings.SupervisionEnabled;
    ip->SupervisionPeriod_s = settings.SupervisionPeriod_s;
    // Receivers are paired with book entries by index, up to the shorter list: with four entries
    // and two receivers, entries 0 and 1 are written and entries 2 and 3 keep their values.
    for (quint8 i = 0; i < ip->NUM_ENTRIES_ADDRESS_BOOK() && i < settings.Receivers.size(); ++i) {
        // A book entry of another type is left alone, and its receiver is not used.
        if (auto* receiver = dynamic_cast<TQV733IpAddBkEntry*>(ip->GetAddressBookEntry(i))) {
            const SIpBoardReceiver& source = settings.Receivers[i];
            receiver->number = source.number;
            receiver->customerCode = source.customerCode;
            receiver->localPort = source.localPort;
            receiver->remotePort = source.remotePort;
        }
    }
}
