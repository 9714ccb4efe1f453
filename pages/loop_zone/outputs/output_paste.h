#pragma once
// Pasting a copied panel output onto another: the target keeps its slot, kind, terminal,
// terminal label and name, and drops the flags it cannot carry: NAC fire and active on
// disablement unless it is a NAC, the backup-PSTN-line flag unless it is the OC on terminal 1,
// and the timed-warning, general-options and pulse flags where its editor hides them (a flag
// no box shows could never be cleared again, and would lock zones, triggers and matrix).
#include <QString>

class TQVPanelOut;
class TQVPanel;
class TXmlClipboard;

inline const QString kPanelOutCopyTag = QStringLiteral("CpPanelOut");

// False (the target unchanged) when the copy buffer holds no panel output.
bool PasteOutput(TQVPanelOut& target, const TXmlClipboard& clipboard, const TQVPanel& panel);
// The flag rules alone.
void DropFlagsTheOutputCannotShow(TQVPanelOut& output, const TQVPanel& panel);
