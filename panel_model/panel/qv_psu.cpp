/*
 * Maps the stored raw type byte onto a named supply type.
 */
#include "panel_model/panel/qv_psu.h"

EpanelPsu_Type TQVPsu::PsuType() const
{
    const auto type = static_cast<EpanelPsu_Type>(RawType());
    return EnumIsNamed(type) ? type : EpanelPsu_Type::pstNONE;
}
