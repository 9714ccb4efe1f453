/*
 * Binds the output-channel editor's controls to the linked channels and keeps them consistent. The
 * constructor splits the bindings into six groups, so that DataToForm can load the NAC-fire,
 * disablement and backup boxes one at a time and run a box's click rule when loading changed it.
 * The click rules clear the activation part of the form (zones, trigger points, matrix, delay) and
 * then call ComputeEnablings. ComputeEnablings combines the linked data with the boxes on screen
 * to decide which controls are enabled. FormToData writes every binding back, then writes only the
 * trigger rows marked in triggerTouched_.
 */
#include "pages/loop_zone/output_channel/frame_canale_uscita_manager_qv736.h"

#include "app/page_framework/control_hint.h"
#include "app/page_framework/control_state.h"
#include "app/pictures/gui_shared.h"
#include "app/widgets/tspin_edit.h"
#include "common/generic_model/alarm_delay.h"
#include "common/generic_model/device_ref.h"
#include "common/settings/application_configuration.h"
#include "common/settings/core_services.h"
#include "common/text/translated.h"
#include "pages/loop_zone/editor_host/display_label.h"
#include "pages/loop_zone/output_channel/output_channel_rules.h"
#include "panel_model/channels/qv_out_channel.h"
#include "panel_model/devices/qv_logic_loop.h"
#include "panel_model/devices/qv_loop_device.h"
#include "panel_model/panel/qv_panel.h"
#include "panel_model/panel/qv_panel_out.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr int kPanelRow = 0;
constexpr int kZoneRow = 1;
constexpr int kNetworkRow = 2;
constexpr int kPointRow = 3;
constexpr int kAlarmColumn = 0;
constexpr int kWarningColumn = 2;
constexpr int kWarningPicture = 40;
constexpr int kNetherlands = 528;

// The event flag of a matrix cell on a channel; nullptr for a channel without that mask.
bool* CellFlag(TQVOutChannel& channel, int row, int column)
{
    // Picks the mask by row; anything past the point row falls to the point mask.
    TGeneralEventMask* mask = nullptr;
    switch (row) {
    case kPanelRow: mask = &channel.OptionsPanel(); break;
    case kZoneRow: mask = &channel.OptionsZone(); break;
    // OptionsNetwork returns a pointer rather than a reference, so a channel without a network
    // mask gets nullptr for every cell of that row, the last two columns included.
    case kNetworkRow: mask = channel.OptionsNetwork(); break;
    default: mask = &channel.OptionsPoint(); break;
    }
    if (mask == nullptr)
        return nullptr;
    // Columns 4 and 5 read the zone mask's DoubleKnock and WalkTest whatever the row, so those
    // cells of different rows share one flag on a channel.
    switch (column) {
    case 0: return &mask->Alarm;
    case 1: return &mask->Prealarm;
    case 2: return &mask->Warning;
    case 3: return &mask->Fault;
    case 4: return &channel.OptionsZone().DoubleKnock;
    default: return &channel.OptionsZone().WalkTest;
    }
}

const TQVPanelOut* AsPanelOut(const TQVOutChannel& channel)
{
    return dynamic_cast<const TQVPanelOut*>(&channel);
}

// The enabled state the editor shows: a NAC-fire output follows the panel's first output.
bool ShownEnabled(const TQVOutChannel& channel)
{
    // Falls back to the channel's own state when it has no panel or the panel has no output in
    // slot 0.
    if (channel.SetAsNacFire) {
        const auto* panel = dynamic_cast<const TQVPanel*>(channel.GetPanel());
        if (const TQVPanelOut* first = panel != nullptr ? panel->GetOutputBySlot(0) : nullptr)
            return first->enabled();
    }
    return channel.enabled();
}


// Binds a box to any bool member of the channel, so each option line below needs only the member
// pointer and its group.
template <bool TQVOutChannel::* Member>
void BindFlag(TMultiObjectBinding<TQVOutChannel>& binding, QCheckBox* box)
{
    binding.BindCheck(box, [](const TQVOutChannel& c) { return c.*Member; }, [](TQVOutChannel& c, bool on) { c.*Member = on; });
}
} // namespace

