#pragma once
// The input-channel editor: one contact input of a loop device, or the same input of several
// selected devices at once: enabled state and label, the assigned zone, the wiring with its
// drawing and fast processing, and the warning and delay-to-alarm processing. The frame holds
// the controls; the behaviour of a second-family panel lives in
// TFrameCanaleIngressoManagerQV736, created when the first channel of such a panel is linked.
#include "app/page_framework/frame_selected_object.h"

#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class TFrameCanaleIngressoManagerQV736;
class TPaintBox;
class TQVInputChannel;
class TQVPanel;

class TFrameCanaleIngresso : public TFrameSelectedObject
{
    Q_OBJECT

public:
    explicit TFrameCanaleIngresso(QWidget* parent = nullptr);
    ~TFrameCanaleIngresso() override;

    void LinkInputChannel(TQVInputChannel* inpChanToLink);
    void DetachInputChannel(TQVInputChannel* inpChanToDetach);
    int linkedInpChannelsCount() const { return static_cast<int>(linkedObjectsList().size()); }
    // nullptr from the count on.
    TQVInputChannel* GetLinkedInpChannel(int idx) const;
    QList<TQVInputChannel*> LinkedChannels() const;
    TQVPanel* Panel() const { return ThePanel; }
    const TlanguageMngr* LinkedLang() const { return linkedLang; }
    TFrameCanaleIngressoManagerQV736* Manager() const { return TheManager.get(); }

    void CaricaLingua() override;
    // Raises without a manager (no second-family channel linked).
    void ComputeVisibility();
    void DataToForm() override;
    void FormToData() override;

    // The door module's input function was changed to `mode` (an EInputFunctionMode_Type
    // ordinal): outside normal use its first input reports no warning and follows the zone's
    // settings only in normal use.
    void ApplyInputFunctionMode(int mode);

    QGroupBox* gbGeneral;
    QCheckBox* chkEnabled;
    QLabel* lblName;
    QLineEdit* eName;
    QGroupBox* gbZones;
    QLabel* lblZone1;
    QComboBox* cmbZone1;
    QGroupBox* gbConnection;
    QComboBox* cmbConnection;
    TPaintBox* pbxConnection;
    QCheckBox* chkFastProcessing;
    QGroupBox* gbProcessing;
    QCheckBox* chkUseZoneSettings;
    QCheckBox* chkWarning;
    QCheckBox* chkPrealarm;
    QCheckBox* chkRestorableWarning;

private:
    TQVPanel* ThePanel = nullptr;
    std::unique_ptr<TFrameCanaleIngressoManagerQV736> TheManager;
};
