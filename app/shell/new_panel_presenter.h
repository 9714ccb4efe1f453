#pragma once
// The presenter of the new-installation dialog: it turns the form's events into choices of the
// selector, rebuilds the form whenever the selector changes, paints the chosen panel and, on
// OK, keeps the chosen variant and the catalogue's firmware entry for the caller.
#include "app/dialogs/gui_presenter.h"
#include "app/shell/qv_panel_selector.h"
#include "common/generic_model/generic_panel_types.h"
#include "common/presentation/data_subject.h"

#include <memory>

class QPainter;
class TFirmwareCfg;
class TfrmNewPanel;
class TlanguageMngr;

class TNewPanelPresenter : public TGuiPresenter<TfrmNewPanel>, public IDataObserver
{
public:
    // Links itself to the form (not owned) and offers the catalogue's panel types.
    TNewPanelPresenter(TfrmNewPanel* ANewPanelForm, const TlanguageMngr& language);
    ~TNewPanelPresenter() override;

    void CaricaLingua() override;
    void HandleTheEvent(QObject* sender) override;
    // Rebuilds the form from the selector.
    void Update(IDataSubject* sender) override;

    TQVPanelSelector& TheSubject() { return *FTheSubject; }
    EpanelNet_Type ChosenNetAddress() const { return FChosenNetAddress; }
    Epanel_Variant ChosenVariant() const { return FChosenVariant; }
    // The catalogue's firmware entry chosen with OK; nullptr before OK.
    const TFirmwareCfg* ChosenConfiguration() const { return FChosenConfiguration; }

private:
    void Accept();
    void PaintPanel(QPainter& painter) const;
    // The catalogue's firmware entry closest to the selection; nullptr when the selected
    // variant has none.
    const TFirmwareCfg* ClosestFirmware() const;

    const TlanguageMngr& Flanguage;
    std::unique_ptr<TQVPanelSelector> FTheSubject;
    EpanelNet_Type FChosenNetAddress = EpanelNet_Type::pntMASTER;
    Epanel_Variant FChosenVariant = Epanel_Variant::pvNONE;
    const TFirmwareCfg* FChosenConfiguration = nullptr;
};