TFrameCanaleUscitaManagerQV736::TFrameCanaleUscitaManagerQV736(TFrameCanaleUscita* gui)
    : TGuiManager(gui, typeid(TFrameCanaleUscitaManagerQV736)),
      head_(::Tr(gui->LinkedLang(), "Multiple Sources")),
      silence_(head_.MultipleSources()),
      disablement_(head_.MultipleSources()),
      backup_(head_.MultipleSources()),
      nacFire_(head_.MultipleSources()),
      tail_(head_.MultipleSources())
{
    // The label is shown without trailing blanks, so a label padded on the panel does not count as
    // different from an unpadded one across a multiple selection.
    head_.BindText(
        gui->eName, [](const TQVOutChannel& c) { return WithoutTrailingBlanks(c.name()); },
        [](TQVOutChannel& c, const QString& text) { c.SetName(text); }, TextKind::Display);
    head_.BindCheck(gui->chkEnabled, ShownEnabled, [](TQVOutChannel& c, bool on) { c.SetEnabled(on); });
    for (int slot = 0; slot < TFrameCanaleUscita::kZones; ++slot) {
        // A slot beyond the channel's NumZones shows 0, which is "None", and ignores writes, so
        // channels with fewer zones can share the editor.
        head_.BindChoice(
            gui->cmbZone[slot], [slot](const TQVOutChannel& c) { return slot < c.NumZones() ? int(c.zones().Zone(slot)) : 0; },
            [slot](TQVOutChannel& c, int zone) {
                if (slot < c.NumZones())
                    c.zones().SetZone(slot, static_cast<quint16>(zone));
            },
            [this](const TQVOutChannel&) {
                // Item values are indexes into ZoneList, whose entry 0 is the "None" prepended by
                // CaricaLingua, so zone number i maps to item i. The list is read when the items
                // are asked for, so CaricaLingua must have run first.
                QList<ChoiceItem> items;
                for (int i = 0; i < ZoneList.size(); ++i)
                    items.append({i, ZoneList[i]});
                return items;
            });
    }
    BindFlag<&TQVOutChannel::Silenceable>(silence_, gui->chkSilenceable);
    BindFlag<&TQVOutChannel::ActiveOnDisablement>(disablement_, gui->chkActiveOnDisablement);
    // The backup line exists only on panel outputs: other channels show it unticked and ignore
    // writes.
    backup_.BindCheck(
        gui->chkBackupPstn, [](const TQVOutChannel& c) { return AsPanelOut(c) != nullptr && AsPanelOut(c)->BackupPSTNLine; },
        [](TQVOutChannel& c, bool on) {
            if (auto* out = dynamic_cast<TQVPanelOut*>(&c))
                out->BackupPSTNLine = on;
        });
    BindFlag<&TQVOutChannel::SetAsNacFire>(nacFire_, gui->chkSetAsNacFire);
    BindFlag<&TQVOutChannel::Monostable>(tail_, gui->chkMonostable);
    BindFlag<&TQVOutChannel::TimedWarning>(tail_, gui->chkClassChange);
    BindFlag<&TQVOutChannel::UsePanelSettings>(tail_, gui->chkUsePanelSettings);
    BindFlag<&TQVOutChannel::PulseOnDetectorAlarm>(tail_, gui->chkPulseDetectorsAlarms);
    BindFlag<&TQVOutChannel::PulseOnWarning>(tail_, gui->chkPulseWarnings);
    BindFlag<&TQVOutChannel::PulseOnPrealarm>(tail_, gui->chkPulsePreAlarms);
    for (int row = 0; row < TFrameCanaleUscita::kMatrixRows; ++row) {
        for (int column = 0; column < TFrameCanaleUscita::kMatrixColumns; ++column) {
            if (QCheckBox* cell = gui->MatrixCell(row, column)) {
                tail_.BindCheck(
                    cell,
                    [row, column](const TQVOutChannel& c) {
                        const bool* flag = CellFlag(const_cast<TQVOutChannel&>(c), row, column);
                        return flag != nullptr && *flag;
                    },
                    [row, column](TQVOutChannel& c, bool on) {
                        if (bool* flag = CellFlag(c, row, column))
                            *flag = on;
                    });
            }
        }
    }
    tail_.BindChoice(
        gui->cmbLinkedDelay, [](const TQVOutChannel& c) { return int(c.LinkedDelay); },
        [](TQVOutChannel& c, int delay) { c.LinkedDelay = delay; },
        [this](const TQVOutChannel&) {
            // Value 0 is "None" and delay k shows as value k+1, for example a delay at index 0
            // named X of 30 s becomes value 1, "1-X [30s]". Missing delays are skipped, so the
            // values can have gaps.
            QList<ChoiceItem> items{{0, Tr("None")}};
            const TQVPanel* panel = TheGui()->Panel();
            // With no panel the list holds only "None".
            for (quint8 k = 0; panel != nullptr && k < panel->NUM_ALARM_DELAYS(); ++k) {
                if (const TAlarmDelay* delay = panel->GetDelay(k))
                    items.append({k + 1, QString::number(k + 1) + u'-' + delay->name() + u" ["_s
                                             + QString::number(delay->DelayValue) + u"s]"_s});
            }
            return items;
        });
}

