#pragma once
// What the input-channel editor shows and allows, worked out from the linked channels' devices
// and the panel: the flags below, and which processing boxes they show. The flags are kept
// apart from the widgets so that a new device type or firmware case is one line of the tests'
// table.
#include <QList>

class TQVInputChannel;
class TQVPanel;

struct SInputChannelFlags {
    bool oppositeInterface = false;   // a device serving as key safe or activation unit
    bool doorMode = false;            // a door module whose inputs work as door activation or monitoring
    bool dualDetector = false;        // a dual-detector module
    bool conventional = false;        // a dual-detector module configured as a conventional zone
    bool zoneModule = false;          // a zone module (its inputs report no warning)
    bool allInputModules = false;     // every device is the single-input module
    bool mainFirmware110 = false;     // main firmware 1.10 or later
    bool mainFirmware112 = false;     // main firmware 1.12 or later
    bool variantWithFast = false;     // a panel variant that processes inputs fast (QV736E, QV736G)
    friend bool operator==(const SInputChannelFlags&, const SInputChannelFlags&) = default;
};

// The flags over the devices of the channels; all false without channels.
SInputChannelFlags InputChannelFlags(const QList<TQVInputChannel*>& channels, const TQVPanel& panel);

struct SProcessingBoxesShown {
    bool warning = false;
    bool restorable = false;
    bool fast = false;
};
SProcessingBoxesShown ProcessingBoxesShown(const SInputChannelFlags& flags);

// A sensor (smoke, heat, carbon monoxide, analog) channel: the editor shows nothing for it.
bool IsSensorChannel(const TQVInputChannel& channel);
