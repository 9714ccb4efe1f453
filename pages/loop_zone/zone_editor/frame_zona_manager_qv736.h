#pragma once
// The behaviour of the zone editor on a second-family panel: every control bound once to its
// zone field (the multi-object rule of TMultiObjectBinding), the display-character filter of
// the label, the enablings that follow "Delay to Alarm" and the walk test, the limit of the
// delay to alarm and the groups shown for the panel's variant, firmware and communicators.
#include "app/page_framework/gui_manager.h"
#include "app/page_framework/multi_object_binding.h"
#include "pages/loop_zone/zone_editor/frame_zona.h"

class TQVPanel;
class TQVZone;

// Whether the panel offers "Sounders ON (3s)": variants E and G from main firmware 1.12.0.0.
bool SoundersOnOffered(const TQVPanel& panel);
// The longest delay to alarm the panel's own delays leave a zone (its model values), never
// below 0.
int ZoneDelayMaximum_s(const TQVPanel& panel);

class TFrameZonaManagerQV736 : public TGuiManager<TFrameZona>
{
public:
    explicit TFrameZonaManagerQV736(TFrameZona* gui);

    void AttachHandlers() override;
    void CaricaLingua() override;
    void ComputeEnablings() override;
    void ComputeVisibility() override;
    void DataToForm() override;
    void FormToData() override;

private:
    void chkPrealarmClick();
    void chkWalkTestClick();
    void eNameChange(const QString& typed);

    TMultiObjectBinding<TQVZone> binding_;
};