QString TFrameCanaleUscitaManagerQV736::Tr(const char* english) const
{
    return ::Tr(TheGui()->LinkedLang(), english);
}

int TFrameCanaleUscitaManagerQV736::CountryCode() const
{
    return CoreServices().AppData().config.Iso3166CountryCode;
}

QList<TQVOutChannel*> TFrameCanaleUscitaManagerQV736::Programmable() const
{
    // Drops channels that are not programmable; DataToForm and FormToData work only on this list,
    // while ComputeEnablings uses every linked channel.
    QList<TQVOutChannel*> channels = TheGui()->LinkedChannels();
    channels.removeIf([](const TQVOutChannel* c) { return !c->IsProgrammable(); });
    return channels;
}

void TFrameCanaleUscitaManagerQV736::AttachHandlers()
{
    TFrameCanaleUscita* gui = TheGui();
    for (int row = 0; row < TFrameCanaleUscita::kMatrixRows; ++row) {
        for (int column = 0; column < TFrameCanaleUscita::kMatrixColumns; ++column) {
            if (QCheckBox* cell = gui->MatrixCell(row, column))
                Bind(cell, &QCheckBox::clicked, gui, [this] { MatrixCellClick(); });
        }
    }
    Bind(gui->chkSetAsNacFire, &QCheckBox::clicked, gui, [this] { chkSetAsNacFireClick(); });
    Bind(gui->chkActiveOnDisablement, &QCheckBox::clicked, gui, [this] { chkActiveOnDisablementClick(); });
    Bind(gui->chkBackupPstn, &QCheckBox::clicked, gui, [this] { chkBackupPstnClick(); });
    Bind(gui->chkUsePanelSettings, &QCheckBox::clicked, gui, [this] { ComputeEnablings(); });
    // Enablings run before the signal so that a list listening to it already sees the form's new
    // state.
    Bind(gui->chkEnabled, &QCheckBox::clicked, gui, [this, gui] {
        ComputeEnablings();
        emit gui->enabledClicked(gui->chkEnabled->isChecked());
    });
    Bind(gui->eName, &QLineEdit::textEdited, gui, [this, gui](const QString& text) {
        // The placeholder text a mixed label shows is never sent on, so typing cannot push it into
        // the channel list.
        const QString shown = KeepAsDisplayText(*gui->eName, text);
        if (shown != TguiShared::ValidateLCDString(head_.MultipleSources()))
            emit gui->nameEdited(shown);
    });
    // Loaders block these signals, so only user edits mark a row touched.
    for (int row = 0; row < TFrameCanaleUscita::kTriggerPoints; ++row)
        Bind(gui->seTpAddr[row], &TTspinEdit::OnChange, gui, [this, row] { TriggerPointChanged(row); });
}

