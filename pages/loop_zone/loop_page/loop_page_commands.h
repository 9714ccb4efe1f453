#pragma once
// The loop page's panel commands and its export: read the loop's devices from the panel (all
// addresses with the dirty levels, or the selection), send them to the panel (all addresses
// or the selection) and print the list to a CSV file. Each runs in one TPanelOperation, which
// holds the busy flag and the progress area and gives both back on every way out.
#include "panel_link/message_manager/mm_error_code.h"

#include <QList>
#include <QString>
#include <cstdint>
#include <functional>

class TFrameLoopPage;
class TPanelOperation;
class TQVMessageManager;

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
    // One device's read or write; `last` for the last address of the run.
    using TTransfer = std::function<bool(TQVMessageManager&, std::uint8_t address, bool last, EmmErrorCode&)>;
    // "Verifying Connected Panel" and the panel check, then the bold text and one step per
    // address (the step text, "Device #" and the address) with its transfer, in order; false
    // at the first failure, whose error box is shown.
    bool CheckThenTransferEach(TPanelOperation& operation, const QList<quint16>& addresses, const QString& boldText,
                               const QString& stepText, const TTransfer& transfer);
    // The CSV lines of the list: the installation, panel and loop, an empty line, the header
    // and one line per listed row, in the list's order.
    QList<QStringList> CsvRows() const;

    TFrameLoopPage& page_;
};
