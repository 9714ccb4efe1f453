// Decodes event-log records as the log page does with every record a panel sends. The first
// byte picks the family and whether the record's sum is made to close (so most inputs get past
// the sum check); the rest is the record. Decoding must never raise or read outside the record.
#include "common/codecs/byte_sums.h"
#include "common/generic_model/log_entry.h"
#include "common/text/language.h"
#include "common/text/language_mngr.h"
#include "panel_model/log/qv733_log_decoder.h"
#include "panel_model/log/qv733_log_entry.h"
#include "panel_model/log/qv736_log_decoder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <memory>

namespace {
// A panel with one loop of 250 slots and two physical loops, a device of every kind at the
// first slots (one with a missing channel), and 64 zones.
class FuzzPanel : public ILogDecodingPanel
{
public:
    quint16 ZonesNum() const override { return 64; }
    QString ZoneName(quint16 zoneIdx) const override { return QStringLiteral("Zone %1").arg(zoneIdx + 1); }
    int DeviceSlots(int loopIdx) const override { return loopIdx == 0 ? 250 : 0; }
    std::optional<SLogDevice> Device(int loopIdx, int slot) const override
    {
        if (loopIdx != 0 || slot > 3)
            return std::nullopt;
        const auto kind = static_cast<ELogDeviceKind>(slot);
        return SLogDevice{kind, QStringLiteral("Device"), {QStringLiteral("In"), std::nullopt}, {QStringLiteral("Out")}};
    }
    int TotalPhisicalLoops() const override { return 2; }
};

struct Decoding {
    Decoding()
        : console(MakeConsole()), panelStrings(QStringLiteral("ENGLISH")),
          texts(*console, panelStrings, QLocale(QLocale::English, QLocale::UnitedKingdom))
    {
        panelStrings.LoadFromText(QStringLiteral("1=English|\n1001=E|\n1341=Zone ---|\n1314=S|\n11000=Master|\n"));
    }

    std::unique_ptr<TlanguageMngr> MakeConsole()
    {
        const QString folder = dir.filePath(QStringLiteral("ENGLISH"));
        QDir().mkpath(folder);
        QFile file(folder + QStringLiteral("/ENGLISH.ln1"));
        file.open(QIODevice::WriteOnly);
        file.write("339=Restore\n410=Device\n5000=Unk.\n5001=Channel\n");
        file.close();
        return std::make_unique<TlanguageMngr>(dir.path(), QStringLiteral("ENGLISH"), QStringLiteral("ENGLISH"),
                                               QStringLiteral("ln1"));
    }

    QTemporaryDir dir;
    std::unique_ptr<TlanguageMngr> console;
    Tlanguage panelStrings;
    TLogTexts texts;
    FuzzPanel panel;
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static Decoding decoding;
    if (size == 0)
        return 0;
    QByteArray record(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
    if ((data[0] & 2) != 0 && !record.isEmpty()) {
        record[record.size() - 1] =
            static_cast<char>(Checksum8Buf(record.constData(), static_cast<std::size_t>(record.size() - 1)));
    }
    const TLogEntry entry(QString(), nullptr, 0, record);
    TLogColumns columns;
    if ((data[0] & 1) != 0)
        DecodeQv736LogEvent(&entry, decoding.panel, decoding.texts, columns);
    else
        DecodeQv733LogEvent(&entry, decoding.panel, decoding.texts, columns);
    (void)IsClearRecord(entry);
    return 0;
}
