/*
 * Decides whether a failed request is sent again: the attempt limit first, then code 0 and the
 * exclude set, then the include or default set, so a code both included and excluded is not
 * retried.
 */
#include "panel_link/message_manager/mm_retry.h"

namespace {
const SmmErrorCodeSet kRetriedByDefault = {
    mmeRX_ERROR, mmeTIMED_OUT, mmeNO_DATA_RECEIVED, mmeTX_ERROR, mmeWRONG_PLEXA_QV_MESSAGE_FORMAT,
    mmeCHANNEL_INITIALIZATION_FAILURE, mmeCHANNEL_OPEN_FAILURE,
    mmeERROR_MESSAGE_RECEIVED, mmePERIPHERAL_PROGRAMMING_ERROR, mmeNACK_RECEIVED,
};
} // namespace

bool CanRetry(int attempt, int numAttempts, EmmErrorCode errorCode, const SmmRetrySets& sets)
{
    if (attempt >= numAttempts)
        return false;
    if (errorCode == mmeNONE || sets.exclude.contains(errorCode))
        return false;
    return sets.include.contains(errorCode) || kRetriedByDefault.contains(errorCode);
}
