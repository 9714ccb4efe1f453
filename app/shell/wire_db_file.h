#pragma once
// The wire database file "dbw.qonw" in the shared data folder: an XML document, root "QONW"
// with "SwVersion" and "SwLocalization", one "wire" element per cable in list order. Read at
// start, written at shut-down; the wire database editor can also append the cables of a
// legacy binary wire file (72-byte records back to back, see TWire).
#include "common/generic_model/wire.h"

#include <QString>
#include <memory>
#include <vector>

using TWireList = std::vector<std::unique_ptr<TWire>>;

inline const QString kWireDbFileName = QStringLiteral("dbw.qonw");

// The wires of the file in document order; a missing file gives none. Neither the root's name
// nor the children's names are checked; a wire without "name" keeps "dummy". Damaged XML or a
// value that is not a number raises a QvException with the reason.
TWireList ReadWireDbFile(const QString& filePath);

// Writes the list through a temporary file renamed into place. An empty list writes nothing
// and leaves an existing file as it was. Raises a QvException when the file cannot be written
// (the previous file then stays whole).
void WriteWireDbFile(const QString& filePath, const TWireList& wires, const QString& swVersion, int country);

// Appends the wires of a legacy wire file after those in the list; nothing when the file does
// not exist. A read error raises a QvException; the wires read before it stay appended. A short
// last record is read with zeros for its missing bytes.
void ImportLegacyWireFile(const QString& filePath, TWireList& wires);

// The wire with the largest resistance not above the value (ohm per km); of wires with equal
// resistance the first; nullptr when none is at or below it.
const TWire* BestWireForResistance(const TWireList& wires, double resistance_Ohm_Km);
