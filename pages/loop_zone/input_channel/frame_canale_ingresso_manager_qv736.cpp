/*
 * Runs the second-family input-channel editor: it pairs each form control with a read and a write
 * of TQVInputChannel, fills the form from the programmable linked channels and writes it back to
 * them, and keeps the processing and wiring boxes consistent. CaricaLingua captions the controls
 * and builds the zone list that DataToForm and the zone binding use, so language must be loaded
 * before data. User clicks adjust dependent boxes and then recompute enablings. Failures while
 * filling or storing are shown as a message instead of propagating.
 */
#include "pages/loop_zone/input_channel/frame_canale_ingresso_manager_qv736.h"

#include "app/dialogs/slot_guard.h"
#include "app/page_framework/control_state.h"
#include "app/widgets/combo_box_helpers.h"
#include "app/widgets/paint_box.h"
#include "common/generic_model/processing.h"
#include "common/presentation/translated_message_dlg.h"
#include "common/settings/qv_exception.h"
#include "common/text/translated.h"
#include "pages/loop_zone/editor_host/display_label.h"
#include "pages/loop_zone/input_channel/input_channel_rules.h"
#include "pages/loop_zone/input_channel/wiring_drawing.h"
#include "panel_model/channels/qv_input_channel.h"
#include "panel_model/devices/qv_loop_device.h"
#include "panel_model/panel/qv_panel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace {
using enum EInputConnection_Type;

// Only icctBNO and icctCNO allow fast processing; any other value, including the -1 used when
// nothing is selected, gives false.
bool FastConnection(int connection)
{
    return connection == static_cast<int>(icctBNO) || connection == static_cast<int>(icctCNO);
}

// Sets a box by code; a grey box becomes an ordinary two-state one.
void SetCheck(QCheckBox* box, bool on)
{
    box->setTristate(false);
    box->setCheckState(on ? Qt::Checked : Qt::Unchecked);
}

bool Unchecked(const QCheckBox* box)
{
    // A partially checked box doesn't count as Unchecked, so callers treat an undecided box as
    // possibly set.
    return box->checkState() == Qt::Unchecked;
}

// A processing flag of a channel; channels without processing have none set.
template <class Get>
bool ProcessingFlag(const TQVInputChannel& channel, Get get)
{
    const TProcessing* processing = channel.Processing();
    return processing != nullptr && get(*processing);
}

template <class Set>
void SetProcessing(TQVInputChannel& channel, Set set)
{
    // A channel without a processing block is left as it is; the setter is skipped.
    if (TProcessing* processing = channel.Processing())
        set(*processing);
}

QList<ChoiceItem> ConnectionChoices(const TQVInputChannel& channel)
{
    QList<ChoiceItem> items;
    // Offers only the connections the channel supports, in enum order; each item's value is the
    // enum ordinal, so the setter can cast it back.
    for (int value = 0; value < EnumCount<EInputConnection_Type>(); ++value) {
        const auto connection = static_cast<EInputConnection_Type>(value);
        if (channel.AvailableConnections().contains(connection))
            items.append({value, InputConnectionAsString(connection)});
    }
    return items;
}
} // namespace

