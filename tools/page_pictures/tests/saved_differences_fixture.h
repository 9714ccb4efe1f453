#pragma once
// An installation as saved before and after viewing: the two files are equal but for the
// normalisations the pages make on purpose, which the differences leave out by name.
#include <QByteArray>
#include <QStringList>

class TfrmMain;

// Every difference between the two saved installations that no normalisation allows, one line
// each: "path@attribute: before -> after", "path: text changed", or "path: added"/"path: lost"
// for an element only one side has.
QStringList SavedDifferences(const QByteArray& before, const QByteArray& after);

// Saves the window's active installation and returns the bytes of its file fileName; empty when
// the save or the read failed.
QByteArray SavedInstallation(TfrmMain& window, const QString& fileName);
