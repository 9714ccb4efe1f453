/*
 * Builds the Triggers group: five check boxes in a grid, with an 11 x 11 warning mark beside
 * Alarm, Delay to Alarm and Fault. CaricaLingua sets the texts, and BindTo ties each box to one
 * flag of the events' general trigger mask. ShowWarningMarks is called by the managers after
 * loading and on clicks. It shows a mark when its box is ticked or grey but the communicator does
 * not report that kind of event.
 */
#include "pages/loop_zone/zone_reactions/event_triggers_box.h"

#include "app/pictures/gui_shared.h"
#include "common/events/comm_event.h"
#include "common/events/panel_communicator.h"
#include "common/text/translated.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>

namespace {
// Image of the warning mark in the shared 11 x 11 list.
constexpr int kWarningMarkImage = 4;

QCheckBox* NewBox(QWidget* parent, const char* name)
{
    auto* box = new QCheckBox(parent);
    box->setObjectName(QLatin1StringView(name));
    return box;
}

QLabel* NewMark(QWidget* parent, const char* name)
{
    auto* mark = new QLabel(parent);
    mark->setObjectName(QLatin1StringView(name));
    mark->setFixedSize(11, 11);
    return mark;
}

// An empty pixmap hides the mark, and the label's fixed size keeps its slot in the layout. The
// warningShown property records the decision; with no guiShared it still says shown although no
// picture is set.
void ShowMark(QLabel* mark, bool shown)
{
    mark->setPixmap(shown && guiShared() != nullptr ? guiShared()->img11x11.Pixmap(kWarningMarkImage) : QPixmap());
    mark->setProperty("warningShown", shown);
}

// The flag of the general trigger mask a box stands for.
using TriggerFlag = bool TGeneralEventMask::*;
} // namespace

// A partially checked box counts like a checked one; only an unchecked box, or a communicator that
// reports, hides the mark.
bool WarningMarkShown(bool communicatorReports, Qt::CheckState box)
{
    return !communicatorReports && box != Qt::Unchecked;
}

TEventTriggersBox::TEventTriggersBox(QWidget* parent)
    : QGroupBox(parent),
      chkAlarm(NewBox(this, "chkAlarm")),
      chkPreAlarm(NewBox(this, "chkPreAlarm")),
      chkWarning(NewBox(this, "chkWarning")),
      chkFault(NewBox(this, "chkFault")),
      chkTest(NewBox(this, "chkTest")),
      pbxWrnAlm(NewMark(this, "pbxWrnAlm")),
      pbxWrnPreAlm(NewMark(this, "pbxWrnPreAlm")),
      pbxWrnFault(NewMark(this, "pbxWrnFault"))
{
    setObjectName(QStringLiteral("gbTriggers"));
    auto* layout = new QGridLayout(this);
    // Column 2 takes all the spare width, which keeps the boxes and marks packed at the left.
    layout->setColumnStretch(2, 1);
    const std::pair<QCheckBox*, QLabel*> rows[] = {
        {chkAlarm, pbxWrnAlm}, {chkPreAlarm, pbxWrnPreAlm}, {chkWarning, nullptr}, {chkFault, pbxWrnFault}, {chkTest, nullptr},
    };
    int row = 0;
    // Warning and Test have no mark, so their rows leave column 1 empty.
    for (const auto& [box, mark] : rows) {
        layout->addWidget(box, row, 0);
        if (mark != nullptr)
            layout->addWidget(mark, row, 1);
        ++row;
    }
}

QList<QCheckBox*> TEventTriggersBox::Boxes() const
{
    return {chkAlarm, chkPreAlarm, chkWarning, chkFault, chkTest};
}

void TEventTriggersBox::CaricaLingua(const TlanguageMngr* language)
{
    setTitle(Tr(language, "Triggers"));
    const std::pair<QCheckBox*, const char*> captions[] = {
        {chkAlarm, "Alarm"}, {chkPreAlarm, "Delay to Alarm"}, {chkWarning, "Warning"}, {chkFault, "Fault"}, {chkTest, "Test"},
    };
    for (const auto& [box, caption] : captions)
        box->setText(Tr(language, caption));
}

void TEventTriggersBox::BindTo(TMultiObjectBinding<TComm_Event>& binding)
{
    // Pointers to members let one pair of lambdas serve all five boxes. Each lambda captures its
    // flag by value, because the array is gone when BindTo returns.
    const std::pair<QCheckBox*, TriggerFlag> flags[] = {
        {chkAlarm, &TGeneralEventMask::Alarm},   {chkPreAlarm, &TGeneralEventMask::Prealarm},
        {chkWarning, &TGeneralEventMask::Warning}, {chkFault, &TGeneralEventMask::Fault},
        {chkTest, &TGeneralEventMask::WalkTest},
    };
    for (const auto& [box, flag] : flags) {
        binding.BindCheck(
            box, [flag](const TComm_Event& event) { return event.Trigger_Mask.General().*flag; },
            [flag](TComm_Event& event, bool on) { event.Trigger_Mask.General().*flag = on; });
    }
}

void TEventTriggersBox::ShowWarningMarks(const TPanelCommunicator* communicator)
{
    // Without a communicator both kinds count as reporting, so no mark shows. Delay to Alarm
    // follows the alarm setting.
    const bool alarms = communicator == nullptr || communicator->AlarmEventsEnabled;
    const bool faults = communicator == nullptr || communicator->FaultEventsEnabled;
    ShowMark(pbxWrnAlm, WarningMarkShown(alarms, chkAlarm->checkState()));
    ShowMark(pbxWrnPreAlm, WarningMarkShown(alarms, chkPreAlarm->checkState()));
    ShowMark(pbxWrnFault, WarningMarkShown(faults, chkFault->checkState()));
}
