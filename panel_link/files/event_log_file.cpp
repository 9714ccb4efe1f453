/*
 * Reads and writes panel event logs in three forms chosen by file extension: raw fixed-size
 * records (.QVL), XML (.XML) and zlib-deflated XML (.XMC). CSV is recognised but neither read nor
 * written here. CheckLogFile decides whether a file fits a panel by brand, type, variant group and
 * firmware major.minor. ReadLogFile turns a file into entries numbered newest-first, and
 * ReplacePanelLog swaps them in. Exports are built from the panel's log and written through
 * QSaveFile. Input is capped at kMaxLogFileBytes both on disk and after inflation.
 */
#include "panel_link/files/event_log_file.h"

#include "common/codecs/byte_sums.h"
#include "common/settings/application_configuration.h"
#include "common/settings/core_services.h"
#include "common/settings/qv_exception.h"
#include "common/settings/version_number.h"
#include "common/xml/xml_attr.h"
#include "common/xml/xml_document_bytes.h"
#include "panel_model/catalogue/cfg_db.h"
#include "panel_model/panel/qv_mcu_firmware.h"
#include "panel_model/panel/qv_panel.h"

#include <QFileInfo>
#include <QFile>
#include <QSaveFile>

#include <zlib.h>

namespace {
// The name of the root element. Writing names each entry kEntry, but reading accepts any element
// child.
constexpr const char* kRoot = "QONL";
constexpr const char* kEntry = "Entry";

QByteArray ReadWholeFile(const QString& filePath)
{
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly))
        throw QvException(QStringLiteral("Unable to read ") + filePath + QStringLiteral(": ") + file.errorString());
    // The size is checked before reading, so an oversized file is never loaded into memory.
    if (file.size() > kMaxLogFileBytes)
        throw QvException(QStringLiteral("File too large for an event log: ") + filePath);
    const QByteArray bytes = file.readAll();
    // A short read counts as a failure.
    if (bytes.size() != file.size())
        throw QvException(QStringLiteral("Unable to read ") + filePath + QStringLiteral(": ") + file.errorString());
    return bytes;
}

// One zlib stream inflated, refused once its output would pass kMaxLogFileBytes.
QByteArray Inflate(const QByteArray& compressed)
{
    // Zero-initialised, so zlib uses its default allocator.
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK)
        throw QvException(QStringLiteral("File DeCompression to Stream failed "));
    // zlib's input pointer is not const, but inflate only reads through it.
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(compressed.constData()));
    stream.avail_in = static_cast<uInt>(compressed.size());
    QByteArray out;
    constexpr qsizetype kChunk = 64 * 1024;
    int result = Z_OK;
    while (result == Z_OK) {
        // The check runs before each new chunk, so output may pass the limit by up to one 64 KiB
        // chunk before the loop stops.
        if (out.size() > kMaxLogFileBytes)
            break;
        const qsizetype used = out.size();
        out.resize(used + kChunk);
        stream.next_out = reinterpret_cast<Bytef*>(out.data() + used);
        stream.avail_out = static_cast<uInt>(kChunk);
        result = inflate(&stream, Z_NO_FLUSH);
        // Shrinks the buffer to the bytes this pass actually produced.
        out.resize(used + kChunk - static_cast<qsizetype>(stream.avail_out));
    }
    inflateEnd(&stream);
    // Only a complete stream is accepted. A size break, truncated input or corrupt data all throw,
    // and out.size() tells the size case apart. Bytes after the stream's end are ignored.
    if (result != Z_STREAM_END) {
        throw QvException(out.size() > kMaxLogFileBytes ? QStringLiteral("The compressed log inflates beyond its size limit")
                                                    : QStringLiteral("File DeCompression to Stream failed "));
    }
    return out;
}

