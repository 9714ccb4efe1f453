#pragma once
// When a request of the message manager is sent again. Communication failures, refusals
// (NACK), the panel's error reply and failed peripheral programming are repeated by default;
// an operation adds codes of its own (include) or forbids some (exclude).
#include "panel_link/message_manager/mm_error_code.h"
#include "panel_model/enumerations/enum_set.h"

using SmmErrorCodeSet = EnumSet<EmmErrorCode>;

struct SmmRetrySets {
    SmmErrorCodeSet include;
    SmmErrorCodeSet exclude;
};

// attempt: the number of the attempt just made, counted from 1. Never after the last attempt,
// never for code 0 or an excluded code; always for an included one; otherwise for the codes
// repeated by default.
bool CanRetry(int attempt, int numAttempts, EmmErrorCode errorCode, const SmmRetrySets& sets);
