#pragma once
// What the add-device dialog offers, as pure functions: the family list a model belongs to,
// the language codes of its description, and the addresses that a start and a quantity give.
#include "panel_model/enumerations/panel_types.h"

#include <QList>
#include <optional>
#include <utility>

// The four family lists of the dialog beside "All Devices", in the order of their boxes.
enum class EAddDeviceFamily { Detectors, Activators, Sounders, IoModules };

EAddDeviceFamily AddDeviceFamilyOf(ELoopDevice_Type type);
// The language-file codes of the description's title and body; nothing for a model without
// a description (its description is cleared).
std::optional<std::pair<int, int>> DescriptionCodes(ELoopDevice_Type type);
// `quantity` consecutive free addresses from the entry at `start`, going on from the lowest
// free address after the highest: free {3, 7, 9}, start 1 (address 7), quantity 3 gives 7, 9, 3.
QList<int> ConsecutiveFreeAddresses(const QList<int>& freeAddresses, int start, int quantity);
