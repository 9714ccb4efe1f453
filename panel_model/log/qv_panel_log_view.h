#pragma once
// A fire panel's zones and loop devices as the log decoding sees them.
#include "panel_model/log/log_decoding.h"

class TQVPanel;

class TQVPanelLogView : public ILogDecodingPanel
{
public:
    explicit TQVPanelLogView(const TQVPanel& panel) : panel_(panel) {}

    quint16 ZonesNum() const override;
    QString ZoneName(quint16 zoneIdx) const override;
    int DeviceSlots(int loopIdx) const override;
    std::optional<SLogDevice> Device(int loopIdx, int slot) const override;
    int TotalPhisicalLoops() const override;

private:
    const TQVPanel& panel_;
};
