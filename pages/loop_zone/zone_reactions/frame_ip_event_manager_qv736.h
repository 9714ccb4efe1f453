#pragma once
// The behaviour of the zone IP reaction editor on a second-family panel: the five trigger
// boxes bound to the events' general trigger mask, and the warning marks.
#include "app/page_framework/gui_manager.h"
#include "app/page_framework/multi_object_binding.h"
#include "pages/loop_zone/zone_reactions/frame_ip_event.h"

class TComm_Event;

class TFrameIpEventManagerQV736 : public TGuiManager<TFrameIpEvent>
{
public:
    explicit TFrameIpEventManagerQV736(TFrameIpEvent* gui);

    void AttachHandlers() override;
    void CaricaLingua() override;
    void ComputeEnablings() override;
    void ComputeVisibility() override;
    void DataToForm() override;
    void FormToData() override;

private:
    TMultiObjectBinding<TComm_Event> binding_;
};
