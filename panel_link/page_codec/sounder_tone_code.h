#pragma once
// The panel numbers the tones of a sounder differently by device model: group A counts the
// tones from 2 on, group B skips the tones it lacks, every other model knows only code 0.
// The decoder takes the code after the caller has masked off the field's other bits.
#include "panel_model/enumerations/panel_types.h"

quint8 ToneToPanelCode(ELoopDevice_Type deviceType, ESonavireTone_Type tone);
ESonavireTone_Type PanelCodeToTone(ELoopDevice_Type deviceType, quint8 code);
