/*
 * Adds gas-extinguishing configuration to an input/output module. One chosen connection type is
 * applied to every input and decides the activation-point count. In conventional mode it also
 * clears warnings that inputs raise through their own processing. The device's own settings
 * round-trip through XML attributes, with the configuration applied last.
 */
#include "panel_model/devices/qv_io_nxb322.h"

#include "common/xml/xml_attr.h"
#include "panel_model/enumerations/enum_set_xml.h"

using Conn = EInputConnection_Type;

TQVIONXB322::TQVIONXB322(const SLoopDeviceModel& model, const QString& name, TNamed* owner, int index,
                         const SLoopDeviceBuild& build)
    : TQVInOutDevice(model, name, owner, index, build),
      FconfigAvailableTypes{Conn::icctCONVENTIONAL, Conn::icctGAS_SRC, Conn::icctGAS_SNK}
{
}

void TQVIONXB322::SetConfiguration(EInputConnection_Type configuration)
{
    // A type outside the available set is ignored and the previous configuration stays.
    if (!FconfigAvailableTypes.contains(configuration))
        return;
    FConfiguration = configuration;
    for (int i = 0; i < MAX_INP_CHANNELS(); ++i) {
        TQVDigitalInputChannel& input = *GetDigitalInput(i);
        // Each input is limited to exactly the chosen connection.
        input.SetAvailableConnections({configuration});
        input.SetConnection(configuration);
    }
    if (configuration != Conn::icctCONVENTIONAL) {
        SetNumActivationPoints(2);
        // Gas modes return here, so inputs keep any warning settings.
        return;
    }
    SetNumActivationPoints(32);
    for (int i = 0; i < MAX_INP_CHANNELS(); ++i) {
        TProcessing& processing = *GetDigitalInput(i)->Processing();
        // Inputs that follow their zone are not touched; only own-processing warnings are cleared,
        // together with their restorable flag.
        if (!processing.UseZoneSettings && processing.EventDriven().Warning) {
            processing.EventDriven().Warning = false;
            processing.RestorableWarning = false;
        }
    }
}

void TQVIONXB322::SetAtDefault()
{
    TQVInOutDevice::SetAtDefault();
    InhibitChannelsMask = 0;
    ResetPeriod_s = 10;
    // Called last, so gas-source mode overrides whatever connections the base defaults set.
    SetConfiguration(Conn::icctGAS_SRC);
}

void TQVIONXB322::FromXmlNode(const pugi::xml_node& node)
{
    TQVInOutDevice::FromXmlNode(node);
    ReadXmlAttrByte(node, "thrSetIdx", ThresholdsSetIdx);
    ReadXmlAttrByte(node, "rstPeriod", ResetPeriod_s);
    ReadXmlAttrBool(node, "almVerActive", AlarmVerificationActive);
    ReadXmlAttrByte(node, "inhChMask", InhibitChannelsMask);
    AddXmlEnumValues(node.child("availConnections"), "conn", "type", FconfigAvailableTypes);
    // If "conf" is missing, the value stays icctNONE, which SetConfiguration ignores unless the
    // available set holds it.
    Conn configuration = Conn::icctNONE;
    ReadXmlAttrEnum(node, "conf", configuration);
    // Applied after the available list is read, so a configuration added by the file is accepted.
    SetConfiguration(configuration);
}

void TQVIONXB322::ToXmlNode(pugi::xml_node node) const
{
    TQVInOutDevice::ToXmlNode(node);
    WriteXmlAttrEnum(node, "conf", FConfiguration);
    WriteXmlAttrInt(node, "thrSetIdx", ThresholdsSetIdx);
    WriteXmlAttrInt(node, "rstPeriod", ResetPeriod_s);
    WriteXmlAttrBool(node, "almVerActive", AlarmVerificationActive);
    WriteXmlAttrInt(node, "inhChMask", InhibitChannelsMask);
    WriteXmlEnumList(node, {.container = "availConnections", .item = "conn", .valueAttr = "type"}, FconfigAvailableTypes);
}