void TFrameCanaleUscitaManagerQV736::CaricaLingua()
{
    TFrameCanaleUscita* gui = TheGui();
    gui->SetCaptions(gui->LinkedLang());
    const TQVPanel* panel = gui->Panel();
    // Rebuilt on every language load so that the "None" caption follows the language.
    ZoneList = panel != nullptr ? panel->CreateZonesList() : QStringList();
    ZoneList.prepend(Tr("None"));
}

void TFrameCanaleUscitaManagerQV736::ComputeVisibility()
{
    TFrameCanaleUscita* gui = TheGui();
    // Shows every part first, so a control hidden for an earlier selection comes back before the
    // rules for the new one hide it again.
    for (QWidget* part : std::initializer_list<QWidget*>{gui->gbGeneral, gui->gbZones, gui->gbTriggerPoints,
                                                         gui->GridPanel1, gui->GridPanel2, gui->gbOptions, gui->gbNotes})
        SetControlsVisible(part, true);
    gui->gbPulseOn->setVisible(true);
    CaricaLingua();
    const QList<TQVOutChannel*> channels = gui->LinkedChannels();
    // With no channels or no panel, every control stays shown.
    if (channels.isEmpty() || gui->Panel() == nullptr)
        return;
    for (const QString& name : OutputControlsHidden(channels, *gui->Panel())) {
        // The rules name controls by object name; a name without a matching child is skipped.
        if (auto* control = gui->findChild<QWidget*>(name))
            control->setVisible(false);
    }
    gui->HideTriggerLoopAndChannel();
}

void TFrameCanaleUscitaManagerQV736::SetCheck(QCheckBox* box, bool on)
{
    box->setCheckState(on ? Qt::Checked : Qt::Unchecked);
}

bool TFrameCanaleUscitaManagerQV736::DutchNac() const
{
    // Only the first linked channel is checked.
    const TQVOutChannel* first = TheGui()->GetLinkedOutChannel(0);
    const TQVPanelOut* out = first != nullptr ? AsPanelOut(*first) : nullptr;
    return CountryCode() == kNetherlands && out != nullptr && out->PanelOutputType == EpanelOutput_Type::potNAC
           && out->OutputTerminal == 2;
}

void TFrameCanaleUscitaManagerQV736::ClearActivation()
{
    TFrameCanaleUscita* gui = TheGui();
    // Index 0 is "None" for the zones and the delay; an empty combo is set to no selection
    // instead.
    for (QComboBox* zone : gui->cmbZone)
        zone->setCurrentIndex(zone->count() > 0 ? 0 : -1);
    for (int row = 0; row < TFrameCanaleUscita::kTriggerPoints; ++row) {
        // Blocks OnChange so that clearing does not reach TriggerPointChanged; the row is marked
        // and painted by hand, so FormToData writes the zero back.
        const QSignalBlocker quiet(gui->seTpAddr[row]);
        gui->seTpAddr[row]->SetValue(0);
        gui->cmbTpChannel[row]->setCurrentIndex(gui->cmbTpChannel[row]->count() > 0 ? 0 : -1);
        triggerTouched_[row] = true;
        PaintTriggerPoint(row);
    }
    for (const auto& row : gui->matrix) {
        for (QCheckBox* cell : row) {
            if (cell != nullptr)
                SetCheck(cell, false);
        }
    }
    gui->cmbLinkedDelay->setCurrentIndex(gui->cmbLinkedDelay->count() > 0 ? 0 : -1);
}

void TFrameCanaleUscitaManagerQV736::chkSetAsNacFireClick()
{
    TFrameCanaleUscita* gui = TheGui();
    const bool on = gui->chkSetAsNacFire->checkState() == Qt::Checked;
    const TQVPanelOut* first = gui->Panel() != nullptr ? gui->Panel()->GetOutputBySlot(0) : nullptr;
    // With NAC fire on, the enabled box mirrors the panel's first output as ShownEnabled does
    // (unticked without one); with it off it is ticked.
    SetCheck(gui->chkEnabled, on ? first != nullptr && first->enabled() : true);
    // Clears before the panel alarm cell is set, otherwise the clearing would untick it.
    ClearActivation();
    SetCheck(gui->MatrixCell(kPanelRow, kAlarmColumn), on);
    // Ticked unless DutchNac: the NAC on terminal 2 in the kNetherlands country stays unticked.
    SetCheck(gui->chkSilenceable, !DutchNac());
    for (QCheckBox* box : {gui->chkActiveOnDisablement, gui->chkBackupPstn, gui->chkMonostable, gui->chkUsePanelSettings})
        SetCheck(box, false);
    ComputeEnablings();
}

