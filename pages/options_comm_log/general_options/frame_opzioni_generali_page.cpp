/*
 * Builds the general options page: a tab widget of six scrolling tabs under a row holding the read
 * and send buttons. The Build functions create each tab's widgets and record two things:
 * translatable captions in captions_, which CaricaLingua sets by widget type, and named widget
 * groups in elements_, which ComputeVisibility shows or hides together by asking
 * OptionsElementShown about the linked panel. LinkPanel links the users and threshold frames and,
 * on first link with the outputs tab shown, builds the panel-wide sounder rows; UnlinkModel
 * destroys them again. Changing tab writes the form to the data and reads it back.
 */
#include "pages/options_comm_log/general_options/frame_opzioni_generali_page.h"

#include "app/dialogs/slot_guard.h"
#include "app/page_framework/page_host.h"
#include "app/pictures/gui_shared.h"
#include "app/real_time/qt_audio_player.h"
#include "app/real_time/real_time_poller.h"
#include "app/sounder_event/frame_sounder_event.h"
#include "app/widgets/page_command_row.h"
#include "app/widgets/tspin_edit.h"
#include "common/text/translated.h"
#include "pages/options_comm_log/display_text_field.h"
#include "pages/options_comm_log/general_options/day_night_pictures.h"
#include "pages/options_comm_log/general_options/frame_panel_users.h"
#include "pages/options_comm_log/general_options/frame_threshold_sets.h"
#include "pages/options_comm_log/general_options/general_options_commands.h"
#include "pages/options_comm_log/general_options/general_options_rules.h"
#include "pages/options_comm_log/general_options/panel_wide_sounder_rows.h"
#include "panel_model/panel/qv_panel.h"
#include "panel_model/panel/qv_panel_out.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSlider>
#include <QTabWidget>
#include <QTimeEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// The switch-time sliders run from 0 to 1439, one step per minute of the day.
constexpr int kMinutesPerDay = 1440;
// Longest name accepted by each alarm delay's name field, passed to MakeDisplayTextField.
constexpr int kDelayNameLength = 10;
// The spacing and the play button's and volume picture's width of a sounder row.
constexpr int kSounderRowSpacing = 3;
constexpr int kSounderRowButtonSize = 26;
// Indexed by tab position, so the order must match the tabs vector built in the constructor; the
// same strings serve as translation keys in CaricaLingua.
const char* const kTabCaptions[] = {"General", "Users", "Communicators", "Network", "Delays and Thresholds",
                                    "General Outputs Settings"};

// With a null parent the label gets its owner from the layout it is later added to.
QLabel* NewLabel(QWidget* parent, const QString& name = {})
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    return label;
}

// Returns the same pointer so a new expression can be named inline; names let findChild,
// findChildren and elements_ reach the widgets.
template <class Widget>
Widget* Named(Widget* widget, const char* name)
{
    widget->setObjectName(QLatin1StringView(name));
    return widget;
}

}  // namespace

// One spin of the delays tab: range, step, limit rule and captions.
struct TFrameOpzioniGeneraliPage::SDelaySpin {
    // Pointer to member: AddDelaySpin stores the spin it creates into the page field named here.
    TTspinEdit* TFrameOpzioniGeneraliPage::*spin;
    const char* name;
    const char* caption;
    const char* unit;
    int min;
    int max;
    int step;
    // Stored in delayKinds_ against the spin, so seDelayTimeChange can pick the limit rule for
    // that spin.
    EDelayLimitKind kind;
};

// Beep defaults to the system beep; commands_ gets a reference to this page, so the page must
// outlive it, which holds since the page owns it.
TFrameOpzioniGeneraliPage::TFrameOpzioniGeneraliPage(QWidget* parent)
    : TFramePageSimple(parent), Beep([] { QApplication::beep(); }), tbtnL1Upload(NewPageCommandButton("tbtnL1Upload", kPageReadImage)),
      tbtnL2Download(NewPageCommandButton("tbtnL2Download", kPageSendImage)), pcTabPages(Named(new QTabWidget, "pcTabPages")),
      commands_(std::make_unique<TGeneralOptionsCommands>(*this)), tonePreview_(std::make_unique<TQtAudioPlayer>())
{
    // The users tab starts as a plain widget because TFramePanelUsers is created next with that
    // tab as its parent.
    tabs = {BuildGeneralTab(), new QWidget, BuildCommunicatorsTab(), BuildNetworkTab(), BuildDelaysTab(), BuildGeneralOutputsTab()};
    Users = new TFramePanelUsers(tabs[tabUsers]);
    Users->setObjectName(QStringLiteral("Users"));
    (new QVBoxLayout(tabs[tabUsers]))->addWidget(Users);
    // Each tab goes into a frameless, resizable scroll area, so it fills the page width and
    // scrolls only when taller than the view; object names run tab0 to tab5.
    for (int tab = 0; tab < static_cast<int>(tabs.size()); ++tab) {
        tabs[tab]->setObjectName(QStringLiteral("tab%1").arg(tab));
        auto* scroll = new QScrollArea;
        scroll->setWidget(tabs[tab]);
        scroll->setWidgetResizable(true);
        scroll->setFrameShape(QFrame::NoFrame);
        pcTabPages->addTab(scroll, QLatin1StringView(kTabCaptions[tab]));
    }
    // The command buttons sit above the tabs, and the tab widget takes all the extra height
    // through stretch 1.
    auto* layout = new QVBoxLayout(pnlClient);
    layout->addLayout(NewPageCommandRow({tbtnL1Upload, tbtnL2Download}));
    layout->addWidget(pcTabPages, 1);

    // Each handler runs through GuardSlot under its own name.
    connect(pcTabPages, &QTabWidget::currentChanged, this, [this] { GuardSlot(QStringLiteral("pcTabPagesChange"), [this] { pcTabPagesChange(); }); });
    connect(tbtnL1Upload, &QToolButton::clicked, this, [this] { GuardSlot(QStringLiteral("tbtnL1UploadClick"), [this] { tbtnL1UploadClick(); }); });
    connect(tbtnL2Download, &QToolButton::clicked, this, [this] { GuardSlot(QStringLiteral("tbtnL2DownloadClick"), [this] { tbtnL2DownloadClick(); }); });
}

