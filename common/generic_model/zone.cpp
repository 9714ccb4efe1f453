/*
 * Collects the panel objects whose zone lists hold one zone's number, and reads and writes the
 * zone's settings as XML attributes after the indexed base's own. CreateObjectsList walks the
 * owning panel's outputs, then each logical loop's occupied devices. For each device it checks its
 * input and output channels, its base output and its remote-LED output, testing every one with the
 * zone list's Holds.
 */
#include "common/generic_model/zone.h"

#include "common/generic_model/logic_loop.h"
#include "common/generic_model/loop_device.h"
#include "common/generic_model/output_channel.h"
#include "common/generic_model/tavrin_panel.h"
#include "common/xml/xml_attr.h"
#include "common/xml/xml_attr_cursor.h"

QList<TNamedIndexed*> TZone::CreateObjectsList() const
{
    QList<TNamedIndexed*> objects;
    const auto* panel = ParentAs<TTavrinPanel>();
    if (!panel) {
        return objects;
    }
    // Zone lists hold the zone number, not the index: the zone at index 2 matches lists holding 3.
    const quint16 zone = ZoneId();
    // Skips null outputs, so every source below can pass its channel pointer without checking it
    // first.
    const auto addOutput = [&objects, zone](TOutputChannel* output) {
        if (output && output->zones().Holds(zone)) {
            objects.append(output);
        }
    };
    for (quint8 i = 0; i < panel->OUTPUTS_NUM(); ++i) {
        addOutput(panel->GetRawOutput(i));
    }
    for (quint8 l = 0; l < panel->LOGICAL_LOOPS_NUM(); ++l) {
        const TLogicLoop* loop = panel->GetRawLoop(l);
        // A loop slot with no loop object is skipped, and the later loops are still scanned.
        if (!loop) {
            continue;
        }
        for (TLoopDevice* device : loop->OccupiedSlots()) {
            if (device->zones().Holds(zone)) {
                objects.append(device);
            }
            // Input channels are tested here rather than through addOutput, which takes only
            // output channels; null inputs are skipped.
            for (quint8 c = 0; c < device->MAX_INP_CHANNELS(); ++c) {
                TInputChannel* input = device->GetInputChannel(c);
                if (input && input->zones().Holds(zone)) {
                    objects.append(input);
                }
            }
            for (quint8 c = 0; c < device->MAX_OUT_CHANNELS(); ++c) {
                addOutput(device->GetOutputChannel(c));
            }
            // Only a device with a base has a base output to test.
            if (device->RawBase()) {
                addOutput(device->RawBase()->Output());
            }
            addOutput(device->RemoteLedOutput());
        }
    }
    return objects;
}

void TZone::FromXmlNode(const pugi::xml_node& node)
{
    const XmlAttrCursor attributes(node);
    TNamedIndexed::FromXmlNode(node);
    // The attribute names here match ToXmlNode one to one, so adding a setting means changing both
    // lists.
    ReadXmlAttrBool(node, "enbld", Fenabled);
    ReadXmlAttrBool(node, "wlktst", WalkTest);
    ReadXmlAttrBool(node, "detwrn", DetectorWarning);
    ReadXmlAttrBool(node, "prealm", Prealarm);
    ReadXmlAttrInt(node, "predur", PrealarmDuration_s);
    ReadXmlAttrBool(node, "dricmp", DriftCompensation);
    ReadXmlAttrBool(node, "dblknk", DoubleKnock);
    ReadXmlAttrBool(node, "smkdly", SmokeDelay);
    ReadXmlAttrEnum(node, "wtmode", WalkTestMode);
    ReadXmlAttrBool(node, "soundersOn", SoundersOn);
}

void TZone::ToXmlNode(pugi::xml_node node) const
{
    TNamedIndexed::ToXmlNode(node);
    WriteXmlAttrBool(node, "enbld", Fenabled);
    WriteXmlAttrBool(node, "wlktst", WalkTest);
    WriteXmlAttrBool(node, "detwrn", DetectorWarning);
    WriteXmlAttrBool(node, "prealm", Prealarm);
    WriteXmlAttrInt(node, "predur", PrealarmDuration_s);
    WriteXmlAttrBool(node, "dricmp", DriftCompensation);
    WriteXmlAttrBool(node, "dblknk", DoubleKnock);
    WriteXmlAttrBool(node, "smkdly", SmokeDelay);
    WriteXmlAttrEnum(node, "wtmode", WalkTestMode);
    WriteXmlAttrBool(node, "soundersOn", SoundersOn);
}
