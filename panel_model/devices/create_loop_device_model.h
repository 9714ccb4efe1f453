#pragma once
// Builds the loop device of a model, as the panel of the given type and main-controller
// firmware knows it: the object factory and the logic loops create every device here.
#include "common/settings/version_number.h"
#include "panel_model/devices/qv_loop_device.h"
#include "panel_model/enumerations/panel_types.h"

#include <memory>
#include <pugixml.hpp>

// The device of the model, set to its defaults. Below firmware "1.14.0" the models dtQV112FG,
// dtQV112Fn, dtQV112UEG and dtQV112UEn are built as the older models the panel then knows
// (dtVRGT5k, dtVRGE3nn, dtVRNO5k, dtVRNO3nn). Models without a class (dtNONE, dtQV122K,
// dtQV122KW) give nullptr; dtUNKNOWN and any higher byte raise "Unknown device type"; a panel
// type the catalogue lacks raises "Configuration does not contain panel type [n]".
std::unique_ptr<TQVLoopDevice> CreateLoopDeviceModel(const QString& name, TNamed* owner, int index, int address,
                                                     ELoopDevice_Type type, Epanel_Type panelType,
                                                     const TVersionNumber& panelVersion);

// The device an element describes: the model from "deviceType", or else from "typeCode" and
// "typeVariant" (the catalogue's default variant of the code when absent) through the
// catalogue; then the whole element is read into it. Without either attribute raises "Device
// Type Code not found in xml, impossible to create new device"; nullptr for a model without a
// class.
std::unique_ptr<TQVLoopDevice> CreateLoopDeviceModelFromXml(const pugi::xml_node& node, Epanel_Type panelType,
                                                            const TVersionNumber& panelVersion);
