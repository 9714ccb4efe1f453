#pragma once
// The panel-independent root of one control panel: its identity (the raw panel ID with the
// brand bits, brand, type, role in a panel network), the fixed-size collections of its parts
// and the panel-wide look-ups. The fire panel derives from it, fills every collection in its
// constructor and reads the collection items from XML.
//
// Physical loops are numbered from 1 across the logical loops in order: those of logical loop 0
// first, then those of logical loop 1, and so on; TOTAL_PHISICAL_LOOPS_NUM is the last number.
//
// The raw panel ID is the panel code in which bit 7 of the last character carries bit 0 of the
// brand code and bit 7 of the character before it bit 1 (brand codes: QUORVANTA 0, PELLWIN 1,
// CORVANE 2 — not the enumeration's ordinals).
#include "common/events/comm_event.h"
#include "common/events/panel_communicator.h"
#include "common/generic_model/alarm_delay.h"
#include "common/generic_model/battery.h"
#include "common/generic_model/device_ref.h"
#include "common/generic_model/electronic_device.h"
#include "common/generic_model/generic_panel_types.h"
#include "common/generic_model/log_entry.h"
#include "common/generic_model/logic_loop.h"
#include "common/generic_model/output_channel.h"
#include "common/generic_model/panel_user.h"
#include "common/generic_model/power_supply.h"
#include "common/generic_model/zone.h"

#include <QByteArray>
#include <QList>
#include <QStringList>
#include <memory>
#include <vector>

class TTavrinPanel : public TElectronicDevice
{
public:
    // Every collection sized with empty slots, empty language list and log, empty raw ID, no
    // supply and no options; of numEvents the low 8 bits are kept.
    TTavrinPanel(const QString& name, TNamed* owner, int index, quint8 numLogicLoops, quint16 numZones, quint8 numOutputs,
                 quint8 numComms, quint8 numFws, quint8 numBatteries, quint8 numUsers, quint8 numLanguages, quint8 numDelays,
                 quint16 numEvents);
    ~TTavrinPanel() override;

    quint8 TOTAL_PHISICAL_LOOPS_NUM() const { return FTOTAL_PHISICAL_LOOPS_NUM; }
    quint8 LOGICAL_LOOPS_NUM() const { return static_cast<quint8>(FLoops.size()); }
    quint16 ZONES_NUM() const { return static_cast<quint16>(Fzones.size()); }
    quint8 OUTPUTS_NUM() const { return static_cast<quint8>(FOutputs.size()); }
    quint8 NUM_LANGUAGES() const { return FLANGUAGES_NUM; }
    quint8 NUM_COMMUNICATORS() const { return static_cast<quint8>(FCommunicators.size()); }
    quint8 NUM_USERS() const { return static_cast<quint8>(FUsers.size()); }
    quint8 NUM_ALARM_DELAYS() const { return static_cast<quint8>(FAlarmDelays_s.size()); }
    quint8 NUM_EVENTS() const { return static_cast<quint8>(FEventsList.size()); }
    quint8 NUM_BATTERIES() const { return static_cast<quint8>(FBatteryPack.size()); }

    // The item at an index; nullptr for an index not below the count or an unfilled slot.
    TLogicLoop* GetRawLoop(quint8 idx) const;
    TOutputChannel* GetRawOutput(quint8 idx) const;
    TZone* GetRawZone(quint16 idx) const;
    TBattery* GetRawBattery(quint8 idx) const;
    TPanelUser* GetRawUser(quint8 idx) const;
    TAlarmDelay* GetDelay(quint8 idx) const;
    TComm_Event* GetRawEvent(quint16 idx) const;
    TPanelCommunicator* GetRawCommunicator(quint8 idx) const;

    // Puts a logical loop into its slot, keeping the total of physical loops; a loop already
    // there is freed. Ignored for no loop or an index not below LOGICAL_LOOPS_NUM.
    void SetRawLoop(std::unique_ptr<TLogicLoop> loop, quint8 idx);
    // Puts a battery into its slot with Idx = the slot; a battery already there is freed.
    // Ignored for no battery or an index not below NUM_BATTERIES.
    void SetRawBattery(quint8 idx, std::unique_ptr<TBattery> battery);

