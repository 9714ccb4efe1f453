/*
 * Switches the module's inputs between Dori key-safe use and plain contact inputs. Each of the
 * first two inputs takes either its own key-safe row or the shared contact row, and gets the
 * resistor, the event flags, the offered connections and then the connection. The flag is stored
 * last.
 */
#include "panel_model/devices/qv_io_rof322.h"

using Conn = EInputConnection_Type;

namespace {

struct KeySafeInput {
    std::int32_t switchOhm;
    SInputConnectionSet_Type connections;
    Conn connection;
};

} // namespace

void TQVIOROF322::SetDoriIf(bool on)
{
    const KeySafeInput keySafe[] = {{2200, {Conn::icctKEYSAFE}, Conn::icctKEYSAFE}, {0, {Conn::icctKEYSAFE}, Conn::icctKEYSAFE}};
    const KeySafeInput contact = {100, {Conn::icctBNO, Conn::icctCNO, Conn::icctCNC}, Conn::icctCNO};
    // A module with a single channel reshapes only that one.
    for (int i = 0; i < MAX_INP_CHANNELS() && i < 2; ++i) {
        const KeySafeInput& shape = on ? keySafe[i] : contact;
        TQVDigitalInputChannel& input = *GetDigitalInput(i);
        input.SetResistorSwitch(shape.switchOhm);
        TProcessing& processing = *input.Processing();
        processing.UseZoneSettings = !on;
        processing.EventDriven().Warning = on;
        processing.EventDriven().Prealarm = false;
        input.SetAvailableConnections(shape.connections);
        input.SetConnection(shape.connection);
    }
    StoreDoriIf(on);
}
