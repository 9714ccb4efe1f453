/*
 * Builds the factory-default parts of a panel: communicator events, RS-485 network devices,
 * threshold sets, supply models and the panel-language text mapper. Two private helpers do the
 * shared work. MakeEvent picks the PSTN or IP event class from the communicator kind, and
 * MakeNetworkDevice derives a device's name and bus address from its index. Each maker returns a
 * unique_ptr that the caller owns, except that MakePsu returns null for a type without a model.
 * Where a panel pointer is passed, it goes to the new object's constructor.
 */
#include "panel_model/panel/qv_panel_defaults.h"

#include "panel_model/communicators/qv733_ip_event.h"
#include "panel_model/communicators/qv733_pstn_event.h"
#include "panel_model/panel/power_models.h"

namespace {
// The panel events by subtype 1 to 16; their codes and trigger bits are the event's own
// defaults (TQVComm_Event).
const char* const kPanelEventNames[] = {
    "InternalAlarm",  "InternalFault", "Logic Fault", "Panel Alarm", "Panel Prealarm", "Panel Warning",
    "Panel Fault",    "Panel Test",    "AC Mains Fault", "Low Battery", "No Battery",  "Output Fault",
    "Loop Fault",     "Earth Fault",   "Network Fault",  "Periodic Report"};

// Any kind other than pcIP gets a PSTN event, including a kind that is neither PSTN nor IP.
std::unique_ptr<TQVComm_Event> MakeEvent(EPanelCommunicator_Type kind, EEventOwner_Type owner, quint8 subtype,
                                         const QString& name, TNamed* panel)
{
    if (kind == EPanelCommunicator_Type::pcIP)
        return std::make_unique<TQV733IP_Event>(owner, subtype, name, panel);
    return std::make_unique<TQV733PSTN_Event>(owner, subtype, name, panel);
}

// The name is the prefix plus the one-based index, and the address is firstAddress + idx cut to 8
// bits. For example, MakeMfi(2) gives "MFI#3" at 0x63. Every device starts with firmware "0.0".
std::unique_ptr<TQVNetwork_485_Device> MakeNetworkDevice(const char* prefix, quint8 idx, quint8 firstAddress,
                                                         EMcuId_Type processor, TNamed* panel)
{
    return std::make_unique<TQVNetwork_485_Device>(QLatin1StringView(prefix) + QString::number(idx + 1), panel, idx,
                                                   static_cast<quint8>(firstAddress + idx), processor, QStringLiteral("0.0"));
}
} // namespace

std::unique_ptr<TQVComm_Event> MakePanelEvent(EPanelCommunicator_Type kind, quint8 subtype, EEventCodes codes,
                                              quint8 voiceMessage, TNamed* panel)
{
    // subtype must lie in 1 to 16, because it indexes kPanelEventNames at subtype - 1; subtype 9
    // gives "AC Mains Fault".
    auto event = MakeEvent(kind, EEventOwner_Type::evoPANEL, subtype, QLatin1StringView(kPanelEventNames[subtype - 1]), panel);
    // The trigger default is always applied. The SIA and Contact-ID defaults are applied only for
    // WithCodes, so a TriggerOnly event keeps its codes as constructed.
    event->defaultTheTrigger();
    if (codes == EEventCodes::WithCodes) {
        event->defaultTheSIA();
        event->defaultTheCID();
    }
    // The voice message is stored for both EEventCodes values.
    event->Id_Vocale = voiceMessage;
    return event;
}

std::unique_ptr<TQVComm_Event> MakeNetworkEvent(EPanelCommunicator_Type kind, quint8 subtype, const QString& name,
                                                TNamed* panel)
{
    // Unlike MakePanelEvent, this applies no trigger, code or voice-message default.
    return MakeEvent(kind, EEventOwner_Type::evoNETWORK, subtype, name, panel);
}

std::unique_ptr<TQVNetwork_485_Device> MakeRepeater(quint8 idx, TNamed* panel)
{
    return MakeNetworkDevice("Repeater#", idx, 0x11, EMcuId_Type::mfREPEATER, panel);
}

std::unique_ptr<TQVNetwork_485_Device> MakeMfi(quint8 idx, TNamed* panel)
{
    return MakeNetworkDevice("MFI#", idx, 0x61, EMcuId_Type::mfMFI, panel);
}

std::unique_ptr<TQVNetwork_485_Device> MakeSlave(quint8 idx, TNamed* panel)
{
    return MakeNetworkDevice("Slave#", idx, 0x31, EMcuId_Type::mfMAIN_CTRL, panel);
}

std::unique_ptr<TQvDataDefaultMapper> MakeDataMapper(const QString& language, Epanel_Variant variant,
                                                     const TFirmwareCfg& configuration)
{
    auto mapper = std::make_unique<TQvDataDefaultMapper>(language, variant, configuration);
    // Both strings are loaded through the mapper just built, so they follow its language and
    // variant. String 10701 is read once and the same label is shared by all four kinds of new
    // item.
    mapper->LanguageNameString = mapper->CaricaStringaPannello(1);
    const QString label = mapper->CaricaStringaPannello(10701);
    mapper->ZoneDefaultLabel = label;
    mapper->OutputDefaultLabel = label;
    mapper->DeviceDefaultLabel = label;
    mapper->AddressBookEntryDefaultLabel = label;
    return mapper;
}

std::unique_ptr<TQVThresholdSet> MakeThresholdSet(quint8 idx, TNamed* panel)
{
    // Names are one-based, so idx 0 gives "Thr.Set 1". The 4 passed to the constructor matches the
    // four thresholds assigned next.
    auto set = std::make_unique<TQVThresholdSet>(QStringLiteral("Thr.Set %1").arg(idx + 1), panel, idx, 4);
    set->Thresholds = {35, 70, 120, 210};
    return set;
}

std::unique_ptr<TQVPsu> MakePsu(EpanelPsu_Type type, const QString& name)
{
    // Only the three VEM models map to a class. pstNONE and any other value fall to the default
    // and return nullptr, so callers must check the result.
    switch (type) {
    case EpanelPsu_Type::pstVEM46R62: return std::make_unique<TVEM46R62>(name);
    case EpanelPsu_Type::pstVEM72R62: return std::make_unique<TVEM72R62>(name);
    case EpanelPsu_Type::pstVEM183R62: return std::make_unique<TVEM183R62>(name);
    default: return nullptr;
    }
}
