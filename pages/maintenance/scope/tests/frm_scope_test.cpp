// The loop-device details and live-graph window with real widgets, alone and as the
// installation view opens, brings forward and frees it.
#include "app/installation_view/frame_installation.h"
#include "app/installation_view/installation_progress.h"
#include "app/installation_view/installation_view_core.h"
#include "app/installation_view/panel_view_link.h"
#include "common/settings/core_services.h"
#include "common/settings/qv_exception.h"
#include "pages/maintenance/scope/frm_scope.h"
#include "pages/maintenance/scope/scope_chart.h"
#include "panel_link/live/polling_thread.h"
#include "panel_model/devices/qv_loop_device.h"
#include "panel_model/installation/qv_installation.h"
#include "panel_model/panel/qv_panel.h"
#include "test_support/app/fake_audio_player.h"
#include "test_support/app/installation_view_fixture.h"
#include "test_support/app/recording_link.h"
#include "test_support/app/scripted_dialogs.h"
#include "test_support/app/scripted_poller.h"
#include "test_support/app/shared_pictures.h"
#include "test_support/app/sim_panel_fixture.h"
#include "test_support/common/fake_real_time_clock.h"
#include "test_support/panel_model/installation_fixture.h"
#include "test_support/panel_model/panel_fixture.h"

#include <QCategoryAxis>
#include <QCoreApplication>
#include <QFile>
#include <QLineSeries>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using enum ELoopDevice_Type;

namespace {
// Every device key in these tests names the master panel.
constexpr auto kMaster = EpanelNet_Type::pntMASTER;

class ScopeWindow : public ::testing::Test
{
protected:
    // A window for the device at the given address on loop 0 of the master panel, using the
    // fixture's poller and fake clock. The installation and language go in as pointers, so the
    // fixture must outlive the window.
    std::unique_ptr<TFrmScope> Open(quint8 address)
    {
        return std::make_unique<TFrmScope>(nullptr, SScopeWindowLinks{nullptr, installation.get(), {kMaster, 0, address},
                                                                      &CoreServices().langMngr(), &poller},
                                           clock);
    }

