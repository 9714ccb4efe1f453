#pragma once
// The choice of the new-installation dialog: panel type, variant and firmware, offered from
// the catalogue. Every setter stores its value, tells the observers and then cascades: a new
// set of panel types selects its lowest type, a new type offers its variants and selects the
// lowest, a new variant offers its firmwares and selects the newest (the last of the list).
#include "common/presentation/data_subject.h"
#include "panel_model/enumerations/panel_types.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

class TlanguageMngr;

class TQVPanelSelector : public IDataSubject
{
public:
    explicit TQVPanelSelector(const TlanguageMngr& language);
    virtual ~TQVPanelSelector() = default;
    TQVPanelSelector(const TQVPanelSelector&) = delete;
    TQVPanelSelector& operator=(const TQVPanelSelector&) = delete;

    void Attach(IDataObserver* observer) override;
    void Detach(IDataObserver* observer) override;
    void Notify() override;

    // Offers the panel types of the catalogue.
    void Init();

    SPanelSet_Type AvailablePanels() const { return FAvalablePanels; }
    void SetAvailablePanels(const SPanelSet_Type& panels);
    Epanel_Type SelectedPanel() const { return FSelectedPanel; }
    void SetSelectedPanel(Epanel_Type panel);
    SPanelVariant_Type AvalableVariantsForSelectedPanel() const { return FAvailableVariantsForSelectedPanel; }
    void SetAvalableVariantsForSelectedPanel(const SPanelVariant_Type& variants);
    Epanel_Variant SelectedPanelVariant() const { return FSelectedPanelVariant; }
    void SetSelectedPanelVariant(Epanel_Variant variant);
    const QStringList& AvailableFirmwaresForSelectedPanel() const { return FAvailableFirmwaresForSelectedPanel; }
    void SetAvailableFirmwaresForSelectedPanel(const QStringList& firmwares);
    const QString& SelectedFirmware() const { return FSelectedFirmware; }
    void SetSelectedFirmware(const QString& firmware);

    // The catalogue's display name of the selected variant.
    QString PanelFullName() const;
    QString Description() const;

private:
    const TlanguageMngr& language_;
    QList<IDataObserver*> FMyObservers;
    SPanelSet_Type FAvalablePanels;
    Epanel_Type FSelectedPanel = Epanel_Type::ptNONE;
    SPanelVariant_Type FAvailableVariantsForSelectedPanel;
    Epanel_Variant FSelectedPanelVariant = Epanel_Variant::pvNONE;
    QStringList FAvailableFirmwaresForSelectedPanel;
    QString FSelectedFirmware;
};
