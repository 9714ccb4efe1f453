#pragma once
// The chart of a loop device's live graph: one line per input channel 0-3 (the points of 1 to
// 3 marked by a diamond, a square and a cross), each drawn against the axis of its kind (main
// axis by the percent rule, or the temperature, smoke and carbon monoxide axes), all from 0 to
// 255 (the raw sample byte) labelled by their rules; an X axis of seconds after the window's
// time origin labelled with clock times; the intervals of the device's states as coloured
// cursors and hatched, named links between them.
#include "pages/maintenance/scope/scope_rules.h"

#include <QChart>
#include <array>

class QCategoryAxis;
class QLineSeries;
class TlanguageMngr;

class TScopeChart : public QChart
{
    Q_OBJECT

public:
    static constexpr int kChannels = 4;
    // Points kept per channel; older ones are dropped first.
    static constexpr int kSizeLimit = 1440;

    explicit TScopeChart(const TlanguageMngr* language);

    // Hides every channel and axis, then shows the channel of each present input kind with the
    // axis of its kind; name is the input channel's own name, used for kinds without one.
    void SetupChannels(const std::array<std::optional<std::pair<EInputChannel_Type, QString>>, kChannels>& inputs);
    void AppendPoints(int channel, const std::vector<QPointF>& points);
    // The X axis from 0 to the seconds after the origin, labelled with clock times.
    void SetTimeRange(const QDateTime& origin, double seconds);
    // Replaces the cursors and links with those of the intervals.
    void SetIntervals(const std::vector<SStateInterval>& intervals, const QDateTime& origin);

    QLineSeries* Channel(int channel) const { return channels_[channel]; }
    // The main axis and the additional axes by EScopeAxis (Main first).
    QCategoryAxis* YAxis(EScopeAxis axis) const { return yAxes_[static_cast<int>(axis) + 1]; }
    QCategoryAxis* XAxis() const { return xAxis_; }
    // The names of the interval links drawn, in order.
    QStringList LinkNames() const;
    // The duration labels of the links drawn, in order.
    QStringList LinkDurations() const { return durations_; }
    int CursorCount() const { return cursorCount_; }

private:
    void LabelYAxis(QCategoryAxis* axis, EScopeRule rule);
    void ChannelHovered(int channel, bool state);

    const TlanguageMngr* language_;
    std::array<QLineSeries*, kChannels> channels_{};
    std::array<EInputChannel_Type, kChannels> kinds_{};
    std::array<QCategoryAxis*, 4> yAxes_{};
    QCategoryAxis* xAxis_;
    bool mainAxisByPercent_ = false;
    QList<QAbstractSeries*> intervalSeries_;
    QStringList durations_;
    int cursorCount_ = 0;
};
