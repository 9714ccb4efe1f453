/*
 * Builds the input-channel editor's four group boxes and their grid layouts, and forwards the
 * editor's language, visibility, data and input-function calls to a second-family manager.
 * LinkInputChannel creates that manager on the first link whose panel is a ptQV736 panel. Until
 * then CaricaLingua, DataToForm, FormToData and ApplyInputFunctionMode do nothing, while
 * ComputeVisibility raises. The panel pointer comes from the first channel that yields one and is
 * not replaced afterwards.
 */
#include "pages/loop_zone/input_channel/frame_canale_ingresso.h"

#include "app/widgets/key_filtered_field.h"
#include "app/widgets/paint_box.h"
#include "common/settings/qv_exception.h"
#include "pages/loop_zone/input_channel/frame_canale_ingresso_manager_qv736.h"
#include "panel_model/channels/qv_input_channel.h"
#include "panel_model/panel/qv_panel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
// Names a freshly made widget and hands it back, so each member can be created and named inside
// the constructor's initializer list.
template <class W>
W* Named(W* widget, const QString& name)
{
    widget->setObjectName(name);
    return widget;
}
} // namespace

// Members are initialized in declaration order, so each group box exists before the controls that
// take it as parent; the group boxes hang off the inherited pnlSelObjBody, which is built before
// any member.
TFrameCanaleIngresso::TFrameCanaleIngresso(QWidget* parent)
    : TFrameSelectedObject(parent),
      gbGeneral(Named(new QGroupBox(pnlSelObjBody), u"gbGeneral"_s)),
      chkEnabled(Named(new QCheckBox(gbGeneral), u"chkEnabled"_s)),
      lblName(Named(new QLabel(gbGeneral), u"lblName"_s)),
      eName(Named(new QLineEdit(gbGeneral), u"eName"_s)),
      gbZones(Named(new QGroupBox(pnlSelObjBody), u"gbZones"_s)),
      lblZone1(Named(new QLabel(gbZones), u"lblZone1"_s)),
      cmbZone1(Named(new QComboBox(gbZones), u"cmbZone1"_s)),
      gbConnection(Named(new QGroupBox(pnlSelObjBody), u"gbConnection"_s)),
      cmbConnection(Named(new QComboBox(gbConnection), u"cmbConnection"_s)),
      pbxConnection(Named(new TPaintBox(gbConnection), u"pbxConnection"_s)),
      chkFastProcessing(Named(new QCheckBox(gbConnection), u"chkFastProcessing"_s)),
      gbProcessing(Named(new QGroupBox(pnlSelObjBody), u"gbProcessing"_s)),
      chkUseZoneSettings(Named(new QCheckBox(gbProcessing), u"chkUseZoneSettings"_s)),
      chkWarning(Named(new QCheckBox(gbProcessing), u"chkWarning"_s)),
      chkPrealarm(Named(new QCheckBox(gbProcessing), u"chkPrealarm"_s)),
      chkRestorableWarning(Named(new QCheckBox(gbProcessing), u"chkRestorableWarning"_s))
{
    setObjectName(u"TFrameCanaleIngresso"_s);
    eName->setMaxLength(20);
    // A key typed into the label goes in as the panel display shows it, or not at all.
    FilterDisplayKeys(eName);
    auto* general = new QGridLayout(gbGeneral);
    general->addWidget(chkEnabled, 0, 0, 1, 2);
    general->addWidget(lblName, 1, 0);
    general->addWidget(eName, 1, 1);
    general->setColumnStretch(1, 1);

    cmbZone1->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    auto* zones = new QGridLayout(gbZones);
    zones->addWidget(lblZone1, 0, 0);
    zones->addWidget(cmbZone1, 0, 1);
    zones->setColumnStretch(1, 1);

    // The drawing holds one picture of the shared 200 x 142 list.
    pbxConnection->setFixedSize(200, 142);
    auto* connection = new QGridLayout(gbConnection);
    connection->addWidget(cmbConnection, 0, 0);
    // Fast processing sits under the wiring list, pinned to the top of row 1, while the drawing
    // spans both rows of column 1; row 1 stretches, so extra height goes below the checkbox.
    connection->addWidget(chkFastProcessing, 1, 0, Qt::AlignTop);
    connection->addWidget(pbxConnection, 0, 1, 2, 1);
    connection->setColumnStretch(0, 1);
    connection->setRowStretch(1, 1);

    auto* processing = new QGridLayout(gbProcessing);
    processing->addWidget(chkUseZoneSettings, 0, 0, 1, 2);
    processing->addWidget(chkWarning, 1, 0);
    processing->addWidget(chkRestorableWarning, 1, 1);
    processing->addWidget(chkPrealarm, 2, 0);

    auto* body = new QVBoxLayout(pnlSelObjBody);
    body->setContentsMargins(3, 3, 3, 3);
    body->setSpacing(3);
    for (QGroupBox* group : {gbGeneral, gbZones, gbConnection, gbProcessing})
        body->addWidget(group);
}

