#pragma once
// A panel's event log saved to a file and read back, in three formats chosen by the file's
// extension (compared without regard to case):
//   ".QVL" one record after the other, newest first, each record an entry's bytes without its
//          sum byte (15 bytes on a first-family panel, 31 on a second-family one); no header.
//   ".XML" root "QONL" with the program's and the panel's identity as attributes, then one
//          "Entry" per entry, newest first (TLogEntry's XML: "dt", "idx", base64 bytes).
//   ".XMC" the same XML text as one zlib stream.
// The record size is always the panel's, never the file's. Reading builds the whole log
// apart and hands it over only when the whole file was read, so a damaged file never leaves
// a partial log behind. Used by the event-log page and by the thumb drive's log import.
#include "common/generic_model/log_entry.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <memory>
#include <vector>

class TQVPanel;

enum class ELogFileFormat { Unknown, Legacy, Xml, Compressed, Csv };

using TLogEntries = std::vector<std::unique_ptr<TLogEntry>>;

// The format of a file name by its extension.
ELogFileFormat LogFileFormatOf(const QString& filePath);

// The bytes of one ".QVL" record on this panel.
int LegacyRecordSize(const TQVPanel& panel);

// The largest log file read, and the largest XML text a compressed one may inflate to: far
// above a full panel log (4096 records are under 1 MiB of XML), small enough that a damaged
// or hostile file cannot exhaust memory.
inline constexpr qsizetype kMaxLogFileBytes = 64 * 1024 * 1024;

// Whether a file may be imported into the panel. A refusal carries its fixed English text and
// what follows it after a line break (empty when nothing does).
struct SLogFileCheck {
    bool accepted = true;
    QString reason;
    QString detail;
};
// Missing file, unknown extension, then, for the XML formats, the brand, the panel type, the
// variant group (1-2, 3, 4-5) and the first two parts of the main controller's firmware; an
// absent attribute takes its default (brand 0, type 3, variant 1, the panel's own version).
// A file that cannot be read, inflated or parsed raises QvException with the reason.
SLogFileCheck CheckLogFile(const QString& filePath, const TQVPanel& panel);

// The file's entries, newest first, owned by the panel but not yet in its log. Raises
// QvException when the file cannot be read whole.
TLogEntries ReadLogFile(const QString& filePath, TQVPanel& panel);

// Entries of the panel for records given newest first, in the order every log source keeps:
// position k (from 0) of n holds index n - k, so the newest has the highest index.
TLogEntries NewestFirstEntries(const QList<QByteArray>& newestFirst, TQVPanel& panel);

// Puts the entries in place of the panel's log (they must be the panel's).
void ReplacePanelLog(TQVPanel& panel, TLogEntries entries);

// Replaces the panel's log with the file's entries, only once the whole file was read; on
// any failure (raised) the log stays as it was.
void ImportLogFile(const QString& filePath, TQVPanel& panel);

// The XML text of the panel's log as the ".XML" file holds it.
QByteArray LogFileXml(const TQVPanel& panel);

// Writes the panel's log in the format of the extension (".QVL", ".XML", ".XMC") through a
// temporary file renamed into place. Raises QvException ("Unknown file extension." for any
// other extension; a ".QVL" export is refused when an entry is not one record of the panel,
// as that entry would shift every record after it).
void ExportLogFile(const QString& filePath, const TQVPanel& panel);
