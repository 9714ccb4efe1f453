/*
 * Drives the PSTN reaction frame on a QV736 panel. The constructor binds the trigger boxes, binds
 * the message combo to each event's Id_Vocale, and binds box n to the event's target n - 1.
 * DataToForm first labels the number boxes from the PSTN's address book, then loads the events.
 * ComputeEnablings runs after loading and on each trigger click; it refreshes the warning marks
 * and enables a number group only while a trigger that feeds it is ticked.
 */
#include "pages/loop_zone/zone_reactions/frame_pstn_event_manager_qv736.h"

#include "app/page_framework/control_hint.h"
#include "app/page_framework/control_state.h"
#include "common/events/comm_event.h"
#include "common/text/translated.h"
#include "pages/loop_zone/zone_reactions/event_triggers_box.h"
#include "panel_model/communicators/qv733_pstn.h"
#include "panel_model/communicators/qv733_pstn_vox_mex.h"
#include "panel_model/communicators/qv_add_bk_entry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <algorithm>

namespace {
// The first voice message the zones may play; those before it are the panel's own.
constexpr int kFirstZoneMessage = 8;

// The numbers of a group and the trigger boxes that enable it.
struct SNumberGroup {
    QGroupBox* TFramePstnEvent::* group;
    int first;
    int last;
    QList<QCheckBox*> (*triggers)(const TEventTriggersBox&);
};
// Alarm numbers follow Alarm and Delay to Alarm, fault numbers follow Fault, Warning and Test, and
// the generic numbers follow any of the five. first and last are the 1-based numbers of the
// group's boxes.
const SNumberGroup kNumberGroups[] = {
    {&TFramePstnEvent::gbAlarmNumbers, 1, 8, [](const TEventTriggersBox& t) { return QList<QCheckBox*>{t.chkAlarm, t.chkPreAlarm}; }},
    {&TFramePstnEvent::gbFaultNumbers, 9, 16,
     [](const TEventTriggersBox& t) { return QList<QCheckBox*>{t.chkFault, t.chkWarning, t.chkTest}; }},
    {&TFramePstnEvent::gbGenericNumbers, 17, 32, [](const TEventTriggersBox& t) { return t.Boxes(); }},
};

// Numbers are 1-based and the address book is 0-based. A missing PSTN, or an entry that is not a
// TQVAddBkEntry, gives nullptr.
const TQVAddBkEntry* EntryOf(const TQV733Pstn* pstn, int number)
{
    return pstn != nullptr ? dynamic_cast<const TQVAddBkEntry*>(pstn->GetAddressBookEntry(static_cast<quint8>(number - 1)))
                           : nullptr;
}
} // namespace

// Value 0 is No Message. Then comes each message from the eighth to the last, valued by its
// 1-based number and labelled with that number in three digits. With 10 messages the choices are
// 0, 8, 9 and 10, the second shown as [008] and its name; fewer than 8 messages leave only No
// Message.
QList<ChoiceItem> VoiceMessageChoices(const TQV733Pstn& pstn, const TlanguageMngr* language)
{
    QList<ChoiceItem> choices{{0, Tr(language, "No Message")}};
    const int count = static_cast<int>(pstn.VoiceMessages().size());
    for (int message = kFirstZoneMessage; message <= count; ++message)
        choices.append(ChoiceItem{message, QStringLiteral("[%1] ").arg(message, 3, 10, QLatin1Char('0')) + pstn.VoiceMessage(message - 1).name()});
    return choices;
}

TFramePstnEventManagerQV736::TFramePstnEventManagerQV736(TFramePstnEvent* gui)
    : TGuiManager(gui, typeid(TFramePstnEventManagerQV736)), binding_(Tr(gui->LinkedLang(), "Multiple Sources"))
{
    gui->gbTriggers->BindTo(binding_);
    binding_.BindChoice(
        gui->cmbMessage, [](const TComm_Event& event) { return static_cast<int>(event.Id_Vocale); },
        [](TComm_Event& event, int message) { event.Id_Vocale = static_cast<quint8>(message); },
        [gui](const TComm_Event&) {
            // The list is rebuilt per event from the linked PSTN; without one the combo gets no
            // choices.
            return gui->LinkedPSTN() != nullptr ? VoiceMessageChoices(*gui->LinkedPSTN(), gui->LinkedLang()) : QList<ChoiceItem>();
        });
    for (int number = 1; number <= TFramePstnEvent::kNumbers; ++number) {
        const int target = number - 1;
        // Targets past the event's NUM_AVAILABLE_TARGETS read as unticked and are not written: for
        // an event with 16 targets, boxes 17 to 32 never change it.
        binding_.BindCheck(
            gui->GetNumberCheckbox(number),
            [target](const TComm_Event& event) { return target < event.NUM_AVAILABLE_TARGETS() && event.Target(target); },
            [target](TComm_Event& event, bool on) {
                if (target < event.NUM_AVAILABLE_TARGETS())
                    event.SetTarget(target, on);
            });
    }
}

