#pragma once
// The zones page's panel commands and its export: read zones from the panel (all, or the
// selection), send them (the selection, or all) after checking the panel's delay budget, and
// print the zones with their assigned objects to a CSV file. Each runs in one TPanelOperation,
// which holds the busy flag and the progress area and gives both back on every way out.
#include "common/text/csv_writer.h"

#include <QList>
#include <QString>

class TFrameZonePage;
class TPanelOperation;

enum class EZonesScope { All, Selection };

class TZonesPageCommands
{
public:
    explicit TZonesPageCommands(TFrameZonePage& page) : page_(page) {}

    void tbtn5UploadClick(EZonesScope scope);
    void tbtn6DownloadClick(EZonesScope scope);
    void tbtn9PrintClick();
    // Writes the zones into the file with the separator; false when it failed (shown).
    bool ExportZonesCsv(const QString& fileName, const QString& separator);
    // The CSV lines: installation and panel, the summary of every zone and the details of the
    // zones with assigned objects.
    CsvRows CsvLines() const;

private:
    // The zone numbers a command takes: every zone, or the selected ones.
    QList<quint16> ZoneNumbers(EZonesScope scope) const;
    // "Verifying Connected Panel..." and the panel check; false when it failed (shown).
    bool CheckPanel(TPanelOperation& operation);
    // Refuses the send, with the warning, when the panel's delays and the zones' delays to
    // alarm exceed the budget; false also when the delays could not be read (shown).
    bool DelaysAllowSending(const QList<quint16>& zones);

    TFrameZonePage& page_;
};
