#pragma once
// The factory defaults that both panel families build their parts from: the panel events with
// their names and codes, the network devices, the threshold sets, the supply of a type, the
// panel-language texts, and the rows of the firmwares, terminal outputs and users.
#include "common/generic_model/generic_panel_types.h"
#include "panel_model/communicators/qv_comm_event.h"
#include "panel_model/enumerations/panel_types.h"
#include "panel_model/options/qv_threshold_set.h"
#include "panel_model/panel/qv_data_default_mapper.h"
#include "panel_model/panel/qv_network_485_device.h"
#include "panel_model/panel/qv_psu.h"

#include <memory>

// What a new panel event carries besides its trigger: its SIA and Contact-ID codes, and the
// voice message played for it (0 for none).
enum class EEventCodes { TriggerOnly, WithCodes };

// A panel event of the communicator kind (PSTN or IP) for a panel subtype (1 to 16), named
// after the subtype, with its trigger bit and, when asked, its codes and voice message.
std::unique_ptr<TQVComm_Event> MakePanelEvent(EPanelCommunicator_Type kind, quint8 subtype, EEventCodes codes,
                                              quint8 voiceMessage, TNamed* panel);
// A network event (owner evoNETWORK) with its name and nothing set.
std::unique_ptr<TQVComm_Event> MakeNetworkEvent(EPanelCommunicator_Type kind, quint8 subtype, const QString& name,
                                                TNamed* panel);

// The RS-485 network devices of a panel: "Repeater#n" at 0x11 + i, "MFI#n" at 0x61 + i,
// "Slave#n" at 0x31 + i (n = i + 1), firmware "0.0".
std::unique_ptr<TQVNetwork_485_Device> MakeRepeater(quint8 idx, TNamed* panel);
std::unique_ptr<TQVNetwork_485_Device> MakeMfi(quint8 idx, TNamed* panel);
std::unique_ptr<TQVNetwork_485_Device> MakeSlave(quint8 idx, TNamed* panel);

// The standby and alarm currents of a family's repeaters and MFIs.
struct SNetworkDeviceCurrents {
    double repeaterStby_mA;
    double repeaterAlarm_mA;
    double mfiStby_mA;
    double mfiAlarm_mA;
};

// "Thr.Set n" with the thresholds 35, 70, 120 and 210.
std::unique_ptr<TQVThresholdSet> MakeThresholdSet(quint8 idx, TNamed* panel);

// The supply model of a type; nullptr for a type that names no model.
std::unique_ptr<TQVPsu> MakePsu(EpanelPsu_Type type, const QString& name);

// The panel-language texts of a language with the language's name (panel string 1) and the
// default label (panel string 10701) of new zones, outputs, devices and address-book entries,
// numbering none.
std::unique_ptr<TQvDataDefaultMapper> MakeDataMapper(const QString& language, Epanel_Variant variant,
                                                     const TFirmwareCfg& configuration);

// A processor of a panel: its name and identity. The main controller runs the catalogue
// firmware's version, the others "1".
struct SPanelFirmwareRow {
    const char* name;
    EMcuId_Type processor;
};

// A terminal output of a panel: its label, kind, terminal and whether it is programmable.
struct SPanelOutputRow {
    QString label;
    EpanelOutput_Type kind;
    quint8 terminal;
    bool programmable;
};

// A keypad user of a panel: name, privilege, always present, default code.
struct SPanelUserRow {
    const char* name;
    EPanelUser_Type privilege;
    bool alwaysPresent;
    const char* code;
};
