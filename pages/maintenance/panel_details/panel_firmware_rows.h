#pragma once
// The rows of the panel tab's firmware grids, from the model: the mainboard's processors, the
// plug-in boards', and one row per repeater or MFI slot of a master panel.
#include <QList>
#include <QString>

class TQVPanel;
class TlanguageMngr;

struct SFirmwareRow {
    QString name;
    QString version;

    bool operator==(const SFirmwareRow&) const = default;
};

enum class EFirmwareGrid { Mainboard, PlugIns, Repeaters, Mfis };

// Version texts: four dot-separated parts, "Not Available" for 0.0.0.0, "Not Present" for a
// network device without firmware record. Repeater and MFI rows are numbered from 1.
QList<SFirmwareRow> FirmwareRows(const TQVPanel& panel, EFirmwareGrid grid, const TlanguageMngr* language);
