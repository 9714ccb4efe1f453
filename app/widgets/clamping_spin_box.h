#pragma once
// A whole-number spin box that takes typed digits beyond its range: when the box is left (or
// Return is pressed) a number above the maximum or below the minimum becomes that bound, with
// a beep. A typed key other than a digit or a control key is dropped with a beep. The arrows
// stay within the range.
#include <QSpinBox>
#include <functional>

class TClampingSpinBox : public QSpinBox
{
    Q_OBJECT

public:
    explicit TClampingSpinBox(QWidget* parent = nullptr);

    // The system beep; tests count it.
    std::function<void()> Beep;

protected:
    QValidator::State validate(QString& input, int& pos) const override;
    void fixup(QString& input) const override;
    void keyPressEvent(QKeyEvent* event) override;
};
