/*
 * Builds the zone editor form and links zones into it. The form stacks a general group (name,
 * enabled), an options group (walk test, prealarm, other) and a communicators group (PSTN and IP
 * reaction frames, GSM) in the selected-object body. LinkZone takes the panel from the first zone,
 * hands the language, the panel's communicators and the zone's events to the two reaction frames,
 * and creates a manager only for a QV736 panel. Loading texts, visibility and moving data between
 * form and zone are all forwarded to that manager, so with no manager they do nothing. The
 * language must be linked before LinkZone, since linkedLang is passed on there.
 */
#include "pages/loop_zone/zone_editor/frame_zona.h"

#include "app/widgets/tspin_edit.h"
#include "pages/loop_zone/zone_editor/frame_zona_manager_qv736.h"
#include "pages/loop_zone/zone_reactions/frame_ip_event.h"
#include "pages/loop_zone/zone_reactions/frame_pstn_event.h"
#include "panel_model/communicators/qv733_ip.h"
#include "panel_model/communicators/qv733_ip_event.h"
#include "panel_model/communicators/qv733_pstn.h"
#include "panel_model/communicators/qv733_pstn_event.h"
#include "panel_model/panel/qv_panel.h"
#include "panel_model/panel/qv_zone.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {
// Returns the same pointer with its own type, so a widget can be created, named and stored in one
// initializer.
template <class Widget>
Widget* Named(Widget* widget, const char* name)
{
    widget->setObjectName(QLatin1StringView(name));
    return widget;
}

// A group whose rows are laid out in a grid.
QGroupBox* NewGroup(QWidget* parent, const char* name)
{
    auto* group = Named(new QGroupBox(parent), name);
    // Built with the group as parent, the grid becomes the group's layout, which GridOf reads
    // back.
    new QGridLayout(group);
    return group;
}

QGridLayout* GridOf(QGroupBox* group)
{
    // The cast holds only for groups made by NewGroup. gbOptions and gbCommunicators get vertical
    // layouts and must not go through it.
    return static_cast<QGridLayout*>(group->layout());
}

// A group that holds one reaction frame.
QGroupBox* NewFrameGroup(QWidget* parent, const char* name, QWidget* frame)
{
    auto* group = Named(new QGroupBox(parent), name);
    auto* layout = new QVBoxLayout(group);
    layout->setContentsMargins(2, 2, 2, 2);
    // The frame is created without a parent in the initializer list, so reparenting it here makes
    // the group own it.
    frame->setParent(group);
    layout->addWidget(frame);
    return group;
}
} // namespace

// Each initializer uses an earlier member as its parent. C++ initializes members in declaration
// order, so this works only while the header declares them in this order.
TFrameZona::TFrameZona(QWidget* parent)
    : TFrameSelectedObject(parent),
      gbGeneral(NewGroup(pnlSelObjBody, "gbGeneral")),
      lblName(Named(new QLabel(gbGeneral), "lblName")),
      eName(Named(new QLineEdit(gbGeneral), "eName")),
      chkEnabled(Named(new QCheckBox(gbGeneral), "chkEnabled")),
      gbOptions(Named(new QGroupBox(pnlSelObjBody), "gbOptions")),
      gbWalkTest(NewGroup(gbOptions, "gbWalkTest")),
      chkWalkTest(Named(new QCheckBox(gbWalkTest), "chkWalkTest")),
      lblWalkTestMode(Named(new QLabel(gbWalkTest), "lblWalkTestMode")),
      cmbWalkTestMode(Named(new QComboBox(gbWalkTest), "cmbWalkTestMode")),
      chkSoundersOn(Named(new QCheckBox(gbWalkTest), "chkSoundersOn")),
      gbPrealarm(NewGroup(gbOptions, "gbPrealarm")),
      chkPrealarm(Named(new QCheckBox(gbPrealarm), "chkPrealarm")),
      lblPrealarmDuration(Named(new QLabel(gbPrealarm), "lblPrealarmDuration")),
      sePrealarmDuration(Named(new TTspinEdit(gbPrealarm), "sePrealarmDuration")),
      lblPrealarmUnit(Named(new QLabel(gbPrealarm), "lblPrealarmUnit")),
      chkDoubleAlarm(Named(new QCheckBox(gbPrealarm), "chkDoubleAlarm")),
      gbOther(NewGroup(gbOptions, "gbOther")),
      chkDetectorsWarning(Named(new QCheckBox(gbOther), "chkDetectorsWarning")),
      chkDriftCompensation(Named(new QCheckBox(gbOther), "chkDriftCompensation")),
      ChkSmokeDelay(Named(new QCheckBox(gbOther), "ChkSmokeDelay")),
      gbCommunicators(Named(new QGroupBox(pnlSelObjBody), "gbCommunicators")),
      gbPSTN(nullptr),
      FPstnEvent(new TFramePstnEvent(nullptr)),
      gbIP(nullptr),
      FIpEvent(new TFrameIpEvent(nullptr)),
      gbGSM(Named(new QGroupBox(gbCommunicators), "gbGSM"))
{
    // These groups start null and are built here because NewFrameGroup needs the reaction frames
    // already created.
    gbPSTN = NewFrameGroup(gbCommunicators, "gbPSTN", FPstnEvent);
    gbIP = NewFrameGroup(gbCommunicators, "gbIP", FIpEvent);
    FPstnEvent->setObjectName(QStringLiteral("FPstnEvent"));
    FIpEvent->setObjectName(QStringLiteral("FIpEvent"));

    // QLineEdit cuts longer text to kLabelLength, whether it is typed or set by code.
    eName->setMaxLength(kLabelLength);
    GridOf(gbGeneral)->addWidget(lblName, 0, 0);
    GridOf(gbGeneral)->addWidget(eName, 0, 1);
    GridOf(gbGeneral)->addWidget(chkEnabled, 1, 1);

    // The arguments are row, column, row span and column span, so the check box spans both columns
    // above the mode label and list.
    GridOf(gbWalkTest)->addWidget(chkWalkTest, 0, 0, 1, 2);
    GridOf(gbWalkTest)->addWidget(lblWalkTestMode, 1, 0);
    GridOf(gbWalkTest)->addWidget(cmbWalkTestMode, 1, 1);
    GridOf(gbWalkTest)->addWidget(chkSoundersOn, 2, 0, 1, 2);

    sePrealarmDuration->SetFormat(QStringLiteral("##0"));
    GridOf(gbPrealarm)->addWidget(chkPrealarm, 0, 0, 1, 3);
    GridOf(gbPrealarm)->addWidget(lblPrealarmDuration, 1, 0);
    GridOf(gbPrealarm)->addWidget(sePrealarmDuration, 1, 1);
    GridOf(gbPrealarm)->addWidget(lblPrealarmUnit, 1, 2);
    GridOf(gbPrealarm)->addWidget(chkDoubleAlarm, 2, 0, 1, 3);

    GridOf(gbOther)->addWidget(chkDetectorsWarning, 0, 0);
    GridOf(gbOther)->addWidget(chkDriftCompensation, 1, 0);
    GridOf(gbOther)->addWidget(ChkSmokeDelay, 2, 0);

    auto* options = new QVBoxLayout(gbOptions);
    for (QGroupBox* group : {gbWalkTest, gbPrealarm, gbOther})
        options->addWidget(group);
    auto* communicators = new QVBoxLayout(gbCommunicators);
    for (QGroupBox* group : {gbPSTN, gbIP, gbGSM})
        communicators->addWidget(group);
    auto* body = new QVBoxLayout(pnlSelObjBody);
    body->setContentsMargins(2, 2, 2, 2);
    for (QGroupBox* group : {gbGeneral, gbOptions, gbCommunicators})
        body->addWidget(group);
    // The stretch keeps the three groups at the top of the body.
    body->addStretch(1);
}

