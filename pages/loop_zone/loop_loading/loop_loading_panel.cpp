/*
 * Builds the loading panel: five tabs, each holding one group box with a grid of captions, spins
 * and bar rows. Every caption widget is recorded in captions_ with its English text and suffix, so
 * CaricaLingua can translate tab titles, group titles and labels again at any time. LoadValues
 * fills the spins without emitting valuesEdited, and StoreValues writes them back to a physical
 * loop. Show copies a computed SLoopLoadingView onto the labels, the bars and the icons of the
 * Load and Global Load tabs.
 */
#include "pages/loop_zone/loop_loading/loop_loading_panel.h"

#include "app/pictures/gui_shared.h"
#include "app/widgets/clamping_spin_box.h"
#include "common/generic_model/phisical_loop.h"
#include "common/text/translated.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabWidget>

namespace {

// These tab indexes follow the order of the Group calls in the constructor: Load, Wiring, Leds,
// Global Load, Dash.
constexpr int kLoadTab = 0;
constexpr int kGlobalTab = 3;

// CaricaLingua indexes this array by tab position, so it needs one caption for each of the five
// tabs, in the same order.
const char* const kTabCaptions[] = {"Load", "Wiring", "Leds", "Global Load", "Dash"};

template <class Spin = QSpinBox>
Spin* NewSpin(QWidget* parent, int maximum, int value)
{
    auto* spin = new Spin(parent);
    // The range is set before the value so that a start value above QSpinBox's default maximum of
    // 99, such as 2000, is not clamped.
    spin->setRange(0, maximum);
    spin->setValue(value);
    return spin;
}

QGridLayout* Group(QTabWidget* tabs, QGroupBox*& group)
{
    // The tab is added untitled; its text is set later by CaricaLingua.
    auto* page = new QWidget(tabs);
    tabs->addTab(page, QString());
    group = new QGroupBox(page);
    (new QVBoxLayout(page))->addWidget(group);
    // The group is handed back through the reference so the caller can register its title for
    // translation.
    return new QGridLayout(group);
}

} // namespace

