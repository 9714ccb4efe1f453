#pragma once
// The second panel family (panel type 3): one loop of 128 devices on three physical loops,
// 32 zones, 6 outputs, a single panel. Its variant follows from its product code and supply:
// pvQV736NE by code, else pvQV736E with the small supply and pvQV736G with the large one.
#include "panel_model/panel/qv_panel.h"

class TFirmwareCfg;

class TQV736P : public TQVPanel
{
public:
    // A complete panel with every part at its factory default, for the firmware the
    // configuration names, named after its panel type in the catalogue. Raises what the parts
    // raise (no panel-language file, catalogue).
    TQV736P(const QString& name, TNamed* owner, int index, Epanel_Variant panelVariant, const TFirmwareCfg& configuration);

    // Raises "No Power supply is present" without a supply and "TQV736P.GetPanelVariant:
    // Unknown panel variant" for a supply of another type.
    Epanel_Variant PanelVariant() const override;
    // 200 mA with the small supply; with the large one 400 mA below 38 Ah of batteries, else
    // 200 mA. Raises "No Power supply is present" without a supply.
    qint32 MaxLogicLoopCurrent_mA() const override;

    bool DecodeLogEvent(const TLogEntry* entry, TLogColumns& texts) const override;
    // A null entry raises "TQV736P.IsClearLogEvent nil event parameter".
    bool IsClearLogEvent(const TLogEntry* entry) const override;

    // Conversion between the main-controller versions 1.0, 1.10, 1.12, 1.13 and 1.14
    // (compared by major.minor), for the variants pvQV736E and pvQV736G only: the loop's
    // allowed models, devices whose model or class changes, and the options the other version
    // lacks. Ends with the main controller at newVersion; other versions change nothing. Both
    // raise what PanelVariant raises.
    bool CanConvertToFwVersion(const QString& newVersion) const override;
    void ConvertToFwVersion(const QString& newVersion) override;

private:
    void CreateCommunicators();
    void CreatePowerParts(Epanel_Variant panelVariant, const TFirmwareCfg& configuration);
    void CreateOutputs();
    void CreateEvents();
    void SetVariantOptions(Epanel_Variant panelVariant, const TFirmwareCfg& configuration);
};
