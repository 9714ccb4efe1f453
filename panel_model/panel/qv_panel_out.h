#pragma once
// A terminal output of the panel itself (NAC, supervised, open-collector or dry relay).
// XML adds "panelOutType", "pin" (the terminal number) and "backupPSTNLine"; the terminal
// label is given by the panel family and not stored.
#include "panel_model/channels/qv_out_channel.h"

class TQVPanelOut : public TQVOutChannel
{
public:
    TQVPanelOut(const QString& name, TNamed* owner, int index, quint8 nZones, quint8 nTriggerPts,
                EpanelOutput_Type outputType, quint8 outputTerminal, bool networkAvailable, bool programmable,
                const QString& terminalLabel);

    EpanelOutput_Type PanelOutputType = EpanelOutput_Type::potNONE;
    quint8 OutputTerminal = 0;
    QString TerminalLabel;
    bool BackupPSTNLine = false;

    // The common reset; not active on disablement, no NAC fire, no backup line; silenceable,
    // except the NAC on terminal 2 in the Netherlands (country 528).
    void SetAtDefault() override;
    // The owner.
    TTavrinPanel* GetPanel() const override;

    void FromXmlNode(const pugi::xml_node& node) override;
    void ToXmlNode(pugi::xml_node node) const override;
};
