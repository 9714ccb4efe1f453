#pragma once
// The installations the pictures show: one per panel family, made from the shipped catalogue
// through the model's own API, with what the pages show filled in: every model each logic
// loop allows placed on it (a smoke detector on a relay base), named zones and panel outputs,
// both communicators present and enabled (so their pages open) and programmed with numbers,
// receivers and calling settings, the events table filled, general options and delays set, a
// customer. The values differ from the defaults and stay within what the pages accept. Build
// them while the console's core lives.
#include <QString>
#include <memory>
#include <vector>

class TQVInstallation;

struct FamilyInstallation {
    QString family;  // the panel type's name in the catalogue ("QV733")
    std::unique_ptr<TQVInstallation> installation;
};

// The market of the installations: the console's own country, so opening them asks nothing.
std::vector<FamilyInstallation> PopulatedInstallations(int marketAreaCode);
