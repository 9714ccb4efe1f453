#pragma once
// The events table page: for every kind of panel event, the telephone numbers and IP receivers
// it is reported to, its Contact-ID and SIA codes and the voice message played for it; the SIA
// customer code of the IP receivers. Read, send and the reset of the codes to their defaults.
// The grid's shape follows the address book and the communicators as they were when the page
// was labelled (CaricaLingua).
#include "app/page_framework/frame_page_simple.h"
#include "pages/options_comm_log/events/events_grid_model.h"

#include <functional>
#include <memory>

class QGroupBox;
class QLineEdit;
class QTabWidget;
class QTableView;
class QToolButton;
class TEventsCellDelegate;
class TEventsCommands;
class TEventsGroupHeader;

class TFrameEventsPage : public TFramePageSimple
{
    Q_OBJECT

public:
    static constexpr int kPageImage = 8;
    enum ETab { tabPanelEvents, tabNetworkEvents };

    explicit TFrameEventsPage(QWidget* parent = nullptr);
    ~TFrameEventsPage() override;

    void CaricaLingua() override;
    void ComputeVisibility() override;
    void DataToForm() override;
    void FormToData() override;
    void UnlinkModel() override;

    const TEventsGridModel& GridModel() const { return grid_; }
    // Sounds when the SIA customer code refuses a character; tests count the beeps.
    std::function<void()> Beep;
    // The open code or message editor's value goes into its cell.
    void CommitCellEditor();

    // What the user does on the grid: a cell clicked, a target header clicked.
    void sgPanelEventsClick(const QModelIndex& cell);
    void sgPanelEventsFixedCellClick(int column);

    QToolButton* tbtnUploadEvents;
    QToolButton* tbtnDownloadEvents;
    QToolButton* tbtnResetCidSiaMsgToFactory;
    QTabWidget* pcTabPages;
    QTableView* sgPanelEvents;
    QGroupBox* gbIpOptions;
    QLineEdit* eSiaCustomerCode;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildEventsGrid();
    QWidget* BuildLegend();
    bool RealTimeRunning() const;

    TEventsGridModel grid_;
    TEventsCellDelegate* delegate_;
    TEventsGroupHeader* sgHeader_;
    std::unique_ptr<TEventsCommands> commands_;
    QGroupBox* gbLegend;
    QGroupBox* gbEventsTable;
    QGroupBox* gbNetworkEvents;
};