void TFrameCanaleUscitaManagerQV736::chkActiveOnDisablementClick()
{
    TFrameCanaleUscita* gui = TheGui();
    const bool on = gui->chkActiveOnDisablement->checkState() == Qt::Checked;
    // Turning the box off leaves the activation untouched; only turning it on clears it and the
    // boxes that exclude it.
    if (on) {
        ClearActivation();
        for (QCheckBox* box : {gui->chkSetAsNacFire, gui->chkBackupPstn, gui->chkUsePanelSettings})
            SetCheck(box, false);
    }
    // Ticked only when the box is off and DutchNac does not hold.
    SetCheck(gui->chkSilenceable, !DutchNac() && !on);
    ComputeEnablings();
}

void TFrameCanaleUscitaManagerQV736::chkBackupPstnClick()
{
    TFrameCanaleUscita* gui = TheGui();
    // Clears on both ticking and unticking, unlike the disablement rule.
    ClearActivation();
    SetCheck(gui->chkSilenceable, gui->chkBackupPstn->checkState() != Qt::Checked);
    SetCheck(gui->chkActiveOnDisablement, false);
    ComputeEnablings();
}

void TFrameCanaleUscitaManagerQV736::MatrixCellClick()
{
    TFrameCanaleUscita* gui = TheGui();
    // Enablings run first so that the delay's enabled state reflects the matrix after the click.
    // For example, adding Zone×Alarm to a lone Panel×Alarm disables the delay, and the next line
    // resets it to "None".
    ComputeEnablings();
    if (!gui->cmbLinkedDelay->isEnabled())
        gui->cmbLinkedDelay->setCurrentIndex(gui->cmbLinkedDelay->count() > 0 ? 0 : -1);
    // A shown class-change box is disabled when no warning cell is ticked, and it is unticked with
    // it.
    if (!gui->chkClassChange->isHidden() && !gui->chkClassChange->isEnabled())
        SetCheck(gui->chkClassChange, false);
}

void TFrameCanaleUscitaManagerQV736::TriggerPointChanged(int row)
{
    triggerTouched_[row] = true;
    PaintTriggerPoint(row);
}

void TFrameCanaleUscitaManagerQV736::PaintTriggerPoint(int row)
{
    TFrameCanaleUscita* gui = TheGui();
    QLabel* label = gui->lblTpDeviceName[row];
    QLabel* picture = gui->pbxTP[row];
    const TQVPanel* panel = gui->Panel();
    // Addresses always refer to the panel's first logic loop.
    const TQVLogicLoop* loop = panel != nullptr ? panel->GetQvLogicLoop(0) : nullptr;
    // An empty (mixed) address counts as 0 and shows "Not set".
    const int address = gui->seTpAddr[row]->IsEmpty() ? 0 : qRound(gui->seTpAddr[row]->Value());
    picture->clear();
    SetControlHint(picture, QString());
    // Valid addresses run from 1 to MAX_DEVICES_NUM; the device index is one less, so address 1
    // reads device 0.
    if (loop == nullptr || address <= 0 || address > loop->MAX_DEVICES_NUM()) {
        label->setText(Tr("Not set"));
        return;
    }
    const TQVLoopDevice* device = loop->GetDevice(static_cast<quint16>(address - 1));
    const TguiShared* shared = guiShared();
    if (device == nullptr) {
        label->setText(Tr("No Device"));
        SetControlHint(picture, Tr("Selected address is empty"));
        if (shared != nullptr)
            picture->setPixmap(shared->img20x20.Pixmap(kWarningPicture));
        return;
    }
    // The trailing blank separates the type from anything later added to the label.
    label->setText(TQVLoopDevice::GetDeviceTypeString(device->DeviceType()) + u' ');
    // A device without activation points gets the warning picture and hint; otherwise its own
    // picture is chosen by type and subtype. With no shared pictures no picture is drawn.
    if (device->NumActivationPoints() == 0) {
        SetControlHint(picture, Tr("Selected trigger point gets active only for faults"));
        if (shared != nullptr)
            picture->setPixmap(shared->img20x20.Pixmap(kWarningPicture));
    } else if (shared != nullptr) {
        picture->setPixmap(shared->img250x250.Pixmap(
            shared->Get250x250DeviceImageIdx(static_cast<int>(device->DeviceType()), static_cast<int>(device->Subtype()))));
    }
}

