#pragma once
// Tables that sort device models (ELoopDevice_Type ordinals) into groups by inclusive ranges
// of ordinals: the loop page's categories, the add-device dialog's families.
#include <cstddef>

template <class Group>
struct STypeRange {
    int first;
    int last;
    Group group;
};

// The group of the first range that holds the ordinal; `otherwise` when none does.
template <class Group, std::size_t N>
constexpr Group GroupOfType(const STypeRange<Group> (&ranges)[N], int ordinal, Group otherwise)
{
    for (const STypeRange<Group>& range : ranges) {
        if (ordinal >= range.first && ordinal <= range.last)
            return range.group;
    }
    return otherwise;
}
