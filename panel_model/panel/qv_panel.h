#pragma once
// The panel object of both fire-panel families: the generic panel plus what only these panels
// have (the devices of the RS-485 network, the threshold sets of the dual-detector modules, the
// supplies and batteries the panel may carry, its product code, its clock value and its
// daylight-saving table), the objects through which the console talks to it (the link-layer
// parts, its real-time status and log) and its panel-language mapper.
//
// Never made by itself: the family classes fix every count and fill every part with its
// defaults. Reading an installation file first builds the panel that way and then overwrites
// it from XML.
//
// XML after the generic panel: "variant", "nRep", "nMfi", "nSlv", "nSetsNxb", "prodCode" and
// "installedBattType"; the network devices ("reps", "mfis", "slaves") and threshold sets
// ("nxbThrSets") when there are any; "allowedPsus" and "allowedBatteries"; the daylight-saving
// table; the screen-saver message when the panel has one; the channel and the message manager.
#include "common/generic_model/log_entry.h"
#include "common/generic_model/tavrin_panel.h"
#include "common/real_time/real_time_log.h"
#include "common/real_time/real_time_status.h"
#include "panel_model/enumerations/panel_types.h"
#include "panel_model/log/log_decoding.h"
#include "panel_model/options/daylight_saving_time_table.h"
#include "panel_model/options/qv_panel_options.h"
#include "panel_model/options/qv_panel_user.h"
#include "panel_model/options/qv_threshold_set.h"
#include "panel_model/options/screen_saver_msg.h"
#include "panel_model/panel/panel_link_parts.h"
#include "panel_model/panel/qv_data_default_mapper.h"
#include "panel_model/panel/qv_mcu_firmware.h"
#include "panel_model/panel/qv_network_485_device.h"

class TQV733IP;
class TQV733Pstn;
class TQVBattery;
class TQVComm_Event;
class TQVCommunicator;
class TQVLogicLoop;
class TQVLoopDevice;
class TQVPanelOut;
class TQVPsu;
class TQVZone;
struct SNetworkDeviceCurrents;
struct SPanelFirmwareRow;
struct SPanelUserRow;

#include <QDateTime>
#include <memory>
#include <span>
#include <vector>

class TQVPanel : public TTavrinPanel
{
public:
    static constexpr qint32 kRtPanelMsgPeriod_ms = 5000;

    ~TQVPanel() override;

    Epanel_Type PanelType() const;
    quint16 ProductCode() const { return FProductCode; }
    quint8 Num_Repeaters() const { return static_cast<quint8>(FRepeaters.size()); }
    quint8 Num_Mfis() const { return static_cast<quint8>(FMFIs.size()); }
    quint8 Num_Slaves() const { return static_cast<quint8>(FSlaves.size()); }
    quint8 Num_NxbThresholdSets() const { return static_cast<quint8>(FNXB_Thresholds.size()); }

    // The variant, which the file records and the panel languages and quotation ask for.
    virtual Epanel_Variant PanelVariant() const = 0;
    // The current a logic loop may draw: 400 mA on the first family, 200 mA otherwise.
    virtual qint32 MaxLogicLoopCurrent_mA() const;

    // The fitted supply; raises "No Power supply is present" when there is none.
    TQVPsu& PowerSupply() const;
    EpanelPsu_Type PowerSupplyType() const;
    // Replaces (and frees) the fitted supply.
    void SetPowerSupply(std::unique_ptr<TQVPsu> supply);
    TQVBattery* GetBattery(quint8 slot) const;
    void SetBattery(quint8 slot, std::unique_ptr<TQVBattery> battery);

    // The part in a slot as its fire-panel class; nullptr beyond the count.
    TQVPanelOut* GetOutputBySlot(quint8 slot) const;
    // The first panel output of that kind on that terminal; nullptr when none is.
    TQVPanelOut* GetOutputByType(EpanelOutput_Type oType, quint8 num) const;
    TQVZone* GetQVZone(quint16 zoneIdx) const;
    TQVLogicLoop* GetQvLogicLoop(quint8 loopIdx) const;
    TQVCommunicator* GetCommunicator(quint8 idx) const;
    TQVComm_Event* GetQVEvent(quint16 idx) const;
    // The last communicator of that kind in list order; nullptr when there is none.
    TQV733Pstn* CommunicatorPSTN() const;
    TQV733IP* CommunicatorIP() const;
    // The first device, loop by loop and address by address, set as the panel's Dori
    // activation unit (a PAX322 or JAX372) or key safe (a ROF322); nullptr when none is.
    TQVLoopDevice* GetDoriActivationUnitDevice() const;
    TQVLoopDevice* GetDoriKeySafeDevice() const;