TFrameOpzioniGeneraliPage::~TFrameOpzioniGeneraliPage() = default;

// Records the widget with its English text for CaricaLingua and returns the widget for inline use;
// callers cast back to the type they passed in, so the static_cast is always exact.
QWidget* TFrameOpzioniGeneraliPage::Caption(QWidget* widget, const char* english)
{
    captions_.emplace_back(widget, english);
    return widget;
}

// A second registration under the same name replaces the first; every widget in the list is shown
// or hidden together by ComputeVisibility.
void TFrameOpzioniGeneraliPage::RegisterElement(const QString& name, QList<QWidget*> widgets)
{
    elements_[name] = std::move(widgets);
}

QWidget* TFrameOpzioniGeneraliPage::BuildGeneralTab()
{
    auto* tab = new QWidget;
    gbGeneral = Named(new QGroupBox(tab), "gbGeneral");
    auto* columns = new QGridLayout(gbGeneral);

    // Day/night mode and the automatic switch times.
    auto* gbDayNight = static_cast<QGroupBox*>(Caption(new QGroupBox, "Day/Night Mode"));
    auto* dayNight = new QVBoxLayout(gbDayNight);
    rgbMode = static_cast<QGroupBox*>(Caption(Named(new QGroupBox, "rgbMode"), "Active Mode"));
    auto* modes = new QHBoxLayout(rgbMode);
    // Button ids 0, 1 and 2 are Day, Night and Auto, in the order of modeCaptions.
    modeGroup = new QButtonGroup(this);
    const char* const modeCaptions[] = {"Day", "Night", "Auto"};
    for (int i = 0; i < 3; ++i) {
        rbMode[i] = static_cast<QRadioButton*>(Caption(new QRadioButton, modeCaptions[i]));
        rbMode[i]->setObjectName(QStringLiteral("rbMode%1").arg(i));
        modeGroup->addButton(rbMode[i], i);
        modes->addWidget(rbMode[i]);
    }
    dayNight->addWidget(rgbMode);
    chkNight2Day = static_cast<QCheckBox*>(Caption(Named(new QCheckBox, "chkNight2Day"), "From Night to Day"));
    chkDay2Night = static_cast<QCheckBox*>(Caption(Named(new QCheckBox, "chkDay2Night"), "From Day to Night"));
    // The two switch checkboxes are built and captioned but kept hidden from the start.
    chkNight2Day->hide();
    chkDay2Night->hide();
    dayNight->addWidget(chkNight2Day);
    dayNight->addWidget(chkDay2Night);
    // The picture sits in a plain widget with no layout, so the row's height is fixed to the
    // picture's height; without it the row would give no size. The slider goes below it and the
    // time label to its right, with column 0 taking all the stretch.
    const auto addTrack = [&](QSlider*& track, QLabel*& timeLabel, QLabel*& picture, const char* name, const char* labelName,
                              const char* pictureName, const QPixmap& mark) {
        auto* pictureRow = new QWidget;
        pictureRow->setFixedHeight(mark.height());
        picture = NewLabel(pictureRow, QLatin1StringView(pictureName));
        picture->setPixmap(mark);
        picture->resize(mark.size());
        track = Named(new QSlider(Qt::Horizontal), name);
        track->setRange(0, kMinutesPerDay - 1);
        // A page step of 60 moves the slider by one hour.
        track->setPageStep(60);
        timeLabel = NewLabel(nullptr, QLatin1StringView(labelName));
        auto* row = new QGridLayout;
        row->addWidget(pictureRow, 0, 0);
        row->addWidget(track, 1, 0);
        row->addWidget(timeLabel, 1, 1);
        row->setColumnStretch(0, 1);
        dayNight->addLayout(row);
    };
    addTrack(tbSunriseTime, lblNightToDayTime, imgSun, "tbSunriseTime", "lblNightToDayTime", "imgSun", SunPicture());
    addTrack(tbSunsetTime, lblDayToNightTime, imgMoon, "tbSunsetTime", "lblDayToNightTime", "imgMoon", MoonPicture());
    pnlHourMarks = Named(new QWidget, "pnlHourMarks");
    auto* marks = new QHBoxLayout(pnlHourMarks);
    marks->setContentsMargins(0, 0, 0, 0);
    // Seven labels, 0, 4, 8 and so on up to 24, separated by equal stretches so they spread across
    // the row under the sliders.
    for (int hour = 0; hour <= 24; hour += 4) {
        if (hour > 0)
            marks->addStretch(1);
        marks->addWidget(new QLabel(QString::number(hour)));
    }
    dayNight->addWidget(pnlHourMarks);
    // Both a mode click and any slider move, including one set from code, run UpdateDayNight.
    connect(modeGroup, &QButtonGroup::idClicked, this, [this] { UpdateDayNight(); });
    for (QSlider* track : {tbSunriseTime, tbSunsetTime})
        connect(track, &QSlider::valueChanged, this, [this] { UpdateDayNight(); });

    // Disablings.
    auto* gbDisablings = static_cast<QGroupBox*>(Caption(new QGroupBox, "Disablings"));
    auto* disablings = new QVBoxLayout(gbDisablings);
    chkDisableNacFire = Named(new QCheckBox, "chkDisableNacFire");
    chkDisableConvZone = Named(new QCheckBox, "chkDisableConvZone");
    chkDisableScreenSaver = Named(new QCheckBox, "chkDisableScreenSaver");
    for (QCheckBox* box : {chkDisableNacFire, chkDisableConvZone, chkDisableScreenSaver})
        disablings->addWidget(box);

    // Power supply and battery.
    auto* gbPowerSupply = static_cast<QGroupBox*>(Caption(new QGroupBox, "Power Supply"));
    auto* power = new QGridLayout(gbPowerSupply);
    cmbPowerSupply = Named(new QComboBox, "cmbPowerSupply");
    cmbBatteryType = Named(new QComboBox, "cmbBatteryType");
    auto* lblBatteryType = Caption(new QLabel, "Battery Type");
    power->addWidget(Caption(new QLabel, "Type"), 0, 0);
    power->addWidget(cmbPowerSupply, 0, 1);
    power->addWidget(lblBatteryType, 1, 0);
    power->addWidget(cmbBatteryType, 1, 1);
    // The battery type label and combo are shown or hidden together under one name.
    RegisterElement(QStringLiteral("cmbBatteryType"), {cmbBatteryType, lblBatteryType});

    // Loop wiring.
    auto* gbLoopWiring = static_cast<QGroupBox*>(Caption(new QGroupBox, "Loop Wiring"));
    auto* wiring = new QGridLayout(gbLoopWiring);
    // Loop labels get their "Loop n" text in CaricaLingua; only loops 2 and 3 are registered, so
    // loop 1 is never hidden by a rule.
    for (int loop = 0; loop < 3; ++loop) {
        cmbWiresLoop[loop] = new QComboBox;
        cmbWiresLoop[loop]->setObjectName(QStringLiteral("cmbWiresLoop%1").arg(loop + 1));
        lblWiresLoop[loop] = new QLabel;
        wiring->addWidget(lblWiresLoop[loop], loop, 0);
        wiring->addWidget(cmbWiresLoop[loop], loop, 1);
    }
    RegisterElement(QStringLiteral("cmbWiresLoop2"), {cmbWiresLoop[1], lblWiresLoop[1]});
    RegisterElement(QStringLiteral("cmbWiresLoop3"), {cmbWiresLoop[2], lblWiresLoop[2]});

    auto* gbActiveLanguage = static_cast<QGroupBox*>(Caption(new QGroupBox, "Active Language"));
    lblActiveLanguage = NewLabel(gbActiveLanguage, QStringLiteral("lblActiveLanguage"));
    (new QVBoxLayout(gbActiveLanguage))->addWidget(lblActiveLanguage);

    gbReactivation = static_cast<QGroupBox*>(Caption(Named(new QGroupBox, "gbReactivation"), "Re-activation on new alarm"));
    cmbOutputReactivationType = Named(new QComboBox, "cmbOutputReactivationType");
    auto* reactivation = new QFormLayout(gbReactivation);
    reactivation->addRow(static_cast<QLabel*>(Caption(NewLabel(gbReactivation, QStringLiteral("lblReactivationMode")), "Reactivation Mode")),
                         cmbOutputReactivationType);

    // Fault reminders.
    gbReminders = static_cast<QGroupBox*>(Caption(Named(new QGroupBox, "gbReminders"), "Resound and Retransmit fault events"));
    auto* reminders = new QGridLayout(gbReminders);
    // Each reminder puts the "Disabled" label and its time edit in the same cell.
    for (int i = 0; i < kReminders; ++i) {
        chkReminder[i] = new QCheckBox;
        chkReminder[i]->setObjectName(QStringLiteral("chkReminder%1").arg(i + 1));
        dtpReminder[i] = new QTimeEdit;
        dtpReminder[i]->setObjectName(QStringLiteral("dtpReminder%1").arg(i + 1));
        dtpReminder[i]->setDisplayFormat(QStringLiteral("HH:mm"));
        // What shows in place of a switched-off reminder's time.
        auto* disabled = new QLabel(QStringLiteral("Disabled  "));
        // toggled fires on changes made from code too, so the label follows loaded data, while
        // clicked below reaches UpdateReminderStatus only for user clicks.
        connect(chkReminder[i], &QCheckBox::toggled, disabled, &QLabel::setHidden);
        reminders->addWidget(chkReminder[i], i, 0);
        reminders->addWidget(disabled, i, 1);
        reminders->addWidget(dtpReminder[i], i, 1);
        connect(chkReminder[i], &QCheckBox::clicked, this, [this] { UpdateReminderStatus(); });
    }
    imgReminderOn = NewLabel(gbReminders, QStringLiteral("imgReminderOn"));
    imgReminderOn->setPixmap(ReminderPicture(true));
    imgReminderOff = NewLabel(gbReminders, QStringLiteral("imgReminderOff"));
    imgReminderOff->setPixmap(ReminderPicture(false));
    // Both lamps span every reminder row, the on lamp in column 2 and the off lamp in column 3;
    // nothing here hides either one.
    reminders->addWidget(imgReminderOn, 0, 2, kReminders, 1);
    reminders->addWidget(imgReminderOff, 0, 3, kReminders, 1);

    // Left column: day/night over two rows, then disablings and reminders; right column: supply,
    // wiring, language and reactivation. Row 4 takes the spare height.
    columns->addWidget(gbDayNight, 0, 0, 2, 1);
    columns->addWidget(gbDisablings, 2, 0);
    columns->addWidget(gbReminders, 3, 0);
    columns->addWidget(gbPowerSupply, 0, 1);
    columns->addWidget(gbLoopWiring, 1, 1);
    columns->addWidget(gbActiveLanguage, 2, 1);
    columns->addWidget(gbReactivation, 3, 1);
    columns->setRowStretch(4, 1);
    RegisterElement(QStringLiteral("chkDisableConvZone"), {chkDisableConvZone});
    RegisterElement(QStringLiteral("chkDisableScreenSaver"), {chkDisableScreenSaver});
    RegisterElement(QStringLiteral("gbReactivation"), {gbReactivation});
    RegisterElement(QStringLiteral("gbReminders"), {gbReminders});
    (new QVBoxLayout(tab))->addWidget(gbGeneral);
    return tab;
}

