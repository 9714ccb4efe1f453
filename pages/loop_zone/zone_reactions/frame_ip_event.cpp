/*
 * Builds the IP reaction frame: a Reaction group holding a Target Receivers group with three
 * boxes, added to the body after the Triggers group. Every page call is forwarded to the manager,
 * which exists only after a successful linkIP; until then each call does nothing.
 */
#include "pages/loop_zone/zone_reactions/frame_ip_event.h"

#include "pages/loop_zone/zone_reactions/frame_ip_event_manager_qv736.h"
#include "panel_model/communicators/qv733_ip.h"
#include "panel_model/communicators/qv733_ip_event.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QVBoxLayout>

namespace {
// The group must already have a layout, which NewGroup gives it.
QCheckBox* NewReceiverBox(QGroupBox* group, const char* name)
{
    auto* box = new QCheckBox(group);
    box->setObjectName(QLatin1StringView(name));
    group->layout()->addWidget(box);
    return box;
}

QGroupBox* NewGroup(QWidget* parent, const char* name)
{
    auto* group = new QGroupBox(parent);
    group->setObjectName(QLatin1StringView(name));
    new QVBoxLayout(group);
    return group;
}
} // namespace

TFrameIpEvent::TFrameIpEvent(QWidget* parent)
    : TFrameCommEvent(parent),
      gbReaction(NewGroup(pnlSelObjBody, "gbReaction")),
      gbReceivers(NewGroup(gbReaction, "gbReceivers")),
      chk1stReceiver(NewReceiverBox(gbReceivers, "chk1stReceiver")),
      chk2ndReceiver(NewReceiverBox(gbReceivers, "chk2ndReceiver")),
      chk3rdReceiver(NewReceiverBox(gbReceivers, "chk3rdReceiver"))
{
    gbReaction->layout()->addWidget(gbReceivers);
    BodyLayout()->addWidget(gbReaction);
}

// Defined here, where TFrameIpEventManagerQV736 is a complete type, so the unique_ptr can delete
// it.
TFrameIpEvent::~TFrameIpEvent() = default;

void TFrameIpEvent::linkIP(TQV733IP* iptolink)
{
    if (!LinkCommunicator(iptolink))
        return;
    linkedIP_ = iptolink;
    // The manager is built once, and it gets its handlers only after its constructor has bound the
    // trigger boxes.
    if (TheManager == nullptr) {
        TheManager = std::make_unique<TFrameIpEventManagerQV736>(this);
        TheManager->AttachHandlers();
    }
}

void TFrameIpEvent::LinkIpEvent(TQV733IP_Event* evtToLink)
{
    LinkEvent(evtToLink);
}

void TFrameIpEvent::CaricaLingua()
{
    if (TheManager != nullptr)
        TheManager->CaricaLingua();
}

void TFrameIpEvent::ComputeVisibility()
{
    if (TheManager != nullptr)
        TheManager->ComputeVisibility();
}

void TFrameIpEvent::DataToForm()
{
    if (TheManager != nullptr)
        TheManager->DataToForm();
}

void TFrameIpEvent::FormToData()
{
    if (TheManager != nullptr)
        TheManager->FormToData();
}
