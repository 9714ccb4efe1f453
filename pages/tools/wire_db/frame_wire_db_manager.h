#pragma once
// The wire database tab's behaviour: its commands and the enabling of edit and delete.
#include "app/page_framework/gui_manager.h"
#include "pages/tools/wire_db/frame_wire_db.h"

class TWire;

class TFrameWireDbManager : public TGuiManager<TFrameWireDb>
{
public:
    explicit TFrameWireDbManager(TFrameWireDb* gui);

    void AttachHandlers() override;
    void CaricaLingua() override;
    void ComputeEnablings() override;
    void ComputeVisibility() override;
    void DataToForm() override;
    void FormToData() override {}

private:
    QString Tr(const char* english) const;
    // The selected wire row (from 1); 0 when none.
    int SelectedRow() const;
    void tbtnAddWireToDbClick();
    void EditRow(int row);
    void tbtnRemoveWireFromDbClick();
    void tbtnLoadWireDbClick();
    void tbtnPrintWireDbClick();
};
