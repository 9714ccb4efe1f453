#pragma once
// The zone's IP reaction editor: which states of the edited zones the panel's IP communicator
// reports (the general part of each zone's IP event trigger mask). The target receivers of the
// events are never shown or written here, so a zone's IP targets stay as they are. The
// behaviour lives in TFrameIpEventManagerQV736, made for a second-family panel.
#include "pages/loop_zone/zone_reactions/frame_comm_event.h"

#include <memory>

class QCheckBox;
class QGroupBox;
class TFrameIpEventManagerQV736;
class TQV733IP;
class TQV733IP_Event;

class TFrameIpEvent : public TFrameCommEvent
{
    Q_OBJECT

public:
    explicit TFrameIpEvent(QWidget* parent = nullptr);
    ~TFrameIpEvent() override;

    void linkIP(TQV733IP* iptolink);
    void LinkIpEvent(TQV733IP_Event* evtToLink);
    TQV733IP* LinkedIP() const { return linkedIP_; }

    void CaricaLingua() override;
    void ComputeVisibility() override;
    void DataToForm() override;
    void FormToData() override;

    QGroupBox* gbReaction;
    QGroupBox* gbReceivers;
    QCheckBox* chk1stReceiver;
    QCheckBox* chk2ndReceiver;
    QCheckBox* chk3rdReceiver;

private:
    TQV733IP* linkedIP_ = nullptr;
    std::unique_ptr<TFrameIpEventManagerQV736> TheManager;
};
