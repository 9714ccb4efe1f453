/*
 * Builds and drives the scope window of one loop device. The constructor makes the widgets, lays
 * them out, wires the buttons and the refresh timer through GuardSlot, fills the texts and runs a
 * first refresh. Every text fill and refresh looks the device up again through LinkedObject and
 * stops early when it is gone. The timer runs only while the window shows, and showEvent hides the
 * Graph tab if real time is not running then. A file-wide counter, moved only by SCounted, caps
 * the number of windows, and InstallScopeWindows registers this class with the view's window
 * factory.
 */
#include "pages/maintenance/scope/frm_scope.h"

#include "app/dialogs/dialog_service.h"
#include "app/dialogs/slot_guard.h"
#include "app/page_framework/control_hint.h"
#include "app/pictures/gui_shared.h"
#include "app/real_time/real_time_poller.h"
#include "common/presentation/translated_message_dlg.h"
#include "common/settings/application_configuration.h"
#include "common/settings/core_services.h"
#include "common/settings/qv_exception.h"
#include "common/text/translated.h"
#include "pages/maintenance/scope/scope_chart.h"
#include "pages/maintenance/scope/scope_details.h"
#include "panel_model/catalogue/cfg_db.h"
#include "panel_model/catalogue/loop_device_cfg.h"
#include "panel_model/catalogue/panel_cfg.h"
#include "panel_model/devices/qv_loop_device.h"
#include "panel_model/panel/qv_panel.h"

#include <QChartView>
#include <QDesktopServices>
#include <QFile>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QSaveFile>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace {
// Shared by every TFrmScope; only SCounted's constructor and destructor change it.
int windowCount = 0;

constexpr int kFeatureIconSize = 48;
constexpr int kFeatureSpacing = 50;

// Sets the object name and returns the widget, so the initializer list can name each widget as it
// is made.
template <class Widget>
Widget* Named(Widget* widget, const char* name)
{
    widget->setObjectName(QLatin1StringView(name));
    return widget;
}
} // namespace

TFrmScope::SCounted::SCounted()
{
    // With four windows open, the fifth throws here, before any widget exists. The count goes up
    // only after the check passes, so a refused window leaves it unchanged.
    if (windowCount >= kMaxWindows)
        throw QvException(QStringLiteral("Max Number of RT Graphs reached"));
    ++windowCount;
}

TFrmScope::SCounted::~SCounted()
{
    --windowCount;
}

int TFrmScope::WindowCount()
{
    return windowCount;
}

TFrmScope::TFrmScope(QWidget* parent, const SScopeWindowLinks& links, const RealTimeClock& clock)
    : TScopeWindow(parent, Qt::Tool), lblInstallationAndPanel(Named(new QLabel(this), "lblInstallationAndPanel")),
      lbPhislLoopAndAddress(Named(new QLabel(this), "lbPhislLoopAndAddress")), pcDetails(Named(new QTabWidget(this), "pcDetails")),
      tsDetails(Named(new QWidget(pcDetails), "tsDetails")), tsGraph(Named(new QWidget(pcDetails), "tsGraph")),
      lblDeviceDetails(Named(new QLabel(tsDetails), "lblDeviceDetails")),
      mDevDetails(Named(new QPlainTextEdit(tsDetails), "mDevDetails")), gbDevImg(Named(new QGroupBox(tsDetails), "gbDevImg")),
      pbxDevImg(Named(new QLabel(gbDevImg), "pbxDevImg")), gbFeatures(Named(new QGroupBox(gbDevImg), "gbFeatures")),
      pbxFeatures(Named(new QLabel(gbFeatures), "pbxFeatures")), tbtnOk(Named(new QToolButton(tsDetails), "tbtnOk")),
      tbtnPrint(Named(new QToolButton(tsDetails), "tbtnPrint")), tbtnDataSheet(Named(new QToolButton(tsDetails), "tbtnDataSheet")),
      chart(new TScopeChart(links.language)), scpRtGraph(Named(new QChartView(chart, tsGraph), "scpRtGraph")), links_(links),
      clock_(clock)
{
    setObjectName(QStringLiteral("TFrmScope"));
    scpRtGraph->setRenderHint(QPainter::Antialiasing);
    mDevDetails->setReadOnly(true);
    mDevDetails->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Only the interval is set here; showEvent starts the timer and hideEvent stops it.
    tmpRTUpdate.setInterval(kRefreshPeriodMs);
    BuildLayout();
    connect(&tmpRTUpdate, &QTimer::timeout, this,
            [this] { GuardSlot(QStringLiteral("TFrmScope.tmpRTUpdateTimer"), [this] { tmpRTUpdateTimer(); }); });
    connect(tbtnOk, &QToolButton::clicked, this, &QDialog::close);
    connect(tbtnPrint, &QToolButton::clicked, this,
            [this] { GuardSlot(QStringLiteral("TFrmScope.tbtnPrintClick"), [this] { tbtnPrintClick(); }); });
    connect(tbtnDataSheet, &QToolButton::clicked, this,
            [this] { GuardSlot(QStringLiteral("TFrmScope.tbtnDataSheetClick"), [this] { tbtnDataSheetClick(); }); });
    CaricaLingua();
    // The first refresh runs before the window shows, which fixes the time origin at creation when
    // a device and a live poller exist.
    tmpRTUpdateTimer();
}

