#pragma once
// The page of the dual detector modules' threshold sets (ppNXB_THRESHOLDS_SETS, 64 bytes): four
// sets of 14 bytes, a 10-byte name (the low byte of each character) and four thresholds.
#include "panel_link/page_codec/page_field.h"

inline constexpr int kThresholdSetNameWidth = 10;
inline constexpr int kThresholdsPerSet = 4;
inline constexpr int kThresholdSetSize = kThresholdSetNameWidth + kThresholdsPerSet;
inline constexpr int kThresholdSetsPerPage = 4;

struct SThresholdSetPage {
    QString name;
    std::array<quint32, kThresholdsPerSet> thresholds{};

    friend bool operator==(const SThresholdSetPage&, const SThresholdSetPage&) = default;
};

inline constexpr std::array kThresholdSetLayout{
    TextField<&SThresholdSetPage::name>(0, kThresholdSetNameWidth, PageTextCode::AnsiZeroFilled),
    NumberField<&SThresholdSetPage::thresholds>(kThresholdSetNameWidth, FieldKind::Byte, 1),
};
static_assert(FieldsFit(kThresholdSetLayout, kThresholdSetSize));

struct SThresholdSetsPage {
    std::array<SThresholdSetPage, kThresholdSetsPerPage> sets{};

    friend bool operator==(const SThresholdSetsPage&, const SThresholdSetsPage&) = default;
};

inline constexpr std::array kThresholdSetsPageLayout{
    GroupField<&SThresholdSetsPage::sets, kThresholdSetLayout>(0, kThresholdSetSize, kThresholdSetSize),
};
static_assert(FieldsFit(kThresholdSetsPageLayout, 63));

class TQVPanel;

// The panel's sets (at most four, at most four thresholds each); a set the panel lacks stays 0.
QByteArray ExportThresholdSetsPage(const TQVPanel& panel);
// False for a page whose sum is not 0. A set's name is read up to its first 0 byte and padded
// with blanks to 10 characters, as the panel shows it.
bool ImportThresholdSetsPage(TQVPanel& panel, QByteArrayView page);
