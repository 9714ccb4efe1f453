#pragma once
// Which parts of the output-channel editor a channel shows, worked out from the channel alone
// (its kind, terminal, owning device, the panel's variant and main firmware). The editor
// shows a part only when every linked channel shows it; tests read the same rows by name.
#include <QStringList>

class TQVLoopDevice;
class TQVOutChannel;
class TQVPanel;

// The loop device a channel belongs to: the owner of an output-module, multi-I/O or
// remote-LED output, the owner of the base of a base output; nullptr for a panel output.
TQVLoopDevice* OwningDevice(const TQVOutChannel& channel);

// The group boxes and controls (by component name) this channel hides.
QStringList OutputControlsHidden(const TQVOutChannel& channel, const TQVPanel& panel);
// What the editor hides for these channels: every name some channel hides.
QStringList OutputControlsHidden(const QList<TQVOutChannel*>& channels, const TQVPanel& panel);

