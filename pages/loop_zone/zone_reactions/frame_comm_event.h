#pragma once
// What the zone's IP and PSTN reaction editors share: a frame without title strip, linked to
// one communicator of the panel (kept from the first link on) and to the zone events of that
// communicator, one per edited zone; its "Triggers" group comes first in the body.
#include "app/page_framework/frame_selected_object.h"

#include <QList>

class QVBoxLayout;
class TComm_Event;
class TEventTriggersBox;
class TPanelCommunicator;
class TQVPanel;

class TFrameCommEvent : public TFrameSelectedObject
{
    Q_OBJECT

public:
    explicit TFrameCommEvent(QWidget* parent);

    // The linked event at idx; nullptr beyond the end.
    TComm_Event* GetLinkedEvent(int idx) const;
    int linkedEventsCount() const { return static_cast<int>(linkedObjectsList().size()); }
    QList<TComm_Event*> LinkedEvents() const;

    TQVPanel* LinkedPanel() const { return linkedPanel_; }
    const TlanguageMngr* LinkedLang() const { return linkedLang; }
    virtual void ComputeVisibility() = 0;

    TEventTriggersBox* gbTriggers;

protected:
    // Only the first call links: true when it did and the panel is of the second family, so
    // the caller makes its manager.
    bool LinkCommunicator(TPanelCommunicator* communicator);
    // Appends the event and recomputes the visibility.
    void LinkEvent(TComm_Event* event);
    QVBoxLayout* BodyLayout() const { return bodyLayout_; }

private:
    QVBoxLayout* bodyLayout_;
    TPanelCommunicator* communicator_ = nullptr;
    TQVPanel* linkedPanel_ = nullptr;
};
