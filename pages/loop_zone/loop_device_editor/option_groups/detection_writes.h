#pragma once
// What the detection lists of the loop-device editor write beyond a plain value.
#include "panel_model/enumerations/panel_types.h"

class TQVDetectorDevice;

// The Korvexalon lists pick the smoke algorithm of one period (day or night) and with it the
// whole tuning of that period: smoke sensitivity Korvexalon, carbon-monoxide algorithm
// Default, and the carbon-monoxide sensitivity Korvexalon under Universal or Low under High
// Immunity (any other algorithm leaves it).
void WriteKorvexalon(TQVDetectorDevice& detector, EInputAlgorithm_Type smokeAlgorithm, bool day);
