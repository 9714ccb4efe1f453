/*
 * Holds a fixed-size list of byte thresholds and carries it to and from XML. The constructor sizes
 * the list, and reading fills it in place by element position without changing its size.
 */
#include "panel_model/options/qv_threshold_set.h"

#include "common/xml/xml_attr.h"

TQVThresholdSet::TQVThresholdSet(const QString& name, TNamed* owner, int index, quint8 numThresholds)
    : TNamedIndexed(name, owner, index), Thresholds(numThresholds, 0)
{
}

void TQVThresholdSet::FromXmlNode(const pugi::xml_node& node)
{
    if (!node)
        return;
    TNamedIndexed::FromXmlNode(node);
    pugi::xml_node child = node.first_child();
    for (quint8& threshold : Thresholds) {
        while (child && child.type() != pugi::node_element)
            child = child.next_sibling();
        if (!child)
            break;
        // A child without "val" keeps that threshold. Children past the count are ignored.
        ReadXmlAttrByte(child, "val", threshold);
        child = child.next_sibling();
    }
}

void TQVThresholdSet::ToXmlNode(pugi::xml_node node) const
{
    TNamedIndexed::ToXmlNode(node);
    WriteXmlAttrInt(node, "numElements", numThresholds());
    for (const quint8 threshold : Thresholds)
        WriteXmlAttrInt(node.append_child("thr"), "val", threshold);
}