    // Members are built in declaration order, so the services and dialogs exist before the
    // installation is made.
    PanelTestServices services;
    ScriptedDialogs dialogs;
    std::unique_ptr<TQVInstallation> installation = NewInstallation(Epanel_Variant::pvQV736E);
    TQVPanel& panel = *installation->GetPanel(kMaster);
    ScriptedPoller poller;
    FakeRealTimeClock clock;
};

TEST_F(ScopeWindow, ShowsOneLinePerInputChannelAgainstTheAxisOfItsKind)
{
    struct Case {
        ELoopDevice_Type type;
        QStringList lines;
        QList<EScopeAxis> axes;
    };
    using enum EScopeAxis;
    // The expected names are the visible channels in channel order, and the axes come in the order
    // Main, Temperature, Smoke, CarbonMonoxide. The call point has no smoke, heat or CO input, so
    // it keeps its own name on the main axis.
    const Case cases[] = {
        {dt326KM, {u"Smoke"_s, u"Temperature"_s}, {Temperature, Smoke}},
        {dt326M, {u"Temperature"_s}, {Temperature}},
        {dt326KW, {u"Temperature"_s, u"Smoke"_s, u"CO"_s}, {Temperature, Smoke, CarbonMonoxide}},
        {dtLH346, {u"Call Point Switch"_s}, {Main}},
    };
    // Each case gets its own address, so no two devices share one.
    quint8 address = 1;
    for (const Case& c : cases) {
        AddLoopDevice(panel, 0, address, c.type);
        const auto window = Open(address++);
        QStringList lines;
        for (int i = 0; i < TScopeChart::kChannels; ++i) {
            if (window->chart->Channel(i)->isVisible())
                lines << window->chart->Channel(i)->name();
        }
        QList<EScopeAxis> axes;
        for (EScopeAxis axis : {Main, Temperature, Smoke, CarbonMonoxide}) {
            if (window->chart->YAxis(axis)->isVisible())
                axes << axis;
        }
        EXPECT_EQ(lines, c.lines) << static_cast<int>(c.type);
        EXPECT_EQ(axes, c.axes) << static_cast<int>(c.type);
    }
}

TEST_F(ScopeWindow, AxesAreLabelledByTheirRules)
{
    AddLoopDevice(panel, 0, 1, dt326KM);
    const auto window = Open(1);
    const QStringList smoke = window->chart->YAxis(EScopeAxis::Smoke)->categoriesLabels();
    // 26 labels for raw 0 to 250 in steps of 10; label 10 is raw 100, and 100 x 0.0115 = 1.15.
    ASSERT_EQ(smoke.size(), 26);
    EXPECT_EQ(smoke[10], u"1.15%/m"_s);
    EXPECT_EQ(window->chart->YAxis(EScopeAxis::Smoke)->titleText(), u"Smoke [%/m]"_s);
}

TEST_F(ScopeWindow, AMainAxisNoChannelBindsReadsByTheChannelUnderTheMouse)
{
    AddLoopDevice(panel, 0, 1, dt326KM);
    AddLoopDevice(panel, 0, 2, dtLH346);
    const auto detector = Open(1);
    // No detector channel is on the main axis, so hovering relabels it by the heat rule: 100 /
    // 2.15 - 8.617 - 1.732 = 36.16.
    emit detector->chart->Channel(1)->hovered(QPointF(), true);  // the heat channel
    EXPECT_EQ(detector->chart->YAxis(EScopeAxis::Main)->categoriesLabels().value(10), u"36.2\u00B0C"_s);
    const auto callPoint = Open(2);
    // The call point's channel binds the main axis to the percent rule, so hovering keeps the
    // percent labels.
    emit callPoint->chart->Channel(0)->hovered(QPointF(), true);
    EXPECT_EQ(callPoint->chart->YAxis(EScopeAxis::Main)->categoriesLabels().value(10), u"39.1%"_s);  // 100 x 100 / 256
}

TEST_F(ScopeWindow, NoGraphTabWithoutRealTime)
{
    AddLoopDevice(panel, 0, 1, dt326KM);
    // Opens once idle and once running. The graph tab shows only while real time runs, and asking
    // for it otherwise leaves the details tab current.
    for (const E_ThreadStatus status : {tsIDLING, tsRUNNING}) {
        poller.status = status;
        const auto window = Open(1);
        window->SetActivePageIdx(TScopeWindow::kGraphPage);
        window->show();
        EXPECT_EQ(window->pcDetails->isTabVisible(TScopeWindow::kGraphPage), status == tsRUNNING);
        EXPECT_EQ(window->pcDetails->currentIndex(), status == tsRUNNING ? 1 : 0);
        // The refresh timer runs while the window is shown and stops when it is hidden, whatever
        // the poller status.
        EXPECT_TRUE(window->tmpRTUpdate.isActive());
        window->hide();
        EXPECT_FALSE(window->tmpRTUpdate.isActive());
    }
}

TEST_F(ScopeWindow, AtMostFourWindowsExist)
{
    AddLoopDevice(panel, 0, 1, dt326KM);
    std::vector<std::unique_ptr<TFrmScope>> windows;
    // kMaxWindows windows for the same device are allowed; the next one throws.
    for (int i = 0; i < TFrmScope::kMaxWindows; ++i)
        windows.push_back(Open(1));
    try {
        Open(1);
        FAIL() << "a fifth window was made";
    } catch (const QvException& refused) {
        EXPECT_EQ(QString::fromUtf8(refused.what()), u"Max Number of RT Graphs reached"_s);
    }
    EXPECT_EQ(TFrmScope::WindowCount(), 4);
    // Freeing one window makes room for another.
    windows.pop_back();
    EXPECT_NO_THROW(Open(1));
}

TEST_F(ScopeWindow, TheTimeOriginStaysWhereTheFirstRefreshPutIt)
{
    TQVLoopDevice& device = AddLoopDevice(panel, 0, 1, dt326KM);
    poller.status = tsRUNNING;
    const auto window = Open(1);
    ASSERT_TRUE(window->XAxisOriginTime.has_value());
    // With no status history, the origin is the fake clock's time at the first refresh.
    EXPECT_EQ(*window->XAxisOriginTime, clock.WallNow());  // no status yet: the time of the first refresh
    device.GetInputChannel(0)->RtStatus().SetAnalogValue(100);
    device.RtStatus().SetStatus({E_RTSts_Type::rtsALARM});
    // A refresh after a value and an alarm status adds one point and keeps the origin.
    window->tmpRTUpdateTimer();
    EXPECT_EQ(*window->XAxisOriginTime, clock.WallNow());
    EXPECT_EQ(window->chart->Channel(0)->count(), 1);
    // A second refresh finds no sample newer than the one already taken.
    window->tmpRTUpdateTimer();
    EXPECT_EQ(window->chart->Channel(0)->count(), 1);  // nothing taken twice
    EXPECT_EQ(window->chart->CursorCount(), 1);        // an alarm opened by the last entry
}

TEST_F(ScopeWindow, AChannelKeepsItsNewestPoints)
{
    AddLoopDevice(panel, 0, 1, dt326KM);
    const auto window = Open(1);
    std::vector<QPointF> points;
    // 1500 points 5 s apart; the first 60 are dropped, so the oldest point kept is point 60, at x
    // = 300.
    for (int i = 0; i < TScopeChart::kSizeLimit + 60; ++i)
        points.emplace_back(i * 5, i % 256);
    window->chart->AppendPoints(0, points);
    ASSERT_EQ(window->chart->Channel(0)->count(), TScopeChart::kSizeLimit);
    EXPECT_EQ(window->chart->Channel(0)->at(0), QPointF(300, 60));
}

TEST_F(ScopeWindow, IntervalsBecomeCursorsAndNamedLinks)
{
    AddLoopDevice(panel, 0, 1, dt326KM);
    const auto window = Open(1);
    const QDateTime origin = clock.WallNow();
    // An alarm from 60 s to 660 s and an open fault at 700 s give two cursors plus one, and a
    // single link named by the alarm's start with 600 s shown as 00:10:00.
    window->chart->SetIntervals({{E_RTSts_Type::rtsALARM, Qt::red, "Alarm"_L1, origin.addSecs(60), origin.addSecs(660)},
                                 {E_RTSts_Type::rtsFAULT, Qt::yellow, "Fault"_L1, origin.addSecs(700), std::nullopt}},
                                origin);
    EXPECT_EQ(window->chart->CursorCount(), 3);
    EXPECT_EQ(window->chart->LinkNames(), QStringList{u"Alarm-12:01:00"_s});
    EXPECT_EQ(window->chart->LinkDurations(), QStringList{u"00:10:00"_s});
    // An empty list removes every interval series.
    window->chart->SetIntervals({}, origin);
    EXPECT_EQ(window->chart->CursorCount(), 0);
    EXPECT_EQ(window->chart->LinkNames(), QStringList());
}

TEST_F(ScopeWindow, DetailsTextNamesTheDeviceItsStatusAndZone)
{
    TQVLoopDevice& device = AddLoopDevice(panel, 0, 3, dt326KM);
    device.SetName(u"Office smoke"_s);
    const auto window = Open(3);
    // The details text is split back into lines, and a tab shows as a tab character.
    const QStringList lines = window->mDevDetails->toPlainText().split(u'\n');
    ASSERT_GE(lines.size(), 12);
    EXPECT_EQ(lines.mid(0, 2), (QStringList{u"IDENTIFICATION"_s, QString()}));
    EXPECT_TRUE(lines.contains(u"\tLabel: Office smoke"_s)) << lines.join(u'|').toStdString();
    EXPECT_TRUE(lines.contains(u"\tAddress: 3"_s));
    EXPECT_TRUE(lines.contains(u"STATUS:"_s));
    EXPECT_TRUE(lines.contains(u"\tEnabled"_s));
    EXPECT_TRUE(lines.contains(u"Assigned Zone:"_s));
    // The window title is the caption from ScopeTitles.
    EXPECT_TRUE(window->windowTitle().endsWith(u" A: 3 ["_s + TQVLoopDevice::GetDeviceTypeString(dt326KM) + u"]-[Office smoke]"_s))
        << window->windowTitle().toStdString();
}

TEST_F(ScopeWindow, TheFeaturesHintIsATipWithItsTitle)
{
    // The feature icons need the shared pictures while the window is built.
    const SharedPictures pictures;  // the features are drawn from the shared pictures
    AddLoopDevice(panel, 0, 3, dt326KM);
    const auto window = Open(3);
    // The window shows the hint as a tooltip, with the | markers replaced and the title in bold.
    const QString features = window->pbxFeatures->toolTip();
    EXPECT_FALSE(features.contains(u'|')) << features.toStdString();
    EXPECT_TRUE(features.contains(u"<b>Device features</b>"_s)) << features.toStdString();
}

TEST_F(ScopeWindow, PrintWritesTheDetailsAndOverwritesOnlyAfterYes)
{
    AddLoopDevice(panel, 0, 1, dt326KM);
    const auto window = Open(1);
    QTemporaryDir folder;
    const QString path = folder.filePath(u"device.txt"_s);
    // The scripted file dialog answers with this path.
    dialogs.fileAnswers = {path};
    window->tbtnPrint->click();
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // The file holds the details text followed by one newline.
    EXPECT_EQ(QString::fromUtf8(written.readAll()), window->mDevDetails->toPlainText() + u'\n');
    written.close();

    // Second round: the file already exists and the answer is No, so it must stay untouched after
    // a single question naming the path.
    QFile::remove(path);
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();
    dialogs.fileAnswers = {path};
    dialogs.answers = {MsgDlgBtn::No};
    window->tbtnPrint->click();
    ASSERT_EQ(dialogs.Messages().size(), 1);
    EXPECT_EQ(dialogs.Messages()[0], path + u"\nSelected file already exists. Overwrite?"_s);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), "old");
}