QWidget* TFrameOpzioniGeneraliPage::BuildCommunicatorsTab()
{
    auto* tab = new QWidget;
    auto* layout = new QVBoxLayout(tab);
    // Tag 0 is PSTN and tag 1 is IP; the enable box is tristate, while the alarm and fault boxes
    // have two states.
    const auto addGroup = [&](const char* title, QCheckBox*& enable, QCheckBox*& alarms, QCheckBox*& faults, const char* prefix, int tag) {
        auto* group = static_cast<QGroupBox*>(Caption(new QGroupBox, title));
        auto* boxes = new QVBoxLayout(group);
        enable = static_cast<QCheckBox*>(Caption(new QCheckBox, "Enabled"));
        alarms = static_cast<QCheckBox*>(Caption(new QCheckBox, "Enable Alarms"));
        faults = static_cast<QCheckBox*>(Caption(new QCheckBox, "Enable Faults"));
        enable->setObjectName(QStringLiteral("chk%1Enable").arg(QLatin1StringView(prefix)));
        alarms->setObjectName(QStringLiteral("chk%1Alarms").arg(QLatin1StringView(prefix)));
        faults->setObjectName(QStringLiteral("chk%1Faults").arg(QLatin1StringView(prefix)));
        enable->setTristate(true);
        // Adding the boxes to the group's layout makes the group their parent, which
        // ComputeVisibility relies on when it hides a whole communicator through parentWidget.
        for (QCheckBox* box : {enable, alarms, faults})
            boxes->addWidget(box);
        layout->addWidget(group);
        connect(enable, &QCheckBox::clicked, this,
                [this, tag] { GuardSlot(QStringLiteral("chkCommunicatorEnableClick"), [this, tag] { chkCommunicatorEnableClick(tag); }); });
    };
    addGroup("PSTN", chkPSTNEnable, chkPSTNAlarms, chkPSTNFaults, "PSTN", 0);
    addGroup("IP", chkIPEnable, chkIPAlarms, chkIPFaults, "IP", 1);
    layout->addStretch(1);
    return tab;
}

