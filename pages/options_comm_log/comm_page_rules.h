#pragma once
// Rules of the communicator pages that depend only on the panel: which tabs and columns a
// first-family panel shows, by its main-controller firmware.
class TQVPanel;

// A first-family panel whose main-controller firmware's first number is below `major`.
bool FirstFamilyBelowMainMajor(const TQVPanel& panel, int major);

struct SPstnPageVisibility {
    bool tabs = true;         // the three tabs and the address-book group
    bool audioColumn = true;  // the voice messages' "Audio" column
};
SPstnPageVisibility PstnPageVisibility(const TQVPanel& panel);

// Whether the IP page shows its "Address Book" tab.
bool IpAddressBookTabShown(const TQVPanel& panel);
