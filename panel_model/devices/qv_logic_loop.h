#pragma once
// A fire-panel logic loop: the generic loop with the models it may hold, its live status, the
// loading-unit and current sums the loop page shows, and the reading of its devices.
//
// The sums run over every device of the loop (negative index) or over one physical loop's
// devices (0 for an index beyond the physical loops). With includeBases a device that needs a
// base and has one adds its base's figures. The alarm current counts only the LEDs the panel
// lights in alarm: one in ten of the LED devices (rounded up) plus every 372-series detector
// on a sounder base, never more than there are LED devices; each LED draws 3.47 mA. The
// remote LEDs of the physical loops are added to the alarm current.
//
// XML: the generic loop's, then, when models are allowed, "allowedDeviceTypes" with one "dev"
// ("type") per model. Reading replaces the allowed models with those listed and creates each
// device from its "device" element for the panel's type and main-controller firmware. A
// device without an address, with address 0 or beyond the loop, a second device on one
// address, or a model the loop does not allow ("device found cannot be added to the panel")
// ends the reading with an error.
#include "common/generic_model/logic_loop.h"
#include "common/real_time/real_time_status.h"
#include "panel_model/devices/qv_loop_device.h"
#include "panel_model/enumerations/panel_types.h"

#include <memory>

class TTavrinPanel;

class TQVLogicLoop : public TLogicLoop
{
public:
    // The current of one LED lit in alarm, mA.
    static constexpr double kLedCurrent_mA = 3.47;

    TQVLogicLoop(const QString& name, TNamed* owner, int index, quint8 phisicalLoopsNum, quint16 maxNumDevices,
                 const SLoopDeviceSet_Type& availDevs);
    ~TQVLogicLoop() override;

    const SLoopDeviceSet_Type& AvailableDeviceTypes() const { return FAvailableDeviceTypes; }
    void SetAvailableDeviceTypes(const SLoopDeviceSet_Type& types) { FAvailableDeviceTypes = types; }
    TRealTimeStatus& RtLoopSts() { return FRtLoopSts; }
    const TRealTimeStatus& RtLoopSts() const { return FRtLoopSts; }

    // The panel that owns the loop; nullptr when it has none.
    TTavrinPanel* GetPanel() const;

    // The device in a slot (address - 1); nullptr when empty.
    TQVLoopDevice* GetDevice(quint16 slot) const;
    // Places the device at its address on the physical loop when the loop allows its model and
    // returns it; otherwise returns nullptr and leaves the device with the caller. Errors of
    // the placing itself (address or physical loop out of range) raise.
    TQVLoopDevice* AddDevice(std::unique_ptr<TQVLoopDevice>& device, quint8 phisicalLoopIdx);

    double CalculateAcLoopLoadingUnits(int phisicalLoopIdx, bool includeBases) const;
    double CalculateDcLoopLoadingUnits(int phisicalLoopIdx, bool includeBases) const;
    double CalculateStbyCurrent_mA(int phisicalLoopIdx, bool includeBases) const;
    double CalculateAlarmCurrent_mA(int phisicalLoopIdx, bool includeBases) const;

    void FromXmlNode(const pugi::xml_node& node) override;
    void ToXmlNode(pugi::xml_node node) const override;

private:
    template <class Visit>
    void ForEachDevice(int phisicalLoopIdx, Visit visit) const;
    template <class Figure>
    double SumWithBases(int phisicalLoopIdx, bool includeBases, Figure figure) const;
    void ReadDevices(const pugi::xml_node& devices);

    SLoopDeviceSet_Type FAvailableDeviceTypes;
    TRealTimeStatus FRtLoopSts;
};