QWidget* TFrameOpzioniGeneraliPage::BuildNetworkTab()
{
    auto* tab = new QWidget;
    auto* layout = new QGridLayout(tab);
    chkNetworkEnable = static_cast<QCheckBox*>(Caption(Named(new QCheckBox, "chkNetworkEnable"), "Enable Network"));
    layout->addWidget(chkNetworkEnable, 0, 0, 1, 3);
    // Each list takes one column, with its caption in row 1 above it in row 2; the returned label
    // is registered with the list below.
    const auto addList = [&](QListWidget*& list, const char* name, const char* caption, int column) {
        list = Named(new QListWidget, name);
        QWidget* label = Caption(new QLabel, caption);
        layout->addWidget(label, 1, column);
        layout->addWidget(list, 2, column);
        return label;
    };
    QWidget* lblRepeaters = addList(clbRepeaters, "clbRepeaters", "Repeaters", 0);
    QWidget* lblMfis = addList(clbMfis, "clbMfis", "MFIs", 1);
    QWidget* lblSlaves = addList(clbSlaves, "clbSlaves", "Slaves", 2);
    auto* options = static_cast<QGroupBox*>(Caption(new QGroupBox, "Options"));
    auto* optionBoxes = new QVBoxLayout(options);
    chkNetworkCommands = static_cast<QCheckBox*>(Caption(Named(new QCheckBox, "chkNetworkCommands"), "Allow Network Commands"));
    chkNetworkSilenceBuzzer =
        static_cast<QCheckBox*>(Caption(Named(new QCheckBox, "chkNetworkSilenceBuzzer"), "Allow Buzzer Silence"));
    optionBoxes->addWidget(chkNetworkCommands);
    optionBoxes->addWidget(chkNetworkSilenceBuzzer);
    layout->addWidget(options, 3, 0, 1, 3);
    layout->setRowStretch(4, 1);
    RegisterElement(QStringLiteral("clbRepeaters"), {clbRepeaters, lblRepeaters});
    RegisterElement(QStringLiteral("clbMfis"), {clbMfis, lblMfis});
    // The network commands option is grouped with the slaves list, so it is hidden whenever the
    // slaves are.
    RegisterElement(QStringLiteral("clbSlaves"), {clbSlaves, lblSlaves, chkNetworkCommands});
    // Only user clicks on the network box reach UpdateNetworkEnablings.
    connect(chkNetworkEnable, &QCheckBox::clicked, this, [this] { UpdateNetworkEnablings(); });
    return tab;
}

