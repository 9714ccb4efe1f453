/*
 * Turns the communicator and panel-network enumerations into display names through one
 * bounds-checked table lookup.
 */
#include "common/generic_model/generic_panel_types.h"

#include <array>

namespace {
template <std::size_t N>
QString EnumText(const std::array<const char*, N>& names, quint8 ordinal)
{
    // An unchecked ordinal from a file, such as 9 for a network role, falls past the eight names
    // and gives "ENUM not set(9)".
    if (ordinal < N) {
        return QString::fromLatin1(names[ordinal]);
    }
    return QStringLiteral("ENUM not set(%1)").arg(ordinal);
}

constexpr std::array kCommunicatorNames{"NONE", "PSTN", "IP"};
constexpr std::array kNetNames{"MASTER", "SLAVE_1", "SLAVE_2", "SLAVE_3", "SLAVE_4", "SLAVE_5", "SLAVE_6", "SLAVE_7"};
} // namespace

QString CommunicatorTypeToText(EPanelCommunicator_Type type)
{
    return EnumText(kCommunicatorNames, static_cast<quint8>(type));
}

QString PanelNetTypeToText(EpanelNet_Type type)
{
    return EnumText(kNetNames, static_cast<quint8>(type));
}