    TPowerSupply* RawPowerSupply() const { return FPowerSupply.get(); }
    TNamedOwned* Options() const { return FOptions.get(); }

    quint8 PanelTypeRaw() const { return FPanelType; }
    void SetPanelTypeRaw(quint8 type) { FPanelType = type; }
    // The stored net type when it is a valid role, otherwise pntMASTER.
    EpanelNet_Type PanelNetType() const;
    void SetPanelNetType(EpanelNet_Type type) { FpanelNetType = type; }
    quint8 PanelNetTypeRaw() const { return static_cast<quint8>(FpanelNetType); }
    EBrand_Type PanelBrand() const { return FPanelBrand; }
    void SetPanelBrand(EBrand_Type brand) { FPanelBrand = brand; }

    // The display languages' names; must hold NUM_LANGUAGES names before the panel is written.
    QStringList& Languages() { return FLanguages; }
    const QStringList& Languages() const { return FLanguages; }
    quint8 ActiveLanguage() const { return FActiveLanguage; }
    void SetActiveLanguage(quint8 idx) { FActiveLanguage = idx; }

    // The event log, oldest position first, owned by the panel.
    const std::vector<std::unique_ptr<TLogEntry>>& PanelLog() const { return FPanelLog; }
    void InsertLogEntry(qsizetype position, std::unique_ptr<TLogEntry> entry);
    void ClearPanelLog() { FPanelLog.clear(); }

    double AuxStbyLoad_mA() const { return FAuxStbyLoad_mA; }
    void SetAuxStbyLoad_mA(double value) { FAuxStbyLoad_mA = value; }
    double AuxAlarmLoad_mA() const { return FAuxAlarmLoad_mA; }
    void SetAuxAlarmLoad_mA(double value) { FAuxAlarmLoad_mA = value; }
    quint8 BatteryStbyTime_H() const { return FBatteryStbyTime_H; }
    void SetBatteryStbyTime_H(quint8 value) { FBatteryStbyTime_H = value; }
    quint8 BatteryAlarmTime_M() const { return FBatteryAlarmTime_M; }
    void SetBatteryAlarmTime_M(quint8 value) { FBatteryAlarmTime_M = value; }
    quint8 BatterySize_Ah() const { return FBatterySize_Ah; }
    void SetBatterySize_Ah(quint8 value) { FBatterySize_Ah = value; }

    // The raw panel ID: the code with the brand in bit 7 of its last two characters. A brand
    // outside the enumeration raises "Panel ID not Managed for current brand".
    static QByteArray CreateRawPanelId(EBrand_Type brand, const QByteArray& code);
    static EBrand_Type ExtractBrandFromRawPanelId(const QByteArray& fullRawPanelId);
    // Every character with bit 7 cleared.
    static QByteArray ExtractCodeFromRawPanelId(const QByteArray& fullRawPanelId);
    void SetRawPanelId(EBrand_Type brand, const QByteArray& code);
    const QByteArray& RawPanelId() const { return FPanelID; }
    QByteArray PanelId() const { return ExtractCodeFromRawPanelId(FPanelID); }
    EBrand_Type PanelIdVariant() const { return ExtractBrandFromRawPanelId(FPanelID); }
    // Gives the panel a new code under its current brand. A code too short to carry the brand
    // raises "SetPanelIdCode failed: ..." and leaves the stored ID as it was.
    void SetPanelId(const QByteArray& code);

    // The logical loop that holds the physical loop with that absolute number, and the
    // physical loop's index within it (untouched on failure); nullptr for 0 or beyond the total.
    TLogicLoop* GetRawLogicLoop(quint8 phisicalLoopAbsIndex, quint8& relativePhisicalLoopIdx) const;
    const QList<TLoopDevice*>* GetRawAbsolutePhisicalLoop(quint8 idx) const;
    TPhisicalLoop* GetRawAbsolutePhisicalLoop2(quint8 idx) const;
    // 0 for a logical loop or physical loop outside the panel, or a panel with a negative Idx.
    quint8 GetAbsolutePhisicalLoopIndex(quint8 loopIdx, quint8 phisLoopRelIdx) const;
    TLoopDevice* GetRawDeviceOnPhisicalLoop(quint8 absolutePhisicalLoopIdx, quint16 addressOnLoop) const;
    // The smallest absolute number whose physical loop lists the device; 0 when none.
    quint8 GetAbsolutePhisicalLoopOfRawDevice(const TLoopDevice* device) const;

