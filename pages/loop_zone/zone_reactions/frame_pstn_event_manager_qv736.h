#pragma once
// The behaviour of the zone PSTN reaction editor on a second-family panel: triggers, voice
// message and the 32 number boxes bound to the zones' PSTN events, the number captions from the
// address book, the enablings of the number groups and the warning marks.
#include "app/page_framework/gui_manager.h"
#include "app/page_framework/multi_object_binding.h"
#include "pages/loop_zone/zone_reactions/frame_pstn_event.h"

class TComm_Event;
class TQV733Pstn;

// The message list: "No Message" (0), then "[008] name" ... for the voice messages from
// number 8 on. A message number without an item (1 to 7, or beyond the messages) shows no
// selection, so it is written back as it was.
QList<ChoiceItem> VoiceMessageChoices(const TQV733Pstn& pstn, const TlanguageMngr* language);

class TFramePstnEventManagerQV736 : public TGuiManager<TFramePstnEvent>
{
public:
    explicit TFramePstnEventManagerQV736(TFramePstnEvent* gui);

    void AttachHandlers() override;
    void CaricaLingua() override;
    void ComputeEnablings() override;
    void ComputeVisibility() override;
    void DataToForm() override;
    void FormToData() override;

    QCheckBox* GetNumberCheckbox(int idx) const { return TheGui()->GetNumberCheckbox(idx); }

private:
    // Captions and hints of the number boxes from the address book.
    void ShowNumberCaptions();

    TMultiObjectBinding<TComm_Event> binding_;
};