    // The network device, threshold set or user in a slot; nullptr beyond the slots.
    TQVNetwork_485_Device* GetRepeater(quint8 idx) const;
    TQVNetwork_485_Device* GetMfi(quint8 idx) const;
    TQVNetwork_485_Device* GetSlave(quint8 idx) const;
    TQVThresholdSet* GetNxbThreshold(quint8 idx) const;
    // The idx-th (from 0) user of that privilege in list order; nullptr when there is none.
    TQVPanelUser* GetUser(quint8 idx) const;
    TQVPanelUser* GetInstaller(quint8 idx) const;
    // The firmware entry of the processor (the panel's own, then each communicator's) when it
    // is a fire-panel entry.
    TQVMcuFirmware* GetQVFirmware(EMcuId_Type mcuId) const;
    // The number by which the panel and the firmware packages name a processor; 255 for a
    // processor they do not name.
    static quint8 GetQVFwIdentifier(EMcuId_Type mcuId);

    TQVPanelOptions& Options() const;
    // The raw subtypes (0 to 31) of the panel's events.
    SPanelEventSet_Type AvailablePanelEvents() const;

    const SQVPsuSet_Type& InstallablePsus() const { return FInstallablePSUs; }
    const SQVBatterySet_Type& InstallableBatteries() const { return FInstallableBatteries; }
    quint8 InstalledBatteryType() const { return FinstalledBatteryType; }
    void SetInstalledBatteryType(quint8 type) { FinstalledBatteryType = type; }

    const TQvDataDefaultMapper& DataMapper() const { return *FDataMapper; }
    // The second family's screen-saver message; nullptr on the first family.
    TScreenSaverMsg* ScreenSaverMsg() const { return FScreenSaverMsg.get(); }

    // Replaces the panel-language mapper with one of the language for the panel's variant and
    // main firmware; false (the old mapper kept) when it cannot be made. Never raises.
    virtual bool SwitchToLanguage(const QString& language);

    // The record as the ten columns of the log grid; false for no entry and for a record that
    // cannot be read, which gives an error line (see log_decoding.h).
    virtual bool DecodeLogEvent(const TLogEntry* entry, TLogColumns& texts) const = 0;
    // Whether the record is the panel's "clear" record. A null entry raises the family's text.
    virtual bool IsClearLogEvent(const TLogEntry* entry) const = 0;
    // Firmware-version conversion; the base converts nothing.
    virtual bool CanConvertToFwVersion(const QString& newVersion) const;
    virtual void ConvertToFwVersion(const QString& newVersion);

    // Whether the panel's installation works in installer mode; a panel outside an
    // installation does.
    bool InstallerMode() const;

    IPanelLinkParts& LinkParts() const { return *FLinkParts; }
    TRealTimeStatus& RtStatus() const { return *FRtStatus; }
    TRealTimelog& RtLog() const { return *FRtLog; }
    qint32 RtPanelMsgPeriod_ms() const { return FRtPanelMsgPeriod_ms; }
    // What the polling thread's last poll cycle returned.
    quint16 RtError() const { return FLinkParts->PollingErrorCode(); }

    // Empties the live status of the panel, its loops, devices, channels, outputs and zones.
    void ClearRTData();

    // Summer time from the last Sunday of March at 02:00 to the last Sunday of October at
    // 03:00 for 2013 to 2024, every control word 0xFFFF; the country does not change it.
    void ResetDaylightSavingTimeTable(quint8 country);

    void FromXmlNode(const pugi::xml_node& node) override;
    void ToXmlNode(pugi::xml_node node) const override;

