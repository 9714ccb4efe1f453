#pragma once
// The output-channel editor on a second-family panel: every control bound to its field of
// the linked channels under the multi-object rule, the visibility rules of
// output_channel_rules.h, the click rules of the NAC-fire, disablement and backup-line boxes
// and of the matrix, and the trigger-point display.
//
// A trigger row is written back only when the user (or a click rule) changed it: the loop
// and channel of a trigger point have no control here, and writing an untouched row would
// replace the channel the panel holds with "whole device".
#include "app/page_framework/gui_manager.h"
#include "app/page_framework/multi_object_binding.h"
#include "pages/loop_zone/output_channel/frame_canale_uscita.h"

#include <array>
#include <functional>
#include <vector>

class TQVOutChannel;

class TFrameCanaleUscitaManagerQV736 : public TGuiManager<TFrameCanaleUscita>
{
public:
    explicit TFrameCanaleUscitaManagerQV736(TFrameCanaleUscita* gui);

    void AttachHandlers() override;
    void CaricaLingua() override;
    void ComputeEnablings() override;
    void ComputeVisibility() override;
    void DataToForm() override;
    void FormToData() override;

    // Whether real time runs on the panel (the host's answer; never without one).
    std::function<bool()> realTimeRuns;
    // The program's country (ISO 3166 numeric); the NAC on terminal 2 stays unsilenceable in 528.
    int CountryCode() const;

    // Click rules, also run while the form loads (see DataToForm).
    void chkSetAsNacFireClick();
    void chkActiveOnDisablementClick();
    void chkBackupPstnClick();
    void MatrixCellClick();
    // Clamps the row's address to the first logic loop and shows what it points at.
    void TriggerPointChanged(int row);
    void PaintTriggerPoint(int row);

private:
    QString Tr(const char* english) const;
    QList<TQVOutChannel*> Programmable() const;
    // Zones to "None", trigger addresses to 0 (marked changed), every matrix cell off,
    // linked delay "None".
    void ClearActivation();
    // The country rule of the silenceable box: unticked for the NAC on terminal 2 in 528.
    bool DutchNac() const;
    void SetCheck(QCheckBox* box, bool on);
    void LoadTriggerPoints(const QList<TQVOutChannel*>& channels);
    // Runs the box's click rule when loading changed its state.
    void LoadOption(TMultiObjectBinding<TQVOutChannel>& binding, QCheckBox* box, void (TFrameCanaleUscitaManagerQV736::*rule)(),
                    const QList<TQVOutChannel*>& channels);

    QStringList ZoneList;
    TMultiObjectBinding<TQVOutChannel> head_;   // label, enabled, zones
    TMultiObjectBinding<TQVOutChannel> silence_;
    TMultiObjectBinding<TQVOutChannel> disablement_;
    TMultiObjectBinding<TQVOutChannel> backup_;
    TMultiObjectBinding<TQVOutChannel> nacFire_;
    TMultiObjectBinding<TQVOutChannel> tail_;   // the other options, the pulses, the matrix, the delay
    std::array<bool, TFrameCanaleUscita::kTriggerPoints> triggerTouched_{};
};
