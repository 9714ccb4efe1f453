/*
 * Builds and updates the live-graph chart. The constructor makes the X axis, four hidden Y
 * category axes stored at EScopeAxis plus one, and four hidden line series. SetupChannels then
 * shows the present channels and binds each one to the axis of its kind, labelled through
 * ScopeValueLabel. AppendPoints feeds in samples and trims each series to kSizeLimit, and
 * SetTimeRange relabels the X axis. SetIntervals rebuilds the interval series, whose names,
 * durations and cursor count LinkNames, LinkDurations and CursorCount read back.
 * mainAxisByPercent_, set by SetupChannels, decides whether hovering a channel may relabel the
 * main axis.
 */
#include "pages/maintenance/scope/scope_chart.h"

#include "common/text/translated.h"

#include <QAreaSeries>
#include <QCategoryAxis>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPainter>
#include <QScatterSeries>
#include <cmath>

namespace {
// Top of every Y range and of the interval cursors; raw samples run from 0 to 255.
constexpr int kRawMax = 255;
// Y labels fall every 10 raw steps (0, 10, ... 250, so 26 labels); the duration measure also sits
// this far below the top.
constexpr int kTickStep = 10;
// Number of X labels aimed for; SetTimeRange divides the span by it.
constexpr int kTimeTicks = 6;

// categoriesLabels returns a list by value, so removing labels while looping over it does not
// disturb the loop.
void Relabel(QCategoryAxis* axis)
{
    for (const QString& label : axis->categoriesLabels())
        axis->remove(label);
}

// The mark of each point of channels 1 to 3: a diamond, a square and a cross; channel 0 keeps
// the plain dot.
QImage PointMark(int channel, const QColor& colour)
{
    constexpr int kSize = 9;
    QImage mark(kSize, kSize, QImage::Format_ARGB32_Premultiplied);
    // The transparent fill leaves everything outside the drawn shape clear.
    mark.fill(Qt::transparent);
    QPainter painter(&mark);
    painter.setPen(QPen(colour, 1.5));
    painter.setBrush(colour);
    const QPointF diamond[] = {{4.5, 0.5}, {8.5, 4.5}, {4.5, 8.5}, {0.5, 4.5}};
    switch (channel) {
    case 1: painter.drawPolygon(diamond, 4); break;
    case 2: painter.drawRect(QRectF(1, 1, kSize - 2, kSize - 2)); break;
    // Any channel other than 1 and 2 gets the cross; the constructor calls this only for channels
    // 1 to 3.
    default:
        painter.drawLine(QPointF(0.5, 0.5), QPointF(kSize - 0.5, kSize - 0.5));
        painter.drawLine(QPointF(0.5, kSize - 0.5), QPointF(kSize - 0.5, 0.5));
    }
    return mark;
}

// Only series already added to the chart have legend markers, so callers add the series first.
void HideFromLegend(QChart& chart, QAbstractSeries* series)
{
    for (QLegendMarker* marker : chart.legend()->markers(series))
        marker->setVisible(false);
}
} // namespace

// All axes and series are children of the chart. The four Y axes span 0-255 and stay hidden until
// SetupChannels. Each series is attached to the X axis here and gets a Y axis only later.
TScopeChart::TScopeChart(const TlanguageMngr* language) : language_(language), xAxis_(new QCategoryAxis(this))
{
    xAxis_->setTitleText(Tr(language_, "Time"));
    xAxis_->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    xAxis_->setTruncateLabels(false);
    addAxis(xAxis_, Qt::AlignBottom);
    for (QCategoryAxis*& axis : yAxes_) {
        axis = new QCategoryAxis(this);
        axis->setTruncateLabels(false);
        axis->setRange(0, kRawMax);
        axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
        axis->setVisible(false);
        addAxis(axis, Qt::AlignLeft);
    }
    // Channel 0 keeps the default dot. The marks of channels 1 to 3 are coloured like their line,
    // and the colour is read after addSeries has given the series its theme colour.
    for (int i = 0; i < kChannels; ++i) {
        channels_[i] = new QLineSeries(this);
        channels_[i]->setPointsVisible(true);
        addSeries(channels_[i]);
        if (i > 0)
            channels_[i]->setLightMarker(PointMark(i, channels_[i]->color()));
        channels_[i]->attachAxis(xAxis_);
        channels_[i]->setVisible(false);
        // The lambda captures the index, so ChannelHovered knows whose kind to read.
        connect(channels_[i], &QLineSeries::hovered, this, [this, i](const QPointF&, bool state) { ChannelHovered(i, state); });
    }
    legend()->setAlignment(Qt::AlignRight);
}

