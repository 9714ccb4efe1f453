#pragma once
// The output-channel editor: one or several output channels (panel terminals, outputs of
// loop modules, of bases and remote LEDs) edited at once: label and enabled state, zones,
// three trigger points, the event matrix and the options. The frame holds the controls; the
// behaviour of a second-family panel lives in TFrameCanaleUscitaManagerQV736, created when the
// first channel of such a panel is linked. The editor never talks to the panel.
#include "app/page_framework/frame_selected_object.h"

#include <array>
#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class TFrameCanaleUscitaManagerQV736;
class TQVOutChannel;
class TQVPanel;
class TTspinEdit;

class TFrameCanaleUscita : public TFrameSelectedObject
{
    Q_OBJECT

public:
    static constexpr int kZones = 4;
    static constexpr int kTriggerPoints = 3;
    static constexpr int kMatrixRows = 4;     // Panel, Zone, Network, Point
    static constexpr int kMatrixColumns = 6;  // Alarm, PreAlarm, Warning, Fault, DblKnock, Test

    explicit TFrameCanaleUscita(QWidget* parent = nullptr);
    ~TFrameCanaleUscita() override;

    void LinkOutputChannel(TQVOutChannel* outChanToLink);
    void DetachOutputChannel(TQVOutChannel* outChanToDetach);
    TQVOutChannel* GetLinkedOutChannel(int idx) const;
    int linkedOutChannelsCount() const { return static_cast<int>(linkedObjectsList().size()); }
    QList<TQVOutChannel*> LinkedChannels() const;
    TQVPanel* Panel() const { return ThePanel; }
    const TlanguageMngr* LinkedLang() const { return linkedLang; }
    TFrameCanaleUscitaManagerQV736* Manager() const { return TheManager.get(); }

    // A host that linked the channels through LinkObject gets the manager and the visibility
    // with the first CaricaLingua or DataToForm.
    void CaricaLingua() override;
    // The captions of the controls in the manager's language; English without one, as the
    // editor is built, so that no control is ever shown without its caption.
    void SetCaptions(const TlanguageMngr* language);
    void ComputeVisibility();
    // The trigger points' loop and channel columns, with their headings, are never shown.
    void HideTriggerLoopAndChannel();
    void DataToForm() override;
    void FormToData() override;

    // Whether real time runs on the panel (the host's answer, set before linking); the editor
    // of panel outputs is then read-only.
    std::function<bool()> realTimeRuns;

    // The control of a matrix cell; nullptr for a cell that does not exist.
    QCheckBox* MatrixCell(int row, int column) const { return matrix[row][column]; }

    QGroupBox* gbGeneral;
    QCheckBox* chkEnabled;
    QLabel* lblName;
    QLineEdit* eName;
    QGroupBox* gbZones;
    std::array<QLabel*, kZones> lblZone;
    std::array<QComboBox*, kZones> cmbZone;
    // The headings and the three rows share one grid in the group.
    QGroupBox* gbTriggerPoints;
    QLabel* lblTpLoop;
    QLabel* lblTpAddress;
    QLabel* lblTpChannel;
    QLabel* lblTpDevice;
    std::array<QLabel*, kTriggerPoints> lblTpNumber;
    std::array<TTspinEdit*, kTriggerPoints> seTpPloop;
    std::array<TTspinEdit*, kTriggerPoints> seTpAddr;
    std::array<QComboBox*, kTriggerPoints> cmbTpChannel;
    std::array<QLabel*, kTriggerPoints> pbxTP;
    std::array<QLabel*, kTriggerPoints> lblTpDeviceName;
    QGroupBox* gbOptions;
    QWidget* GridPanel1;
    std::array<QLabel*, kMatrixRows> lblMatrixRow;
    std::array<QLabel*, kMatrixColumns> lblMatrixColumn;
    std::array<std::array<QCheckBox*, kMatrixColumns>, kMatrixRows> matrix{};
    QWidget* GridPanel2;
    QCheckBox* chkSetAsNacFire;
    QCheckBox* chkActiveOnDisablement;
    QCheckBox* chkBackupPstn;
    QCheckBox* chkSilenceable;
    QCheckBox* chkMonostable;
    QCheckBox* chkClassChange;
    QCheckBox* chkUsePanelSettings;
    QWidget* pnlLinkedDelay;
    QLabel* lblLinkedDelay;
    QComboBox* cmbLinkedDelay;
    QGroupBox* gbPulseOn;
    QCheckBox* chkPulseDetectorsAlarms;
    QCheckBox* chkPulseWarnings;
    QCheckBox* chkPulsePreAlarms;
    QGroupBox* gbNotes;
    QLabel* lblNotes;

signals:
    // The user changed the label (its display form) or clicked the enabled box; a list that
    // shows the selected channels shows the new value at once.
    void nameEdited(const QString& shown);
    void enabledClicked(bool enabled);
    // FormToData changed a label or an enabled state.
    void listTextsChanged();

private:
    void Prepare(TQVOutChannel& channel);

    TQVPanel* ThePanel = nullptr;
    bool visibilityComputed_ = false;
    std::unique_ptr<TFrameCanaleUscitaManagerQV736> TheManager;
};
