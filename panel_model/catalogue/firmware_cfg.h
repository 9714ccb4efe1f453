#pragma once
// One main-controller firmware of a panel type in the catalogue: its version and the loop-device
// models, bases and sub-models it manages. Owned by its panel entry; variants refer to it by Id.
#include "common/settings/version_number.h"
#include "common/xml/named_owned.h"
#include "panel_model/enumerations/panel_types.h"

#include <QString>
#include <vector>

class TLoopDeviceCfg;
class TPanelCfg;

class TFirmwareCfg : public TNamedOwned
{
public:
    TFirmwareCfg(const QString& name, TPanelCfg* owner);

    const QString& Id() const { return FId; }
    const TVersionNumber& Version() const { return FVersion; }
    // The firmware upgrade refuses to go below this version; empty when there is no limit.
    const QString& DowngradeIsDeniedBelowVersion() const { return FDowngradeIsDeniedBelowVersion; }
    // The models this firmware manages, entries of the panel entry's loop devices.
    const std::vector<const TLoopDeviceCfg*>& LoopDevices() const { return FLoopDevices; }
    const SLoopDeviceBaseSet_Type& SetOfAvailableDeviceBases() const { return FSetOfAvailableDeviceBases; }
    const SLoopDeviceSubSet_Type& SetOfAvailableDeviceSubtypes() const { return FSetOfAvailableDeviceSubtypes; }
    // The model of every entry of LoopDevices.
    SLoopDeviceSet_Type SetOfAvailableLoopDevices() const;
    TPanelCfg* RelevantPanelConfig() const;

    // "name", "id", "ver", "denyDowngradeBelowVer" and the references of "ManagedLoopDevices",
    // "ManagedLoopDeviceBases" and "ManagedLoopDeviceSubtypes" to what the panel entry has read.
    void FromXmlNode(const pugi::xml_node& node) override;
    // The catalogue is never saved: raises "Not Implemented TFirmwareCfg.ToXmlNode".
    void ToXmlNode(pugi::xml_node node) const override;

private:
    QString FId;
    TVersionNumber FVersion;
    QString FDowngradeIsDeniedBelowVersion;
    std::vector<const TLoopDeviceCfg*> FLoopDevices;
    SLoopDeviceBaseSet_Type FSetOfAvailableDeviceBases;
    SLoopDeviceSubSet_Type FSetOfAvailableDeviceSubtypes;
};