    // The panel clock value the model holds; the time of creation at first.
    QDateTime PanelTime;
    TDaylightSavingTimeTable DaylightSavingTimeTable;
    bool DaylightSavingTimeTableValid = false;

protected:
    // The generic panel with the counts, the panel type and network role, the link-layer
    // parts, the options at their defaults, the empty network and threshold slots, the clock
    // and daylight-saving table, and the real-time objects. The family fills the rest.
    TQVPanel(const QString& name, TNamed* owner, int index, Epanel_Type panelType, EpanelNet_Type netType,
             quint8 numLogicLoops, quint16 numZones, quint8 numOutputs, quint8 numComms, quint8 numFws,
             quint8 numBatteries, quint8 numUsers, quint8 numLanguages, quint8 numDelays, quint16 numEvents,
             quint8 numSlaves, quint8 numRepeaters, quint8 numMFIs, quint8 numSetNXBThresholds);

    // The parts both families make alike, from the family's rows and figures.
    void CreateFirmwares(std::span<const SPanelFirmwareRow> rows, const QString& mainVersion);
    // The repeaters and MFIs with the currents, the slaves with their own supply.
    void CreateNetworkDevices(const SNetworkDeviceCurrents& currents);
    // "Delay #n" in every alarm-delay slot.
    void CreateDelays();
    // A user of the rows in every user slot; the link takes the first installer's code.
    void CreateUsers(std::span<const SPanelUserRow> rows);
    // "Thr.Set n" in every threshold-set slot.
    void CreateNxbThresholdSets();

    // The family's parts, each set once by its constructor.
    void SetProductCode(quint16 code) { FProductCode = code; }
    void SetRepeater(quint8 idx, std::unique_ptr<TQVNetwork_485_Device> device);
    void SetMfi(quint8 idx, std::unique_ptr<TQVNetwork_485_Device> device);
    void SetSlave(quint8 idx, std::unique_ptr<TQVNetwork_485_Device> device);
    void SetNxbThreshold(quint8 idx, std::unique_ptr<TQVThresholdSet> set);
    void SetInstallablePsus(const SQVPsuSet_Type& psus) { FInstallablePSUs = psus; }
    void SetInstallableBatteries(const SQVBatterySet_Type& batteries) { FInstallableBatteries = batteries; }
    void SetDataMapper(std::unique_ptr<TQvDataDefaultMapper> mapper) { FDataMapper = std::move(mapper); }
    TQvDataDefaultMapper& Mapper() const { return *FDataMapper; }
    void SetScreenSaverMsg(std::unique_ptr<TScreenSaverMsg> message) { FScreenSaverMsg = std::move(message); }

    // The console's texts and the panel's own, with the program's locale, for the log decoding.
    TLogTexts LogTexts() const;

private:
    void ReadMainFirmwareVersion();
    void ReadPowerParts(const pugi::xml_node& node);
    void ReadEvents(const pugi::xml_node& node);
    void ReadCommunicators(const pugi::xml_node& node);
    void ReadLanguageNames(const pugi::xml_node& node);
    void ReadLog(const pugi::xml_node& node);

    std::vector<std::unique_ptr<TQVNetwork_485_Device>> FRepeaters;
    std::vector<std::unique_ptr<TQVNetwork_485_Device>> FMFIs;
    std::vector<std::unique_ptr<TQVNetwork_485_Device>> FSlaves;
    std::vector<std::unique_ptr<TQVThresholdSet>> FNXB_Thresholds;
    quint16 FProductCode = 0;
    SQVPsuSet_Type FInstallablePSUs;
    SQVBatterySet_Type FInstallableBatteries;
    quint8 FinstalledBatteryType = 0;
    std::unique_ptr<TQvDataDefaultMapper> FDataMapper;
    std::unique_ptr<TScreenSaverMsg> FScreenSaverMsg;
    std::unique_ptr<TRealTimeStatus> FRtStatus;
    qint32 FRtPanelMsgPeriod_ms = kRtPanelMsgPeriod_ms;
    std::unique_ptr<TRealTimelog> FRtLog;
    // Declared last, so destroyed first: the polling thread and the message manager stop before
    // anything of the panel they may be using goes.
    std::unique_ptr<IPanelLinkParts> FLinkParts;
};