void TFramePstnEventManagerQV736::AttachHandlers()
{
    for (QCheckBox* box : TheGui()->gbTriggers->Boxes())
        Bind(box, &QCheckBox::clicked, TheGui(), [this] { ComputeEnablings(); });
}

void TFramePstnEventManagerQV736::CaricaLingua()
{
    TFramePstnEvent& gui = *TheGui();
    const TlanguageMngr* language = gui.LinkedLang();
    gui.gbTriggers->CaricaLingua(language);
    gui.gbReaction->setTitle(Tr(language, "Reaction"));
    gui.lblMessage->setText(Tr(language, "Message"));
    gui.gbAlarmNumbers->setTitle(Tr(language, "Alarm Numbers"));
    gui.gbFaultNumbers->setTitle(Tr(language, "Fault Numbers"));
    gui.gbGenericNumbers->setTitle(Tr(language, "Generic Numbers"));
}

void TFramePstnEventManagerQV736::ComputeVisibility()
{
    TFramePstnEvent& gui = *TheGui();
    for (QWidget* group : {static_cast<QWidget*>(gui.gbTriggers), static_cast<QWidget*>(gui.gbReaction),
                           static_cast<QWidget*>(gui.gbGenericNumbers), static_cast<QWidget*>(gui.gbAlarmNumbers),
                           static_cast<QWidget*>(gui.gbFaultNumbers)})
        SetControlsVisible(group, true);
    CaricaLingua();
    // The hosting zone editor's title says what is edited.
    gui.pnlSelObjName->hide();
}

void TFramePstnEventManagerQV736::ShowNumberCaptions()
{
    const TQV733Pstn* pstn = TheGui()->LinkedPSTN();
    for (int number = 1; number <= TFramePstnEvent::kNumbers; ++number) {
        QCheckBox* box = GetNumberCheckbox(number);
        const TQVAddBkEntry* entry = EntryOf(pstn, number);
        // An absent entry, or one with no phone number, shows x and loses any earlier tip, so no
        // stale text stays on the box.
        if (entry == nullptr || entry->number.isEmpty()) {
            box->setText(QStringLiteral("x"));
            box->setToolTip(QString());
            box->setStatusTip(QString());
            continue;
        }
        // A usable entry shows its number, with ! added when its behaviour is pbNONE. The hint
        // gets the entry's name and number joined by |.
        box->setText(QString::number(number) + (entry->Behaviour() == EAddBkEntryBehaviour_Type::pbNONE ? QStringLiteral("!") : QString()));
        SetControlHint(box, entry->name() + u'|' + entry->number);
    }
}

void TFramePstnEventManagerQV736::DataToForm()
{
    // The captions are refreshed even when no events are linked, since they depend only on the
    // PSTN.
    if (TheGui()->LinkedPSTN() != nullptr)
        ShowNumberCaptions();
    const QList<TComm_Event*> events = TheGui()->LinkedEvents();
    if (events.isEmpty())
        return;
    binding_.DataToForm(events);
    ComputeEnablings();
}

void TFramePstnEventManagerQV736::FormToData()
{
    binding_.FormToData(TheGui()->LinkedEvents());
}

void TFramePstnEventManagerQV736::ComputeEnablings()
{
    TFramePstnEvent& gui = *TheGui();
    const TQV733Pstn* pstn = gui.LinkedPSTN();
    gui.gbTriggers->ShowWarningMarks(pstn);
    // Without a PSTN the groups keep their enabled state.
    if (pstn == nullptr)
        return;
    // A grey box counts as not ticked.
    const auto anyTicked = [](const QList<QCheckBox*>& boxes) {
        return std::ranges::any_of(boxes, [](const QCheckBox* box) { return box->checkState() == Qt::Checked; });
    };
    // Suppose only Fault is ticked: the fault and generic groups are enabled and the alarm group
    // is disabled. Inside an enabled group, a box stays disabled unless its address-book entry
    // exists and IsValid.
    for (const SNumberGroup& rule : kNumberGroups) {
        const bool on = anyTicked(rule.triggers(*gui.gbTriggers));
        (gui.*rule.group)->setEnabled(on);
        for (int number = rule.first; number <= rule.last; ++number) {
            const TQVAddBkEntry* entry = EntryOf(pstn, number);
            GetNumberCheckbox(number)->setEnabled(on && entry != nullptr && entry->IsValid());
        }
    }
}
