#pragma once
// The user-mode data of an installation: the tree of graphic maps and the user-mode settings
// (the code that unlocks user mode and the alarm sound files).
//
// XML, on the installation's "rtData" element: "graphicMap" holding the root "node", and
// "userModeSettings" with "umLockPwd" and "sounds" ("connLost", "alarm", "prealarm",
// "warning", "fault", "test", each with "path").
#include "common/maps/graphic_map_node.h"
#include "common/xml/xml_taggable.h"

#include <QString>
#include <memory>

// Paths of the sound files played in user mode.
struct SuserModeSounds {
    QString ConnectionLost;
    QString Alarm;
    QString PreAlarm;
    QString Warning;
    QString Fault;
    QString Test;

    friend bool operator==(const SuserModeSounds&, const SuserModeSounds&) = default;
};

struct SuserModeSettings {
    QString UserLockPwd;
    SuserModeSounds Sounds;

    friend bool operator==(const SuserModeSettings&, const SuserModeSettings&) = default;
};

class RealTimeInstallation : public IXmlTaggable
{
public:
    // A map root named with the translation of "Root Node" (the core's language manager must
    // be installed), no lock code, the default sounds under "Sounds/UserMode/".
    RealTimeInstallation();
    ~RealTimeInstallation() override;
    RealTimeInstallation(const RealTimeInstallation&) = delete;
    RealTimeInstallation& operator=(const RealTimeInstallation&) = delete;

    TTavrinGraphicMapNode& graphicMapRoot() { return *FgraphicMapRoot; }
    const TTavrinGraphicMapNode& graphicMapRoot() const { return *FgraphicMapRoot; }

    // Frees the tree and puts an empty root (no type, no name) in its place.
    void Clear();
    // Gives the destination's root this root's own data (no children, no settings).
    void AssignTo(RealTimeInstallation& dest) const;

    // A "graphicMap" with a "node" replaces the tree; otherwise the tree stays. The settings
    // present replace the current ones.
    void FromXmlNode(const pugi::xml_node& node) override;
    void ToXmlNode(pugi::xml_node node) const override;

    SuserModeSettings UserModeSettings;

private:
    std::unique_ptr<TTavrinGraphicMapNode> FgraphicMapRoot;
};
