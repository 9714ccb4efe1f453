/*
 * Converts a logic-loop index to its link number and back, per numbering. The first-family codes
 * need no separate inverse, so the reverse direction reuses LinkLoopNumber.
 */
#include "panel_link/page_codec/link_loop_number.h"

quint8 LinkLoopNumber(ELinkLoopNumbering numbering, int logicLoopIdx)
{
    switch (numbering) {
    case ELinkLoopNumbering::FirstFamilyPage:
        return static_cast<quint8>((2 * logicLoopIdx + 2) % 3);
    case ELinkLoopNumbering::SecondFamilyPage:
        return static_cast<quint8>(logicLoopIdx + 1);
    case ELinkLoopNumbering::TriggerDevice:
        return static_cast<quint8>((2 * logicLoopIdx) % 3);
    case ELinkLoopNumbering::RealTimeAction:
        break;
    }
    // Reached for RealTimeAction and for any value outside the enum; the index passes through
    // unchanged.
    return static_cast<quint8>(logicLoopIdx);
}

int LogicLoopIdxOfLink(ELinkLoopNumbering numbering, quint8 linkNumber)
{
    switch (numbering) {
    case ELinkLoopNumbering::FirstFamilyPage:
    case ELinkLoopNumbering::TriggerDevice:
        return LinkLoopNumber(numbering, linkNumber);
    case ELinkLoopNumbering::SecondFamilyPage:
        return linkNumber - 1;
    case ELinkLoopNumbering::RealTimeAction:
        break;
    }
    return linkNumber;
}
