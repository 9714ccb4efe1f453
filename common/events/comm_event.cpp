/*
 * Stores a communication event's attributes ("type", "subtype", "commtype", "voxId", "siaCode",
 * "cidCode"), a per-target on/off mask and a trigger mask, and reads and writes them on a pugixml
 * node. The constructor fixes the number of targets. Reading XML only sets flags within that
 * count, and Target and SetTarget raise QvException for any index outside it.
 */
#include "common/events/comm_event.h"

#include "common/settings/qv_exception.h"
#include "common/xml/xml_attr.h"
#include "common/xml/xml_attr_cursor.h"

namespace {
// Shared bounds check: any target outside 0..count-1 raises a QvException that names the index.
void CheckTarget(int target, qsizetype count)
{
    if (target < 0 || target >= count) {
        throw QvException(QStringLiteral("Target index out of range (%1)").arg(target));
    }
}
} // namespace

TComm_Event::TComm_Event(quint8 numTargets, quint8 subType, const QString& name, TNamed* owner)
    : TNamedOwned(name, owner), FRawEvtSubType(subType), FTargets_Mask(numTargets, false)
{
}

bool TComm_Event::Target(int target) const
{
    CheckTarget(target, FTargets_Mask.size());
    return FTargets_Mask[target];
}

void TComm_Event::SetTarget(int target, bool on)
{
    CheckTarget(target, FTargets_Mask.size());
    FTargets_Mask[target] = on;
}

void TComm_Event::FromXmlNode(const pugi::xml_node& node)
{
    const XmlAttrCursor attributes(node);
    TNamedOwned::FromXmlNode(node);
    ReadXmlAttrEnum(node, "type", FevtOwner);
    ReadXmlAttrByte(node, "subtype", FRawEvtSubType);
    ReadXmlAttrEnum(node, "commtype", FCommType);
    ReadXmlAttrByte(node, "voxId", Id_Vocale);
    // A code of fewer than two characters is not a SIA code: the current one stays.
    if (QString sia; ReadXmlAttrStr(node, "siaCode", sia) && sia.size() >= 2) {
        SiaCode = {sia[0].toLatin1(), sia[1].toLatin1()};
    }
    ReadXmlAttrWord(node, "cidCode", CidCode);
    if (const pugi::xml_node targets = node.child("targets")) {
        // A present targets node replaces the whole mask: flags are cleared first, so only listed
        // indexes end up on; children that are not elements, lack a readable idx or fall outside
        // the constructed count are skipped, and "num" is not read.
        FTargets_Mask.fill(false);
        for (const pugi::xml_node& target : targets.children()) {
            qint64 idx = -1;
            if (target.type() == pugi::node_element && ReadXmlAttrInt64(target, "idx", idx) && idx >= 0 && idx < FTargets_Mask.size()) {
                FTargets_Mask[idx] = true;
            }
        }
    }
    // Without a triggerMask child, the current trigger mask is kept.
    if (const pugi::xml_node mask = node.child("triggerMask")) {
        Trigger_Mask.FromXmlNode(mask);
    }
}

void TComm_Event::ToXmlNode(pugi::xml_node node) const
{
    TNamedOwned::ToXmlNode(node);
    WriteXmlAttrEnum(node, "type", FevtOwner);
    WriteXmlAttrInt(node, "subtype", FRawEvtSubType);
    WriteXmlAttrEnum(node, "commtype", FCommType);
    WriteXmlAttrInt(node, "voxId", Id_Vocale);
    // An unset code (zero bytes) writes as an empty text, which reads back as "no change".
    WriteXmlAttrStr(node, "siaCode", QString::fromLatin1(SiaCode.data(), SiaCode.size()));
    WriteXmlAttrInt(node, "cidCode", CidCode);
    pugi::xml_node targets = node.append_child("targets");
    // "num" records the mask size, and each set flag becomes one target child, e.g. mask [on, off,
    // on] writes idx 0 and idx 2.
    WriteXmlAttrInt(targets, "num", FTargets_Mask.size());
    for (qsizetype i = 0; i < FTargets_Mask.size(); ++i) {
        if (FTargets_Mask[i]) {
            WriteXmlAttrInt(targets.append_child("target"), "idx", i);
        }
    }
    Trigger_Mask.ToXmlNode(node.append_child("triggerMask"));
}
