#pragma once
// The behaviour of the Options tab of the loop-device editor: which groups and controls the
// linked devices share (option_group_rules.h), the values merged over the devices by the
// multi-object rule and written back, the enabling rules, and the handlers that change the
// model at once (NAC fire, panel settings, key safe or activation unit, algorithm exclusions,
// input function, door time, connection and threshold set).
//
// The editor runs its own FormToData, DataToForm and ComputeEnablings around such handlers,
// and connects the parts that live elsewhere through the hooks.
#include "app/page_framework/multi_object_binding.h"
#include "pages/loop_zone/loop_device_editor/option_groups/option_groups_form.h"
#include "panel_model/enumerations/panel_types.h"

#include <QObject>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>
#include <optional>

class TDoorTimeKeeper;
class TFrameLoopDevice;
class TQVLoopDevice;

struct SOptionGroupHooks {
    // The whole editor's FormToData, DataToForm and ComputeEnablings.
    std::function<void()> editorFormToData;
    std::function<void()> editorDataToForm;
    std::function<void()> editorComputeEnablings;
    // The devices' NAC fire or key-safe role changed: the loop page refreshes its list.
    std::function<void()> devicesChanged;
    // The sub-type list changed: the device picture follows it.
    std::function<void()> subtypeChanged;
    // The sounder rows show their devices again (DataToForm of every sounder event row).
    std::function<void()> redisplaySounderRows;
    // The sounder rows follow "As General Options"; each row keeps its own enablings inside.
    std::function<void(bool enabled)> setSounderRowsEnabled;
    // The user chose a door-module input function: the In1 editor follows it (a mode other
    // than normal clears its Restorable and Warning boxes; Use Zone Settings is checked iff
    // the mode is normal).
    std::function<void(EInputFunctionMode_Type mode)> inputFunctionChosen;
};

class TLoopDeviceOptionGroups
{
public:
    // Builds the groups on the editor's Options tab.
    explicit TLoopDeviceOptionGroups(TFrameLoopDevice& editor);
    ~TLoopDeviceOptionGroups();

    TOptionGroupsForm& Form() { return form_; }
    SOptionGroupHooks hooks;

    void AttachHandlers();
    void CaricaLingua();
    // Shows the groups and controls the linked devices share.
    void ComputeVisibility();
    void DataToForm();
    void FormToData();
    // The enabling and dynamic-visibility rules of the options.
    void ComputeEnablings();

    // The linked device works as the panel's key safe or activation unit (as the Dori box
    // shows it while shown): Out2-Out4 and In4 then hide.
    bool KeySafeState() const;
    // Whether the Base tab shows: the base list picks a Relay or Sounder base; nothing while
    // the devices' bases differ (the tab keeps its state).
    std::optional<bool> BaseTabWanted() const;
    // The groups shown for the linked devices, by component name.
    const QStringList& GroupsShown() const { return groupsShown_; }
    // Enables or disables every control of the sounder group, the rows included.
    void SetSounderControlsEnabled(bool enabled);

    // Handlers, callable by tests as the user's action.
    void chkSetAsNacFireClick();
    void chkUsePanelSettingsClick();
    void chkUseZoneSettingsClick();
    void chkActUnitKeySafeClick();
    void AlgorithmChanged(QComboBox* sender);
    void cmbInputFunctionChange();
    void NxbListChange();

private:
    QString Tr(const char* english) const;
    QList<TQVLoopDevice*> Devices() const;
    bool Shown(const QWidget* control) const;
    bool NacFireState() const;
    void BindValues();
    void FillLists();
    void ShowBeaconMode(const QList<TQVLoopDevice*>& devices);
    void ShowKeySafe(const QList<TQVLoopDevice*>& devices);
    // "Key Safe" for the key-safe model, "Activation Unit" for the others that may serve.
    void ShowKeySafeCaption(const TQVLoopDevice& device);
    void ShowThresholds();
    void PaintBase();
    // The heat list and the smoke and carbon-monoxide lists of the same period.
    QComboBox* HeatList(bool day) const;
    QList<QComboBox*> PartnerLists(bool day) const;

    TFrameLoopDevice& editor_;
    TOptionGroupsForm form_;
    QObject connections_;  // receiver of the handlers: they end with this object
    std::unique_ptr<TDoorTimeKeeper> doorTime_;
    // One binding per group, in the groups' write order; a binding runs only while its group shows.
    struct SGroupBinding {
        QGroupBox* group;
        TMultiObjectBinding<TQVLoopDevice> binding;
    };
    std::vector<SGroupBinding> bindings_;
    QStringList groupsShown_;
    QStringList zoneList_;
    // The first linked device: the door and NXB lists offer only its input functions and
    // configurations, and external power compares with it.
    TQVLoopDevice* first_ = nullptr;
};
