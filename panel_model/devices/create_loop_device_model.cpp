/*
 * Turns a loop-device model type into a device object. CreateLoopDeviceModel rejects types at or
 * above dtUNKNOWN, looks up the model row and, on firmware below 1.14.0, swaps in the row's older
 * model. It then packs address, panel type, version and the catalogue's panel configuration into a
 * build record, picks the class by family and then by behaviour, and resets the device to its
 * defaults. CreateLoopDeviceModelFromXml first resolves the type from the element, builds through
 * the same path with placeholder identity, then reads the element into the device.
 */
#include "panel_model/devices/create_loop_device_model.h"

#include "common/settings/qv_exception.h"
#include "common/xml/xml_attr.h"
#include "common/xml/xml_attr_cursor.h"
#include "panel_model/catalogue/cfg_db.h"
#include "panel_model/devices/qv_call_point_device.h"
#include "panel_model/devices/qv_detector_device.h"
#include "panel_model/devices/qv_dori_activation_module.h"
#include "panel_model/devices/qv_in_out_device.h"
#include "panel_model/devices/qv_io_hoq322.h"
#include "panel_model/devices/qv_io_nxb322.h"
#include "panel_model/devices/qv_io_rof322.h"
#include "panel_model/devices/qv_io_vkh322.h"
#include "panel_model/devices/qv_out_mod_device.h"

namespace {

// Reached for every family other than detector, call point and output module. The layout's
// behaviour picks a dedicated class, and Family goes to the generic TQVInOutDevice. Both
// activation-unit rows (PAX and JAX) become TQVDoriActivationModule.
std::unique_ptr<TQVLoopDevice> CreateInOutDevice(const SLoopDeviceModel& model, const QString& name, TNamed* owner, int index,
                                                 const SLoopDeviceBuild& build)
{
    switch (model.layout.behaviour) {
    case EModelBehaviour::DoorModule:
        return std::make_unique<TQVIOVKH322>(model, name, owner, index, build);
    case EModelBehaviour::DualDetector:
        return std::make_unique<TQVIONXB322>(model, name, owner, index, build);
    case EModelBehaviour::KeySafe:
        return std::make_unique<TQVIOROF322>(model, name, owner, index, build);
    case EModelBehaviour::ActivationUnit:
        return std::make_unique<TQVDoriActivationModule>(model, name, owner, index, build);
    case EModelBehaviour::SounderNacModule:
        return std::make_unique<TQVIOHOQ322>(model, name, owner, index, build);
    default:
        return std::make_unique<TQVInOutDevice>(model, name, owner, index, build);
    }
}

// The family decides first. A detector, call point or output module always gets its family class,
// whatever the layout's behaviour says.
std::unique_ptr<TQVLoopDevice> CreateFamilyDevice(const SLoopDeviceModel& model, const QString& name, TNamed* owner, int index,
                                                  const SLoopDeviceBuild& build)
{
    switch (model.family) {
    case ELoopDeviceFamily_Type::dfDETECTOR:
        return std::make_unique<TQVDetectorDevice>(model, name, owner, index, build);
    case ELoopDeviceFamily_Type::dfCALL_POINT:
        return std::make_unique<TQVCallPointDevice>(model, name, owner, index, build);
    case ELoopDeviceFamily_Type::dfOUTPUT_MOD:
        return std::make_unique<TQVOutModDevice>(model, name, owner, index, build);
    default:
        return CreateInOutDevice(model, name, owner, index, build);
    }
}

} // namespace

std::unique_ptr<TQVLoopDevice> CreateLoopDeviceModel(const QString& name, TNamed* owner, int index, int address,
                                                     ELoopDevice_Type type, Epanel_Type panelType,
                                                     const TVersionNumber& panelVersion)
{
    // This check comes before the table lookup. dtUNKNOWN and anything above it throw, while a
    // lower type without a row returns nullptr below.
    if (EnumOrdinal(type) >= EnumOrdinal(ELoopDevice_Type::dtUNKNOWN))
        throw QvException(QStringLiteral("Unknown device type"));
    const SLoopDeviceModel* model = FindLoopDeviceModel(type);
    if (!model)
        return nullptr;
    // The swap happens once: the older row's own olderBelow1_14 is not followed. For example,
    // dtQV112FG on a 1.13 panel is built from the dtVRGT5k row, with that row's currents and
    // layout.
    if (model->olderBelow1_14 != ELoopDevice_Type::dtNONE && panelVersion.compareTo(QStringLiteral("1.14.0")) < 0)
        model = FindLoopDeviceModel(model->olderBelow1_14);
    // The address is narrowed to eight bits, so 256 would become 0. The XML path passes 255.
    const SLoopDeviceBuild build(static_cast<std::uint8_t>(address), panelType, panelVersion, CfgDb().PanelCfg(panelType));
    // Every branch of the factory returns a new object, so no null check is needed before
    // SetAtDefault.
    std::unique_ptr<TQVLoopDevice> device = CreateFamilyDevice(*model, name, owner, index, build);
    device->SetAtDefault();
    return device;
}

std::unique_ptr<TQVLoopDevice> CreateLoopDeviceModelFromXml(const pugi::xml_node& node, Epanel_Type panelType,
                                                            const TVersionNumber& panelVersion)
{
    // dtNONE stays in place only if neither branch sets a type.
    ELoopDevice_Type type = ELoopDevice_Type::dtNONE;
    // An explicit deviceType takes precedence; typeCode is consulted only when deviceType is
    // absent or unreadable.
    if (!ReadXmlAttrEnum(node, "deviceType", type)) {
        std::uint8_t typeId = 0;
        if (!ReadXmlAttrByte(node, "typeCode", typeId))
            throw QvException(QStringLiteral("Device Type Code not found in xml, impossible to create new device"));
        const TPanelCfg& catalogue = CfgDb().PanelCfg(panelType);
        // The catalogue's default variant is used unless typeVariant overrides it on the next
        // line.
        std::uint8_t subId = catalogue.GetDefaultSubIdForDevice(typeId);
        ReadXmlAttrByte(node, "typeVariant", subId);
        // The catalogue maps the code and variant to a model type. An unexpected result is still
        // checked by CreateLoopDeviceModel, which may throw or return nullptr.
        type = catalogue.GetLoopDeviceType(typeId, subId);
    }
    std::unique_ptr<TQVLoopDevice> device =
        CreateLoopDeviceModel(QStringLiteral("CreatedFromXml"), nullptr, -1, 255, type, panelType, panelVersion);
    if (device) {
        const XmlAttrCursor attributes(node);
        // The element is read after SetAtDefault has run, so it is applied on top of the model's
        // defaults.
        device->FromXmlNode(node);
    }
    return device;
}
