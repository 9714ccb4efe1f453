#pragma once
// A message-dialog presenter for the tests: it records every dialog and answers as scripted
// (one answer for all, or a queue of answers used in turn). Installed for its life.
#include "common/presentation/message_dialog_presenter.h"

#include <deque>
#include <vector>

class ScriptedMessages : public IMessageDialogPresenter
{
public:
    ScriptedMessages() { SetMessageDialogPresenter(this); }
    ~ScriptedMessages() override { SetMessageDialogPresenter(nullptr); }
    ScriptedMessages(const ScriptedMessages&) = delete;
    ScriptedMessages& operator=(const ScriptedMessages&) = delete;

    std::optional<MsgDlgBtn> ShowModal(const MsgDlgRequest& request) override
    {
        shown.push_back(request);
        if (!queued.empty()) {
            const std::optional<MsgDlgBtn> next = queued.front();
            queued.pop_front();
            return next;
        }
        return answer;
    }

    std::vector<MsgDlgRequest> shown;
    std::optional<MsgDlgBtn> answer = MsgDlgBtn::OK;
    std::deque<std::optional<MsgDlgBtn>> queued;
};