TFrameCanaleIngresso::~TFrameCanaleIngresso() = default;

void TFrameCanaleIngresso::LinkInputChannel(TQVInputChannel* inpChanToLink)
{
    // The channel is linked first, and the panel is recorded only if none is known yet, so the
    // first channel that yields a panel decides the frame's family.
    if (inpChanToLink == nullptr)
        throw QvException(u"TFrameCanaleIngresso.LinkInputChannel channel passed is nil"_s);
    LinkObject(inpChanToLink);
    if (ThePanel == nullptr)
        ThePanel = dynamic_cast<TQVPanel*>(inpChanToLink->GetPanel());
    // A manager is made only for a ptQV736 panel and only once, and its handlers are attached
    // right after it is created, so each control is bound once per frame.
    if (TheManager == nullptr && ThePanel != nullptr && ThePanel->PanelType() == Epanel_Type::ptQV736) {
        TheManager = std::make_unique<TFrameCanaleIngressoManagerQV736>(this);
        TheManager->AttachHandlers();
    }
}

void TFrameCanaleIngresso::DetachInputChannel(TQVInputChannel* inpChanToDetach)
{
    DetachObject(inpChanToDetach);
    // Visibility is recomputed from the channels still linked; this raises when no manager exists.
    ComputeVisibility();
}

TQVInputChannel* TFrameCanaleIngresso::GetLinkedInpChannel(int idx) const
{
    const QList<TNamed*>& linked = linkedObjectsList();
    // An out-of-range index, or a linked object that isn't an input channel, gives nullptr.
    return idx >= 0 && idx < linked.size() ? dynamic_cast<TQVInputChannel*>(linked[idx]) : nullptr;
}

QList<TQVInputChannel*> TFrameCanaleIngresso::LinkedChannels() const
{
    QList<TQVInputChannel*> channels;
    // Linked objects that aren't input channels are skipped, so the result can be shorter than
    // linkedInpChannelsCount.
    for (TNamed* object : linkedObjectsList()) {
        if (auto* channel = dynamic_cast<TQVInputChannel*>(object))
            channels << channel;
    }
    return channels;
}

void TFrameCanaleIngresso::CaricaLingua()
{
    if (TheManager)
        TheManager->CaricaLingua();
}

void TFrameCanaleIngresso::ComputeVisibility()
{
    if (TheManager == nullptr)
        throw QvException(u"TFrameCanaleIngresso ComputeVisibility: Error: Gui manager is nil"_s);
    TheManager->ComputeVisibility();
}

void TFrameCanaleIngresso::DataToForm()
{
    if (TheManager)
        TheManager->DataToForm();
}

void TFrameCanaleIngresso::FormToData()
{
    if (TheManager)
        TheManager->FormToData();
}

void TFrameCanaleIngresso::ApplyInputFunctionMode(int mode)
{
    if (TheManager)
        TheManager->ApplyInputFunctionMode(mode);
}