TEST_F(ScopeWindow, AMissingDataSheetIsNotAvailable)
{
    AddLoopDevice(panel, 0, 1, dt326KM);
    const auto window = Open(1);
    // The device has no data sheet here, so the window reports Not Available.
    window->tbtnDataSheet->click();
    ASSERT_EQ(dialogs.Messages().size(), 1);
    EXPECT_TRUE(dialogs.Messages()[0].startsWith(u"Not Available"_s)) << dialogs.Messages()[0].toStdString();
}

// The view's link to its panel: a scripted polling thread and a recording whole-panel link.
class ScopeViewLink : public IPanelViewLink
{
public:
    // The poller reports running so the view may open graphs; the enable and disable command
    // succeeds without sending anything.
    explicit ScopeViewLink(const TInstallationProgress& progress) : link(progress) { poller.status = tsRUNNING; }
    IRealTimePoller& Poller() override { return poller; }
    IWholePanelLink& WholePanelLink() override { return link; }
    void CloseChannel() override {}
    bool ReachedOverTcp() const override { return false; }
    bool SendEnaDisabLoopDeviceCommand(bool, const QString&, quint8, quint8, quint8, EmmErrorCode&) override { return true; }

    ScriptedPoller poller;
    RecordingLink link;
};

class ScopeInView : public ::testing::Test
{
protected:
    ScopeInView()
    {
        // The view gets a scripted link per panel and a fake audio player. Six dt326KM devices
        // fill addresses 1 to 6 of loop 0 before the installation is linked and the language
        // loaded.
        InstallScopeWindows();
        core.SetPanelViewLinkFactory([this](TQVPanel&) { return std::make_unique<ScopeViewLink>(progress); });
        core.SetAudioPlayerFactory([] { return std::make_unique<FakeAudioPlayer>(); });
        for (int address = 1; address <= 6; ++address)
            AddLoopDevice(panel, 0, address, dt326KM);
        view.LinkInstall(installation.get());
        view.LinkLangMngr(&CoreServices().langMngr());
        view.CaricaLingua();
        view.tabPanelChange();
    }
    // Sets ScopeWindowFactory back to nullptr at teardown, so no factory is left for later tests.
    ~ScopeInView() override { ScopeWindowFactory() = nullptr; }

