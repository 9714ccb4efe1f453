// Any bytes as an event-log file for the file check and the import. Byte 0 picks the panel's
// family (bit 0) and the file's format (bits 1-2: ".XML", ".XMC", ".QVL"); the rest is the
// file. A file either imports whole or raises and leaves the panel's log as it was.
#include "fuzz/fuzz_panels.h"
#include "common/generic_model/log_entry.h"
#include "panel_link/files/event_log_file.h"

#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {
QList<QByteArray> LogBytes(const TQVPanel& panel)
{
    QList<QByteArray> bytes;
    for (const auto& entry : panel.PanelLog())
        bytes << entry->RawData();
    return bytes;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static FuzzPanels panels;
    static QTemporaryDir folder;
    if (size < 1 || !folder.isValid())
        return 0;
    static const char* const kNames[] = {"log.xml", "log.XMC", "log.qvl", "log.xmc"};
    const QString path = folder.filePath(QString::fromLatin1(kNames[(data[0] >> 1) & 3]));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 0;
    file.write(reinterpret_cast<const char*>(data + 1), static_cast<qint64>(size - 1));
    file.close();
    TQVPanel& panel = panels.Panel(data[0]);
    const QList<QByteArray> before = LogBytes(panel);
    try {
        CheckLogFile(path, panel);
    } catch (const QvException&) {
    }
    try {
        ImportLogFile(path, panel);
    } catch (const QvException&) {
        if (LogBytes(panel) != before)
            std::abort();
    }
    panel.ClearPanelLog();
    return 0;
}