// Sets the spin's range and step from the row and starts it at its minimum. Its kind is then
// recorded for seDelayTimeChange, its change signal is wired to seDelayTimeChange, and the page
// field is filled through the row's member pointer.
TTspinEdit* TFrameOpzioniGeneraliPage::AddDelaySpin(const SDelaySpin& row)
{
    auto* spin = Named(new TTspinEdit, row.name);
    spin->SetMinValue(row.min);
    spin->SetMaxValue(row.max);
    spin->SetIncrement(row.step);
    spin->SetFormat(QStringLiteral("0"));
    spin->SetCanEdit(false);  // changed through the arrows only
    spin->SetValue(row.min);
    delayKinds_[spin] = row.kind;
    connect(spin, &TTspinEdit::OnChange, this, [this, spin] { seDelayTimeChange(spin); });
    this->*row.spin = spin;
    return spin;
}

QWidget* TFrameOpzioniGeneraliPage::BuildDelaysTab()
{
    using enum EDelayLimitKind;
    auto* tab = new QWidget;
    gbPanelDelays = static_cast<QGroupBox*>(Caption(Named(new QGroupBox, "gbPanelDelays"), "Programmable Panel Delays"));
    auto* panelDelays = new QGridLayout(gbPanelDelays);
    // Each row gives range and step in its unit; for example, the silence duration runs from 30 to
    // 300 seconds in steps of 1.
    const SDelaySpin rows[] = {
        {&TFrameOpzioniGeneraliPage::seInvestigationTime, "seInvestigationTime", "Investigation Time", "[s]", 0, 600, 1, Investigation},
        {&TFrameOpzioniGeneraliPage::seMainsFaultDelay, "seMainsFaultDelay", "Mains Fault Delay", "[m]", 0, 30, 1, OwnRange},
        {&TFrameOpzioniGeneraliPage::sePreAlarmDuration, "sePreAlarmDuration", "Delay to Alarm duration", "[s]", 0, 600, 1, PrealarmDuration},
        {&TFrameOpzioniGeneraliPage::seSilenceDuration, "seSilenceDuration", "Silence duration", "[s]", 30, 300, 1, OwnRange},
        {&TFrameOpzioniGeneraliPage::seResetTime, "seResetTime", "Reset Time", "[s]", 2, 15, 1, OwnRange},
        {&TFrameOpzioniGeneraliPage::seMonostableOutputsTime, "seMonostableOutputsTime", "Monostable Outputs Time", "[m]", 1, 30, 1, OwnRange},
        {&TFrameOpzioniGeneraliPage::seTimedWarningDuration, "seTimedWarningDuration", "Timed Warning duration", "[s]", 3, 60, 1, OwnRange},
    };
    int line = 0;
    // Every row is registered under its spin's name; the removal below then leaves only
    // seMonostableOutputsTime and seTimedWarningDuration under visibility rules.
    for (const SDelaySpin& row : rows) {
        QWidget* label = Caption(new QLabel, row.caption);
        auto* unit = new QLabel(QLatin1StringView(row.unit));
        TTspinEdit* spin = AddDelaySpin(row);
        panelDelays->addWidget(label, line, 0);
        panelDelays->addWidget(spin, line, 1);
        panelDelays->addWidget(unit, line, 2);
        RegisterElement(QLatin1StringView(row.name), {spin, label, unit});
        // Only the silence row gets a fourth column, the Disabled box; silenceParts_ keeps its
        // spin, label and unit for UpdateSilenceEnabling.
        if (spin == seSilenceDuration) {
            chkSilenceDuration = static_cast<QCheckBox*>(Caption(Named(new QCheckBox, "chkSilenceDuration"), "Disabled"));
            panelDelays->addWidget(chkSilenceDuration, line, 3);
            silenceParts_ = {seSilenceDuration, label, unit};
            connect(chkSilenceDuration, &QCheckBox::clicked, this, [this] { UpdateSilenceEnabling(); });
        }
        ++line;
    }
    // Only some spins follow a rule; the others are always shown.
    for (const char* always : {"seInvestigationTime", "seMainsFaultDelay", "sePreAlarmDuration", "seSilenceDuration", "seResetTime"})
        elements_.remove(QLatin1StringView(always));
    RegisterElement(QStringLiteral("chkSilenceDuration"), {chkSilenceDuration});
    btnResetPanelDelays = Named(new QPushButton, "btnResetPanelDelays");
    panelDelays->addWidget(btnResetPanelDelays, line, 0, 1, 4);

    gbAlarmDelays = static_cast<QGroupBox*>(Caption(Named(new QGroupBox, "gbAlarmDelays"), "Programmable Alarm Delays"));
    auto* alarmDelays = new QGridLayout(gbAlarmDelays);
    // Alarm delays run from 0 to 600 seconds in steps of 10 and all share the AlarmDelay rule.
    for (int i = 0; i < kAlarmDelays; ++i) {
        sePanelDelay[i] = new TTspinEdit;
        sePanelDelay[i]->setObjectName(QStringLiteral("sePanelDelay%1").arg(i + 1));
        sePanelDelay[i]->SetMinValue(0);
        sePanelDelay[i]->SetMaxValue(600);
        sePanelDelay[i]->SetIncrement(10);
        sePanelDelay[i]->SetFormat(QStringLiteral("0"));
        sePanelDelay[i]->SetCanEdit(false);
        sePanelDelay[i]->SetValue(0);
        delayKinds_[sePanelDelay[i]] = AlarmDelay;
        // The lambda captures the index and reads sePanelDelay[i] when it runs, which is already
        // set because the connection is made after it.
        connect(sePanelDelay[i], &TTspinEdit::OnChange, this, [this, i] { seDelayTimeChange(sePanelDelay[i]); });
        ePanelDelayName[i] = new QLineEdit;
        ePanelDelayName[i]->setObjectName(QStringLiteral("ePanelDelayName%1").arg(i + 1));
        MakeDisplayTextField(ePanelDelayName[i], kDelayNameLength);
        alarmDelays->addWidget(new QLabel(QString::number(i + 1)), i, 0);
        alarmDelays->addWidget(ePanelDelayName[i], i, 1);
        alarmDelays->addWidget(sePanelDelay[i], i, 2);
        alarmDelays->addWidget(new QLabel(QStringLiteral("[s]")), i, 3);
    }
    btnResetAlarmDelays = Named(new QPushButton, "btnResetAlarmDelays");
    alarmDelays->addWidget(btnResetAlarmDelays, kAlarmDelays, 0, 1, 4);
    // Argument 0 resets the alarm delays and 1 the panel delays.
    connect(btnResetAlarmDelays, &QPushButton::clicked, this, [this] { btnResetDelaysClick(0); });
    connect(btnResetPanelDelays, &QPushButton::clicked, this, [this] { btnResetDelaysClick(1); });

    // The threshold sets are shown or hidden under the name gbNxbThresholds.
    Thresholds = new TFrameThresholdSets;
    RegisterElement(QStringLiteral("gbNxbThresholds"), {Thresholds});

    auto* layout = new QGridLayout(tab);
    layout->addWidget(gbPanelDelays, 0, 0);
    layout->addWidget(gbAlarmDelays, 1, 0);
    // The threshold sets sit to the right, spanning both delay groups.
    layout->addWidget(Thresholds, 0, 1, 2, 1);
    layout->setRowStretch(2, 1);
    // The groups keep their own width when the threshold sets are hidden (first family).
    layout->setColumnStretch(2, 1);
    return tab;
}