    // The addresses of the open graphs, in the view's list order.
    QList<quint8> Addresses() const
    {
        QList<quint8> addresses;
        for (const TScopeWindow* window : view.RealTimeGraphs())
            addresses << window->DeviceKey().addr;
        return addresses;
    }

    PanelTestServices services;
    ScriptedDialogs dialogs;
    TInstallationProgress progress;
    TInstallationViewCore core;
    std::unique_ptr<TQVInstallation> installation = NewInstallation(Epanel_Variant::pvQV736E);
    TQVPanel& panel = *installation->GetPanel(kMaster);
    TFrameInstallation view{core};
};

TEST_F(ScopeInView, OpensFourGraphsBringsOneForwardAndRefusesAFifth)
{
    // Four graphs open. Asking again for address 2 returns false, brings that window forward and
    // adds nothing.
    for (quint8 address = 1; address <= 4; ++address)
        EXPECT_TRUE(view.OpenRtGraph(kMaster, 0, address)) << address;
    EXPECT_FALSE(view.OpenRtGraph(kMaster, 0, 2));  // already open: brought forward
    EXPECT_EQ(Addresses(), (QList<quint8>{1, 2, 3, 4}));
    EXPECT_TRUE(view.RealTimeGraphs()[1]->isVisible());
    EXPECT_EQ(dialogs.Messages(), QStringList());
    // A fifth device is refused with a message, and the list stays as it was.
    EXPECT_FALSE(view.OpenRtGraph(kMaster, 0, 5));
    EXPECT_EQ(dialogs.Messages(), QStringList{u"Max Number of active graphs reached.\nClose a graph to open another one."_s});
    EXPECT_EQ(Addresses(), (QList<quint8>{1, 2, 3, 4}));
}

