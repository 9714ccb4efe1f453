#pragma once
// A number between limits, edited in a box with up and down arrows and shown in a display
// format ("##0.0": at least one integer digit, one decimal). The box can be empty: an editor
// of several objects shows nothing when their values differ, and leaves them as they are
// unless the user gives a value.
//
// Typing: when the box is left, a number above the maximum or below the minimum, or text that
// is not a finite number, beeps and puts back what was shown; nothing is written. The Up and
// Down keys step like the arrows, and so does the mouse wheel while the box has the focus (a
// wheel turned to scroll the form passes over it). A step never
// leaves the limits; from an empty box it starts from the value the box was emptied with.
#include <QString>
#include <QWidget>

class QLineEdit;
class QToolButton;

class TTspinEdit : public QWidget
{
    Q_OBJECT

public:
    explicit TTspinEdit(QWidget* parent = nullptr);

    double Increment() const { return FIncrement; }
    void SetIncrement(double increment) { FIncrement = increment; }
    double MinValue() const { return FminValue; }
    void SetMinValue(double value) { FminValue = value; }
    double MaxValue() const { return FmaxValue; }
    void SetMaxValue(double value) { FmaxValue = value; }
    const QString& Format() const { return FFormat; }
    void SetFormat(const QString& format);

    double Value() const { return FcurrentValue; }
    // Shows the value. A value that differs from the current one raises OnChange; writing the
    // current value only fills an empty box.
    void SetValue(double value);
    // Empties the box (the linked objects differ); the value stays for the arrows to start from.
    void SetEmpty();
    // Empties the box; the arrows start from `startFrom` (the first linked object's value).
    void SetEmpty(double startFrom);
    bool IsEmpty() const { return FUndecided; }

    bool CanEdit() const;
    void SetCanEdit(bool canEdit);

    QLineEdit* EditBox() const { return eValue; }
    QWidget* SpinBtn() const { return sbUpDwn; }

    // The value as the box shows it.
    QString FormatValue(double value) const;

    // The arrows.
    void StepUp();
    void StepDown();

signals:
    void OnChange(TTspinEdit* sender);
    void OnUpClick(TTspinEdit* sender);
    void OnDownClick(TTspinEdit* sender);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // One arrow step: `step` above 0 up, below 0 down.
    void Step(double step);
    void EditExit();
    void ShowValue();

    QLineEdit* eValue;
    QWidget* sbUpDwn;
    QToolButton* btnUp;
    QToolButton* btnDown;
    double FIncrement = 1.0;
    double FminValue = 0.0;
    double FmaxValue = 100.0;
    double FcurrentValue = 0.0;
    QString FFormat;
    bool FUndecided = true;  // the box shows no value
};
