/*
 * Builds an unparented editor the way the In tab does: behaviour first, then language, links,
 * visibility and, last, the form. The caller owns the result.
 */
#include "pages/loop_zone/input_channel/tests/input_channel_fixture.h"

std::unique_ptr<TFrameCanaleIngresso> InputChannelBench::Editor(const QList<TQVInputChannel*>& channels) const
{
    auto editor = std::make_unique<TFrameCanaleIngresso>();
    editor->InitBehaviour(false, 0, false);
    editor->LinkLangMngr(&services.langMngr());
    for (TQVInputChannel* channel : channels)
        editor->LinkInputChannel(channel);
    editor->ComputeVisibility();
    editor->DataToForm();
    return editor;
}