TEST_F(ScopeInView, AMissingDeviceOpensNothingAndSaysNothing)
{
    // Address 60 and loop 7 have no device: the call returns false and shows no window and no
    // message.
    EXPECT_FALSE(view.OpenRtGraph(kMaster, 0, 60));
    EXPECT_FALSE(view.OpenRtGraph(kMaster, 7, 1));
    EXPECT_TRUE(view.RealTimeGraphs().empty());
    EXPECT_EQ(dialogs.Messages(), QStringList());
}

TEST_F(ScopeInView, AClosedGraphLeavesTheListAndIsFreed)
{
    view.OpenRtGraph(kMaster, 0, 1);
    view.OpenRtGraph(kMaster, 0, 2);
    const QPointer<TScopeWindow> first = view.RealTimeGraphs()[0];
    // close schedules the deletion; flushing the deferred deletes frees the window and drops it
    // from the list.
    first->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());
    EXPECT_EQ(Addresses(), QList<quint8>{2});
}

TEST_F(ScopeInView, RealTimeOffFreesEveryGraph)
{
    view.OpenRtGraph(kMaster, 0, 1);
    view.OpenRtGraph(kMaster, 0, 2);
    const QPointer<TScopeWindow> first = view.RealTimeGraphs()[0];
    const QPointer<TScopeWindow> second = view.RealTimeGraphs()[1];
    // Turning real time off frees every graph at once, without running the event loop.
    view.RealTimeSwitched(false);
    EXPECT_TRUE(first.isNull());
    EXPECT_TRUE(second.isNull());
    EXPECT_TRUE(view.RealTimeGraphs().empty());
}