TFrameCanaleIngressoManagerQV736::TFrameCanaleIngressoManagerQV736(TFrameCanaleIngresso* gui)
    : TGuiManager(gui, typeid(TFrameCanaleIngressoManagerQV736)), binding_(::Tr(gui->LinkedLang(), "Multiple Sources"))
{
    binding_.BindCheck(gui->chkEnabled, [](const TQVInputChannel& c) { return c.Enabled(); },
                       [](TQVInputChannel& c, bool on) { c.SetEnabled(on); });
    binding_.BindText(
        gui->eName, [](const TQVInputChannel& c) { return WithoutTrailingBlanks(c.name()); },
        [](TQVInputChannel& c, const QString& text) { c.SetName(text); }, TextKind::Display);
    // Zone choices are index-valued, and index 0 is the None entry that CaricaLingua prepends, so
    // ZoneList must be loaded before the binding builds its items; a channel without zones reads
    // as 0 and ignores writes.
    binding_.BindChoice(
        gui->cmbZone1, [](const TQVInputChannel& c) { return c.NumZones() > 0 ? int(c.zones().Zone(0)) : 0; },
        [](TQVInputChannel& c, int zone) {
            if (c.NumZones() > 0)
                c.zones().SetZone(0, static_cast<quint16>(zone));
        },
        [this](const TQVInputChannel&) {
            QList<ChoiceItem> items;
            for (int i = 0; i < ZoneList.size(); ++i)
                items.append({i, ZoneList[i]});
            return items;
        });
    binding_.BindChoice(
        gui->cmbConnection, [](const TQVInputChannel& c) { return static_cast<int>(c.Connection()); },
        [](TQVInputChannel& c, int connection) { c.SetConnection(static_cast<EInputConnection_Type>(connection)); },
        ConnectionChoices);
    // This and the other processing flags read as false and ignore writes for channels without a
    // processing block.
    binding_.BindCheck(gui->chkFastProcessing, [](const TQVInputChannel& c) { return ProcessingFlag(c, [](const TProcessing& p) { return p.Fast; }); },
                       [](TQVInputChannel& c, bool on) { SetProcessing(c, [on](TProcessing& p) { p.Fast = on; }); });
    binding_.BindCheck(
        gui->chkUseZoneSettings, [](const TQVInputChannel& c) { return ProcessingFlag(c, [](const TProcessing& p) { return p.UseZoneSettings; }); },
        [](TQVInputChannel& c, bool on) { SetProcessing(c, [on](TProcessing& p) { p.UseZoneSettings = on; }); });
    // Delay to alarm and warning exclude each other: the form never offers both, and a
    // warning written to a channel takes its delay to alarm away (where both are stored and
    // shown, warning stays). A flag whose box is hidden or undecided stays as stored.
    binding_.BindCheck(
        gui->chkPrealarm, [](const TQVInputChannel& c) { return ProcessingFlag(c, [](const TProcessing& p) { return p.EventDriven().Prealarm; }); },
        [](TQVInputChannel& c, bool on) { SetProcessing(c, [on](TProcessing& p) { p.EventDriven().Prealarm = on; }); });
    binding_.BindCheck(
        gui->chkWarning, [](const TQVInputChannel& c) { return ProcessingFlag(c, [](const TProcessing& p) { return p.EventDriven().Warning; }); },
        [](TQVInputChannel& c, bool on) {
            SetProcessing(c, [on](TProcessing& p) {
                p.EventDriven().Warning = on;
                if (on)
                    p.EventDriven().Prealarm = false;
            });
        });
    binding_.BindCheck(
        gui->chkRestorableWarning,
        [](const TQVInputChannel& c) { return ProcessingFlag(c, [](const TProcessing& p) { return p.RestorableWarning; }); },
        [](TQVInputChannel& c, bool on) { SetProcessing(c, [on](TProcessing& p) { p.RestorableWarning = on; }); });
}

TFrameCanaleIngressoManagerQV736::~TFrameCanaleIngressoManagerQV736()
{
    // The paint callback captures this, so it is cleared before the manager goes away, which stops
    // the paint box from calling into a destroyed object.
    TheGui()->pbxConnection->OnPaint = nullptr;
}

QString TFrameCanaleIngressoManagerQV736::Tr(const char* english) const
{
    return ::Tr(TheGui()->LinkedLang(), english);
}

QList<TQVInputChannel*> TFrameCanaleIngressoManagerQV736::Programmable() const
{
    QList<TQVInputChannel*> channels = TheGui()->LinkedChannels();
    // Non-programmable channels are left out of both filling and storing.
    channels.removeIf([](const TQVInputChannel* c) { return !c->isProgrammable(); });
    return channels;
}

bool TFrameCanaleIngressoManagerQV736::Shown(const QWidget* control) const
{
    // isVisibleTo asks whether the control would show once the frame is shown, so the answer holds
    // even while the editor is still hidden.
    return control->isVisibleTo(TheGui());
}

void TFrameCanaleIngressoManagerQV736::AttachHandlers()
{
    TFrameCanaleIngresso* gui = TheGui();
    Bind(gui->eName, &QLineEdit::textEdited, gui, [gui](const QString& text) { KeepAsDisplayText(*gui->eName, text); });
    // activated fires only on a user choice, so DataToForm setting the index by code never runs
    // the change handler.
    Bind(gui->cmbConnection, &QComboBox::activated, gui, [this] { cmbConnectionChange(); });
    // clicked isn't emitted by setCheckState, so the boxes that ProcessingClick changes through
    // SetCheck don't call it again.
    for (QCheckBox* box : {gui->chkUseZoneSettings, gui->chkWarning, gui->chkPrealarm, gui->chkRestorableWarning})
        Bind(box, &QCheckBox::clicked, gui, [this] { ProcessingClick(); });
    gui->pbxConnection->OnPaint = [this](QPainter& canvas) { PaintConnection(canvas); };
}

