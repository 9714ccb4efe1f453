#pragma once
// The real-time log grid of the installation view: the rows of TRealTimeLogModel with
// column widths and font size that follow the grid's width, and the newest rows kept in view
// while the user is not working in the grid.
#include "app/real_time/real_time_log_model.h"

#include <QTableView>
#include <array>

class TRealTimeLogGrid : public QTableView
{
    Q_OBJECT

public:
    explicit TRealTimeLogGrid(QWidget* parent = nullptr);

    TRealTimeLogModel& LogModel() { return model_; }

    // Refreshes the rows from the panel's real-time log; without the focus the grid scrolls to
    // its last row. The widths are computed again.
    void RefreshRealTimeLog(const TQVPanel& panel, bool userMode);

    // The widths of the ten columns for a grid of that width: each a share of the width,
    // most of them capped; the description takes what is left less 40, at least 130.
    static std::array<int, TRealTimeLogModel::kColumnCount> ColumnWidths(int width);
    // One point per 100 pixels plus one, 8 points above 700 pixels.
    static int FontPointSize(int width);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void ApplyWidths();

    TRealTimeLogModel model_;
};
