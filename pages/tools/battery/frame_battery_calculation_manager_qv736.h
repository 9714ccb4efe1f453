#pragma once
// The battery tab's behaviour on a second-family panel: the spin boxes and locks rebuild the
// table, the additional loads are edited in the grid's "Other Loads" row, and the table is
// exported as CSV. The hours and capacity of the last calculation are written back to the
// panel by FormToData, so the installation saves them.
#include "app/page_framework/gui_manager.h"
#include "pages/tools/battery/frame_battery_calculation.h"

class TFrameBatteryCalculationManagerQV736 : public TGuiManager<TFrameBatteryCalculation>
{
public:
    explicit TFrameBatteryCalculationManagerQV736(TFrameBatteryCalculation* gui);

    void AttachHandlers() override;
    void CaricaLingua() override;
    void ComputeEnablings() override;
    void ComputeVisibility() override;
    void DataToForm() override;
    void FormToData() override;

    // The grid row of the additional loads; -1 until the table is built.
    int batteryAdditionalLoadRowIndex = -1;

    // Builds the table from the spin boxes and the lock, and shows the hours or capacity the
    // lock worked out (without rebuilding again).
    void BuildTable();

private:
    QString Tr(const char* english) const;
    bool Busy() const;
    void ParameterChanged();
    void sgBatteryDblClick(const QModelIndex& index);
    void PlaceEditBox();
    void eAddLoadInputExit();
    void FrameResize();
    void ExportClick();

    int editedColumn_ = 0;
};