void TFrameCanaleUscitaManagerQV736::LoadTriggerPoints(const QList<TQVOutChannel*>& channels)
{
    TFrameCanaleUscita* gui = TheGui();
    // Precondition: channels is not empty, since the first one serves as the reference.
    const TQVLogicLoop* loop = gui->Panel() != nullptr ? gui->Panel()->GetQvLogicLoop(0) : nullptr;
    for (int row = 0; row < TFrameCanaleUscita::kTriggerPoints; ++row) {
        TTspinEdit* address = gui->seTpAddr[row];
        const QSignalBlocker quiet(address);
        address->SetMinValue(0);
        // Without a loop the range collapses to 0 to 0.
        address->SetMaxValue(loop != nullptr ? loop->MAX_DEVICES_NUM() : 0);
        const auto addressOf = [row](const TQVOutChannel* c) {
            return row < c->NumTriggerPoints() ? int(c->TriggerDevice(row).Address) : 0;
        };
        const int reference = addressOf(channels.first());
        const bool common = std::ranges::all_of(channels, [&](const TQVOutChannel* c) { return addressOf(c) == reference; });
        // Mixed addresses leave the box empty, holding the first channel's value; FormToData skips
        // an empty box, so each channel keeps its own address.
        if (common)
            address->SetValue(reference);
        else
            address->SetEmpty(reference);
        QComboBox* channel = gui->cmbTpChannel[row];
        // Refilled on each load: "Whole Device" carries kPanelOutputChannel, then channels 1 to 4
        // carry 0 to 3. Index 0 is always selected, since the channel is never read back.
        channel->clear();
        channel->addItem(Tr("Whole Device"), int(SDeviceRef::kPanelOutputChannel));
        for (int n = 1; n <= 4; ++n)
            channel->addItem(Tr("Channel") + u' ' + QString::number(n), n - 1);
        channel->setCurrentIndex(0);
        // Cleared after loading, so an untouched row is never written back.
        triggerTouched_[row] = false;
        PaintTriggerPoint(row);
    }
}

void TFrameCanaleUscitaManagerQV736::LoadOption(TMultiObjectBinding<TQVOutChannel>& binding, QCheckBox* box,
                                                void (TFrameCanaleUscitaManagerQV736::*rule)(),
                                                const QList<TQVOutChannel*>& channels)
{
    // Comparing the check state, not the value, also catches a change between partial and full.
    const Qt::CheckState before = box->checkState();
    binding.DataToForm(channels);
    if (box->checkState() != before)
        (this->*rule)();
}

