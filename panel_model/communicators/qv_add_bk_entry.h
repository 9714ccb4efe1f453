#pragma once
// A fire-panel address-book entry: the generic entry with what it does when called.
#include "common/events/pnl_cmm_add_bk_entry.h"
#include "panel_model/enumerations/panel_types.h"

class TQVAddBkEntry : public TPnlCmmAddBkEntry
{
public:
    using TPnlCmmAddBkEntry::TPnlCmmAddBkEntry;

    // The raw behaviour byte seen as a behaviour (held as it is, even when it names none).
    EAddBkEntryBehaviour_Type Behaviour() const { return static_cast<EAddBkEntryBehaviour_Type>(RawBehaviour()); }
    void SetBehaviour(EAddBkEntryBehaviour_Type value) { SetRawBehaviour(EnumOrdinal(value)); }

    // A number is set and the entry does something.
    bool IsValid() const override;
};