// Replaces all labels of the axis with those of the rule at raw 0, 10, ... 250; by the smoke rule,
// raw 100 reads 1.15%/m.
void TScopeChart::LabelYAxis(QCategoryAxis* axis, EScopeRule rule)
{
    Relabel(axis);
    for (int raw = 0; raw <= kRawMax; raw += kTickStep)
        axis->append(ScopeValueLabel(rule, raw), raw);
}

void TScopeChart::SetupChannels(const std::array<std::optional<std::pair<EInputChannel_Type, QString>>, kChannels>& inputs)
{
    for (QCategoryAxis* axis : yAxes_)
        axis->setVisible(false);
    mainAxisByPercent_ = false;
    for (int i = 0; i < kChannels; ++i) {
        QLineSeries* series = channels_[i];
        // Drops the Y axis of a previous setup but keeps the X axis, so a series never holds two Y
        // axes.
        for (QAbstractAxis* axis : series->attachedAxes()) {
            if (axis != xAxis_)
                series->detachAxis(axis);
        }
        // Absent inputs are hidden and keep the name and kind they had before.
        series->setVisible(inputs[i].has_value());
        if (!inputs[i])
            continue;
        kinds_[i] = inputs[i]->first;
        const SScopeChannelSetup setup = ScopeChannelSetup(kinds_[i]);
        series->setName(setup.name != nullptr ? Tr(language_, setup.name) : inputs[i]->second);
        QCategoryAxis* axis = YAxis(setup.axis);
        axis->setVisible(true);
        // The main axis gets no title. The flag stops hovering from relabelling it while any
        // present channel reads by the percent rule.
        if (setup.axis == EScopeAxis::Main)
            mainAxisByPercent_ = true;
        else
            axis->setTitleText(Tr(language_, setup.axisTitle) + QString::fromUtf8(setup.unit));
        LabelYAxis(axis, setup.rule);
        series->attachAxis(axis);
    }
    // Hidden series still need a Y axis, so any series left with only the X axis goes on the main
    // axis; its legend marker follows its visibility.
    for (QLineSeries* series : channels_) {
        if (series->attachedAxes().size() < 2)
            series->attachAxis(YAxis(EScopeAxis::Main));
        for (QLegendMarker* marker : legend()->markers(series))
            marker->setVisible(series->isVisible());
    }
}

// Leaving a channel (state false) keeps the labels of the channel last entered.
void TScopeChart::ChannelHovered(int channel, bool state)
{
    // The main axis, while no channel binds it to the percent rule, reads by the kind of the
    // channel last under the mouse.
    if (state && !mainAxisByPercent_)
        LabelYAxis(YAxis(EScopeAxis::Main), MainAxisRule(kinds_[channel]));
}

// Trims from the front after appending, so the newest kSizeLimit points stay; appending 1500
// points to an empty series keeps points 60 onward.
void TScopeChart::AppendPoints(int channel, const std::vector<QPointF>& points)
{
    QLineSeries* series = channels_[channel];
    for (const QPointF& point : points)
        series->append(point);
    if (series->count() > kSizeLimit)
        series->removePoints(0, series->count() - kSizeLimit);
}

