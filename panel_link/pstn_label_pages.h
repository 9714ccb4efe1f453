#pragma once
// The PSTN label pages (768 bytes): 32 labels of 20 bytes, zeros from byte 640, and in the last
// byte the plain 8-bit sum of the others, which no reader checks. Address-book labels are
// blank-padded system code page text; voice-message labels the low byte of each character,
// zero after the end (only for the communicator's messages).
#include "panel_link/page_field.h"

inline constexpr int kPstnLabels = 32;
inline constexpr int kPstnLabelWidth = 20;
inline constexpr int kPstnLabelsPageSize = 768;

struct SPstnLabelsPage {
    std::array<std::optional<QString>, kPstnLabels> labels;

    friend bool operator==(const SPstnLabelsPage&, const SPstnLabelsPage&) = default;
};

inline constexpr std::array kPstnAddressBookLabelsLayout{
    TextField<&SPstnLabelsPage::labels>(0, kPstnLabelWidth, PageTextCode::Ansi, kPstnLabelWidth),
};
inline constexpr std::array kPstnMessageLabelsLayout{
    TextField<&SPstnLabelsPage::labels>(0, kPstnLabelWidth, PageTextCode::AnsiZeroFilled, kPstnLabelWidth),
};
static_assert(FieldsFit(kPstnAddressBookLabelsLayout, 640) && FieldsFit(kPstnMessageLabelsLayout, 640));

// The page laid out by one of the two layouts, with its plain sum.
QByteArray PstnLabelsPage(const std::array<PageField<SPstnLabelsPage>, 1>& layout, const SPstnLabelsPage& labels);
// The labels of a 768-byte page; nothing for a page of another size.
std::optional<SPstnLabelsPage> ReadPstnLabelsPage(const std::array<PageField<SPstnLabelsPage>, 1>& layout,
                                                  QByteArrayView page);
