#pragma once
// The first panel family (panel type 2): variant pvQV763 with one loop, 64 zones and 18
// outputs, or pvQV783 with two loops, 128 zones and 20 outputs. Up to eight panels form a
// network: the master has the repeater, MFI and slave-panel slots, a slave none.
#include "panel_model/panel/qv_panel.h"

class TFirmwareCfg;

class TQV733P : public TQVPanel
{
public:
    // A complete panel with every part at its factory default, for the firmware the
    // configuration names. Raises what the parts raise (no panel-language file, catalogue).
    TQV733P(const QString& name, TNamed* owner, int index, Epanel_Variant panelVariant,
            const TFirmwareCfg& configuration, EpanelNet_Type networkRole);

    // The variant it was made for: the file records it, the panel does not tell it.
    Epanel_Variant PanelVariant() const override { return FPanelVariant; }

    bool DecodeLogEvent(const TLogEntry* entry, TLogColumns& texts) const override;
    // A null entry raises "TQV733P.IsClearLogEvent nil event parameter".
    bool IsClearLogEvent(const TLogEntry* entry) const override;

private:
    void CreateOutputs();
    void CreateEvents();

    Epanel_Variant FPanelVariant;
};
