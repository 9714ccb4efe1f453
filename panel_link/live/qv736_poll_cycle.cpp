/*
 * Chains the second family's real-time reads through one ok flag and one error code. Once a read
 * fails, every later loop condition or if test skips its request, and the code that failing
 * request set is returned.
 */
#include "panel_link/live/qv736_poll_cycle.h"

#include "panel_link/message_manager/message_manager.h"
#include "panel_link/message_manager/message_manager_panel.h"

#include <algorithm>

namespace {
constexpr int kZonesPerGroup = 64;
// Firmware that reports the devices' enablings: above this one.
const TVersionNumber kLastFirmwareWithoutEnablings(QStringLiteral("1.0.31"));
constexpr EqvRtLoopStsParam_Type kLoopData[] = {
    EqvRtLoopStsParam_Type::rtlscSTATO_DISPOSITIVO, EqvRtLoopStsParam_Type::rtlscSTATO_ATTIVAZIONE_CANALI_INOUT,
    EqvRtLoopStsParam_Type::rtlscINP1,              EqvRtLoopStsParam_Type::rtlscINP2,
    EqvRtLoopStsParam_Type::rtlscINP3,              EqvRtLoopStsParam_Type::rtlscINP4,
};
constexpr std::uint8_t kLogFirstPageIntoRealTimeLog = 2;
} // namespace

std::uint16_t RTThreadSend(TQVMessageManager& manager, const IMessageManagerPanel& panel)
{
    EmmErrorCode code = mmeNONE;
    bool ok = manager.ReadRtPanelStatus(code, false);
    // Ceiling division: 130 zones give (130 + 63) / 64 = 3 groups, numbered 0 to 2, and 0 zones
    // give none.
    const int groups = (panel.NumZones() + kZonesPerGroup - 1) / kZonesPerGroup;
    for (int group = 0; ok && group < groups; ++group)
        ok = manager.ReadRtZoneStatus(static_cast<std::uint8_t>(group), code, false);
    // At least one loop is read even when the panel reports none.
    const int loops = std::max(1, panel.NumLogicLoops());
    // Data outer, loops inner: every loop's device states are read before any loop's channel
    // activations.
    for (const EqvRtLoopStsParam_Type datum : kLoopData) {
        for (int loop = 0; ok && loop < loops; ++loop)
            ok = manager.ReadRtLogicalLoopStatus(loop, datum, code, false);
    }
    if (ok)
        ok = manager.ReadLogData(kLogFirstPageIntoRealTimeLog, code, false);
    const std::optional<TVersionNumber> main = panel.FirmwareVersion(EMcuId_Type::mfMAIN_CTRL);
    // Unknown main firmware skips the enablings, and compareTo must be strictly above, so 1.0.31
    // itself skips them.
    if (ok && main && main->compareTo(kLastFirmwareWithoutEnablings) > 0) {
        for (int loop = 0; ok && loop < loops; ++loop)
            ok = manager.ReadRtLogicalLoopStatus(loop, EqvRtLoopStsParam_Type::rtlscSTATO_ABILITAZIONE_DISPOSITIVO, code, false);
    }
    return static_cast<std::uint16_t>(code);
}
