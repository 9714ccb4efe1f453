/*
 * Edits the panel's NXB threshold sets one at a time: a spin box picks the set, and a name field
 * with a column of limit spin boxes shows it. DataToForm resets the selector and shows the first
 * set. Each later selector change first writes the shown set back through FormToData, then shows
 * the new one, so shownSet_ always names the set the fields came from, or -1 before any. Limits
 * are stored in tenths of a milliampere and shown in mA with one decimal. The last band's upper
 * limit is fixed at kTopLimit_mA. Editing a limit pushes its neighbours into order and refreshes
 * the pictures that flag empty bands.
 */
#include "pages/options_comm_log/general_options/frame_threshold_sets.h"

#include "app/pictures/gui_shared.h"
#include "app/widgets/drawable_text.h"
#include "app/widgets/tspin_edit.h"
#include "common/text/translated.h"
#include "pages/options_comm_log/display_text_field.h"
#include "panel_model/panel/qv_panel.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <cmath>

namespace {
// Position of the band warning in the shared 16 x 16 list (the warning hint picture).
constexpr int kWarningImage = 12;
constexpr int kNameLength = 10;
// English keys; they are translated in CaricaLingua.
const char* const kBandCaptions[TFrameThresholdSets::kBands] = {"Open Circuit", "Normal Level", "Warning Level",
                                                                 "Alarm Level", "Short Circuit"};

// One decimal: 3 gives "3.0" and 12.25 gives a one-decimal rounding of it.
QString Milliamperes(double value)
{
    return QString::number(value, 'f', 1);
}
}  // namespace

// The name field and its label start without a parent and are reparented when added to the inner
// grid.
TFrameThresholdSets::TFrameThresholdSets(QWidget* parent)
    : QGroupBox(parent), seNxbThresholdSetNew(new TTspinEdit(this)), eThresholdsSetName(new QLineEdit),
      lblSet(new QLabel(this)), lblSetName(new QLabel), gbSelectedSet(new QGroupBox(this))
{
    setObjectName(QStringLiteral("gbNxbThresholds"));
    seNxbThresholdSetNew->setObjectName(QStringLiteral("seNxbThresholdSetNew"));
    seNxbThresholdSetNew->SetFormat(QStringLiteral("0"));
    seNxbThresholdSetNew->SetMinValue(1);
    // The range of 1 to 1 holds until DataToForm sets the real number of sets.
    seNxbThresholdSetNew->SetMaxValue(1);
    eThresholdsSetName->setObjectName(QStringLiteral("eThresholdsSetName"));
    MakeDisplayTextField(eThresholdsSetName, kNameLength);

    auto* outer = new QGridLayout(this);
    outer->addWidget(lblSet, 0, 0);
    outer->addWidget(seNxbThresholdSetNew, 0, 1);
    outer->addWidget(gbSelectedSet, 1, 0, 1, 3);
    outer->setColumnStretch(2, 1);
    // The stretch column and row push the content to the top left.
    outer->setRowStretch(2, 1);

    auto* grid = new QGridLayout(gbSelectedSet);
    grid->addWidget(lblSetName, 0, 0, 1, 2);
    grid->addWidget(eThresholdsSetName, 0, 2, 1, 3);
    // Each row reads "lower bound ≤ caption < upper limit [mA]" with a warning picture; a row's
    // lower bound is the previous row's limit.
    for (int band = 0; band < kBands; ++band) {
        lblMin[band] = new QLabel(gbSelectedSet);
        lblMin[band]->setObjectName(QStringLiteral("lblMin%1").arg(band + 1));
        lblBand[band] = new QLabel(gbSelectedSet);
        seMax[band] = new TTspinEdit(gbSelectedSet);
        seMax[band]->setObjectName(QStringLiteral("seMax%1").arg(band + 1));
        seMax[band]->SetMinValue(0.0);
        seMax[band]->SetMaxValue(kTopLimit_mA);
        seMax[band]->SetIncrement(0.1);
        seMax[band]->SetFormat(QStringLiteral("#0.0"));
        imgThr[band] = new QLabel(gbSelectedSet);
        imgThr[band]->setObjectName(QStringLiteral("imgThr%1").arg(band + 1));
        imgThr[band]->hide();
        const int row = band + 1;
        grid->addWidget(lblMin[band], row, 0, Qt::AlignRight);
        grid->addWidget(new QLabel(QStringLiteral("\u2264"), gbSelectedSet), row, 1);
        grid->addWidget(lblBand[band], row, 2);
        grid->addWidget(new QLabel(QStringLiteral("<"), gbSelectedSet), row, 3);
        grid->addWidget(seMax[band], row, 4);
        grid->addWidget(new QLabel(QStringLiteral("[mA]"), gbSelectedSet), row, 5);
        grid->addWidget(imgThr[band], row, 6);
        // Only the editable limits are connected; the spin box at kLimits is the fixed top and is
        // disabled below.
        if (band < kLimits)
            connect(seMax[band], &TTspinEdit::OnChange, this, [this, band] { seMaxChange(band); });
    }
    seMax[kLimits]->SetValue(kTopLimit_mA);
    seMax[kLimits]->setEnabled(false);
    connect(seNxbThresholdSetNew, &TTspinEdit::OnChange, this, &TFrameThresholdSets::seNxbThresholdSetChange);
}