QWidget* TFrameOpzioniGeneraliPage::BuildGeneralOutputsTab()
{
    auto* tab = new QWidget;
    auto* layout = new QVBoxLayout(tab);
    // The column headers above the rows (alarm, pre-alarm, warning), laid out as a row's
    // columns: event name, tone with its play button, volume with its picture, then the beacon
    // lists, whose width the header takes from the rows once they exist.
    const auto soundGroup = [&](const char* name, const char* title) {
        auto* group = static_cast<QGroupBox*>(Caption(Named(new QGroupBox, name), title));
        auto* rows = new QVBoxLayout(group);
        // Only the header row is built here; the sounder rows are added to each group later, in
        // LinkPanel.
        auto* headers = new QHBoxLayout;
        auto* columns = new QGridLayout;
        columns->setHorizontalSpacing(kSounderRowSpacing);
        // A column without a header is as wide as the row's cell under it: its share of the
        // width (the event names) or the button's size.
        const std::pair<const char*, int> cells[] = {{nullptr, 2}, {"Tone", 3}, {nullptr, 0}, {"Volume", 2}, {nullptr, 0}};
        for (int column = 0; column < static_cast<int>(std::size(cells)); ++column) {
            const auto& [header, stretch] = cells[column];
            columns->setColumnStretch(column, stretch);
            // For example, column 2 has no header and stretch 0, so it gets a fixed 26-pixel
            // spacer, matching the play button under it.
            if (header != nullptr)
                columns->addWidget(Caption(new QLabel, header), 0, column);
            else if (stretch > 0)
                columns->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, column);
            else
                columns->addItem(new QSpacerItem(kSounderRowButtonSize, 0, QSizePolicy::Fixed, QSizePolicy::Minimum), 0, column);
        }
        headers->addLayout(columns, 1);
        // Both groups use the same object name for this label, so LinkPanel finds and sizes both
        // through findChildren.
        auto* beacon = static_cast<QLabel*>(Caption(Named(new QLabel, "lblBeaconHeader"), "Beacon"));
        // The left margin matches the spacing between the header cells, so the caption starts
        // where the rows' beacon lists do.
        beacon->setContentsMargins(kSounderRowSpacing, 0, 0, 0);
        headers->addWidget(beacon);
        rows->addLayout(headers);
        layout->addWidget(group);
        return group;
    };
    gbWallSounders = soundGroup("gbWallSounders", "Panel Wide Settings for Wall Sounders / Beacons");
    gbBaseSounders = soundGroup("gbBaseSounders", "Panel Wide Settings for Base Sounders / Beacons");
    gbPulseOn = static_cast<QGroupBox*>(Caption(Named(new QGroupBox, "gbPulseOn"), "Pulse On"));
    auto* pulses = new QHBoxLayout(gbPulseOn);
    chkPulseOnDetectorAlarm = static_cast<QCheckBox*>(Caption(Named(new QCheckBox, "chkPulseOnDetectorAlarm"), "Detector Alarm"));
    chkPulseOnPrealarm = static_cast<QCheckBox*>(Caption(Named(new QCheckBox, "chkPulseOnPrealarm"), "Delay to Alarm"));
    chkPulseOnWarning = static_cast<QCheckBox*>(Caption(Named(new QCheckBox, "chkPulseOnWarning"), "Warning"));
    for (QCheckBox* box : {chkPulseOnDetectorAlarm, chkPulseOnPrealarm, chkPulseOnWarning})
        pulses->addWidget(box);
    layout->addWidget(gbPulseOn);
    gbNotes = static_cast<QGroupBox*>(Caption(Named(new QGroupBox, "gbNotes"), "Notes"));
    auto* notes = new QVBoxLayout(gbNotes);
    // The note labels get their text in CaricaLingua, which finds them by these names.
    for (const char* name : {"lblNote1", "lblNote2"})
        notes->addWidget(NewLabel(gbNotes, QLatin1StringView(name)));
    layout->addWidget(gbNotes);
    layout->addStretch(1);
    // Only the notes group is registered here; the sound and pulse groups stay shown.
    RegisterElement(QStringLiteral("gbNotes"), {gbNotes});
    return tab;
}