TFrmScope::~TFrmScope() = default;

void TFrmScope::BuildLayout()
{
    auto* title = new QVBoxLayout;
    title->addWidget(lblInstallationAndPanel);
    title->addWidget(lbPhislLoopAndAddress);

    // 251 px matches the 251 × 251 pixmap that ShowPictures paints.
    pbxDevImg->setFixedSize(251, 251);
    pbxFeatures->setMinimumHeight(kFeatureIconSize + 2);
    (new QVBoxLayout(gbFeatures))->addWidget(pbxFeatures);
    auto* picture = new QVBoxLayout(gbDevImg);
    picture->addWidget(pbxDevImg);
    picture->addWidget(gbFeatures);
    picture->addStretch(1);

    auto* tools = new QHBoxLayout;
    for (QToolButton* button : {tbtnOk, tbtnPrint, tbtnDataSheet})
        tools->addWidget(button);
    tools->addStretch(1);
    auto* text = new QVBoxLayout;
    text->addWidget(lblDeviceDetails);
    text->addWidget(mDevDetails, 1);
    text->addLayout(tools);
    auto* details = new QHBoxLayout(tsDetails);
    details->addLayout(text, 1);
    details->addWidget(gbDevImg);

    auto* graph = new QVBoxLayout(tsGraph);
    graph->setContentsMargins(0, 0, 0, 0);
    graph->addWidget(scpRtGraph);

    pcDetails->addTab(tsDetails, QString());
    pcDetails->addTab(tsGraph, QString());
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(title);
    layout->addWidget(pcDetails, 1);
    resize(800, 520);
}

void TFrmScope::SetActivePageIdx(int index)
{
    activePageIdx = index;
    // Before the window shows, the index is only stored, and showEvent applies it. A hidden tab is
    // never made current here.
    if (isVisible() && pcDetails->isTabVisible(index))
        pcDetails->setCurrentIndex(index);
}

TQVLoopDevice* TFrmScope::LinkedObject() const
{
    // The device is looked up by installation and device key on each call, so a device removed
    // since the window opened yields nullptr.
    return FindLoopDevice(links_.installation, links_.device);
}

bool TFrmScope::RealTimeRunning() const
{
    // A missing poller counts as not running.
    return links_.poller != nullptr && links_.poller->ThreadStatus() == tsRUNNING;
}

