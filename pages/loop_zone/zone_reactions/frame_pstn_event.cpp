/*
 * Builds the PSTN reaction frame. Under the Triggers group sits a Reaction group with the message
 * label and combo, then the alarm, fault and generic number groups. These hold the 32 boxes chk1
 * to chk32, which numberBoxes_ keeps by number. Like the IP frame, it forwards every page call to
 * a manager made by the first successful linkPSTN, and does nothing before that.
 */
#include "pages/loop_zone/zone_reactions/frame_pstn_event.h"

#include "pages/loop_zone/zone_reactions/frame_pstn_event_manager_qv736.h"
#include "panel_model/communicators/qv733_pstn.h"
#include "panel_model/communicators/qv733_pstn_event.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {
// Each group gets a grid layout that the constructor's loop fills.
QGroupBox* NewNumbersGroup(QWidget* parent, const char* name)
{
    auto* group = new QGroupBox(parent);
    group->setObjectName(QLatin1StringView(name));
    new QGridLayout(group);
    return group;
}
} // namespace

TFramePstnEvent::TFramePstnEvent(QWidget* parent)
    : TFrameCommEvent(parent),
      gbReaction(new QGroupBox(pnlSelObjBody)),
      pnlTop(new QWidget(gbReaction)),
      lblMessage(new QLabel(pnlTop)),
      cmbMessage(new QComboBox(pnlTop)),
      gbAlarmNumbers(NewNumbersGroup(gbReaction, "gbAlarmNumbers")),
      gbFaultNumbers(NewNumbersGroup(gbReaction, "gbFaultNumbers")),
      gbGenericNumbers(NewNumbersGroup(gbReaction, "gbGenericNumbers"))
{
    gbReaction->setObjectName(QStringLiteral("gbReaction"));
    pnlTop->setObjectName(QStringLiteral("pnlTop"));
    lblMessage->setObjectName(QStringLiteral("lblMessage"));
    cmbMessage->setObjectName(QStringLiteral("cmbMessage"));
    auto* top = new QHBoxLayout(pnlTop);
    top->setContentsMargins(0, 0, 0, 0);
    top->addWidget(lblMessage);
    // The combo takes the row's spare width.
    top->addWidget(cmbMessage, 1);
    auto* reaction = new QVBoxLayout(gbReaction);
    reaction->addWidget(pnlTop);
    // Eight boxes a row: the alarm and the fault numbers one row each, the generic two.
    for (int number = 1; number <= kNumbers; ++number) {
        QGroupBox* group = number <= 8 ? gbAlarmNumbers : number <= 16 ? gbFaultNumbers : gbGenericNumbers;
        auto* box = new QCheckBox(group);
        box->setObjectName(QStringLiteral("chk%1").arg(number));
        // Alarm and fault numbers restart every 8 and generic ones every 16; the place then splits
        // into row place / 8 and column place % 8. Number 9 goes to the fault grid at 0,0, number
        // 17 to the generic grid at 0,0, 25 to 1,0 and 32 to 1,7.
        const int place = (number - 1) % (number <= 16 ? 8 : 16);
        static_cast<QGridLayout*>(group->layout())->addWidget(box, place / 8, place % 8);
        // The array is zero-based while the numbers start at 1.
        numberBoxes_[static_cast<std::size_t>(number - 1)] = box;
    }
    for (QGroupBox* group : {gbAlarmNumbers, gbFaultNumbers, gbGenericNumbers})
        reaction->addWidget(group);
    BodyLayout()->addWidget(gbReaction);
}

// Defined out of line so the manager's type is complete where the unique_ptr deletes it.
TFramePstnEvent::~TFramePstnEvent() = default;

QCheckBox* TFramePstnEvent::GetNumberCheckbox(int idx) const
{
    return idx >= 1 && idx <= kNumbers ? numberBoxes_[static_cast<std::size_t>(idx - 1)] : nullptr;
}

void TFramePstnEvent::linkPSTN(TQV733Pstn* pstntolink)
{
    if (!LinkCommunicator(pstntolink))
        return;
    linkedPSTN_ = pstntolink;
    if (TheManager == nullptr) {
        TheManager = std::make_unique<TFramePstnEventManagerQV736>(this);
        TheManager->AttachHandlers();
    }
}

void TFramePstnEvent::LinkPstnEvent(TQV733PSTN_Event* evtToLink)
{
    LinkEvent(evtToLink);
}

void TFramePstnEvent::CaricaLingua()
{
    if (TheManager != nullptr)
        TheManager->CaricaLingua();
}

void TFramePstnEvent::ComputeVisibility()
{
    if (TheManager != nullptr)
        TheManager->ComputeVisibility();
}

void TFramePstnEvent::DataToForm()
{
    if (TheManager != nullptr)
        TheManager->DataToForm();
}

void TFramePstnEvent::FormToData()
{
    if (TheManager != nullptr)
        TheManager->FormToData();
}