void TFrameCanaleUscitaManagerQV736::DataToForm()
{
    TFrameCanaleUscita* gui = TheGui();
    const QList<TQVOutChannel*> channels = Programmable();
    // With no programmable channel the form keeps whatever it showed before.
    if (channels.isEmpty())
        return;
    const TQVOutChannel& reference = *channels.first();
    const int linked = gui->linkedOutChannelsCount();
    QString single;
    if (const TQVPanelOut* out = AsPanelOut(reference)) {
        // PanelOutputType indexes this table; values outside 1 to 4 read "UNK". For example, type
        // 1 on terminal T1 gives "Output Sounder Circuit (NAC) [T1]".
        const char* const kinds[] = {"UNK", "Sounder Circuit (NAC)", "SOC", "OC", "Relay"};
        const int kind = static_cast<int>(out->PanelOutputType);
        single = Tr("Output") + u' ' + Tr(kind >= 1 && kind <= 4 ? kinds[kind] : kinds[0]) + u" ["_s + out->TerminalLabel + u']';
    } else {
        single = Tr("Output Channel") + u" #"_s + QString::number(reference.Idx() + 1);
    }
    gui->SetTitle(SelectedObjectsTitle(single, linked, Tr("Multiple Selection")));

    // head_ and the trigger rows load before the click rules, so a rule that fires clears their
    // zones and triggers on the form (marking the rows touched). tail_ loads after, so the matrix
    // and delay show the data.
    head_.DataToForm(channels);
    LoadTriggerPoints(channels);
    silence_.DataToForm(channels);
    // Loading these boxes runs their click rules when it changes them, as a click would.
    LoadOption(disablement_, gui->chkActiveOnDisablement, &TFrameCanaleUscitaManagerQV736::chkActiveOnDisablementClick, channels);
    LoadOption(backup_, gui->chkBackupPstn, &TFrameCanaleUscitaManagerQV736::chkBackupPstnClick, channels);
    // NAC fire loads last, as its rule unticks the disablement and backup boxes loaded above.
    LoadOption(nacFire_, gui->chkSetAsNacFire, &TFrameCanaleUscitaManagerQV736::chkSetAsNacFireClick, channels);
    tail_.DataToForm(channels);
    // Runs last, once every box holds its loaded state.
    ComputeEnablings();
}

void TFrameCanaleUscitaManagerQV736::FormToData()
{
    TFrameCanaleUscita* gui = TheGui();
    const QList<TQVOutChannel*> channels = Programmable();
    // Each pair sits at the same index as its channel, for the comparison at the end.
    QList<std::pair<QString, bool>> before;
    for (const TQVOutChannel* c : channels)
        before.append({c->name(), c->enabled()});
    for (const TMultiObjectBinding<TQVOutChannel>* binding : {&head_, &silence_, &disablement_, &backup_, &nacFire_, &tail_})
        binding->FormToData(channels);
    for (int row = 0; row < TFrameCanaleUscita::kTriggerPoints; ++row) {
        const TTspinEdit* address = gui->seTpAddr[row];
        // A row is skipped when untouched, empty (mixed) or hidden.
        if (!triggerTouched_[row] || address->IsEmpty() || !IsShownOnForm(address))
            continue;
        const auto value = static_cast<quint16>(qRound(address->Value()));
        // Loop 1 for a set address and 0 for address 0, always with whole-device channel. For
        // example, address 5 gives {1, 5, kPanelOutputChannel}, address 0 gives {0, 0,
        // kPanelOutputChannel}.
        const SDeviceRef point{static_cast<quint8>(value > 0 ? 1 : 0), value, SDeviceRef::kPanelOutputChannel};
        for (TQVOutChannel* c : channels) {
            // Channels with fewer trigger points than the row keep their data.
            if (row < c->NumTriggerPoints())
                c->SetTriggerDevice(row, point);
        }
    }
    for (int i = 0; i < channels.size(); ++i) {
        // One signal is sent however many channels changed.
        if (channels[i]->name() != before[i].first || channels[i]->enabled() != before[i].second) {
            emit gui->listTextsChanged();
            break;
        }
    }
}