void TFrameCanaleIngressoManagerQV736::CaricaLingua()
{
    TFrameCanaleIngresso* gui = TheGui();
    if (gui->Panel() == nullptr)
        throw QvException(u"Unable to get the panel from the input channel"_s);
    const std::pair<QWidget*, const char*> captions[] = {
        {gui->gbGeneral, "General"},
        {gui->chkEnabled, "Enabled"},
        {gui->lblName, "Label"},
        {gui->gbZones, "Zones"},
        {gui->lblZone1, "Assigned Zone"},
        {gui->gbConnection, "Wiring Connection"},
        {gui->chkFastProcessing, "Fast"},
        {gui->gbProcessing, "Processing for Warning/Delay to Alarm"},
        {gui->chkUseZoneSettings, "Use Zone Settings"},
        {gui->chkWarning, "Warning"},
        {gui->chkPrealarm, "Delay to Alarm"},
        {gui->chkRestorableWarning, "Restorable"},
    };
    for (const auto& [control, english] : captions) {
        if (auto* group = qobject_cast<QGroupBox*>(control))
            group->setTitle(Tr(english));
        else if (auto* box = qobject_cast<QCheckBox*>(control))
            box->setText(Tr(english));
        else if (auto* label = qobject_cast<QLabel*>(control))
            label->setText(Tr(english));
    }
    ZoneList = gui->Panel()->CreateZonesList();
    // Prepending None makes choice value i show the panel's zone list entry i-1, and value 0 show
    // None.
    ZoneList.prepend(Tr("None"));
}

void TFrameCanaleIngressoManagerQV736::ComputeVisibility()
{
    TFrameCanaleIngresso* gui = TheGui();
    const QGroupBox* const groups[] = {gui->gbGeneral, gui->gbZones, gui->gbConnection, gui->gbProcessing};
    // The groups' controls are made visible first, and then each linked channel can only hide
    // groups, so a group stays shown only if every channel allows it.
    for (const QGroupBox* group : groups)
        SetControlsVisible(const_cast<QGroupBox*>(group), true);
    CaricaLingua();
    for (const TQVInputChannel* channel : gui->LinkedChannels()) {
        const TQVLoopDevice* device = channel->ParentAs<TQVLoopDevice>();
        // A sensor channel hides all four groups, so any selection that includes one gets an empty
        // form.
        if (IsSensorChannel(*channel)) {
            for (const QGroupBox* group : groups)
                const_cast<QGroupBox*>(group)->setVisible(false);
        }
        if (device != nullptr && device->DeviceType() == ELoopDevice_Type::dtTOF322)
            gui->gbGeneral->setVisible(false);
        if (channel->NumZones() == 0)
            gui->gbZones->setVisible(false);
    }
}

void TFrameCanaleIngressoManagerQV736::ComputeEnablings()
{
    TFrameCanaleIngresso* gui = TheGui();
    if (gui->Panel() == nullptr)
        return;
    const SInputChannelFlags flags = InputChannelFlags(gui->LinkedChannels(), *gui->Panel());
    // The processing boxes' own visibility is adjusted only while the group is shown; inside a
    // hidden group they keep their last state.
    if (Shown(gui->gbProcessing)) {
        const SProcessingBoxesShown shown = ProcessingBoxesShown(flags);
        gui->chkWarning->setVisible(shown.warning);
        gui->chkRestorableWarning->setVisible(shown.restorable);
        gui->chkFastProcessing->setVisible(shown.fast);
    }
    // oppositeInterface disables wiring and processing, and when the processing group isn't
    // enabled the remaining rules are skipped.
    SetControlsEnabled(gui->gbConnection, !flags.oppositeInterface);
    SetControlsEnabled(gui->gbProcessing, !flags.oppositeInterface);
    if (!gui->gbProcessing->isEnabled())
        return;
    gui->chkUseZoneSettings->setEnabled(!flags.doorMode);
    // Own processing means zone settings are enabled and plainly unchecked; warning and delay to
    // alarm then each stay enabled only while the other is unchecked. For example, a checked
    // warning disables delay to alarm, and so does a partially checked one.
    const bool ownProcessing = gui->chkUseZoneSettings->isEnabled() && Unchecked(gui->chkUseZoneSettings);
    gui->chkPrealarm->setEnabled(ownProcessing && Unchecked(gui->chkWarning));
    gui->chkWarning->setEnabled(ownProcessing && Unchecked(gui->chkPrealarm));
    gui->chkRestorableWarning->setEnabled(Shown(gui->chkWarning) && gui->chkWarning->isEnabled()
                                          && gui->chkWarning->checkState() == Qt::Checked);
    // With no wiring selected, -1 is passed, and FastConnection rejects it.
    const int connection = gui->cmbConnection->currentIndex() >= 0 ? ChoiceValue(gui->cmbConnection) : -1;
    gui->chkFastProcessing->setEnabled(Shown(gui->chkFastProcessing) && FastConnection(connection));
}