QByteArray Deflate(const QByteArray& text)
{
    // compressBound gives the worst-case size. compress2 replaces it with the real length, which
    // the resize then applies.
    uLongf size = compressBound(static_cast<uLong>(text.size()));
    QByteArray out(static_cast<qsizetype>(size), Qt::Uninitialized);
    if (compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(text.constData()),
                  static_cast<uLong>(text.size()), Z_DEFAULT_COMPRESSION)
        != Z_OK)
        throw QvException(QStringLiteral("File Compression to Stream failed "));
    out.resize(static_cast<qsizetype>(size));
    return out;
}

// The XML document of an ".XML" or ".XMC" file.
void LoadLogXml(const QString& filePath, ELogFileFormat format, pugi::xml_document& document)
{
    const QByteArray bytes = ReadWholeFile(filePath);
    // Only .XMC content is inflated. Plain XML is parsed as read.
    XmlDocumentFromBytes(document, format == ELogFileFormat::Compressed ? Inflate(bytes) : bytes);
    if (!document.child(kRoot))
        throw QvException(QStringLiteral("The file holds no event log (no \"QONL\" root): ") + filePath);
}

QString MainControllerVersion(const TQVPanel& panel)
{
    // Gives an empty string when the panel has no main controller firmware.
    const TQVMcuFirmware* firmware = panel.GetQVFirmware(EMcuId_Type::mfMAIN_CTRL);
    return firmware != nullptr ? firmware->Version().AsString() : QString();
}

// The variant groups a log may move between: 1-2, 3, 4-5; 0 for a variant of no group.
int VariantGroup(int variant)
{
    // For example, a variant 2 file may go into a variant 1 panel but not into a variant 3 panel.
    switch (variant) {
    case 1:
    case 2: return 1;
    case 3: return 3;
    case 4:
    case 5: return 4;
    default: return 0;
    }
}

SLogFileCheck Refusal(const char* reason, const QString& detail = {})
{
    return {false, QString::fromLatin1(reason), detail};
}

void WriteFile(const QString& filePath, const QByteArray& bytes)
{
    QSaveFile file(filePath);
    // A failed open, short write or failed commit throws, and the file on disk keeps its old
    // contents.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw QvException(QStringLiteral("Unable to write ") + filePath + QStringLiteral(": ") + file.errorString());
}

QByteArray LegacyBytes(const TQVPanel& panel)
{
    const int recordSize = LegacyRecordSize(panel);
    QByteArray bytes;
    bytes.reserve(static_cast<qsizetype>(panel.PanelLog().size()) * recordSize);
    int position = 0;
    for (const auto& entry : panel.PanelLog()) {
        ++position;
        // Each entry holds one record plus one trailing byte, which is dropped. On a 31-byte panel
        // an entry holds 32 bytes and 31 are written. Any other length throws with the entry's
        // 1-based position before anything is written.
        if (entry->RawData().size() != recordSize + 1)
            throw QvException(QStringLiteral("Log entry %1 holds %2 bytes, not one record of this panel (%3 bytes)")
                              .arg(position)
                              .arg(entry->RawData().size())
                              .arg(recordSize + 1));
        bytes += entry->RawData().left(recordSize);
    }
    return bytes;
}

TLogEntries LegacyEntries(const QByteArray& bytes, TQVPanel& panel)
{
    const int recordSize = LegacyRecordSize(panel);
    QList<QByteArray> records;
    // A partial last record is ignored; each record gets its sum byte back.
    for (qsizetype at = 0; at + recordSize <= bytes.size(); at += recordSize) {
        QByteArray record = bytes.mid(at, recordSize);
        record.append(static_cast<char>(Checksum8(record)));
        records << record;
    }
    // File order is taken as newest first.
    return NewestFirstEntries(records, panel);
}

