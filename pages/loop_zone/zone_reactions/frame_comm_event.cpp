/*
 * Gives the IP and PSTN zone reaction frames their common body and their linking. The body is a
 * borderless container whose vertical layout starts with the Triggers group. LinkCommunicator
 * fixes the communicator and its panel on the first link, and LinkEvent adds one event per edited
 * zone and recomputes the visibility.
 */
#include "pages/loop_zone/zone_reactions/frame_comm_event.h"

#include "common/events/comm_event.h"
#include "common/events/panel_communicator.h"
#include "pages/loop_zone/zone_reactions/event_triggers_box.h"
#include "panel_model/panel/qv_panel.h"

#include <QVBoxLayout>

TFrameCommEvent::TFrameCommEvent(QWidget* parent)
    : TFrameSelectedObject(parent),
      gbTriggers(new TEventTriggersBox(pnlSelObjBody)),
      bodyLayout_(new QVBoxLayout(pnlSelObjBody))
{
    bodyLayout_->setContentsMargins(0, 0, 0, 0);
    bodyLayout_->addWidget(gbTriggers);
    InitBehaviour(false, 0, false);
    pnlContainer->setFrameShape(QFrame::NoFrame);
}

TComm_Event* TFrameCommEvent::GetLinkedEvent(int idx) const
{
    // Linked objects are cast to TComm_Event without a check; an index out of range gives nullptr
    // rather than reaching at().
    return idx >= 0 && idx < linkedEventsCount() ? static_cast<TComm_Event*>(linkedObjectsList().at(idx)) : nullptr;
}

QList<TComm_Event*> TFrameCommEvent::LinkedEvents() const
{
    QList<TComm_Event*> events;
    for (TNamed* object : linkedObjectsList())
        events << static_cast<TComm_Event*>(object);
    return events;
}

bool TFrameCommEvent::LinkCommunicator(TPanelCommunicator* communicator)
{
    // A second link or a null communicator is refused, so the caller makes its manager at most
    // once. The communicator is kept even when its panel is not a QV736, and from then on every
    // call returns false.
    if (communicator_ != nullptr || communicator == nullptr)
        return false;
    communicator_ = communicator;
    linkedPanel_ = communicator->ParentAs<TQVPanel>();
    return linkedPanel_ != nullptr && linkedPanel_->PanelType() == Epanel_Type::ptQV736;
}

void TFrameCommEvent::LinkEvent(TComm_Event* event)
{
    LinkObject(event);
    ComputeVisibility();
}
