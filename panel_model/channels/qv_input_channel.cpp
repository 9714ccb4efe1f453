/*
 * Holds the common state of an input channel: day and night algorithm and sensitivity, connection,
 * resistor and supply values, two threshold tables and optional event processing, stored to and
 * read from XML. The setters keep a value only when it is in the matching available set, and
 * subclasses check the getter afterwards to decide whether to rewrite thresholds. FromXmlNode
 * assigns fields directly, bypassing those setters, so a loaded channel keeps the file's values
 * and thresholds. The available sets are read last.
 */
#include "panel_model/channels/qv_input_channel.h"

#include "common/generic_model/tavrin_panel.h"
#include "common/settings/qv_exception.h"
#include "common/xml/xml_attr.h"
#include "common/xml/xml_attr_cursor.h"
#include "panel_model/enumerations/enum_set_xml.h"

#include <vector>

namespace {

// The entry of a table (const or not).
template <class Table>
auto& ThresholdAt(Table& table, int idx)
{
    // Both Get and Set go through this check, e.g. index -1 throws "Threshold index out of range
    // (-1)". With a const table, auto& deduces a const reference, so the getters cannot write.
    if (idx < 0 || idx >= TQVInputChannel::kThresholdCount)
        throw QvException(QStringLiteral("Threshold index out of range (%1)").arg(idx));
    return table[static_cast<std::size_t>(idx)];
}

// Only element nodes count, so text or comments between entries do not shift the positions the
// readers index by.
std::vector<pugi::xml_node> ElementChildren(const pugi::xml_node& node)
{
    std::vector<pugi::xml_node> children;
    for (const pugi::xml_node child : node.children()) {
        if (child.type() == pugi::node_element)
            children.push_back(child);
    }
    return children;
}

// Adds the "value" of the first "num" children; a "num" beyond the children is an error, as
// the reader of the stored files has always treated it.
template <class E>
void ReadAvailableSet(const pugi::xml_node& node, const char* container, EnumSet<E>& set)
{
    // A missing container or num attribute leaves the set untouched. Read values are added to what
    // the set already holds, never replacing it.
    const pugi::xml_node list = node.child(container);
    qint64 num = 0;
    if (!ReadXmlAttrInt64(list, "num", num))
        return;
    const std::vector<pugi::xml_node> children = ElementChildren(list);
    // E.g. num 3 with two element children throws "List index out of bounds (2)". A child without
    // a readable value attribute is skipped.
    for (qint64 i = 0; i < num; ++i) {
        if (i >= static_cast<qint64>(children.size()))
            throw QvException(QStringLiteral("List index out of bounds (%1)").arg(i));
        if (std::uint8_t value = 0; ReadXmlAttrByte(children[static_cast<std::size_t>(i)], "value", value))
            set.insert(static_cast<E>(value));
    }
}

template <class E>
void WriteAvailableSet(pugi::xml_node node, const char* container, const char* item, const EnumSet<E>& set)
{
    // An empty set is not written at all, so reading the file back leaves that set as it was.
    if (!set.empty())
        WriteXmlEnumList(node, {.container = container, .item = item, .valueAttr = "value", .writeNum = true}, set);
}

} // namespace

TQVInputChannel::TQVInputChannel(const QString& name, TNamed* owner, int index, std::uint8_t nZones,
                                 EInputChannel_Type inputType, bool programmable, bool withProcessing)
    : TInputChannel(name, owner, index, nZones, programmable)
{
    SetRawType(EnumOrdinal(inputType));
    // Only channels built with withProcessing own a TProcessing, and both XML methods check for
    // it. A processing node is ignored on channels without one.
    if (withProcessing)
        FProcessing = std::make_unique<TProcessing>();
    FRtStatus.SetHistoryLogActive(true);
}

TQVInputChannel::~TQVInputChannel() = default;

void TQVInputChannel::SetIcAlgorithmDay(EInputAlgorithm_Type value)
{
    // Silently ignored when unavailable; overrides detect a refusal by reading the getter
    // afterwards.
    if (FAvailableAlgorithms.contains(value))
        FAlgorithmDay = value;
}

void TQVInputChannel::SetIcAlgorithmNight(EInputAlgorithm_Type value)
{
    if (FAvailableAlgorithms.contains(value))
        FAlgorithmNight = value;
}

void TQVInputChannel::SetSensitivityDay(EInputSensitivity_Type value)
{
    if (FAvailableSensitivities.contains(value))
        FSensitivityDay = value;
}

void TQVInputChannel::SetSensitivityNight(EInputSensitivity_Type value)
{
    if (FAvailableSensitivities.contains(value))
        FSensitivityNight = value;
}

void TQVInputChannel::SetConnection(EInputConnection_Type value)
{
    if (FAvailableConnections.contains(value))
        FConnection = value;
}

void TQVInputChannel::DefineInputChannel(std::int32_t inputResValue_Ohm, std::int32_t switchResValue_Ohm,
                                         std::int32_t eolResValue_Ohm, std::int32_t extPsuVoltage_V,
                                         const SInputConnectionSet_Type& possibleConnections)
{
    FInputResistor = inputResValue_Ohm;
    FSwitchResistor = switchResValue_Ohm;
    FEolR = eolResValue_Ohm;
    FExtPsuVoltage = extPsuVoltage_V;
    // Replaces the available connections without re-checking the connection already held.
    FAvailableConnections = possibleConnections;
}

