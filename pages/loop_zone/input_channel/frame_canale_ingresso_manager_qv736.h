#pragma once
// The input-channel editor on a second-family panel: every control bound to its field of the
// linked channels under the multi-object rule, the groups a channel shows, the enabling rules
// of input_channel_rules.h, the processing boxes that exclude each other and the wiring drawing.
//
// A connection the list does not offer (stored outside what every channel offers) shows no
// selection and is never written, so it stays as stored.
#include "app/page_framework/gui_manager.h"
#include "app/page_framework/multi_object_binding.h"
#include "pages/loop_zone/input_channel/frame_canale_ingresso.h"

class QPainter;
class TQVInputChannel;

class TFrameCanaleIngressoManagerQV736 : public TGuiManager<TFrameCanaleIngresso>
{
public:
    explicit TFrameCanaleIngressoManagerQV736(TFrameCanaleIngresso* gui);
    ~TFrameCanaleIngressoManagerQV736() override;

    void AttachHandlers() override;
    void CaricaLingua() override;
    void ComputeEnablings() override;
    void ComputeVisibility() override;
    void DataToForm() override;
    void FormToData() override;

    // "None" and the panel's zones, as CaricaLingua last built them.
    const QStringList& Zones() const { return ZoneList; }

    // The click rule shared by the four processing boxes.
    void ProcessingClick();
    void cmbConnectionChange();
    void PaintConnection(QPainter& canvas) const;
    void ApplyInputFunctionMode(int mode);

private:
    QString Tr(const char* english) const;
    QList<TQVInputChannel*> Programmable() const;
    bool Shown(const QWidget* control) const;
    // Shows what a load or store raised, as the editors of this panel family do.
    void ShowFailure() const;

    QStringList ZoneList;
    TMultiObjectBinding<TQVInputChannel> binding_;
};