TLogEntries XmlEntries(const pugi::xml_node& root, TQVPanel& panel)
{
    // A first pass counts element children so that numbering can run from count down to 1. Text
    // and comment nodes are skipped in both passes.
    int count = 0;
    for (pugi::xml_node child = root.first_child(); child; child = child.next_sibling())
        if (child.type() == pugi::node_element)
            ++count;
    TLogEntries entries;
    entries.reserve(static_cast<std::size_t>(count));
    int k = 0;
    for (pugi::xml_node child = root.first_child(); child; child = child.next_sibling()) {
        if (child.type() != pugi::node_element)
            continue;
        // The first element gets number count and the last gets 1. Raw data starts empty and is
        // filled by FromXmlNode.
        auto entry = std::make_unique<TLogEntry>(QString(), &panel, count - k, QByteArray());
        entry->FromXmlNode(child);
        entries.push_back(std::move(entry));
        ++k;
    }
    return entries;
}
}  // namespace

ELogFileFormat LogFileFormatOf(const QString& filePath)
{
    // Compared in upper case, so ".xmc" and ".XMC" are treated alike.
    const QString suffix = QFileInfo(filePath).suffix().toUpper();
    if (suffix == QLatin1StringView("QVL"))
        return ELogFileFormat::Legacy;
    if (suffix == QLatin1StringView("XML"))
        return ELogFileFormat::Xml;
    if (suffix == QLatin1StringView("XMC"))
        return ELogFileFormat::Compressed;
    if (suffix == QLatin1StringView("CSV"))
        return ELogFileFormat::Csv;
    return ELogFileFormat::Unknown;
}

int LegacyRecordSize(const TQVPanel& panel)
{
    // 31-byte records for QV736 panels and 15-byte records for every other type.
    return panel.PanelType() == Epanel_Type::ptQV736 ? 31 : 15;
}

SLogFileCheck CheckLogFile(const QString& filePath, const TQVPanel& panel)
{
    const QFileInfo file(filePath);
    if (!file.isFile())
        return Refusal("File not found", filePath);
    const ELogFileFormat format = LogFileFormatOf(filePath);
    if (format == ELogFileFormat::Unknown || format == ELogFileFormat::Csv)
        return Refusal("Unknown file extension.", u'.' + file.suffix());
    // Legacy files are accepted without any inspection. XML files are fully parsed, and a failure
    // there throws rather than returning a refusal.
    if (format == ELogFileFormat::Legacy)
        return {};
    pugi::xml_document document;
    LoadLogXml(filePath, format, document);
    const pugi::xml_node root = document.child(kRoot);
    // Starting values for attributes the root may lack. A missing PanelFwVer therefore takes the
    // panel's own version and cannot cause a refusal.
    int brand = 0;
    int type = static_cast<int>(Epanel_Type::ptQV736);
    int variant = static_cast<int>(Epanel_Variant::pvQV736E);
    QString firmware = MainControllerVersion(panel);
    ReadXmlAttrInt(root, "PanelBrand", brand);
    ReadXmlAttrInt(root, "PanelType", type);
    ReadXmlAttrInt(root, "PanelVariant", variant);
    ReadXmlAttrStr(root, "PanelFwVer", firmware);
    // Any brand other than 0 is refused, with no detail.
    if (brand != 0)
        return Refusal("File contains log for different panel type");
    if (type != static_cast<int>(panel.PanelType()))
        return Refusal("File contains log for different panel type", CfgDb().AsString(static_cast<Epanel_Type>(type)));
    const int fileGroup = VariantGroup(variant);
    // A file variant in no group (group 0) skips the variant check.
    if (fileGroup != 0 && fileGroup != VariantGroup(static_cast<int>(panel.PanelVariant())))
        return Refusal("File contains log for different panel variant", CfgDb().AsString(static_cast<Epanel_Variant>(variant)));
    // Only the first two parts count: the third and fourth become wildcards.
    TVersionNumber fileVersion;
    // Unparsable firmware text falls back to the panel's version.
    if (!fileVersion.FromString(firmware))
        fileVersion.FromString(MainControllerVersion(panel));
    fileVersion.FromString(QStringLiteral("%1.%2.x.x").arg(fileVersion.Major()).arg(fileVersion.Minor()));
    if (fileVersion.compareTo(MainControllerVersion(panel)) > 0)
        return Refusal("File contains log of panel with higher fw version", firmware);
    return {};
}