void TFrameOpzioniGeneraliPage::LinkPanel(TQVPanel* PnlTolink, TQVInstallation* owner)
{
    // The base link runs first, and the users and threshold frames follow the same panel, or none
    // when it is null.
    TFramePageSimple::LinkPanel(PnlTolink, owner);
    Users->LinkPanel(PnlTolink);
    Thresholds->LinkPanel(PnlTolink);
    // With no panel the outputs tab is hidden and no sounder rows are built.
    generalOutputsShown_ = PnlTolink != nullptr && OptionsElementShown(QStringLiteral("tabGeneralOutputs"), *PnlTolink);
    pcTabPages->setTabVisible(tabGeneralOutputs, generalOutputsShown_);
    // Decided once: a later change of firmware or supply takes effect when the page reopens.
    if (generalOutputsShown_ && sounderRows_ == nullptr) {
        sounderRows_ = std::make_unique<TPanelWideSounderRows>(*PnlTolink, gbWallSounders, gbBaseSounders, tonePreview_.get());
        // The beacon header stands above the rows' beacon lists.
        const int beaconWidth = sounderRows_->Rows().first()->pnlBeacon->sizeHint().width();
        for (QLabel* header : findChildren<QLabel*>(QStringLiteral("lblBeaconHeader")))
            header->setFixedWidth(beaconWidth);
    }
}

void TFrameOpzioniGeneraliPage::LinkLangMngr(const TlanguageMngr* LangToLink)
{
    TFramePageSimple::LinkLangMngr(LangToLink);
    // Without sounder rows only the base class gets the language manager.
    if (sounderRows_ != nullptr)
        sounderRows_->LinkLangMngr(LangToLink);
}

const std::vector<SPanelWideSoundEvent>& TFrameOpzioniGeneraliPage::SoundEvents() const
{
    // A static empty vector lets the method return a reference even when no rows exist.
    static const std::vector<SPanelWideSoundEvent> none;
    return sounderRows_ != nullptr ? sounderRows_->Events() : none;
}

void TFrameOpzioniGeneraliPage::UnlinkModel()
{
    // The users list is refilled after unlinking, and dropping the sounder rows lets the next
    // LinkPanel build fresh ones.
    TFramePageSimple::UnlinkModel();
    Users->LinkPanel(nullptr);
    Users->FillUsersList();
    Thresholds->LinkPanel(nullptr);
    sounderRows_.reset();
}

bool TFrameOpzioniGeneraliPage::RealTimeRunning() const
{
    // True only while a host is set and its poller thread reports tsRUNNING.
    return host_ != nullptr && host_->Poller().ThreadStatus() == tsRUNNING;
}

