#pragma once
// The strip above the events grid naming each communicator over its target columns and
// "Options" over the code columns.
#include <QWidget>

class QTableView;

class TEventsGroupHeader : public QWidget
{
    Q_OBJECT

public:
    struct SSpan {
        QString caption;
        int firstColumn;
        int lastColumn;
    };

    TEventsGroupHeader(QTableView& grid, QWidget* parent);
    void SetSpans(QList<SSpan> spans);
    const QList<SSpan>& Spans() const { return spans_; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QTableView& grid_;
    QList<SSpan> spans_;
};
