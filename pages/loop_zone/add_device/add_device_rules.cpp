/*
 * Sorts a loop device model into one of the dialog's family lists by ranges of model ordinals,
 * looks up the language codes of its description in a table, and picks the addresses that a start
 * index and a quantity give from a list of free addresses. All three functions are pure and read
 * only the constant tables here.
 */
#include "pages/loop_zone/add_device/add_device_rules.h"

#include "pages/loop_zone/device_type_ranges.h"
#include "panel_model/enumerations/enum_names.h"

namespace {
// Every other model is an I/O module.
constexpr STypeRange<EAddDeviceFamily> kFamilyRanges[] = {
    {1, 5, EAddDeviceFamily::Detectors},   {31, 34, EAddDeviceFamily::Detectors},  {44, 47, EAddDeviceFamily::Detectors},
    {10, 11, EAddDeviceFamily::Activators}, {35, 35, EAddDeviceFamily::Activators}, {6, 8, EAddDeviceFamily::Sounders},
    {20, 20, EAddDeviceFamily::Sounders},  {22, 25, EAddDeviceFamily::Sounders},   {28, 30, EAddDeviceFamily::Sounders},
    {36, 43, EAddDeviceFamily::Sounders},
};

struct SDescription {
    int type;
    int title;
    int body;
};
// Types 32 and 34 have none of their own.
constexpr SDescription kDescriptions[] = {
    {1, 89019, 89020},  {2, 89016, 89017},  {3, 89013, 89014},  {4, 89010, 89011},  {5, 89022, 89023},
    {6, 89025, 89026},  {7, 89028, 89029},  {8, 89028, 89029},  {9, 89046, 89047},  {10, 89004, 89005},
    {11, 89007, 89008}, {12, 89049, 89050}, {13, 89052, 89053}, {14, 89055, 89056}, {15, 89058, 89059},
    {16, 89061, 89062}, {17, 89064, 89065}, {18, 89067, 89068}, {19, 89070, 89071}, {20, 89031, 89032},
    {21, 89076, 89077}, {22, 89034, 89035}, {23, 89037, 89038}, {24, 89040, 89041}, {25, 89043, 89044},
    {26, 89073, 89074}, {27, 89079, 89080}, {28, 89085, 89086}, {29, 89088, 89089}, {30, 89082, 89083},
    {31, 89019, 89011}, {33, 89013, 89011}, {35, 89091, 89092}, {36, 89094, 89095}, {37, 89097, 89098},
    {38, 89100, 89101}, {39, 89103, 89104}, {40, 89106, 89107}, {41, 89109, 89110}, {42, 89112, 89113},
    {43, 89115, 89116}, {44, 89118, 89119}, {45, 89124, 89125}, {46, 89121, 89122}, {47, 89127, 89128},
};
} // namespace

// IoModules is passed as the family for an ordinal that falls in none of kFamilyRanges. The enum's
// order is also the order in which FormShow indexes its family lists.
EAddDeviceFamily AddDeviceFamilyOf(ELoopDevice_Type type)
{
    return GroupOfType(kFamilyRanges, EnumOrdinal(type), EAddDeviceFamily::IoModules);
}

// A linear search by model ordinal. An ordinal missing from kDescriptions, such as 0, 32, 34 or
// 48, gives nothing.
std::optional<std::pair<int, int>> DescriptionCodes(ELoopDevice_Type type)
{
    for (const SDescription& description : kDescriptions) {
        if (description.type == EnumOrdinal(type))
            return std::pair{description.title, description.body};
    }
    return std::nullopt;
}

// Indexes wrap with a modulo, so a start past the end wraps as well, and the count is capped at
// the list's size. An empty list, a negative start, or a quantity of zero or less gives an empty
// list. Example: free {3, 7, 9}, start 2, quantity 2: k=0 reads index 2 (9), and k=1 reads index 3
// % 3 = 0 (3).
QList<int> ConsecutiveFreeAddresses(const QList<int>& freeAddresses, int start, int quantity)
{
    QList<int> addresses;
    if (freeAddresses.isEmpty() || start < 0)
        return addresses;
    for (int k = 0; k < quantity && k < freeAddresses.size(); ++k)
        addresses << freeAddresses[(start + k) % freeAddresses.size()];
    return addresses;
}
