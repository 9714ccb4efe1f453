#pragma once
// The panel's event log: the grid of the log's entries, newest first (TEventLogModel), the
// filter panel (event classes, and the origin: panel, loop, device, zone; the panel filter
// gates the loop and zone filters, the loop filter the device filter), and the commands: read
// from the panel, clear, export, import and print to CSV (TLogPageCommands). Holding Shift,
// Alt and Ctrl while clicking a row, then double-clicking it, shows the entry's bytes.
#include "app/page_framework/frame_page_simple.h"
#include "pages/options_comm_log/event_log/event_log_model.h"
#include "pages/options_comm_log/event_log/log_filter.h"

#include <memory>

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QTableView;
class QToolButton;
class TLogPageCommands;

class TFrameLogPage : public TFramePageSimple
{
    Q_OBJECT

public:
    static constexpr int kPageImage = 14;
    // Pictures of the shared 32 x 32 list on the toolbar.
    static constexpr int kReadImage = 4;
    static constexpr int kExportImage = 16;
    static constexpr int kImportImage = 17;
    static constexpr int kPrintImage = 18;
    static constexpr int kClearImage = 19;
    static constexpr int kFilterImage = 23;
    static constexpr int kFilterSetImage = 24;
    static constexpr int kClassItems = 9;
    enum EFilterButton { fbRestore, fbApply, fbCancel };
    enum ESourceBox { sbPanel, sbLoop, sbDevice, sbZone };

    explicit TFrameLogPage(QWidget* parent = nullptr);
    ~TFrameLogPage() override;

    void CaricaLingua() override;
    // Clears every filter and shows the whole log.
    void DataToForm() override;
    // The page edits nothing but the log list.
    void FormToData() override {}
    void ComputeVisibility() override {}

    const SLogFilter& Filter() const { return filter_; }
    const TEventLogModel& Model() const { return model_; }
    TEventLogModel& Model() { return model_; }
    // Shows the entries that pass the current filters.
    void FillLogGrid();
    // Empties the grid before the log changes under it.
    void ClearLogGrid() { model_.ClearLogGrid(); }
    // The grid forgets the panel's log with the other links.
    void UnlinkModel() override;
    // The filter button's picture: 24 while any filter is set, else 23.
    int FilterButtonImage() const { return filterButtonImage_; }

    QToolButton* tbtnUploadLog;
    QToolButton* tbtnExportLogToFile;
    QToolButton* tbtnImportLogFromFile;
    QToolButton* tbtnFilter;
    QToolButton* tbtnDeleteLog;
    QToolButton* tbtnPrintToFile;
    QTableView* sgPanelLog;
    QFrame* pnlFilterDefinition;
    QLabel* lblFiltersPanelTitle;
    QGroupBox* gbFilterEventSource;
    QComboBox* cmbPanel;
    QComboBox* cmbLoop;
    QComboBox* cmbDevice;
    QComboBox* cmbZone;
    QCheckBox* chkShowPanel;
    QCheckBox* chkShowLoop;
    QCheckBox* chkShowDevice;
    QCheckBox* chkShowZone;
    QGroupBox* gbFilterEventsOfType;
    QListWidget* clbClassFilters;
    QPushButton* btnFilterReset;
    QPushButton* btnFilterApply;
    QPushButton* btnFilterCancel;

    void tbtnFilterClick();
    void btnFilterClick(EFilterButton button);
    void chkUserFilterClick(ESourceBox box);
    void cmbLoopChange();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* BuildToolbar();
    QFrame* BuildFilterPanel();
    void FillSourceLists();
    void FilterToForm();
    void ShowFilterButton();
    void UpdateUploadButton();
    void ShowEntryBytes();
    void pnlLeftResize();
    // The width the column's texts need in the rows at the top of the view.
    int TextsWidth(int column) const;

    TEventLogModel model_;
    SLogFilter filter_;
    std::unique_ptr<TLogPageCommands> commands_;
    bool KeyCombinationPressed = false;
    int filterButtonImage_ = kFilterImage;
};