std::uint8_t TQVInputChannel::GetThresholdDayElement(int idx) const
{
    return ThresholdAt(FThresholdsDay, idx);
}

void TQVInputChannel::SetThresholdDayElement(int idx, std::uint8_t value)
{
    ThresholdAt(FThresholdsDay, idx) = value;
}

std::uint8_t TQVInputChannel::GetThresholdNightElement(int idx) const
{
    return ThresholdAt(FThresholdsNight, idx);
}

void TQVInputChannel::SetThresholdNightElement(int idx, std::uint8_t value)
{
    ThresholdAt(FThresholdsNight, idx) = value;
}

TTavrinPanel* TQVInputChannel::GetPanel() const
{
    // Walks channel, device, loop, then panel, returning nullptr as soon as a step yields none.
    const auto* device = ParentAs<TNamedOwned>();
    const auto* loop = device ? device->ParentAs<TNamedOwned>() : nullptr;
    return loop ? loop->ParentAs<TTavrinPanel>() : nullptr;
}

void TQVInputChannel::SetAtDefault()
{
    // Virtual calls, so subclass overrides run and rewrite their thresholds; subclass constructors
    // call this.
    SetSensitivityDay(EInputSensitivity_Type::isNORMAL);
    SetSensitivityNight(EInputSensitivity_Type::isNORMAL);
}

void TQVInputChannel::FromXmlNode(const pugi::xml_node& node)
{
    const XmlAttrCursor attributes(node);
    // The inherited fields are read first, then this class's attributes.
    TInputChannel::FromXmlNode(node);
    ReadXmlAttrEnum(node, "dAlgo", FAlgorithmDay);
    ReadXmlAttrEnum(node, "nAlgo", FAlgorithmNight);
    ReadXmlAttrEnum(node, "dSens", FSensitivityDay);
    ReadXmlAttrEnum(node, "nSens", FSensitivityNight);
    ReadXmlAttrEnum(node, "conn", FConnection);
    ReadXmlAttrInt(node, "rEol", FEolR);
    ReadXmlAttrInt(node, "rSwtc", FSwitchResistor);
    ReadXmlAttrInt(node, "rInp", FInputResistor);
    ReadXmlAttrInt(node, "vExt", FExtPsuVoltage);
    ReadXmlAttrBool(node, "dc", FDriftCompensation);
    if (const pugi::xml_node processing = node.child("processing"); processing && FProcessing)
        FProcessing->FromXmlNode(processing);
    // The thresholds node is optional, but if present it needs exactly kThresholdCount element
    // entries. They are read by position, not by their idx attribute, so 5 entries throw.
    if (const pugi::xml_node thresholds = node.child("thrshlds")) {
        const std::vector<pugi::xml_node> entries = ElementChildren(thresholds);
        if (entries.size() != kThresholdCount)
            throw QvException(QStringLiteral("Thresholds Table has different number of items"));
        for (int i = 0; i < kThresholdCount; ++i) {
            ReadXmlAttrByte(entries[static_cast<std::size_t>(i)], "day", FThresholdsDay[static_cast<std::size_t>(i)]);
            ReadXmlAttrByte(entries[static_cast<std::size_t>(i)], "night", FThresholdsNight[static_cast<std::size_t>(i)]);
        }
    }
    // Read after the values, so loaded values are never checked against these sets.
    ReadAvailableSet(node, "availAlgos", FAvailableAlgorithms);
    ReadAvailableSet(node, "availSens", FAvailableSensitivities);
    ReadAvailableSet(node, "availConns", FAvailableConnections);
}

void TQVInputChannel::ToXmlNode(pugi::xml_node node) const
{
    TInputChannel::ToXmlNode(node);
    WriteXmlAttrEnum(node, "dAlgo", FAlgorithmDay);
    WriteXmlAttrEnum(node, "nAlgo", FAlgorithmNight);
    WriteXmlAttrEnum(node, "dSens", FSensitivityDay);
    WriteXmlAttrEnum(node, "nSens", FSensitivityNight);
    WriteXmlAttrEnum(node, "conn", FConnection);
    WriteXmlAttrInt(node, "rEol", FEolR);
    WriteXmlAttrInt(node, "rSwtc", FSwitchResistor);
    WriteXmlAttrInt(node, "rInp", FInputResistor);
    WriteXmlAttrInt(node, "vExt", FExtPsuVoltage);
    WriteXmlAttrBool(node, "dc", FDriftCompensation);
    if (FProcessing)
        FProcessing->ToXmlNode(node.append_child("processing"));
    // Always written in full; idx is output only, because the reader goes by position.
    pugi::xml_node thresholds = node.append_child("thrshlds");
    for (int i = 0; i < kThresholdCount; ++i) {
        pugi::xml_node entry = thresholds.append_child("thr");
        WriteXmlAttrInt(entry, "idx", i);
        WriteXmlAttrInt(entry, "day", FThresholdsDay[static_cast<std::size_t>(i)]);
        WriteXmlAttrInt(entry, "night", FThresholdsNight[static_cast<std::size_t>(i)]);
    }
    // Each non-empty set is written with its num attribute and one entry per value, the form
    // ReadAvailableSet reads back.
    WriteAvailableSet(node, "availAlgos", "algo", FAvailableAlgorithms);
    WriteAvailableSet(node, "availSens", "sens", FAvailableSensitivities);
    WriteAvailableSet(node, "availConns", "conn", FAvailableConnections);
}
