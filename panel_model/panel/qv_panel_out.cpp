/*
 * Implements a panel terminal output on top of the generic output channel. Construction tags the
 * channel as otPANEL and records the output kind, terminal and label. SetAtDefault layers
 * panel-specific defaults over the channel's common reset. The XML methods extend the channel's
 * attributes with the kind, the terminal number and the backup-line flag.
 */
#include "panel_model/panel/qv_panel_out.h"

#include "common/settings/application_configuration.h"
#include "common/settings/core_services.h"
#include "common/xml/xml_attr.h"
#include "common/xml/xml_attr_cursor.h"

namespace {

// Dutch sounder circuits must keep sounding when the panel silences.
constexpr std::int32_t kNetherlands = 528;

} // namespace

TQVPanelOut::TQVPanelOut(const QString& name, TNamed* owner, int index, quint8 nZones, quint8 nTriggerPts,
                         EpanelOutput_Type outputType, quint8 outputTerminal, bool networkAvailable, bool programmable,
                         const QString& terminalLabel)
    : TQVOutChannel(name, owner, index, nZones, nTriggerPts, networkAvailable, programmable, EOutput_Type::otPANEL),
      PanelOutputType(outputType), OutputTerminal(outputTerminal), TerminalLabel(terminalLabel)
{
}

void TQVPanelOut::SetAtDefault()
{
    // The common reset runs first, so the fields assigned after it override whatever it set.
    ResetToDefault();
    ActiveOnDisablement = false;
    SetAsNacFire = false;
    BackupPSTNLine = false;
    // The country is read from the application configuration on every reset. Only a NAC on
    // terminal 2 under code 528 ends up not silenceable; a NAC on terminal 1 in the same country
    // stays silenceable.
    Silenceable = !(CoreServices().AppData().config.Iso3166CountryCode == kNetherlands &&
                    PanelOutputType == EpanelOutput_Type::potNAC && OutputTerminal == 2);
}

TTavrinPanel* TQVPanelOut::GetPanel() const
{
    // Returns the panel one level above this output.
    return PanelAbove(1);
}

void TQVPanelOut::ToXmlNode(pugi::xml_node node) const
{
    TQVOutChannel::ToXmlNode(node);
    WriteXmlAttrEnum(node, "panelOutType", PanelOutputType);
    WriteXmlAttrInt(node, "pin", OutputTerminal);
    WriteXmlAttrBool(node, "backupPSTNLine", BackupPSTNLine);
}

void TQVPanelOut::FromXmlNode(const pugi::xml_node& node)
{
    const XmlAttrCursor attributes(node);
    TQVOutChannel::FromXmlNode(node);
    // TerminalLabel is not read here and keeps the value given to the constructor.
    ReadXmlAttrEnum(node, "panelOutType", PanelOutputType);
    ReadXmlAttrByte(node, "pin", OutputTerminal);
    ReadXmlAttrBool(node, "backupPSTNLine", BackupPSTNLine);
}
