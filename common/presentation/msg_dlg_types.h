#pragma once
// Kinds, buttons and results of the console's modal message dialogs. The numeric values are
// those the rest of the console compares against (6 = Yes, 7 = No, 1 = OK, 2 = Cancel ...).
#include <QString>
#include <cstdint>
#include <initializer_list>

enum class MsgDlgType { Warning, Error, Information, Confirmation, Custom };

// In display order; a button set has one bit per button in this order.
enum class MsgDlgBtn { Yes, No, OK, Cancel, Abort, Retry, Ignore, All, NoToAll, YesToAll, Help, Close };

enum class ModalResult : int {
    None = 0,
    OK = 1,
    Cancel = 2,
    Abort = 3,
    Retry = 4,
    Ignore = 5,
    Yes = 6,
    No = 7,
    Close = 8,
    All = 12,
    NoToAll = 13,
    YesToAll = 14,
};

class MsgDlgButtons
{
public:
    constexpr MsgDlgButtons() = default;
    constexpr MsgDlgButtons(std::initializer_list<MsgDlgBtn> buttons)
    {
        for (const MsgDlgBtn button : buttons)
            bits_ = static_cast<std::uint16_t>(bits_ | Bit(button));
    }
    constexpr bool Contains(MsgDlgBtn button) const { return (bits_ & Bit(button)) != 0; }
    constexpr std::uint16_t Bits() const { return bits_; }

private:
    static constexpr std::uint16_t Bit(MsgDlgBtn button) { return static_cast<std::uint16_t>(1u << static_cast<int>(button)); }
    std::uint16_t bits_ = 0;
};

inline constexpr MsgDlgBtn kAllMsgDlgButtons[] = {
    MsgDlgBtn::Yes,   MsgDlgBtn::No,      MsgDlgBtn::OK,       MsgDlgBtn::Cancel, MsgDlgBtn::Abort, MsgDlgBtn::Retry,
    MsgDlgBtn::Ignore, MsgDlgBtn::All,    MsgDlgBtn::NoToAll,  MsgDlgBtn::YesToAll, MsgDlgBtn::Help, MsgDlgBtn::Close,
};

// The English name under which the button's caption is translated ("Yes", "NoToAll" ...).
QString MsgDlgButtonName(MsgDlgBtn button);
// The result a button gives when it closes the dialog; Help closes nothing and gives None.
ModalResult MsgDlgButtonResult(MsgDlgBtn button);
