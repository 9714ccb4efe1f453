/*
 * Decides whether a fire-panel address-book entry can be called.
 */
#include "panel_model/communicators/qv_add_bk_entry.h"

bool TQVAddBkEntry::IsValid() const
{
    return !number.isEmpty() && Behaviour() != EAddBkEntryBehaviour_Type::pbNONE;
}
