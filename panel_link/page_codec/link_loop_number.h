#pragma once
// How a logic loop (index from 0) is numbered on the panel link. The panel families and the
// places disagree, so every conversion goes through here:
//   FirstFamilyPage   device and label pages of the first family: (2 L + 2) mod 3
//   SecondFamilyPage  device and label pages of the second family: L + 1
//   TriggerDevice     the loop byte of a first-family trigger device: (2 L) mod 3
//   RealTimeAction    real-time actions on devices and channels: the number passed, unchanged
//                     (the pages pass L + 1)
// Both first-family codes are their own inverse on 0 to 2.
#include <QtGlobal>

enum class ELinkLoopNumbering : quint8 { FirstFamilyPage, SecondFamilyPage, TriggerDevice, RealTimeAction };

quint8 LinkLoopNumber(ELinkLoopNumbering numbering, int logicLoopIdx);
// The logic-loop index that a link number stands for.
int LogicLoopIdxOfLink(ELinkLoopNumbering numbering, quint8 linkNumber);