void TFrmScope::CaricaLingua()
{
    const TlanguageMngr* language = links_.language;
    lblDeviceDetails->setText(Tr(language, "Details") + u':');
    pcDetails->setTabText(kDetailsPage, Tr(language, "Details"));
    pcDetails->setTabText(kGraphPage, Tr(language, "Graph"));
    gbFeatures->setTitle(Tr(language, "Features"));
    tbtnOk->setText(Tr(language, "OK"));
    tbtnPrint->setText(Tr(language, "Print"));
    tbtnDataSheet->setText(Tr(language, "Data Sheet"));
    const TQVLoopDevice* device = LinkedObject();
    // With no device, the fixed captions are still set, but the titles, channels, details and
    // pictures keep their earlier contents.
    if (device == nullptr)
        return;
    const SScopeTitles titles = ScopeTitles(*device, links_.installation, language);
    lblInstallationAndPanel->setText(titles.installationAndPanel);
    lbPhislLoopAndAddress->setText(titles.loopAndAddress);
    gbDevImg->setTitle(TQVLoopDevice::GetDeviceTypeString(device->DeviceType()));
    setWindowTitle(titles.caption);
    // One slot per chart channel; a slot whose input channel the device lacks stays empty.
    std::array<std::optional<std::pair<EInputChannel_Type, QString>>, TScopeChart::kChannels> inputs;
    for (int i = 0; i < TScopeChart::kChannels; ++i) {
        if (const TQVInputChannel* channel = device->GetInputChannel(i))
            inputs[i] = std::make_pair(channel->InputType(), channel->name());
    }
    chart->SetupChannels(inputs);
    mDevDetails->setPlainText(DeviceDetailsLines(*device, links_.installation, language).join(u'\n'));
    ShowPictures(*device);
}

void TFrmScope::ShowPictures(const TQVLoopDevice& device)
{
    const TguiShared* pictures = guiShared();
    if (pictures == nullptr)
        return;
    const int img250Index =
        pictures->Get250x250DeviceImageIdx(static_cast<int>(device.DeviceType()), static_cast<int>(device.Subtype()));
    QPixmap picture(251, 251);
    picture.fill(Qt::transparent);
    // A negative index draws nothing, so the box shows a transparent square.
    if (img250Index >= 0) {
        QPainter painter(&picture);
        pictures->img250x250.Draw(painter, QPoint(0, 1), img250Index);
    }
    pbxDevImg->setPixmap(picture);
    const std::vector<SDeviceFeature> features = DeviceFeatures(device);
    // The width is 10 px plus 50 px per feature, with room for at least one. For example, three
    // features give a 160 × 49 px strip with icons at x = 10, 60 and 110.
    QPixmap icons(10 + kFeatureSpacing * static_cast<int>(std::max<std::size_t>(features.size(), 1)), kFeatureIconSize + 1);
    icons.fill(Qt::transparent);
    QPainter painter(&icons);
    for (std::size_t i = 0; i < features.size(); ++i)
        pictures->img48x48.Draw(painter, QPoint(10 + kFeatureSpacing * static_cast<int>(i), 1), features[i].icon);
    pbxFeatures->setPixmap(icons);
    SetControlHint(pbxFeatures, DeviceFeaturesHint(features, links_.language));
}

void TFrmScope::tmpRTUpdateTimer()
{
    const TQVLoopDevice* device = LinkedObject();
    // The refresh is skipped with no device, no poller or a dead thread. A thread that is merely
    // not running still refreshes from the stored history.
    if (device == nullptr || links_.poller == nullptr || links_.poller->ThreadStatus() == tsDEAD)
        return;
    const std::vector<TRealTimeStatus::StatusSample> statusHistory = device->RtStatus().StatusHistory();
    // Fixed at the first refresh: the status history is a ring whose first entry moves once it
    // wraps, and the plotted points and cursors must keep their places.
    if (!XAxisOriginTime)
        XAxisOriginTime = statusHistory.empty() ? clock_.WallNow() : statusHistory.front().time;
    const QDateTime origin = *XAxisOriginTime;
    // The range runs from the origin to now, in seconds. An origin 90 s before now gives 90.0.
    chart->SetTimeRange(origin, static_cast<double>(origin.msecsTo(clock_.WallNow())) / 1000.0);
    const auto statusAt = [device](const QDateTime& t) { return device->RtStatus().GetStatusAtTime(t); };
    for (int i = 0; i < TScopeChart::kChannels; ++i) {
        if (const TQVInputChannel* channel = device->GetInputChannel(i))
            chart->AppendPoints(i, NewScopePoints(channel->RtStatus().ValuesHistory(), lastTaken_[i], origin, statusAt));
    }
    chart->SetIntervals(StateIntervals(statusHistory), origin);
}

