#pragma once
// What the pages carry of a communicator event: its Contact-ID and SIA codes, its targets as a
// bit mask (bit i = target i) and the five states that trigger it as a byte (bits 7 to 3: alarm,
// prealarm, warning, fault, walk test).
#include "common/events/comm_event.h"
#include "panel_link/page_codec/page_field.h"

struct SEventTriggersPage {
    bool walkTest = false;
    bool fault = false;
    bool warning = false;
    bool prealarm = false;
    bool alarm = false;

    friend bool operator==(const SEventTriggersPage&, const SEventTriggersPage&) = default;
};

inline constexpr std::array kEventTriggersLayout{
    BitsField<&SEventTriggersPage::walkTest>(0, 3),
    BitsField<&SEventTriggersPage::fault>(0, 4),
    BitsField<&SEventTriggersPage::warning>(0, 5),
    BitsField<&SEventTriggersPage::prealarm>(0, 6),
    BitsField<&SEventTriggersPage::alarm>(0, 7),
};
static_assert(FieldsFit(kEventTriggersLayout, 1));

// A Contact-ID code travels as three 4-bit values: bits 11-8, 7-4 and 3-0.
struct SCidCodePage {
    std::array<quint32, 3> digits{};

    friend bool operator==(const SCidCodePage&, const SCidCodePage&) = default;
};

inline constexpr int kCidCodeSize = 3;

inline constexpr std::array kCidCodeLayout{
    NumberField<&SCidCodePage::digits>(0, FieldKind::Byte, 1),
};
static_assert(FieldsFit(kCidCodeLayout, kCidCodeSize));

SCidCodePage CidCodeDigits(quint16 cidCode);
quint16 CidCodeOfDigits(const SCidCodePage& digits);

// The two SIA code characters as one word, first character high.
quint32 SiaCodeWord(const std::array<char, 2>& siaCode);
std::array<char, 2> SiaCodeOfWord(quint32 word);

// Bit i set for each target i that is on, for i below both the event's targets and `bits`.
quint32 TargetMaskOf(const TComm_Event& event, int bits = 32);
// Target i := bit i, for i below both the event's targets and `bits`.
void SetTargetsFromMask(TComm_Event& event, quint32 mask, int bits = 32);

SEventTriggersPage TriggersOf(const TComm_Event& event);
void SetTriggers(TComm_Event& event, const SEventTriggersPage& triggers);
