#pragma once
// The PSTN page's panel commands: read the address-book and message labels, the board's own
// settings and the periodic test; send them in the panel's order and start the programming of
// the PSTN board. The first failure shows its error box and ends the command.
class TFramePSTNPage;

class TPstnCommands
{
public:
    explicit TPstnCommands(TFramePSTNPage& page) : page_(page) {}

    void Read();
    void Send();

private:
    TFramePSTNPage& page_;
};
