#pragma once
// Catalogue files for the tests: the shipped one beside the program, and small ones written
// from inline XML into a temporary folder.
#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

class TCfgDb;

// resources/Configurations.dat in the build's runtime folder.
QString ShippedCatalogueFile();

// A catalogue file made from XML text: compressed as the build compresses the real one.
class CatalogueFile
{
public:
    explicit CatalogueFile(const QByteArray& xml);
    const QString& path() const { return path_; }

private:
    QTemporaryDir dir_;
    QString path_;
};

// The catalogue in the dump format of tests/catalogue_reader.py.
QString DumpCatalogue(const TCfgDb& catalogue);
