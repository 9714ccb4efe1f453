/*
 * Maps each button to its English name and modal result through one table indexed by the button's
 * enum value.
 */
#include "common/presentation/msg_dlg_types.h"

#include <iterator>

namespace {
struct ButtonRow {
    const char16_t* name;
    ModalResult result;
};

// Indexed by MsgDlgBtn.
constexpr ButtonRow kButtonRows[] = {
    {u"Yes", ModalResult::Yes},         {u"No", ModalResult::No},
    {u"OK", ModalResult::OK},           {u"Cancel", ModalResult::Cancel},
    {u"Abort", ModalResult::Abort},     {u"Retry", ModalResult::Retry},
    {u"Ignore", ModalResult::Ignore},   {u"All", ModalResult::All},
    {u"NoToAll", ModalResult::NoToAll}, {u"YesToAll", ModalResult::YesToAll},
    {u"Help", ModalResult::None},       {u"Close", ModalResult::Close},
};
// Adding a button without a row fails to compile here, but the rows must still follow the enum
// order by hand, since RowOf indexes by the enum value.
static_assert(std::size(kButtonRows) == std::size(kAllMsgDlgButtons));

const ButtonRow& RowOf(MsgDlgBtn button)
{
    return kButtonRows[static_cast<int>(button)];
}
} // namespace

QString MsgDlgButtonName(MsgDlgBtn button)
{
    return QString::fromUtf16(RowOf(button).name);
}

ModalResult MsgDlgButtonResult(MsgDlgBtn button)
{
    return RowOf(button).result;
}