// Defined here, where the QV736 manager header is included, so destroying TheManager sees a
// complete type.
TFrameZona::~TFrameZona() = default;

void TFrameZona::LinkZone(TQVZone* zone)
{
    LinkObject(zone);
    // Checked after LinkObject, so it is true only for the first zone linked. The panel is taken
    // from that zone alone.
    const bool first = linkedZonesCount() == 1;
    if (first)
        panel_ = dynamic_cast<TQVPanel*>(zone->GetPanel());
    FPstnEvent->LinkLangMngr(linkedLang);
    FIpEvent->LinkLangMngr(linkedLang);
    if (panel_ != nullptr) {
        FPstnEvent->linkPSTN(panel_->CommunicatorPSTN());
        FIpEvent->linkIP(panel_->CommunicatorIP());
    }
    if (TQV733PSTN_Event* event = zone->Pstn_Events())
        FPstnEvent->LinkPstnEvent(event);
    if (TQV733IP_Event* event = zone->IP_Events())
        FIpEvent->LinkIpEvent(event);
    // The manager is created at most once: only for the first zone, only on a QV736 panel, and
    // only if none exists yet. Its handlers are attached right after it is built.
    if (first && panel_ != nullptr && panel_->PanelType() == Epanel_Type::ptQV736 && TheManager == nullptr) {
        TheManager = std::make_unique<TFrameZonaManagerQV736>(this);
        TheManager->AttachHandlers();
    }
}

void TFrameZona::DetachZone(TQVZone* zone)
{
    DetachObject(zone);
    // Visibility is recomputed because the set of linked zones has changed.
    ComputeVisibility();
}

TQVZone* TFrameZona::GetLinkedZone(int idx) const
{
    // An index out of range gives nullptr rather than an error.
    return idx >= 0 && idx < linkedZonesCount() ? static_cast<TQVZone*>(linkedObjectsList().at(idx)) : nullptr;
}

QList<TQVZone*> TFrameZona::LinkedZones() const
{
    QList<TQVZone*> zones;
    for (TNamed* object : linkedObjectsList())
        zones << static_cast<TQVZone*>(object);
    return zones;
}

void TFrameZona::CaricaLingua()
{
    // This method and the three below only forward to the manager when one exists.
    if (TheManager != nullptr)
        TheManager->CaricaLingua();
}

void TFrameZona::ComputeVisibility()
{
    if (TheManager != nullptr)
        TheManager->ComputeVisibility();
}

void TFrameZona::DataToForm()
{
    if (TheManager != nullptr)
        TheManager->DataToForm();
}

void TFrameZona::FormToData()
{
    if (TheManager != nullptr)
        TheManager->FormToData();
}
