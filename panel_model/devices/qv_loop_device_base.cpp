/*
 * Gives each loop-device base type its standby and alarm currents and its AC and DC loop loading,
 * taken from one table indexed by the type's ordinal. SetBaseType applies a row from the table,
 * and FromXmlNode applies it again after the generic read.
 */
#include "panel_model/devices/qv_loop_device_base.h"

#include "common/xml/xml_attr_cursor.h"

#include <iterator>

namespace {

struct BaseLoad {
    double standby_mA;
    double alarm_mA;
    double unitsAc;
    double unitsDc;
};

// By ordinal of ELoopDeviceBase_Type.
constexpr BaseLoad kBaseLoads[] = {
    {0, 0, 0, 0},              // btNONE
    {0, 0, 0, 0},              // btNORMAL
    {0.03, 0.03, 0.1, 0.5},    // btISOLATOR
    {0.2, 0.3, 0.3, 0.4},      // btRELAY
    {0.22, 7.04, 0.5, 27.2},   // btSOUNDER
    {0, 0, 0, 0},              // btADDRESSABLE
};
// Fails the build when a base type is added without a matching row, so the ordinal index at
// SetBaseType stays in range.
static_assert(std::ssize(kBaseLoads) == EnumCount<ELoopDeviceBase_Type>());

} // namespace

TQVLoopDeviceBase::TQVLoopDeviceBase(TNamed* owner) : TLoopDeviceBase(QStringLiteral("LoopDeviceBase"), owner, 0, 0) {}

void TQVLoopDeviceBase::SetBaseType(ELoopDeviceBase_Type type)
{
    SetRawType(EnumOrdinal(type));
    // The raw byte is stored first, so an unnamed value still round-trips; the guard keeps that
    // ordinal from indexing past the table.
    if (!EnumIsNamed(type))
        return;
    const BaseLoad& load = kBaseLoads[EnumOrdinal(type)];
    SetStbyCurrent_mA(load.standby_mA);
    SetAlarmCurrent_mA(load.alarm_mA);
    SetLoadingUnitsAc(load.unitsAc);
    SetLoadingUnitsDc(load.unitsDc);
}

void TQVLoopDeviceBase::FromXmlNode(const pugi::xml_node& node)
{
    const XmlAttrCursor attributes(node);
    TLoopDeviceBase::FromXmlNode(node);
    // Runs after the generic read, so for a named type the table's currents replace any currents
    // the file held.
    SetBaseType(BaseType());
}