    // One line per zone: the number padded on the left to the width of ZONES_NUM, " - ", the name.
    QStringList CreateZonesList() const;
    // A panel event, or a communicator's internal event (of the last communicator of that type
    // that has one); nullptr for other owner kinds or no match.
    TComm_Event* GetEvent(EEventOwner_Type evtOwner, quint8 evtSubType, EPanelCommunicator_Type communicatorType) const;
    // The largest alarm delay, 0 when there is none or all are negative.
    qint32 GetMaxAlarmDelayValue_s() const;
    // The panel's own firmware first, then each communicator with processor slots in turn.
    TMcuFirmware* GetRawFirmware(quint8 mcuId) const override;
    // The programmable outputs with a trigger point on the point's logical loop and address:
    // panel outputs as (0, i, 255), device outputs as (loop + 1, address, channel) and base
    // outputs as (loop + 1, address, 254).
    virtual QList<SDeviceRef> GetOutputsTriggeredByThePoint(const SDeviceRef& thePoint) const;

    // Reads the panel's attributes, options, battery figures and auxiliary load and checks
    // every container's count against the panel; the items are read by the fire panel (or by
    // ReadFixedCollections). A count that does not fit raises its "Wrong ..." text.
    void FromXmlNode(const pugi::xml_node& node) override;
    void ToXmlNode(pugi::xml_node node) const override;

protected:
    // The fire panel fills each slot once; an index outside the collection raises an exception.
    void SetRawOutput(quint8 idx, std::unique_ptr<TOutputChannel> output);
    void SetRawZone(quint16 idx, std::unique_ptr<TZone> zone);
    void SetRawUser(quint8 idx, std::unique_ptr<TPanelUser> user);
    void SetRawDelay(quint8 idx, std::unique_ptr<TAlarmDelay> delay);
    void SetRawEvent(quint16 idx, std::unique_ptr<TComm_Event> event);
    void SetRawCommunicator(quint8 idx, std::unique_ptr<TPanelCommunicator> communicator);
    void SetRawPowerSupply(std::unique_ptr<TPowerSupply> supply) { FPowerSupply = std::move(supply); }
    void SetRawOptions(std::unique_ptr<TNamedOwned> options) { FOptions = std::move(options); }

    // Reads by position the items of the collections that need no factory: the logical loops'
    // own XML, the outputs, zones, users and alarm delays, and the language names.
    void ReadFixedCollections(const pugi::xml_node& node);

private:
    QByteArray FPanelID;
    quint8 FTOTAL_PHISICAL_LOOPS_NUM = 0;
    quint8 FLANGUAGES_NUM;
    EBrand_Type FPanelBrand = EBrand_Type::pbQUORVANTA;
    quint8 FPanelType = 0;
    EpanelNet_Type FpanelNetType = EpanelNet_Type::pntMASTER;
    std::vector<std::unique_ptr<TLogicLoop>> FLoops;
    std::vector<std::unique_ptr<TOutputChannel>> FOutputs;
    std::vector<std::unique_ptr<TZone>> Fzones;
    std::unique_ptr<TPowerSupply> FPowerSupply;
    std::vector<std::unique_ptr<TBattery>> FBatteryPack;
    quint8 FBatteryStbyTime_H = 0;
    quint8 FBatteryAlarmTime_M = 0;
    quint8 FBatterySize_Ah = 0;
    double FAuxStbyLoad_mA = 0;
    double FAuxAlarmLoad_mA = 0;
    std::vector<std::unique_ptr<TPanelUser>> FUsers;
    std::vector<std::unique_ptr<TComm_Event>> FEventsList;
    std::vector<std::unique_ptr<TPanelCommunicator>> FCommunicators;
    std::vector<std::unique_ptr<TAlarmDelay>> FAlarmDelays_s;
    QStringList FLanguages;
    quint8 FActiveLanguage = 0;
    std::vector<std::unique_ptr<TLogEntry>> FPanelLog;
    std::unique_ptr<TNamedOwned> FOptions;
};
