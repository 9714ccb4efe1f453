/*
 * Reads and writes the XML wire database, appends wires from a legacy binary file, and picks a
 * wire for a resistance. Each TWire converts itself from an XML node or from a legacy record, so
 * this file only walks the nodes or the records. It owns no state; failures raise QvException.
 */
#include "app/shell/wire_db_file.h"

#include "common/settings/qv_exception.h"
#include "common/xml/xml_attr.h"
#include "common/xml/xml_document_bytes.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <pugixml.hpp>

TWireList ReadWireDbFile(const QString& filePath)
{
    TWireList wires;
    QFile file(filePath);
    // A missing file is no error; the list starts empty.
    if (!file.exists())
        return wires;
    if (!file.open(QIODevice::ReadOnly))
        throw QvException(QStringLiteral("Unable to read ") + filePath + QStringLiteral(": ") + file.errorString());
    pugi::xml_document document;
    XmlDocumentFromBytes(document, file.readAll());
    for (const pugi::xml_node child : document.document_element().children()) {
        // Comments and text between elements are skipped, and any element counts as a wire.
        if (child.type() != pugi::node_element)
            continue;
        auto wire = std::make_unique<TWire>();
        wire->FromXmlNode(child);
        wires.push_back(std::move(wire));
    }
    return wires;
}

void WriteWireDbFile(const QString& filePath, const TWireList& wires, const QString& swVersion, int country)
{
    // Returning early leaves an existing file untouched.
    if (wires.empty())
        return;
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("QONW");
    WriteXmlAttrStr(root, "SwVersion", swVersion);
    WriteXmlAttrInt(root, "SwLocalization", country);
    for (const auto& wire : wires)
        wire->ToXmlNode(root.append_child("wire"));

    // QSaveFile writes to a temporary file and renames it only on commit, so a failure leaves the
    // old file whole.
    QSaveFile file(filePath);
    if (!file.open(QIODevice::WriteOnly) || file.write(XmlDocumentToBytes(document)) < 0 || !file.commit())
        throw QvException(QStringLiteral("Unable to write ") + filePath + QStringLiteral(": ") + file.errorString());
}

void ImportLegacyWireFile(const QString& filePath, TWireList& wires)
{
    QFile file(filePath);
    if (!file.exists())
        return;
    if (!file.open(QIODevice::ReadOnly))
        throw QvException(QStringLiteral("Unable to read ") + filePath + QStringLiteral(": ") + file.errorString());
    while (!file.atEnd()) {
        // Reads up to one record; a short last record is handed to FromLegacyRecord as it is.
        const QByteArray record = file.read(TWire::kLegacyRecordSize);
        // The wires already appended stay in the list when this raises.
        if (record.isEmpty() && file.error() != QFileDevice::NoError)
            throw QvException(QStringLiteral("Unable to read ") + filePath + QStringLiteral(": ") + file.errorString());
        auto wire = std::make_unique<TWire>();
        wire->FromLegacyRecord(record);
        wires.push_back(std::move(wire));
    }
}

const TWire* BestWireForResistance(const TWireList& wires, double resistance_Ohm_Km)
{
    const TWire* best = nullptr;
    // The starting bound also caps the gap: a wire more than 1e9 below the value is never picked.
    double bestDifference = 1e9;
    for (const auto& wire : wires) {
        const double difference = resistance_Ohm_Km - wire->Resistance_Ohm_per_Km();
        // The strict "<" keeps the first of wires with equal resistance.
        if (difference >= 0.0 && difference < bestDifference) {
            best = wire.get();
            bestDifference = difference;
        }
    }
    return best;
}