TLogEntries ReadLogFile(const QString& filePath, TQVPanel& panel)
{
    const ELogFileFormat format = LogFileFormatOf(filePath);
    switch (format) {
    case ELogFileFormat::Legacy:
        return LegacyEntries(ReadWholeFile(filePath), panel);
    case ELogFileFormat::Xml:
    case ELogFileFormat::Compressed: {
        pugi::xml_document document;
        LoadLogXml(filePath, format, document);
        return XmlEntries(document.child(kRoot), panel);
    }
    default:
        // CSV and unknown extensions throw here, whereas CheckLogFile returns a refusal for them.
        throw QvException(QStringLiteral("Unknown file extension."));
    }
}

TLogEntries NewestFirstEntries(const QList<QByteArray>& newestFirst, TQVPanel& panel)
{
    const auto count = static_cast<int>(newestFirst.size());
    TLogEntries entries;
    entries.reserve(static_cast<std::size_t>(count));
    for (int k = 0; k < count; ++k)
        entries.push_back(std::make_unique<TLogEntry>(QString(), &panel, count - k, newestFirst[k]));
    return entries;
}

void ReplacePanelLog(TQVPanel& panel, TLogEntries entries)
{
    // Clearing first and appending each entry at the end keeps the given order.
    panel.ClearPanelLog();
    for (auto& entry : entries)
        panel.InsertLogEntry(static_cast<qsizetype>(panel.PanelLog().size()), std::move(entry));
}

void ImportLogFile(const QString& filePath, TQVPanel& panel)
{
    // The file is fully read before the log is cleared, so a failing read leaves the panel's log
    // untouched.
    ReplacePanelLog(panel, ReadLogFile(filePath, panel));
}

QByteArray LogFileXml(const TQVPanel& panel)
{
    const TApplicationConfiguration& settings = CoreServices().AppData();
    pugi::xml_document document;
    pugi::xml_node root = document.append_child(kRoot);
    WriteXmlAttrStr(root, "SwVersion", settings.config.Ver);
    WriteXmlAttrInt(root, "SwLocalization", settings.config.Iso3166CountryCode);
    // A fixed text, not taken from the panel.
    WriteXmlAttrStr(root, "InstallationId", QStringLiteral("INSTALL"));
    WriteXmlAttrStr(root, "PanelId", QString::fromLatin1(panel.PanelId()));
    WriteXmlAttrInt(root, "PanelNetType", static_cast<qint64>(panel.PanelNetType()));
    WriteXmlAttrInt(root, "PanelBrand", static_cast<qint64>(panel.PanelBrand()));
    WriteXmlAttrInt(root, "PanelType", static_cast<qint64>(panel.PanelType()));
    WriteXmlAttrInt(root, "PanelVariant", static_cast<qint64>(panel.PanelVariant()));
    WriteXmlAttrStr(root, "PanelFwVer", MainControllerVersion(panel));
    for (const auto& entry : panel.PanelLog())
        entry->ToXmlNode(root.append_child(kEntry));
    return XmlDocumentToBytes(document);
}

void ExportLogFile(const QString& filePath, const TQVPanel& panel)
{
    switch (LogFileFormatOf(filePath)) {
    case ELogFileFormat::Legacy: WriteFile(filePath, LegacyBytes(panel)); return;
    case ELogFileFormat::Xml: WriteFile(filePath, LogFileXml(panel)); return;
    // The same XML as .XML, deflated as one zlib stream, which Inflate reads back.
    case ELogFileFormat::Compressed: WriteFile(filePath, Deflate(LogFileXml(panel))); return;
    default: throw QvException(QStringLiteral("Unknown file extension."));
    }
}