void TFrmScope::showEvent(QShowEvent* event)
{
    TScopeWindow::showEvent(event);
    tmpRTUpdate.start();
    // This is decided each time the window shows. Nothing in this file makes the Graph tab visible
    // again once it is hidden.
    if (!RealTimeRunning()) {
        pcDetails->setTabVisible(kGraphPage, false);
        activePageIdx = kDetailsPage;
    }
    pcDetails->setCurrentIndex(activePageIdx);
}

void TFrmScope::hideEvent(QHideEvent* event)
{
    // The timer stops before the base handling, so no refresh fires for a hidden window.
    tmpRTUpdate.stop();
    TScopeWindow::hideEvent(event);
}

void TFrmScope::closeEvent(QCloseEvent* event)
{
    // The view is told of the close before the base close handling runs.
    if (links_.view != nullptr)
        links_.view->CloseRtGraph(this);
    TScopeWindow::closeEvent(event);
}

void TFrmScope::tbtnPrintClick()
{
    const TlanguageMngr* language = links_.language;
    const QString fileName = DialogService().GetSaveFileName(
        {.caption = Tr(language, "Print to file"), .filters = {Tr(language, "Text File") + QStringLiteral(" (*.txt)")},
         .selectedFilter = 0, .directory = {}, .defaultSuffix = QStringLiteral("txt")});
    // An empty name means the dialog was cancelled, and nothing is written.
    if (fileName.isEmpty())
        return;
    // Overwriting an existing file needs an explicit Yes; No is the default button.
    if (QFile::exists(fileName) &&
        TranslatedMessageDlg(MsgDlgType::Warning, Tr(language, "Overwrite File?"),
                             fileName + u'\n' + Tr(language, "Selected file already exists. Overwrite?"),
                             {MsgDlgBtn::Yes, MsgDlgBtn::No}, MsgDlgBtn::No, language) != ModalResult::Yes)
        return;
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // open, write or commit leaves any old file as it was and throws.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text) || file.write(mDevDetails->toPlainText().toUtf8() + '\n') < 0 ||
        !file.commit())
        throw QvException(QStringLiteral("Unable to write ") + fileName);
}

void TFrmScope::tbtnDataSheetClick()
{
    const TQVLoopDevice* device = LinkedObject();
    const TTavrinPanel* panel = device != nullptr ? device->GetPanel() : nullptr;
    // Each step of the lookup is guarded, so a missing device, panel or catalogue entry leaves
    // name empty.
    const TPanelCfg* catalogue = panel != nullptr ? CfgDb().FindPanelCfg(static_cast<Epanel_Type>(panel->PanelTypeRaw())) : nullptr;
    QString name;
    if (catalogue != nullptr) {
        for (const auto& entry : catalogue->AvailableLoopDevices()) {
            if (entry->DeviceType() == device->DeviceType()) {
                name = entry->DataSheetFilename();
                break;
            }
        }
    }
    // Data sheets are looked up under ds/ in the common application data path.
    const QString path = CoreServices().AppData().config.CommonAppDataPath + QStringLiteral("ds/") + name;
    if (!name.isEmpty() && QFile::exists(path)) {
        QDesktopServices::openUrl(QUrl::fromLocalFile(path));
        return;
    }
    // Buttons untranslated: no language is handed to the box.
    TranslatedMessageDlg(MsgDlgType::Information, Tr(links_.language, "Information"),
                         Tr(links_.language, "Not Available") + (name.isEmpty() ? QString() : QStringLiteral("\n[") + path + u']'),
                         {MsgDlgBtn::OK}, MsgDlgBtn::OK, nullptr);
}

void InstallScopeWindows()
{
    // The factory passes no clock, so windows made through it use RealTimeClock::System().
    ScopeWindowFactory() = [](QWidget* parent, const SScopeWindowLinks& links) {
        return std::make_unique<TFrmScope>(parent, links);
    };
}