TLoopLoadingPanel::TLoopLoadingPanel(QWidget* parent)
    : QWidget(parent),
      tabs(new QTabWidget(this)),
      seAlarmPercentage(NewSpin<TClampingSpinBox>(this, 100, 50)),
      seWireLength(NewSpin<TClampingSpinBox>(this, 2000, 2000)),
      seRemoteLedsNumber(NewSpin(this, 255, 0)),
      seRemoteLedCurrent(NewSpin(this, 100, 5)),
      lblMaxWireRes(new QLabel(QStringLiteral("-"), this)),
      lblSuggestedWire(new QLabel(this)),
      lblActivationPoints(new QLabel(this)),
      lblWireResCaption(new QLabel(this))
{
    (new QVBoxLayout(this))->addWidget(tabs);
    layout()->setContentsMargins(0, 0, 0, 0);
    QGroupBox* group = nullptr;

    QGridLayout* load = Group(tabs, group);
    // The group title is registered with an empty suffix, so no colon is added to it.
    captions_.append({group, "Loop Load", ""});
    load->addWidget(AddCaption(group, "Activation Points on Loop"), 0, 0);
    load->addWidget(lblActivationPoints, 0, 1);
    // AddBarRow appends at rowCount(), so after the points row at row 0 these bars land on rows 1
    // to 3. That is why the alarm percentage uses row 4.
    standby_ = AddBarRow(load, "Drain in Stand-By");
    // With no caption the label is left out of translation, and Show writes view.alarmCaption into
    // it each time.
    alarm_ = AddBarRow(load, nullptr);
    signal_ = AddBarRow(load, "Signal Drain");
    load->addWidget(AddCaption(group, "Alarm Percentage"), 4, 0);
    load->addWidget(seAlarmPercentage, 4, 1);
    load->addWidget(new QLabel(QStringLiteral("%"), group), 4, 2);

    QGridLayout* wiring = Group(tabs, group);
    captions_.append({group, "Loop Wiring", ""});
    wiring->addWidget(AddCaption(group, "Wire Length"), 0, 0);
    wiring->addWidget(seWireLength, 0, 1);
    wiring->addWidget(new QLabel(QStringLiteral("m"), group), 0, 2);
    wire_ = AddBarRow(wiring, nullptr);
    wiring->addWidget(lblWireResCaption, 2, 0);
    wiring->addWidget(lblMaxWireRes, 2, 1);
    wiring->addWidget(AddCaption(group, "Suggested Wire from DB"), 3, 0);
    // A wire's name can be longer than the panel is wide: it wraps between words rather than
    // losing its end, which would name another wire ("... PH1" for "... PH120").
    lblSuggestedWire->setWordWrap(true);
    // A column span of -1 stretches the label to the grid's last column, which gives the wrapped
    // name the full width.
    wiring->addWidget(lblSuggestedWire, 3, 1, 1, -1);

    QGridLayout* leds = Group(tabs, group);
    captions_.append({group, "Remote Leds", ""});
    // The LED captions pass an empty suffix and so get no trailing colon.
    leds->addWidget(AddCaption(group, "Number of LEDs", ""), 0, 0);
    leds->addWidget(seRemoteLedsNumber, 0, 1);
    leds->addWidget(AddCaption(group, "LED Current", ""), 1, 0);
    leds->addWidget(seRemoteLedCurrent, 1, 1);
    leds->addWidget(new QLabel(QStringLiteral("mA"), group), 1, 2);

    QGridLayout* global = Group(tabs, group);
    captions_.append({group, "Logic Loop Load", ""});
    globalPoints_ = AddBarRow(global, "Activation Points");
    globalStandby_ = AddBarRow(global, "Loop Drain in Stand-By");
    globalAlarm_ = AddBarRow(global, "Loop Drain in Alarm");
    globalWire_ = AddBarRow(global, "Total Loop Wire Length");
    globalSignal_ = AddBarRow(global, "Loop Signal Drain");

    // The Dash tab gets only its titled group box and no contents.
    Group(tabs, group);
    captions_.append({group, "Global Load", ""});

    // These placeholders show until the first Show call replaces them.
    lblWireResCaption->setText(QStringLiteral("Max. Wire Res. (50%):"));
    lblSuggestedWire->setText(QStringLiteral("None"));
    // Every spin change is reported, including one made by code. LoadValues blocks these signals
    // while it loads.
    for (QSpinBox* spin : std::initializer_list<QSpinBox*>{seAlarmPercentage, seWireLength, seRemoteLedsNumber, seRemoteLedCurrent})
        connect(spin, &QSpinBox::valueChanged, this, &TLoopLoadingPanel::valuesEdited);
    // The first pass is run with no language manager so that every caption receives a text.
    CaricaLingua(nullptr);
}

QLabel* TLoopLoadingPanel::AddCaption(QWidget* parent, const char* english, const char* suffix)
{
    auto* label = new QLabel(parent);
    // The label stays empty until CaricaLingua sets its text.
    captions_.append({label, english, suffix});
    return label;
}

TLoopLoadingPanel::SBarRow TLoopLoadingPanel::AddBarRow(QGridLayout* grid, const char* caption)
{
    QWidget* group = grid->parentWidget();
    const int row = grid->rowCount();
    SBarRow bar{caption != nullptr ? AddCaption(group, caption) : new QLabel(group), new QLabel(group),
                new QProgressBar(group), new QLabel(group)};
    // The range 0-100 matches SLoadingBar.bar, and the percent label next to the bar carries the
    // number.
    bar.bar->setRange(0, 100);
    bar.bar->setTextVisible(false);
    bar.bar->setMinimumWidth(40);
    // Only the bar column stretches, so the bars take the spare width.
    grid->setColumnStretch(2, 1);
    grid->addWidget(bar.caption, row, 0);
    grid->addWidget(bar.value, row, 1);
    grid->addWidget(bar.bar, row, 2);
    grid->addWidget(bar.percent, row, 3);
    return bar;
}

