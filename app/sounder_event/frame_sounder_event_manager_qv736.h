#pragma once
// The behaviour of the sounder event row: the tone, intensity and flash-rate lists under the
// multi-object rule, the volume by sound level, the volume picture, the enablings and the
// tone preview.
//
// The volume is shown and compared by sound level, never by index: the track bar's steps are
// the levels every linked sounder offers, and saving gives each record its own index of the
// chosen level. Without a level in common the track bar is disabled and its volume undecided.
// The beacon intensity and blinking are written only once the user chose an intensity.
#include "app/page_framework/gui_manager.h"
#include "app/page_framework/multi_object_binding.h"
#include "app/sounder_event/frame_sounder_event.h"
#include "app/sounder_event/sound_event.h"

class TFrameSounderEventManagerQV736 : public TGuiManager<TFrameSounderEvent>
{
public:
    explicit TFrameSounderEventManagerQV736(TFrameSounderEvent* gui);

    void AttachHandlers() override;
    void CaricaLingua() override;
    void ComputeEnablings() override;
    void ComputeVisibility() override;
    void DataToForm() override;
    void FormToData() override;

private:
    void VolumeToForm();
    void ShowVolumePicture();
    void btnPlayToneClick();

    TMultiObjectBinding<TSoundEvent> binding_;
    bool intensityChosen_ = false;
};