void TFrameCanaleIngressoManagerQV736::ShowFailure() const
{
    // Must be called from inside a catch handler, because it describes the exception currently
    // being handled.
    const SRaised raised = DescribeRaised(std::current_exception());
    TranslatedMessageDlg(MsgDlgType::Custom, QString(),
                         raised.className + u"Exception Occurred: with message: "_s + raised.text + u"\r\nStack Trace:"_s,
                         {MsgDlgBtn::OK}, MsgDlgBtn::OK, nullptr);
}

void TFrameCanaleIngressoManagerQV736::DataToForm()
{
    TFrameCanaleIngresso* gui = TheGui();
    try {
        {
            // Signals are blocked while the lists are rebuilt, so clearing and refilling report no
            // changes; the blockers end with this block, before the binding sets the real values.
            const QSignalBlocker quietZone(gui->cmbZone1);
            const QSignalBlocker quietConnection(gui->cmbConnection);
            gui->cmbZone1->clear();
            AddDrawableItems(gui->cmbZone1, ZoneList);
            gui->cmbZone1->setCurrentIndex(gui->cmbZone1->count() > 0 ? 0 : -1);
            gui->cmbConnection->clear();
            for (int value = 0; value < EnumCount<EInputConnection_Type>(); ++value)
                gui->cmbConnection->addItem(InputConnectionAsString(static_cast<EInputConnection_Type>(value)), value);
            gui->cmbConnection->setCurrentIndex(0);
        }
        // If no channel is programmable, the lists keep their defaults and enablings aren't
        // recomputed. Otherwise the title numbers the first programmable channel from one, so Idx
        // 0 gives "#1".
        const QList<TQVInputChannel*> channels = Programmable();
        if (!channels.isEmpty()) {
            // Untranslated, as the panel's own tools name them.
            gui->SetTitle(SelectedObjectsTitle(u"Canale Ingresso  #"_s + QString::number(channels.first()->Idx() + 1),
                                               gui->linkedInpChannelsCount(), u"Selezione Multipla"_s));
            binding_.DataToForm(channels);
            ComputeEnablings();
        }
    } catch (...) {
        ShowFailure();
    }
    gui->pbxConnection->update();
}

void TFrameCanaleIngressoManagerQV736::FormToData()
{
    try {
        binding_.FormToData(Programmable());
    } catch (...) {
        ShowFailure();
    }
}

void TFrameCanaleIngressoManagerQV736::ProcessingClick()
{
    TFrameCanaleIngresso* gui = TheGui();
    // Switching to zone settings clears all three own-processing boxes, and an unchecked warning
    // always clears restorable as well.
    if (gui->chkUseZoneSettings->checkState() == Qt::Checked) {
        for (QCheckBox* box : {gui->chkPrealarm, gui->chkWarning, gui->chkRestorableWarning})
            SetCheck(box, false);
    }
    if (Unchecked(gui->chkWarning))
        SetCheck(gui->chkRestorableWarning, false);
    ComputeEnablings();
}

void TFrameCanaleIngressoManagerQV736::cmbConnectionChange()
{
    TFrameCanaleIngresso* gui = TheGui();
    // Fast is cleared only when its box is shown and the new wiring doesn't allow it; otherwise
    // enablings aren't recomputed here.
    if (gui->cmbConnection->currentIndex() >= 0 && Shown(gui->chkFastProcessing)) {
        if (!FastConnection(ChoiceValue(gui->cmbConnection)))
            SetCheck(gui->chkFastProcessing, false);
        ComputeEnablings();
    }
    gui->pbxConnection->update();
}

void TFrameCanaleIngressoManagerQV736::PaintConnection(QPainter& canvas) const
{
    const TFrameCanaleIngresso* gui = TheGui();
    const TQVInputChannel* first = gui->GetLinkedInpChannel(0);
    // The drawing uses the first linked channel with the wiring now selected, not the stored one,
    // so it previews a choice before it is stored.
    if (first == nullptr || gui->cmbConnection->currentIndex() < 0)
        return;
    PaintWiring(canvas, static_cast<EInputConnection_Type>(ChoiceValue(gui->cmbConnection)), *first);
}

void TFrameCanaleIngressoManagerQV736::ApplyInputFunctionMode(int mode)
{
    TFrameCanaleIngresso* gui = TheGui();
    const bool normal = mode == static_cast<int>(EInputFunctionMode_Type::ifmNORMAL);
    // Normal mode checks zone settings, so ComputeEnablings then disables warning and delay to
    // alarm. Any other mode unchecks zone settings and clears warning and restorable, leaving
    // delay to alarm as it was.
    if (!normal) {
        SetCheck(gui->chkRestorableWarning, false);
        SetCheck(gui->chkWarning, false);
    }
    SetCheck(gui->chkUseZoneSettings, normal);
    ComputeEnablings();
}
