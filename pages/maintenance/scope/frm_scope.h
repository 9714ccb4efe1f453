#pragma once
// A small window about one loop device. Its Details tab shows the device's identity, a
// description, its status and options as text, its picture and its features, prints that text
// to a file and opens the device's data sheet. Its Graph tab, shown only when the window opens
// while real time runs, plots the analog values of the device's input channels against time
// and marks the intervals of its alarm, fault and other states; it refreshes every 5 s while
// the window shows.
//
// At most kMaxWindows windows exist at a time (graph and details windows together). The window
// finds its device by where it sits at every refresh, and plots against one time origin fixed
// at its first refresh.
#include "app/real_time/scope_window.h"
#include "common/real_time/real_time_clock.h"
#include "pages/maintenance/scope/scope_rules.h"

#include <QTimer>
#include <array>

class QChartView;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QTabWidget;
class QToolButton;
class TScopeChart;

class TFrmScope : public TScopeWindow
{
    Q_OBJECT

    // Counts the windows for their whole life. Declared first, so it is made before any part
    // of the window: a refused window makes nothing.
    struct SCounted {
        SCounted();
        ~SCounted();
        SCounted(const SCounted&) = delete;
        SCounted& operator=(const SCounted&) = delete;
    };
    SCounted counted_;

public:
    static constexpr int kMaxWindows = 4;
    static constexpr int kRefreshPeriodMs = 5000;

    // Raises "Max Number of RT Graphs reached" when kMaxWindows windows exist already.
    TFrmScope(QWidget* parent, const SScopeWindowLinks& links, const RealTimeClock& clock = RealTimeClock::System());
    ~TFrmScope() override;

    static int WindowCount();

    SDeviceKey DeviceKey() const override { return links_.device; }
    // On a shown window the tab comes forward at once, when it is there.
    void SetActivePageIdx(int index) override;

    // The device shown, found again at each call; nullptr when it is gone.
    TQVLoopDevice* LinkedObject() const;
    // Every text, the channel set-up and the details text.
    void CaricaLingua();
    // Adds the new samples and redraws the state intervals.
    void tmpRTUpdateTimer();

    int activePageIdx = kDetailsPage;
    std::optional<QDateTime> XAxisOriginTime;

    QLabel* lblInstallationAndPanel;
    QLabel* lbPhislLoopAndAddress;
    QTabWidget* pcDetails;
    QWidget* tsDetails;
    QWidget* tsGraph;
    QLabel* lblDeviceDetails;
    QPlainTextEdit* mDevDetails;
    QGroupBox* gbDevImg;
    QLabel* pbxDevImg;
    QGroupBox* gbFeatures;
    QLabel* pbxFeatures;
    QToolButton* tbtnOk;
    QToolButton* tbtnPrint;
    QToolButton* tbtnDataSheet;
    // Made before the view, which takes it over.
    TScopeChart* chart;
    QChartView* scpRtGraph;
    QTimer tmpRTUpdate;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildLayout();
    void ShowPictures(const TQVLoopDevice& device);
    void tbtnPrintClick();
    void tbtnDataSheetClick();
    bool RealTimeRunning() const;

    SScopeWindowLinks links_;
    const RealTimeClock& clock_;
    // Per channel, the time of the newest sample looked at.
    std::array<std::optional<QDateTime>, 4> lastTaken_{};
};

// Installs the maker of the installation view's scope windows.
void InstallScopeWindows();
