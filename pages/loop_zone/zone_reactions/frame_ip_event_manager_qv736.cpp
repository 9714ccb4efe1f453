/*
 * Drives the IP reaction frame on a QV736 panel. The constructor binds the five trigger boxes to
 * the events' general trigger mask, and clicks refresh the warning marks. DataToForm and
 * FormToData move values through the binding for all linked events at once, and ComputeVisibility
 * leaves only the Triggers group visible.
 */
#include "pages/loop_zone/zone_reactions/frame_ip_event_manager_qv736.h"

#include "app/page_framework/control_state.h"
#include "common/text/translated.h"
#include "pages/loop_zone/zone_reactions/event_triggers_box.h"
#include "panel_model/communicators/qv733_ip.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>

TFrameIpEventManagerQV736::TFrameIpEventManagerQV736(TFrameIpEvent* gui)
    : TGuiManager(gui, typeid(TFrameIpEventManagerQV736)),
      binding_(Tr(gui->LinkedLang(), "Multiple Sources"))
{
    gui->gbTriggers->BindTo(binding_);
}

// Only the warning marks depend on the boxes, so a click just recomputes them.
void TFrameIpEventManagerQV736::AttachHandlers()
{
    for (QCheckBox* box : TheGui()->gbTriggers->Boxes())
        Bind(box, &QCheckBox::clicked, TheGui(), [this] { ComputeEnablings(); });
}

void TFrameIpEventManagerQV736::CaricaLingua()
{
    TFrameIpEvent& gui = *TheGui();
    const TlanguageMngr* language = gui.LinkedLang();
    gui.gbTriggers->CaricaLingua(language);
    gui.gbReaction->setTitle(Tr(language, "Reaction"));
    gui.gbReceivers->setTitle(Tr(language, "Target Receivers"));
    gui.chk1stReceiver->setText(Tr(language, "Main Receiver"));
    gui.chk2ndReceiver->setText(Tr(language, "Backup Receiver"));
    gui.chk3rdReceiver->setText(Tr(language, "Third Receiver"));
}

void TFrameIpEventManagerQV736::ComputeEnablings()
{
    TheGui()->gbTriggers->ShowWarningMarks(TheGui()->LinkedIP());
}

void TFrameIpEventManagerQV736::ComputeVisibility()
{
    TFrameIpEvent& gui = *TheGui();
    SetControlsVisible(gui.gbTriggers, true);
    CaricaLingua();
    // The receivers are the IP page's business: never shown, so never saved, here.
    SetControlsVisible(gui.gbReceivers, false);
    SetControlsVisible(gui.gbReaction, false);
    // The hosting zone editor's title says what is edited.
    gui.pnlSelObjName->hide();
}

void TFrameIpEventManagerQV736::DataToForm()
{
    const QList<TComm_Event*> events = TheGui()->LinkedEvents();
    // With no events linked the boxes keep what they showed. The marks are recomputed after
    // loading so that they match the loaded states.
    if (events.isEmpty())
        return;
    binding_.DataToForm(events);
    ComputeEnablings();
}

void TFrameIpEventManagerQV736::FormToData()
{
    binding_.FormToData(TheGui()->LinkedEvents());
}
