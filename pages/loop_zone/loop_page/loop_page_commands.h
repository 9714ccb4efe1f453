#pragma once
// The loop page's panel commands and its export: read the loop's devices from the panel (all
// addresses with the dirty levels, or the selection), send them to the panel (all addresses
// or the selection) and print the list to a CSV file. Each runs in one TPanelOperation, which
// holds the busy flag and the progress area and gives both back on every way out.
#include <QList>
#include <QString>

class TFrameLoopPage;

enum class ELoopReadScope { All, Selection };
enum class ELoopSendScope { All, Selection };

class TLoopPageCommands
{
public:
    explicit TLoopPageCommands(TFrameLoopPage& page) : page_(page) {}

    void tbtn5UploadClick(ELoopReadScope scope);
    void tbtn6DownloadClick(ELoopSendScope scope);
    void tbtn9PrintClick();
    // Writes the list as the page shows it into the file with the separator; false when it
    // failed (the failure was shown).
    bool ExportCsv(const QString& fileName, const QString& separator);

    // The addresses a read or a send takes: every address of the logic loop unless only the
    // selection is asked for and not every listed row is selected; then the selected ones.
    QList<quint16> AddressesToTransfer(bool selectionOnly) const;

private:
    // The CSV lines of the list: the installation, panel and loop, an empty line, the header
    // and one line per listed row, in the list's order.
    QList<QStringList> CsvRows() const;

    TFrameLoopPage& page_;
};
