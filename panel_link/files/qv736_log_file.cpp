#include "panel_link/files/qv736_log_file.h"

#include "common/generic_model/log_entry.h"
#include "panel_link/files/event_log_file.h"
#include "panel_model/panel/qv736p.h"

#include <algorithm>
#include <memory>

namespace {
// A panel ID that matches any other.
const QByteArray kAnyPanelId = QByteArrayLiteral("XXXX");
} // namespace

bool TQV736LogFile::ReadLogRecords(QList<QByteArray>& newestFirst)
{
    newestFirst.clear();
    const QByteArray entry = EntryBytes(0);
    std::uint32_t id = 0;
    std::uint32_t offset = 0;
    std::uint32_t length = 0;
    GetEntryInfo(0, id, offset, length);
    const quint64 areaSize = ReadFileField(entry, kLogAreaEntryLayout[0]);
    const quint64 head = ReadFileField(entry, kLogAreaEntryLayout[1]);
    if (CountAvailableEntries() == 0 || id != kLogSectionId || head >= areaSize) {
        SetErrorInfo(QStringLiteral("Unable to import log. File does not contain log data"));
        return false;
    }
    const QByteArray& data = TheFile().Data;
    const QByteArray area = offset < static_cast<quint64>(data.size())
        ? data.mid(offset, static_cast<qsizetype>(std::min<quint64>(areaSize, static_cast<quint64>(data.size()) - offset)))
        : QByteArray();
    const QByteArray emptySlot(kRecordSize, '\xFF');
    // A full area holds fewer records than the entry limit: each slot is read once.
    const quint64 slotCount = std::min<quint64>(kMaxEntries, areaSize / kRecordSize);
    quint64 position = head;
    for (quint64 read = 0; read < slotCount; ++read) {
        if (position + kRecordSize > static_cast<quint64>(area.size()))
            break;
        const QByteArray record = area.sliced(static_cast<qsizetype>(position), kRecordSize);
        if (record == emptySlot)
            break;
        newestFirst.append(record);
        position = position >= kRecordSize ? position - kRecordSize : areaSize - kRecordSize;
    }
    return true;
}

bool TQV736LogFile::ImportToPanel(TQV736P* ThePanel, bool forceIfPanelIdDiffers)
{
    const auto refuse = [this](const char* reason) {
        SetErrorInfo(QStringLiteral("Unable to import log. ") + QLatin1String(reason));
        return false;
    };
    if (ThePanel == nullptr)
        return refuse("Passed panel is nil");
    if (Identity(FatProgFileField::PanelType) != ThePanel->ProductCode())
        return refuse("Log File is not relevant to the current panel type");
    const QByteArray rawPanelId = RawPanelId();
    if (TTavrinPanel::ExtractBrandFromRawPanelId(rawPanelId) != ThePanel->PanelBrand())
        return refuse("Panel Id Brand Doesn't match");
    // The file's ID carries the brand in bit 7 of its characters: compared as it stands it
    // would never match a panel of a brand other than the first.
    const QByteArray filePanelId = TTavrinPanel::ExtractCodeFromRawPanelId(rawPanelId);
    const QByteArray panelId = ThePanel->PanelId();
    if (!forceIfPanelIdDiffers && filePanelId != panelId && filePanelId != kAnyPanelId && panelId != kAnyPanelId)
        return refuse("Panel Id Doesn't match");
    QList<QByteArray> newestFirst;
    if (!ReadLogRecords(newestFirst))
        return false;
    // Newest first, the newest with the highest index: the order of a panel read and of the
    // log files.
    ReplacePanelLog(*ThePanel, NewestFirstEntries(newestFirst, *ThePanel));
    return true;
}
