#pragma once
// The zone editor: label, enabled flag, walk test with its trigger mode and sounder test, delay
// to alarm with its duration and double knock, detector warning, drift compensation and smoke
// delay of one or several zones at once, and, for the communicators present and enabled, the
// zones' PSTN and IP reactions in the embedded frames. The behaviour lives in
// TFrameZonaManagerQV736, made for a second-family panel; on another panel the frame shows its
// form and edits nothing.
#include "app/page_framework/frame_selected_object.h"

#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class TFramePstnEvent;
class TFrameIpEvent;
class TFrameZonaManagerQV736;
class TQVPanel;
class TQVZone;
class TTspinEdit;

class TFrameZona : public TFrameSelectedObject
{
    Q_OBJECT

public:
    static constexpr int kLabelLength = 20;

    explicit TFrameZona(QWidget* parent = nullptr);
    ~TFrameZona() override;

    // Adds the zone to the edited set and links its PSTN and IP events to the reaction frames;
    // the first zone gives the panel (and, on the second family, makes the manager).
    void LinkZone(TQVZone* zone);
    void DetachZone(TQVZone* zone);
    int linkedZonesCount() const { return static_cast<int>(linkedObjectsList().size()); }
    // nullptr beyond the count.
    TQVZone* GetLinkedZone(int idx) const;
    QList<TQVZone*> LinkedZones() const;
    TQVPanel* ThePanel() const { return panel_; }
    const TlanguageMngr* LinkedLang() const { return linkedLang; }

    void CaricaLingua() override;
    void ComputeVisibility();
    void DataToForm() override;
    void FormToData() override;

    QGroupBox* gbGeneral;
    QLabel* lblName;
    QLineEdit* eName;
    QCheckBox* chkEnabled;
    QGroupBox* gbOptions;
    QGroupBox* gbWalkTest;
    QCheckBox* chkWalkTest;
    QLabel* lblWalkTestMode;
    QComboBox* cmbWalkTestMode;
    QCheckBox* chkSoundersOn;
    QGroupBox* gbPrealarm;
    QCheckBox* chkPrealarm;
    QLabel* lblPrealarmDuration;
    TTspinEdit* sePrealarmDuration;
    QLabel* lblPrealarmUnit;
    QCheckBox* chkDoubleAlarm;
    QGroupBox* gbOther;
    QCheckBox* chkDetectorsWarning;
    QCheckBox* chkDriftCompensation;
    QCheckBox* ChkSmokeDelay;
    QGroupBox* gbCommunicators;
    QGroupBox* gbPSTN;
    TFramePstnEvent* FPstnEvent;
    QGroupBox* gbIP;
    TFrameIpEvent* FIpEvent;
    QGroupBox* gbGSM;

signals:
    // The user typed a label (already as the panel display shows it).
    void LabelTyped(const QString& label);
    // Saving changed the name or the enabled flag of a zone.
    void ZoneCaptionsChanged();

private:
    TQVPanel* panel_ = nullptr;
    std::unique_ptr<TFrameZonaManagerQV736> TheManager;
};
