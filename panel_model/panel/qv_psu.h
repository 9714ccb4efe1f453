#pragma once
// A fire panel's power supply: the generic supply seen through the supply models of the range.
// The model classes (psu_models.h) fix the ratings in their constructors.
#include "common/generic_model/power_supply.h"
#include "panel_model/enumerations/panel_types.h"

class TQVPsu : public TPowerSupply
{
public:
    using TPowerSupply::TPowerSupply;

    // The raw type when it names a model (0 to 3), pstNONE for any other byte read from a file.
    EpanelPsu_Type PsuType() const;
};
