#pragma once
// The panel clock page: tab "Panel Date and Time" reads the panel's clock or sends the date and
// time set in its pickers (the computer's clock when the page opens); tab "Daylight savings
// times" edits the panel's daylight-saving table in a grid whose date and hour cells are edited
// through a date picker and an hour list laid over the cell, reads it, sends it and resets it
// to the built-in table. While real time runs every control is disabled.
#include "app/page_framework/frame_page_simple.h"
#include "pages/options_comm_log/clock/daylight_saving_grid_model.h"

#include <memory>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QTabWidget;
class QTableView;
class QTimeEdit;
class QToolButton;
class TClockCommands;

class TFrameClockPage : public TFramePageSimple
{
    Q_OBJECT

public:
    static constexpr int kPageImage = 13;

    explicit TFrameClockPage(QWidget* parent = nullptr);
    ~TFrameClockPage() override;

    void CaricaLingua() override;
    // The panel's clock value becomes the computer's clock.
    void ComputeVisibility() override;
    void DataToForm() override;
    void FormToData() override;

    bool RealTimeRunning() const;
    // The value of an overlay still open reaches its cell.
    void CommitOverlays();
    void HideOverlays();
    const TDaylightSavingGridModel& GridModel() const { return grid_; }

    QTabWidget* pcTabPages;
    QGroupBox* gbDateTime;
    QDateEdit* CurrentDate;
    QTimeEdit* currentTime;
    QToolButton* tbtnUpdateCurrentTime;
    QToolButton* tbtnDownloadCurrentTime;
    QGroupBox* gbDaylightSaving;
    QCheckBox* chkUsaOraLegale;
    QGroupBox* gbDaylightSavingTable;
    QTableView* sgrdDaylightSavingTimes;
    QDateEdit* dtpDateEdit;
    QComboBox* cmbTimeEdit;
    QToolButton* tbtnUpdateTimeTable;
    QToolButton* tbtnDownloadTimetable;
    QToolButton* tbtnTimeTableDefaults;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void BuildDateTimeTab(QWidget* tab);
    void BuildDaylightSavingTab(QWidget* tab);
    void SizeColumns();
    void ShowToolbarHints();
    void sgrdDaylightSavingTimesSelectCell(const QModelIndex& cell);
    void sgrdDaylightSavingTimesClick(const QModelIndex& cell);
    void CommitDate();
    void CommitHour();

    TDaylightSavingGridModel grid_;
    std::unique_ptr<TClockCommands> commands_;
    QModelIndex dateCell_;
    QModelIndex hourCell_;
};
