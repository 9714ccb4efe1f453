#pragma once
// The general options page's two panel commands. Read: the panel check, then the options, the
// threshold sets and the language names, stopping at the first failure; the form is refilled
// whatever happened. Send: the panel check, the panel's active language, the form stored, the
// longest zone pre-alarm programmed in the panel for the EN54 check, then the options and the
// threshold sets as block pages; once writing has started, the writing end and the closing of
// the channel follow whatever the writes gave.
class TFrameOpzioniGeneraliPage;
class TPanelOperation;

class TGeneralOptionsCommands
{
public:
    explicit TGeneralOptionsCommands(TFrameOpzioniGeneraliPage& page) : page_(page) {}

    void Read();
    void Send();

private:
    // False when the send must stop before writing (a failure was shown).
    bool PrepareSend(TPanelOperation& operation);
    bool WithinDelayBudget();

    TFrameOpzioniGeneraliPage& page_;
};