void TFrameCanaleUscitaManagerQV736::ComputeEnablings()
{
    TFrameCanaleUscita* gui = TheGui();
    const QList<TQVOutChannel*> channels = gui->LinkedChannels();
    bool nacFire = false, disablement = false, backup = false, general = false, fixed = false;
    // Each flag is set when any linked channel, or the loop device that owns it, holds it.
    for (const TQVOutChannel* c : channels) {
        const TQVLoopDevice* device = OwningDevice(*c);
        nacFire = nacFire || c->SetAsNacFire || (device != nullptr && device->SetAsNacFire());
        disablement = disablement || c->ActiveOnDisablement;
        backup = backup || (AsPanelOut(*c) != nullptr && AsPanelOut(*c)->BackupPSTNLine);
        general = general || (device != nullptr && device->UsePanelSettings());
        // fixed marks the PAX322 and JAX372 types with DoriIf set; their trigger points and second
        // options grid cannot be edited.
        fixed = fixed || (device != nullptr && device->DoriIf()
                          && (device->DeviceType() == ELoopDevice_Type::dtPAX322 || device->DeviceType() == ELoopDevice_Type::dtJAX372));
    }
    // A shown box speaks for itself; a grey one counts as set.
    const auto own = [](const QCheckBox* box, bool& flag) {
        // A hidden box leaves the flag from the data; a partially checked box counts as set.
        if (!box->isHidden())
            flag = box->checkState() != Qt::Unchecked;
    };
    own(gui->chkUsePanelSettings, general);
    own(gui->chkSetAsNacFire, nacFire);
    own(gui->chkBackupPstn, backup);
    own(gui->chkActiveOnDisablement, disablement);

    // A NAC-fire output's enabled state follows the panel's first output, so it cannot be edited.
    gui->chkEnabled->setEnabled(!nacFire);
    const bool activationLocked = nacFire || disablement || backup;
    SetControlsEnabled(gui->gbZones, !activationLocked);
    SetControlsEnabled(gui->gbTriggerPoints, !fixed);
    // The group follows both conditions, while its controls inside follow only fixed.
    gui->gbTriggerPoints->setEnabled(!fixed && !activationLocked);
    if (gui->gbOptions->isEnabled()) {
        SetControlsEnabled(gui->GridPanel2, !fixed);
        // A fixed device disables the whole second grid, so these rules are skipped.
        if (!fixed) {
            bool anyWarning = false;
            for (int row = 0; row < TFrameCanaleUscita::kMatrixRows; ++row) {
                const QCheckBox* cell = gui->MatrixCell(row, kWarningColumn);
                anyWarning = anyWarning || (cell != nullptr && cell->isChecked());
            }
            // The three exclusive boxes each stay enabled only while neither of the other two is
            // set.
            const std::pair<QCheckBox*, bool> boxes[] = {
                {gui->chkSilenceable, !activationLocked},
                {gui->chkActiveOnDisablement, !nacFire && !backup},
                {gui->chkSetAsNacFire, !disablement && !backup},
                {gui->chkBackupPstn, !nacFire && !disablement},
                {gui->chkMonostable, !nacFire},
                {gui->chkClassChange, anyWarning},
                {gui->chkUsePanelSettings, !nacFire && !disablement},
            };
            for (const auto& [box, enabled] : boxes) {
                // Hidden boxes are left alone so that they are not given an enabled state while
                // out of view.
                if (!box->isHidden())
                    box->setEnabled(enabled);
            }
        }
        SetControlsEnabled(gui->GridPanel1, !fixed && !activationLocked);
        if (!gui->gbPulseOn->isHidden())
            SetControlsEnabled(gui->gbPulseOn, !general && !nacFire && !disablement);
        int ticked = 0;
        bool panelAlarm = false;
        for (int row = 0; row < TFrameCanaleUscita::kMatrixRows; ++row) {
            for (int column = 0; column < TFrameCanaleUscita::kMatrixColumns; ++column) {
                const QCheckBox* cell = gui->MatrixCell(row, column);
                if (cell != nullptr && cell->checkState() != Qt::Unchecked) {
                    ++ticked;
                    panelAlarm = panelAlarm || (row == kPanelRow && column == kAlarmColumn);
                }
            }
        }
        // The delay is enabled only when Panel×Alarm is the one ticked cell and no NAC fire is
        // set. A partially checked cell counts as ticked here.
        const bool delay = ticked == 1 && panelAlarm && gui->chkSetAsNacFire->checkState() != Qt::Checked && !nacFire;
        gui->cmbLinkedDelay->setEnabled(delay);
        gui->lblLinkedDelay->setEnabled(delay);
    }
    // Read-only needs a panel output first in the list and the manager's realTimeRuns set and
    // returning true. The whole body is then disabled.
    const bool readOnly = !channels.isEmpty() && AsPanelOut(*channels.first()) != nullptr && realTimeRuns && realTimeRuns();
    gui->pnlSelObjBody->setEnabled(!readOnly);
}
