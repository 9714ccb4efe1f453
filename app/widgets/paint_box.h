#pragma once
// A plain drawing surface: its owner paints it through OnPaint and hears its clicks.
#include <QWidget>
#include <functional>

class TPaintBox : public QWidget
{
    Q_OBJECT

public:
    explicit TPaintBox(QWidget* parent = nullptr);

    // Called with a painter on the box whenever it repaints; nothing is drawn without one.
    std::function<void(QPainter&)> OnPaint;

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};