void TFrameThresholdSets::CaricaLingua(const TlanguageMngr* language)
{
    setTitle(Tr(language, "Thresholds sets for NXB devices"));
    lblSet->setText(Tr(language, "Set"));
    gbSelectedSet->setTitle(Tr(language, "Selected NXB Set Values"));
    lblSetName->setText(Tr(language, "Set Name"));
    for (int band = 0; band < kBands; ++band)
        lblBand[band]->setText(Tr(language, kBandCaptions[band]));
    // One picture is shared by every warning label; UpdateBandWarnings decides which are visible.
    const QPixmap warning = guiShared() != nullptr ? guiShared()->img16x16.Pixmap(kWarningImage) : QPixmap();
    for (QLabel* picture : imgThr)
        picture->setPixmap(warning);
}

void TFrameThresholdSets::DataToForm()
{
    // With no sets, the fields keep whatever they showed before.
    if (panel_ == nullptr || panel_->Num_NxbThresholdSets() == 0)
        return;
    // The selector's reset shows the first set and stores nothing.
    shownSet_ = -1;
    {
        // Blocking stops seNxbThresholdSetChange from writing the stale fields into a set while
        // the selector resets.
        const QSignalBlocker blocker(seNxbThresholdSetNew);
        seNxbThresholdSetNew->SetMinValue(1);
        seNxbThresholdSetNew->SetMaxValue(panel_->Num_NxbThresholdSets());
        seNxbThresholdSetNew->SetIncrement(1);
        seNxbThresholdSetNew->SetValue(1);
    }
    ShowSet(0);
}

void TFrameThresholdSets::FormToData()
{
    if (panel_ == nullptr)
        return;
    TQVThresholdSet* set = panel_->GetNxbThreshold(static_cast<quint8>(shownSet_));
    if (shownSet_ < 0 || set == nullptr)
        return;
    set->SetName(TextAsKept(eThresholdsSetName));
    for (int k = 0; k < kLimits && k < static_cast<int>(set->Thresholds.size()); ++k)
        set->Thresholds[k] = static_cast<quint8>(std::nearbyint(10 * seMax[k]->Value()));
}

void TFrameThresholdSets::seNxbThresholdSetChange()
{
    if (panel_ == nullptr)
        return;
    FormToData();
    // The selector is 1-based and the set index is 0-based.
    ShowSet(static_cast<int>(std::nearbyint(seNxbThresholdSetNew->Value())) - 1);
}

void TFrameThresholdSets::ShowSet(int index)
{
    const TQVThresholdSet* set = panel_->GetNxbThreshold(static_cast<quint8>(index));
    if (index < 0 || set == nullptr)
        return;
    shownSet_ = index;
    ShowDrawableText(eThresholdsSetName, set->name());
    // The first band always starts at 0.0 mA.
    lblMin[0]->setText(Milliamperes(0));
    for (int k = 0; k < kLimits; ++k) {
        // A stored 123 shows as 12.3 mA; entries missing from the set show 0.0.
        const double limit = k < static_cast<int>(set->Thresholds.size()) ? set->Thresholds[k] / 10.0 : 0.0;
        lblMin[k + 1]->setText(Milliamperes(limit));
        // Each value passes the order rule, so a stored set out of order shows in order.
        seMax[k]->SetValue(limit);
    }
    seMax[kLimits]->SetValue(kTopLimit_mA);
    UpdateBandWarnings();
}

// A limit keeps the ones beside it in ascending order: a neighbour moves only when it is
// strictly out of order, and its own move runs this rule again, so the change spreads in both
// directions and stops at the first neighbour already in order.
void TFrameThresholdSets::seMaxChange(int band)
{
    const double value = seMax[band]->Value();
    // The next band's lower bound follows this limit as soon as it changes.
    lblMin[band + 1]->setText(seMax[band]->FormatValue(value));
    // Example: limits 2.0, 4.0, 6.0 with the first set to 5.0: the second becomes 5.0, and its own
    // change leaves 6.0 and 5.0 alone, since neither is strictly out of order.
    if (band + 1 < kLimits && seMax[band + 1]->Value() < value)
        seMax[band + 1]->SetValue(value);
    if (band > 0 && seMax[band - 1]->Value() > value)
        seMax[band - 1]->SetValue(value);
    UpdateBandWarnings();
}

void TFrameThresholdSets::UpdateBandWarnings()
{
    // Values are compared as formatted text, so two limits that show the same text count as equal
    // and the band between them as empty.
    const auto shown = [this](int band) { return seMax[band]->FormatValue(seMax[band]->Value()); };
    // The first band is empty when its limit shows as 0.0; the last is empty when the final
    // editable limit shows as the fixed top.
    imgThr[0]->setVisible(shown(0) == seMax[0]->FormatValue(0.0));
    for (int band = 1; band < kLimits; ++band)
        imgThr[band]->setVisible(shown(band - 1) == shown(band));
    imgThr[kLimits]->setVisible(shown(kLimits - 1) == seMax[kLimits]->FormatValue(kTopLimit_mA));
}