void TScopeChart::SetTimeRange(const QDateTime& origin, double seconds)
{
    // A span under 1 s is widened to 1 s, so the range is never empty.
    const double span = std::max(seconds, 1.0);
    xAxis_->setRange(0, span);
    Relabel(xAxis_);
    // Whole seconds apart, so no two labels read the same.
    const double step = std::max(1.0, std::ceil(span / kTimeTicks));
    // With 100 s the step is ceil(100 / 6) = 17, giving labels at 0, 17, ... 85; the end itself is
    // labelled only when it lands on a step.
    for (double x = 0; x <= span; x += step)
        xAxis_->append(ScopeTimeLabel(origin, x), x);
}

void TScopeChart::SetIntervals(const std::vector<SStateInterval>& intervals, const QDateTime& origin)
{
    // exchange empties the list before the loop so the add lambda can refill it; removeSeries
    // hands ownership back, hence the delete.
    for (QAbstractSeries* series : std::exchange(intervalSeries_, {})) {
        removeSeries(series);
        delete series;
    }
    // Durations and the cursor count are rebuilt together with the series, so the getters match
    // what is drawn.
    durations_.clear();
    cursorCount_ = 0;
    // Every interval series goes on the X and main axes, so its 0-255 heights line up with the
    // channels; series kept out of the legend are hidden there only after being added.
    const auto add = [this](QAbstractSeries* series, bool inLegend) {
        addSeries(series);
        series->attachAxis(xAxis_);
        series->attachAxis(YAxis(EScopeAxis::Main));
        if (!inLegend)
            HideFromLegend(*this, series);
        intervalSeries_ << series;
    };
    // A vertical line from 0 to 255 at x, in the interval's colour.
    const auto cursor = [&](double x, const QColor& colour) {
        auto* line = new QLineSeries;
        line->setPen(QPen(colour, 2));
        line->append(x, 0);
        line->append(x, kRawMax);
        add(line, false);
        ++cursorCount_;
    };
    for (const SStateInterval& interval : intervals) {
        // X in seconds after the origin, from milliseconds; a start 60 s after the origin gives
        // 60.0.
        const double begin = static_cast<double>(origin.msecsTo(interval.start)) / 1000.0;
        cursor(begin, interval.colour);
        // An open interval draws only its start cursor, with no link, measure or duration.
        if (!interval.end)
            continue;
        const double end = static_cast<double>(origin.msecsTo(*interval.end)) / 1000.0;
        cursor(end, interval.colour);
        auto* top = new QLineSeries;
        top->append(begin, kRawMax);
        top->append(end, kRawMax);
        auto* bottom = new QLineSeries;
        bottom->append(begin, 0);
        bottom->append(end, 0);
        // The hatched area fills the full height of the interval. Its two bounding lines are
        // reparented to the area so they are freed along with it.
        auto* link = new QAreaSeries(top, bottom);
        top->setParent(link);
        bottom->setParent(link);
        // The name is the text followed by the start's clock time, such as Alarm-12:01:00;
        // LinkNames reads it back.
        link->setName(Tr(language_, QString(interval.text)) + u'-' + interval.start.toString(QStringLiteral("hh:mm:ss")));
        link->setBrush(QBrush(interval.colour, Qt::DiagCrossPattern));
        link->setPen(QPen(interval.colour));
        add(link, true);
        // Whole seconds between start and end; 600 s gives 00:10:00.
        const QString duration = ScopeDurationLabel(interval.start.secsTo(*interval.end));
        durations_ << duration;
        auto* measure = new QLineSeries;
        measure->setPen(QPen(Qt::black));
        measure->append(begin, kRawMax - kTickStep);
        measure->append(end, kRawMax - kTickStep);
        add(measure, false);
        auto* label = new QScatterSeries;
        label->setMarkerSize(1);
        label->append((begin + end) / 2, kRawMax - kTickStep);
        label->setPointLabelsFormat(duration);
        label->setPointLabelsVisible(true);
        add(label, false);
    }
}

// Only area series are links, so cursors, measures and labels are skipped; the order is that of
// the intervals that have an end.
QStringList TScopeChart::LinkNames() const
{
    QStringList names;
    for (QAbstractSeries* series : intervalSeries_) {
        if (qobject_cast<QAreaSeries*>(series) != nullptr)
            names << series->name();
    }
    return names;
}
