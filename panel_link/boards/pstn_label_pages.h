#pragma once
// The PSTN label pages (768 bytes): 32 labels of 20 bytes, zeros from byte 640, and in the last
// byte the plain 8-bit sum of the others, which no reader checks. Address-book labels are
// blank-padded system code page text; voice-message labels the low byte of each character,
// zero after the end (only for the communicator's messages).
#include "panel_link/page_codec/page_field.h"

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

class TQVPanel;

// The names of the PSTN communicator's address-book entries and voice messages; a page of
// zeros (with its sum) without a PSTN communicator.
QByteArray ExportPstnAddressBookLabelsPage(const TQVPanel& panel);
QByteArray ExportPstnMessageLabelsPage(const TQVPanel& panel);
// The sum is not checked: only a page of another size is refused. Each name is read up to its
// first 0 byte, blanks kept.
bool ImportPstnAddressBookLabelsPage(TQVPanel& panel, QByteArrayView page);
bool ImportPstnMessageLabelsPage(TQVPanel& panel, QByteArrayView page);