TEST_F(ScopeInView, DetailsOpenModallyOnTheDetailsTab)
{
    // Raw device 2 is the one at address 3, and loop 0 shows as Loop: 1.
    TLoopDevice* device = panel.GetRawLoop(0)->GetRawDevice(2);
    QString shown;
    // The scripted form reads the page index and the loop and address label while the dialog is
    // modal, then accepts.
    dialogs.forms.push_back([&shown](QDialog& form) {
        const auto& window = dynamic_cast<TFrmScope&>(form);
        shown = QString::number(window.activePageIdx) + u' ' + window.lbPhislLoopAndAddress->text();
        return QDialog::Accepted;
    });
    view.OpenDeviceDetailsModalPage(device);
    EXPECT_EQ(dialogs.formsShown, QStringList{u"TFrmScope"_s});
    EXPECT_TRUE(shown.startsWith(u"0 Loop: 1   Address: 3"_s)) << shown.toStdString();
    // The modal details window is not a graph and is gone once it closes.
    EXPECT_TRUE(view.RealTimeGraphs().empty());
    EXPECT_EQ(TFrmScope::WindowCount(), 0);
    // A null device shows no form.
    view.OpenDeviceDetailsModalPage(nullptr);
    EXPECT_EQ(dialogs.formsShown.size(), 1);
}

TEST_F(ScopeInView, AFifthWindowFromTheDetailsPathIsShownNotThrown)
{
    // With four graphs open the details window cannot be made, and the view shows the refusal as a
    // message instead of letting it escape.
    for (quint8 address = 1; address <= 4; ++address)
        view.OpenRtGraph(kMaster, 0, address);
    view.OpenDeviceDetailsModalPage(panel.GetRawLoop(0)->GetRawDevice(4));
    EXPECT_EQ(dialogs.formsShown, QStringList());
    ASSERT_EQ(dialogs.Messages().size(), 1);
    EXPECT_TRUE(dialogs.Messages()[0].contains(u"Max Number of RT Graphs reached"_s)) << dialogs.Messages()[0].toStdString();
}
} // namespace

namespace {
TEST(ScopeOnSim, TheGraphPlotsTheSamplesTheRealTimePollRead)
{
    PanelTestServices services;
    SimPanels panels;
    ASSERT_TRUE(panels.sim().Started());
    const std::unique_ptr<TQVInstallation> installation = NewInstallation(Epanel_Variant::pvQV736E);
    TQVPanel& panel = *installation->GetPanel(kMaster);
    const TQVLoopDevice& device = AddLoopDevice(panel, 0, 3, dt326KM);
    TPollingThread& thread = PollingThreadOf(panel);
    // Polls every 100 ms and waits until the simulator has logged READ_LOG twice, so a whole cycle
    // is read before pausing.
    thread.SetPollPeriod_ms(100);
    ASSERT_TRUE(thread.SetCommand(tcRUN));
    ASSERT_TRUE(panels.sim().WaitForLog(u"  READ_LOG"_s, 2));  // a whole cycle asked and answered
    ASSERT_TRUE(thread.SetCommand(tcPAUSE));

    TPollingThreadPoller poller(thread);
    // Right after construction, channels 0 and 1 each hold one point whose y is the value the poll
    // read.
    const TFrmScope window(nullptr, {nullptr, installation.get(), {kMaster, 0, 3}, &services.langMngr(), &poller});
    for (int channel : {0, 1}) {
        const quint8 value = device.GetInputChannel(channel)->RtStatus().AnalogValue();
        EXPECT_NE(value, 0) << channel;
        ASSERT_EQ(window.chart->Channel(channel)->count(), 1) << channel;
        EXPECT_EQ(window.chart->Channel(channel)->at(0).y(), value) << channel;
    }
}
} // namespace
