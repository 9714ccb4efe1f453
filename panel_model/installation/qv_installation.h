#pragma once
// The fire-panel installation: the generic installation plus the panel families it is made for
// and may add, the user-mode data (graphic maps, user-mode settings), the working mode, the
// request for quotation, the file it was opened from or saved to and the view that shows it.
// The two final classes fix the family: TQV733I (first family, up to 8 networked panels) and
// TQV736I (second family, one panel). Only the factory creates them, with their master panel.
//
// XML after the generic installation: "availablePanels" and "availableSlavePanels" (each "num"
// and one "pnl" with "type" per member, ascending), "rtData", "wm" (the working mode) and
// "quotationFormData". Reading adds the listed types to the sets, never removes one.
#include "common/maps/real_time_installation.h"
#include "panel_model/catalogue/qv_quotation_form_data.h"
#include "panel_model/enumerations/panel_types.h"
#include "panel_model/installation/installation.h"

#include <QObject>
#include <QPointer>

class TFirmwareCfg;
class TQVPanel;

class TQVInstallation : public TInstallation
{
public:
    ~TQVInstallation() override;

    // The panel with the role; nullptr when none has it.
    TQVPanel* GetPanel(EpanelNet_Type role) const;
    TQVPanel* PanelsByIdx(int idx) const;
    // A further panel of the variant and firmware in the role, made by the factory (which
    // names it; panelName is not used). Raises "Impossible to add a panel of type ..." when
    // the installation does not take the variant's family; nullptr when the role is taken or
    // the installation is full.
    TQVPanel* AddPanel(const QString& panelName, Epanel_Variant panelVariant, const TFirmwareCfg& configuration,
                       EpanelNet_Type networkRole);

    // Stops the polling thread of every panel: STOP goes to all of them first, then each is
    // waited for. False when any thread refused STOP or did not end in time.
    bool rtStop();
    // Switches each panel in list order to the language, stopping at the first that fails;
    // true when all succeed (and for no panels).
    bool SwitchToLanguage(const QString& language);

    const SPanelSet_Type& availablePanels() const { return FavailablePanels; }
    const SPanelSet_Type& availableSlavePanels() const { return FavailableSlavePanels; }
    RealTimeInstallation& RtData() const { return *FRtData; }
    TQVQuotationFormData& QuotationFormData() const { return *FQuotationFormData; }
    EWorkingMode WorkingMode() const { return FWorkingMode; }
    void SetWorkingMode(EWorkingMode mode) { FWorkingMode = mode; }
    const QString& filename() const { return Ffilename; }
    void SetFilename(const QString& name) { Ffilename = name; }
    // The shell's view of the installation; stored and given back, never used here.
    QObject* GuiObject() const { return FGuiObject; }
    void SetGuiObject(QObject* view) { FGuiObject = view; }

    void FromXmlNode(const pugi::xml_node& node) override;
    void ToXmlNode(pugi::xml_node node) const override;

protected:
    // The market is the program's installation country; empty user-mode data and quotation
    // form; installer mode.
    TQVInstallation(const QString& name, TNamed* owner, int index);

    // Called once by the family's constructor: the panel sets, the master panel (made by the
    // factory) and the capacity; the customer's serial gets the panel type and the market as
    // a prefix.
    void SetUp(const SPanelSet_Type& panels, const SPanelSet_Type& slavePanels, Epanel_Variant panelVariant,
               const TFirmwareCfg& configuration, int capacity);

private:
    SPanelSet_Type FavailablePanels;
    SPanelSet_Type FavailableSlavePanels;
    std::unique_ptr<RealTimeInstallation> FRtData;
    EWorkingMode FWorkingMode = EWorkingMode::wmINSTALLER_MODE;
    std::unique_ptr<TQVQuotationFormData> FQuotationFormData;
    QString Ffilename;
    QPointer<QObject> FGuiObject;
};

// The first-family installation: a master and up to 7 slaves.
class TQV733I : public TQVInstallation
{
public:
    TQV733I(const QString& name, TNamed* owner, int index, Epanel_Variant panelVariant, const TFirmwareCfg& configuration);
};

// The second-family installation: one panel.
class TQV736I : public TQVInstallation
{
public:
    TQV736I(const QString& name, TNamed* owner, int index, Epanel_Variant panelVariant, const TFirmwareCfg& configuration);
};