void TFrameOpzioniGeneraliPage::CaricaLingua()
{
    SetTitle(Tr(linkedLang, "General options").toUpper());
    // The page icon is set only when the shared pictures exist.
    if (guiShared() != nullptr)
        SetPageIcon(guiShared()->img20x20.Pixmap(kPageImage));
    for (int tab = 0; tab < static_cast<int>(tabs.size()); ++tab)
        pcTabPages->setTabText(tab, Tr(linkedLang, kTabCaptions[tab]));
    for (const auto& [widget, english] : captions_) {
        const QString text = Tr(linkedLang, english);
        // Group boxes are tested first and set their title; checkboxes, radio and push buttons set
        // their text as buttons, labels set theirs, and any other widget type is left unchanged.
        if (auto* box = qobject_cast<QGroupBox*>(widget))
            box->setTitle(text);
        else if (auto* button = qobject_cast<QAbstractButton*>(widget))
            button->setText(text);
        else if (auto* label = qobject_cast<QLabel*>(widget))
            label->setText(text);
    }
    const QString disable = Tr(linkedLang, "Disable") + u' ';
    // The NAC box names the terminal of the output in slot 0, and just the translated word when
    // there is no panel or no output there.
    const TQVPanelOut* nac = linkedPanel != nullptr ? linkedPanel->GetOutputBySlot(0) : nullptr;
    chkDisableNacFire->setText(disable + (nac != nullptr ? nac->TerminalLabel : QString()));
    chkDisableConvZone->setText(disable + Tr(linkedLang, "Conventional Zone"));
    chkDisableScreenSaver->setText(disable + Tr(linkedLang, "Screen Saver"));
    for (int loop = 0; loop < 3; ++loop)
        lblWiresLoop[loop]->setText(Tr(linkedLang, "Loop") + u' ' + QString::number(loop + 1));
    for (int i = 0; i < kReminders; ++i)
        chkReminder[i]->setText(Tr(linkedLang, "Reminder") + u' ' + QString::number(i + 1));
    btnResetAlarmDelays->setText(Tr(linkedLang, "Reset"));
    btnResetPanelDelays->setText(Tr(linkedLang, "Reset"));
    // findChild finds the note labels because BuildGeneralOutputsTab created them as children of
    // gbNotes under these names.
    gbNotes->findChild<QLabel*>(QStringLiteral("lblNote1"))
        ->setText(QStringLiteral("(1) - ")
                  + Tr(linkedLang, "Closest available sound volume will be used if the device does not support the volume level shown."));
    gbNotes->findChild<QLabel*>(QStringLiteral("lblNote2"))
        ->setText(QStringLiteral("(2) - ") + Tr(linkedLang, "Beacon device will behave as ON if HI beacon intensity is not available."));
    Users->CaricaLingua(linkedLang);
    Thresholds->CaricaLingua(linkedLang);
    if (sounderRows_ != nullptr)
        sounderRows_->CaricaLingua();
    tbtnL1Upload->setText(Tr(linkedLang, "Read Page"));
    tbtnL2Download->setText(Tr(linkedLang, "Send Page"));
}

// The page opens on its first tab. The tab control stays shown: the view shows the page
// after filling it, so a control hidden here would stay hidden.
void TFrameOpzioniGeneraliPage::FrameShow(TTavrinFrame* Sender)
{
    TFramePageSimple::FrameShow(Sender);
    // Blocking the signal keeps the move to the first tab from running pcTabPagesChange and its
    // form and data round trip.
    const QSignalBlocker blocker(pcTabPages);
    pcTabPages->setCurrentIndex(tabGeneral);
}

void TFrameOpzioniGeneraliPage::ComputeVisibility()
{
    {
        const QSignalBlocker blocker(pcTabPages);
        pcTabPages->setCurrentIndex(tabGeneral);
    }
    pcTabPages->show();
    // Without a panel the element groups keep whatever visibility they had.
    if (linkedPanel == nullptr)
        return;
    // Each registered name is asked about once, and the answer applies to every widget listed
    // under it.
    for (auto element = elements_.cbegin(); element != elements_.cend(); ++element) {
        const bool shown = OptionsElementShown(element.key(), *linkedPanel);
        for (QWidget* widget : element.value())
            widget->setVisible(shown);
    }
    // A panel without one of the communicators shows no box for it.
    chkPSTNEnable->parentWidget()->setVisible(linkedPanel->CommunicatorPSTN() != nullptr);
    chkIPEnable->parentWidget()->setVisible(linkedPanel->CommunicatorIP() != nullptr);
    // The lists are refilled each time, so their items follow the panel's current counts.
    FillNetworkList(clbRepeaters, linkedPanel->Num_Repeaters(), "Repeater");
    FillNetworkList(clbMfis, linkedPanel->Num_Mfis(), "MFI");
    FillNetworkList(clbSlaves, linkedPanel->Num_Slaves(), "Slave");
    // Names of alarm delays are the panel's own only on the second family.
    for (QLineEdit* name : ePanelDelayName)
        name->setReadOnly(linkedPanel->PanelType() != Epanel_Type::ptQV736);
    // Sounder rows exist only when the outputs tab was shown at link time.
    if (sounderRows_ != nullptr)
        sounderRows_->ComputeVisibility();
}

// Clears first so repeated calls do not add items twice; a count of 0 leaves the list empty. Items
// read, for example, "Slave 1" to "Slave n". They can be checked in three states but not selected,
// and each starts unchecked.
void TFrameOpzioniGeneraliPage::FillNetworkList(QListWidget* list, int count, const char* caption)
{
    list->clear();
    for (int i = 0; i < count; ++i) {
        auto* item = new QListWidgetItem(Tr(linkedLang, caption) + u' ' + QString::number(i + 1), list);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsUserTristate);
        item->setCheckState(Qt::Unchecked);
    }
}

// Writes the form into the data, then refills the whole form from it, so every tab shows the
// stored values, including changes made on the tab just left.
void TFrameOpzioniGeneraliPage::pcTabPagesChange()
{
    FormToData();
    DataToForm();
}
