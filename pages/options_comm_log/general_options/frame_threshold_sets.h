#pragma once
// The group "Thresholds sets for NXB devices" of the general options page: the dual-detector
// modules' threshold sets, one at a time. A set is a name and four limits that split the
// measured current into five bands; the limits are shown in milliamperes with one decimal and
// stored in tenths of a milliampere.
//
// The values shown belong to the set the selector showed them for. Whenever the selector moves
// (arrows or a typed number) those values are stored into that set first, then the new set is
// shown; DataToForm resets the selector without storing, so a read set is never overwritten by
// the values the form held before the read.
#include <QGroupBox>
#include <array>
#include <functional>

class QLabel;
class QLineEdit;
class TQVPanel;
class TTspinEdit;
class TlanguageMngr;

class TFrameThresholdSets : public QGroupBox
{
    Q_OBJECT

public:
    static constexpr int kLimits = 4;
    static constexpr int kBands = 5;
    static constexpr double kTopLimit_mA = 25.5;

    explicit TFrameThresholdSets(QWidget* parent = nullptr);

    void LinkPanel(TQVPanel* panel) { panel_ = panel; }
    void CaricaLingua(const TlanguageMngr* language);
    // Selector at set 1 of the panel's sets, that set shown.
    void DataToForm();
    // The shown values into the set they belong to.
    void FormToData();

    // Index of the set the form shows, -1 for none.
    int ShownSet() const { return shownSet_; }

    TTspinEdit* seNxbThresholdSetNew;
    QLineEdit* eThresholdsSetName;
    std::array<TTspinEdit*, kBands> seMax{};
    std::array<QLabel*, kBands> lblMin{};
    std::array<QLabel*, kBands> lblBand{};
    std::array<QLabel*, kBands> imgThr{};

private:
    void seNxbThresholdSetChange();
    void ShowSet(int index);
    void seMaxChange(int band);
    void UpdateBandWarnings();

    QLabel* lblSet;
    QLabel* lblSetName;
    QGroupBox* gbSelectedSet;
    TQVPanel* panel_ = nullptr;
    int shownSet_ = -1;
};