void TLoopLoadingPanel::CaricaLingua(const TlanguageMngr* language)
{
    language_ = language;
    for (int i = 0; i < tabs->count(); ++i)
        tabs->setTabText(i, Tr(language, kTabCaptions[i]));
    for (const SCaption& caption : captions_) {
        // The suffix is added after translating, so "Wire Length" with ":" becomes the translated
        // text followed by ":".
        const QString text = Tr(language, caption.english) + QLatin1String(caption.suffix);
        if (auto* label = qobject_cast<QLabel*>(caption.widget))
            label->setText(text);
        else if (auto* box = qobject_cast<QGroupBox*>(caption.widget))
            box->setTitle(text);
    }
}

void TLoopLoadingPanel::LoadValues(const TPhisicalLoop& loop, int maxWireLength_m)
{
    // The blockers release their spins when the function returns, so setting the values here emits
    // no valuesEdited.
    const QSignalBlocker blockers[] = {QSignalBlocker(seAlarmPercentage), QSignalBlocker(seWireLength),
                                       QSignalBlocker(seRemoteLedsNumber), QSignalBlocker(seRemoteLedCurrent)};
    // The maximum is set first so that a stored length above the previous maximum is not clamped
    // to it.
    seWireLength->setMaximum(maxWireLength_m);
    seAlarmPercentage->setValue(loop.AlarmPercentage);
    seWireLength->setValue(loop.WireLength_m);
    seRemoteLedsNumber->setValue(loop.RemoteLedsNumber);
    seRemoteLedCurrent->setValue(loop.RemoteLedCurrent_mA);
}


void TLoopLoadingPanel::StoreValues(TPhisicalLoop& loop) const
{
    // The spin ranges bound these casts: the alarm percentage 0-100 and the LED count 0-255 both
    // fit quint8.
    loop.AlarmPercentage = static_cast<quint8>(seAlarmPercentage->value());
    loop.WireLength_m = static_cast<quint16>(seWireLength->value());
    loop.RemoteLedsNumber = static_cast<quint8>(seRemoteLedsNumber->value());
    loop.RemoteLedCurrent_mA = seRemoteLedCurrent->value();
}

int TLoopLoadingPanel::AlarmPercentage() const
{
    return seAlarmPercentage->value();
}

int TLoopLoadingPanel::WireLength() const
{
    return seWireLength->value();
}

void TLoopLoadingPanel::ShowBar(const SBarRow& row, const SLoadingBar& figure)
{
    row.value->setText(figure.value);
    row.bar->setValue(figure.bar);
    row.percent->setText(figure.percent);
}

void TLoopLoadingPanel::Show(const SLoopLoadingView& view, const QString& suggestedWire)
{
    lblActivationPoints->setText(view.activationPoints);
    ShowBar(standby_, view.standby);
    alarm_.caption->setText(view.alarmCaption);
    ShowBar(alarm_, view.alarm);
    ShowBar(signal_, view.signal);
    ShowBar(wire_, view.wireLength);
    lblWireResCaption->setText(view.wireResCaption);
    lblMaxWireRes->setText(view.maxWireRes);
    lblSuggestedWire->setText(suggestedWire);
    ShowBar(globalPoints_, view.globalActivationPoints);
    ShowBar(globalStandby_, view.globalStandby);
    ShowBar(globalAlarm_, view.globalAlarm);
    ShowBar(globalWire_, view.globalWireLength);
    ShowBar(globalSignal_, view.globalSignal);
    // Without the shared picture list the tab icons keep what they showed before.
    if (const TguiShared* shared = guiShared()) {
        tabs->setTabIcon(kLoadTab, shared->img20x20.Icon(view.loadPicture));
        tabs->setTabIcon(kGlobalTab, shared->img20x20.Icon(view.globalPicture));
    }
}
