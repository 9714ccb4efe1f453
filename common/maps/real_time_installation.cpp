/*
 * Holds an installation's map tree and user-mode settings and moves them to and from XML. One
 * table of sound element names and member pointers drives both reading and writing, so both use
 * the same elements in the same order.
 */
#include "common/maps/real_time_installation.h"

#include "common/settings/core_services.h"
#include "common/text/language_mngr.h"
#include "common/xml/xml_attr.h"

#include <array>

namespace {
// The sound elements in file order, with the setting each one holds.
struct SoundTag {
    const char* element;
    // Pointer to the SuserModeSounds member that receives the element's path.
    QString SuserModeSounds::*path;
};
const std::array<SoundTag, 6> kSoundTags{{
    {"connLost", &SuserModeSounds::ConnectionLost},
    {"alarm", &SuserModeSounds::Alarm},
    {"prealarm", &SuserModeSounds::PreAlarm},
    {"warning", &SuserModeSounds::Warning},
    {"fault", &SuserModeSounds::Fault},
    {"test", &SuserModeSounds::Test},
}};

QString UserModeSound(const char* file)
{
    // For example, "Alarm.wav" becomes "Sounds/UserMode/Alarm.wav".
    return QStringLiteral("Sounds/UserMode/") + QLatin1String(file);
}
} // namespace

RealTimeInstallation::RealTimeInstallation() : FgraphicMapRoot(std::make_unique<TTavrinGraphicMapNode>())
{
    FgraphicMapRoot->ObjType = E_Gmap_Object_Type::gmotNODE;
    FgraphicMapRoot->name = CoreServices().langMngr().CaricaStringa(QStringLiteral("Root Node"));
    // Positional braces fill the members in declared order, so ConnectionLost, Fault and Test all
    // start as Fault.wav.
    UserModeSettings.Sounds = {UserModeSound("Fault.wav"), UserModeSound("Alarm.wav"),   UserModeSound("Prealarm.wav"),
                               UserModeSound("Warning.wav"), UserModeSound("Fault.wav"), UserModeSound("Fault.wav")};
}

RealTimeInstallation::~RealTimeInstallation() = default;

void RealTimeInstallation::Clear()
{
    FgraphicMapRoot = std::make_unique<TTavrinGraphicMapNode>();
}

void RealTimeInstallation::AssignTo(RealTimeInstallation& dest) const
{
    FgraphicMapRoot->AssignTo(*dest.FgraphicMapRoot);
}

void RealTimeInstallation::FromXmlNode(const pugi::xml_node& node)
{
    if (const pugi::xml_node root = node.child("graphicMap").child("node")) {
        // Read into a separate tree and swapped in only after success, so a file nested too deeply
        // throws and leaves the current tree in place.
        auto tree = std::make_unique<TTavrinGraphicMapNode>();
        tree->FromXmlNode(root);
        FgraphicMapRoot = std::move(tree);
    }
    if (const pugi::xml_node settings = node.child("userModeSettings")) {
        ReadXmlAttrStr(settings, "umLockPwd", UserModeSettings.UserLockPwd);
        const pugi::xml_node sounds = settings.child("sounds");
        for (const SoundTag& tag : kSoundTags) {
            // With no "sounds" element, each child lookup here gets pugixml's null node.
            ReadXmlAttrStr(sounds.child(tag.element), "path", UserModeSettings.Sounds.*tag.path);
        }
    }
}

void RealTimeInstallation::ToXmlNode(pugi::xml_node node) const
{
    FgraphicMapRoot->ToXmlNode(node.append_child("graphicMap").append_child("node"));
    pugi::xml_node settings = node.append_child("userModeSettings");
    WriteXmlAttrStr(settings, "umLockPwd", UserModeSettings.UserLockPwd);
    pugi::xml_node sounds = settings.append_child("sounds");
    for (const SoundTag& tag : kSoundTags) {
        WriteXmlAttrStr(sounds.append_child(tag.element), "path", UserModeSettings.Sounds.*tag.path);
    }
}
