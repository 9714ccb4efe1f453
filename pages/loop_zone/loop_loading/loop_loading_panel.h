#pragma once
// The loading panel at the bottom of the loop page: tabs "Load", "Wiring", "Leds", "Global
// Load" and "Dash" with the figures of the loading calculation, and the four spins of the
// physical loop's wiring. A typed alarm percentage or wire length above its maximum is set
// back to the maximum with a beep, and only digits may be typed in them. Each spin change is
// reported through valuesEdited.
#include "pages/loop_zone/loop_loading/loop_loading_calc.h"

#include <QWidget>

class QGroupBox;
class QLabel;
class QProgressBar;
class QSpinBox;
class QTabWidget;
class TClampingSpinBox;
class TPhisicalLoop;

class TLoopLoadingPanel : public QWidget
{
    Q_OBJECT

public:
    explicit TLoopLoadingPanel(QWidget* parent);

    void CaricaLingua(const TlanguageMngr* language);
    // The spins take the physical loop's values (without reporting an edit); the wire length's
    // maximum is the logic loop's.
    void LoadValues(const TPhisicalLoop& loop, int maxWireLength_m);
    void StoreValues(TPhisicalLoop& loop) const;
    int AlarmPercentage() const;
    int WireLength() const;
    void Show(const SLoopLoadingView& view, const QString& suggestedWire);

    QTabWidget* tabs;
    TClampingSpinBox* seAlarmPercentage;  // 0 to 100 %
    TClampingSpinBox* seWireLength;       // 0 to the logic loop's maximum wire length
    QSpinBox* seRemoteLedsNumber;
    QSpinBox* seRemoteLedCurrent;
    QLabel* lblMaxWireRes;
    QLabel* lblSuggestedWire;

signals:
    void valuesEdited();

private:
    struct SBarRow
    {
        QLabel* caption;
        QLabel* value;
        QProgressBar* bar;
        QLabel* percent;
    };
    SBarRow AddBarRow(class QGridLayout* grid, const char* caption);
    QLabel* AddCaption(QWidget* parent, const char* english, const char* suffix = ":");
    void ShowBar(const SBarRow& row, const SLoadingBar& figure);
    SBarRow standby_{}, alarm_{}, signal_{}, wire_{};
    SBarRow globalPoints_{}, globalStandby_{}, globalAlarm_{}, globalWire_{}, globalSignal_{};
    QLabel* lblActivationPoints;
    QLabel* lblWireResCaption;
    const TlanguageMngr* language_ = nullptr;
    struct SCaption
    {
        QWidget* widget;
        const char* english;
        const char* suffix;
    };
    QList<SCaption> captions_;
};
