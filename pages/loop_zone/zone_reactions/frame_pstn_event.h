#pragma once
// The zone's PSTN reaction editor: which states of the edited zones make the panel's PSTN
// communicator call, the voice message it plays and which of its 32 address-book numbers it
// calls (1-8 alarm, 9-16 fault, 17-32 generic numbers). The behaviour lives in
// TFramePstnEventManagerQV736, made for a second-family panel.
#include "pages/loop_zone/zone_reactions/frame_comm_event.h"

#include <array>
#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class TFramePstnEventManagerQV736;
class TQV733PSTN_Event;
class TQV733Pstn;

class TFramePstnEvent : public TFrameCommEvent
{
    Q_OBJECT

public:
    static constexpr int kNumbers = 32;

    explicit TFramePstnEvent(QWidget* parent = nullptr);
    ~TFramePstnEvent() override;

    void linkPSTN(TQV733Pstn* pstntolink);
    void LinkPstnEvent(TQV733PSTN_Event* evtToLink);
    TQV733Pstn* LinkedPSTN() const { return linkedPSTN_; }

    void CaricaLingua() override;
    void ComputeVisibility() override;
    void DataToForm() override;
    void FormToData() override;

    // The box chk1 ... chk32 of address-book number idx (1 to 32); nullptr otherwise.
    QCheckBox* GetNumberCheckbox(int idx) const;

    QGroupBox* gbReaction;
    QWidget* pnlTop;
    QLabel* lblMessage;
    QComboBox* cmbMessage;
    QGroupBox* gbAlarmNumbers;
    QGroupBox* gbFaultNumbers;
    QGroupBox* gbGenericNumbers;

private:
    std::array<QCheckBox*, kNumbers> numberBoxes_{};
    TQV733Pstn* linkedPSTN_ = nullptr;
    std::unique_ptr<TFramePstnEventManagerQV736> TheManager;
};
